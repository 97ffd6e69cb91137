#include "ui/style.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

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
    QStyle *style = QStyleFactory::create(key);
    if (!style)
        return false;
    QApplication::setStyle(style);
    QApplication::setPalette(own ? ownPalette() : style->standardPalette());
    active() = own ? ownStyleName() : key;
    return true;
}

QString activeStyle()
{
    return active();
}

} // namespace ui
