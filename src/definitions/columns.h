#pragma once

#include "ui/gridcolumn.h"

namespace definitions {

// A grid column by field, title and width (the rest as the kit defaults it).
inline ui::GridColumn column(const QString &field, const QString &title, int width = 0)
{
    ui::GridColumn c;
    c.field = field;
    c.title = title;
    c.width = width;
    return c;
}

// A column that shows a stored letter as its word ("S" → "Sarf").
inline ui::GridColumn codeColumn(const QString &field, const QString &title, int width,
                                 QList<std::pair<QString, QString>> codes)
{
    ui::GridColumn c = column(field, title, width);
    c.codes = std::move(codes);
    return c;
}

} // namespace definitions
