/*
 * Makes a centred bold heading label 1.2 times its default point size, so 10 pt becomes 12 pt.
 */
#include "ui/screenheading.h"

#include <QLabel>

namespace ui {

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace ui
