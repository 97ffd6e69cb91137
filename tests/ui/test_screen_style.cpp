// Named styles and the clock label.
#include "test_screen_support.h"

#include "ui/screenclock.h"
#include "ui/style.h"

#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTime>

#include <gtest/gtest.h>

namespace {

TEST(StyleTest, NamesApplyAndReportTheActiveStyle)
{
    const QStringList names = ui::styleNames();
    EXPECT_TRUE(names.contains(QStringLiteral("Zovodovo")));
    EXPECT_TRUE(names.contains(QStringLiteral("Fusion")));

    // The name is matched case-insensitively, and activeStyle reports it with its listed
    // capitalisation.
    ASSERT_TRUE(ui::applyStyle(QStringLiteral("zovodovo")));
    EXPECT_EQ(ui::activeStyle(), QStringLiteral("Zovodovo"));
    EXPECT_EQ(ui::baseStyleName().toLower(), QStringLiteral("fusion"));
    // The window colour of this style is kept to compare with the one Fusion sets.
    const QColor own = QApplication::palette().color(QPalette::Window);

    ASSERT_TRUE(ui::applyStyle(QStringLiteral("Fusion")));
    EXPECT_EQ(ui::activeStyle(), QStringLiteral("Fusion"));
    EXPECT_NE(QApplication::palette().color(QPalette::Window), own)
        << "the platform style's palette";

    // A name that is not listed returns false and leaves the active style as it was.
    EXPECT_FALSE(ui::applyStyle(QStringLiteral("Bilinmeyen")));
    EXPECT_EQ(ui::activeStyle(), QStringLiteral("Fusion")) << "an unknown name changes nothing";

    // The extension buttons' arrows are drawn by the program's style.
    for (const auto icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
        EXPECT_FALSE(QApplication::style()->standardIcon(icon).pixmap(16).toImage().isNull());
}

TEST(StyleTest, ClockShowsFiveCharactersOfTheLongTimeFormat)
{
    // A default-constructed QLocale is a copy of the current default; it is put back at the end so
    // other tests keep their locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // 9:05:33 in the Turkish long format is cut to its first five characters, 09:05.
    EXPECT_EQ(ui::ScreenClock::clockText(QTime(9, 5, 33)), QStringLiteral("09:05"));
    ui::ScreenClock clock;
    EXPECT_EQ(clock.text().size(), 5);
    QLocale::setDefault(previous);
}

} // namespace
