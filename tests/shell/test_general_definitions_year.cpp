// The working year chosen in "Genel Tanımlar" waits for the next start; opening the screen again
// shows it, so that saving or cancelling there does not put the open database's year back.
#include "shell_fixture.h"

#include "core/state.h"
#include "definitions/frmgentan.h"
#include "shell/frmmenu.h"
#include "shell/program.h"
#include "shell/sectionscreens.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TEST_F(ShellTest, GeneralDefinitionsOpenedAgainKeepTheYearChosenForTheNextStart)
{
    auto menu = createMenu();
    menu->activateMenu();
    const auto screens = shell::attachScreens(*menu);

    // The clerk's part in the screen: what the year box shows, then `typed` (if any) and a key.
    QString shown;
    auto play = [&](const QString &typed,
                    const std::function<void(definitions::FrmGenTan &)> &close) {
        m_modal->expect<definitions::FrmGenTan>(
            u"FRMGENTAN"_s, [&shown, typed, close](definitions::FrmGenTan &screen) {
                screen.show(); // its activation fills the box
                auto *year = screen.findChild<QLineEdit *>(u"MaskEdit1"_s);
                shown = year->text();
                if (!typed.isEmpty())
                    year->setText(typed);
                close(screen);
                return screen.result();
            });
        menu->runMenuItem(u"FRMGENTAN"_s);
    };

    play(u"2026"_s, [](definitions::FrmGenTan &screen) { screen.save(); });
    EXPECT_EQ(shown, u"2025"_s);
    EXPECT_EQ(menu->nextYear(), u"2026"_s);
    play(QString(), [](definitions::FrmGenTan &screen) { screen.save(); });
    EXPECT_EQ(shown, u"2026"_s);
    play(QString(), [](definitions::FrmGenTan &screen) { screen.cancel(); });
    EXPECT_EQ(shown, u"2026"_s);

    EXPECT_EQ(menu->nextYear(), u"2026"_s);
    EXPECT_EQ(menu->LBLYIL->text(), u"2026"_s);
    EXPECT_EQ(core::ayar().YIL, u"2025"_s); // the open database's year until restart
    // Back to the open database's year: nothing is pending any more.
    play(u"2025"_s, [](definitions::FrmGenTan &screen) { screen.save(); });
    EXPECT_TRUE(menu->nextYear().isEmpty());
    play(QString(), [](definitions::FrmGenTan &screen) { screen.save(); });
    EXPECT_EQ(shown, u"2025"_s);

    play(u"2027"_s, [](definitions::FrmGenTan &screen) { screen.save(); });
    menu->programSonu();
    EXPECT_EQ(setting(u"YIL"_s), u"2027"_s);
}

} // namespace
