#include "ui/style.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace ui {

namespace {

QString &active()
{
    static QString name;
    return name;
}

QPalette ownPalette()
{
    QPalette palette;
    const QColor window(0xE8, 0xEE, 0xF4);
    const QColor button(0xD6, 0xE0, 0xEA);
    const QColor highlight(0x2F, 0x5D, 0x8A);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF3, 0xF6, 0xF9));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return palette;
}

// The arrow of a tool bar's or a menu bar's extension button ("»", or pointing down when the
// bar is vertical), drawn in the palette's text colour.
QIcon extensionIcon(bool vertical)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.5));
    for (const int offset : {3, 8}) {
        const QPolygonF arrow =
            vertical ? QPolygonF({QPointF(4, offset), QPointF(8, offset + 4), QPointF(12, offset)})
                     : QPolygonF({QPointF(offset, 4), QPointF(offset + 4, 8), QPointF(offset, 12)});
        painter.drawPolyline(arrow);
    }
    return QIcon(pixmap);
}

// Every style the program applies: the chosen style, with the extension buttons' arrows drawn
// rather than read from Qt's image files. Reading them loads every image-format plugin while the
// main window's menu bar is made, which slows the program's start for a picture nobody sees.
class ProgramStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return extensionIcon(false);
        if (icon == SP_ToolBarVerticalExtensionButton)
            return extensionIcon(true);
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    // Some styles (Windows) make a drop-down exactly as tall as its font, which cuts the dots
    // of capital Turkish letters ("TÜMÜ", "İL"): two more pixels keep them whole.
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_ComboBox) {
            const int least = option->fontMetrics.height() + 8;
            result.setHeight(std::max(result.height(), least));
        }
        return result;
    }
};

} // namespace

QStringList styleNames()
{
    QStringList names = QStyleFactory::keys();
    names.append(ownStyleName());
    return names;
}

bool applyStyle(const QString &name)
{
    const bool own = name.compare(ownStyleName(), Qt::CaseInsensitive) == 0;
    QString key;
    if (own) {
        key = QStringLiteral("Fusion");
    } else {
        for (const QString &known : QStyleFactory::keys()) {
            if (known.compare(name, Qt::CaseInsensitive) == 0)
                key = known;
        }
        if (key.isEmpty())
            return false;
    }
    QStyle *base = QStyleFactory::create(key);
    if (!base)
        return false;
    auto *style = new ProgramStyle(base);
    QApplication::setStyle(style);
    QApplication::setPalette(own ? ownPalette() : style->standardPalette());
    active() = own ? ownStyleName() : key;
    return true;
}

QString activeStyle()
{
    return active();
}

QString baseStyleName()
{
    const QStyle *style = QApplication::style();
    if (const auto *wrapper = dynamic_cast<const QProxyStyle *>(style))
        style = wrapper->baseStyle();
    return style->name();
}

} // namespace ui
