#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

namespace ui {

class GridLookup;

// What a column holds where the value alone cannot tell (a NULL has no type). Auto takes the
// type from the value, or from the table's description in an editable grid.
enum class ColumnType { Auto, Text, Integer, Number, Date };

// One column of a grid: the field it shows and how. Built fluently:
//   GridColumn(u"MIKTAR"_s, u"Miktarı"_s, 80).withMask(u"#,0.00###"_s, u"0.00###"_s)
//   GridColumn(u"DRM"_s, u"Durum"_s).withCodes(u"ONAY.DRM/LISTE"_s)
//   GridColumn(u"OLC"_s, u"Ölçü"_s).withLookup(u"OLCU"_s, units)
struct GridColumn
{
    GridColumn() = default;
    GridColumn(const QString &field, const QString &title, int width = 0)
        : field(field), title(title), width(width)
    {
    }

    // Display mask for numbers (core::formatFloat), and the mask a cell is edited with.
    GridColumn &withMask(const QString &display, const QString &edit = {})
    {
        displayMask = display;
        editMask = edit;
        return *this;
    }
    // Letters shown as words: a core::codeTable column ("ONAY.DRM/LISTE"), or a screen's own
    // table of (letter, word).
    GridColumn &withCodes(const QString &codeColumn);
    GridColumn &withCodes(const QList<std::pair<QString, QString>> &table)
    {
        codes = table;
        return *this;
    }
    GridColumn &withLookup(const QString &keyField, std::shared_ptr<GridLookup> list)
    {
        lookupKey = keyField;
        lookup = std::move(list);
        return *this;
    }
    GridColumn &withType(ColumnType columnType)
    {
        type = columnType;
        return *this;
    }
    GridColumn &withAlignment(Qt::Alignment align)
    {
        alignment = align;
        return *this;
    }
    GridColumn &asReadOnly(bool on = true)
    {
        readOnly = on;
        return *this;
    }
    GridColumn &asHidden(bool on = true)
    {
        hidden = on;
        return *this;
    }
    GridColumn &withEllipsis(bool on = true)
    {
        ellipsis = on;
        return *this;
    }

    QString field;                // a field of the row: stored, calculated or a lookup's name
    QString title;                // heading; the view hides the title row where asked
    int width = 0;                // pixels; 0 keeps the view's default
    Qt::Alignment alignment = {}; // empty: numbers right, everything else left
    ColumnType type = ColumnType::Auto;
    QString displayMask; // core::formatFloat mask for numbers ('#,0.00')
    QString editMask;    // mask a number is edited with ('0.00###'); empty: plain number text
    // Letter → word. A known letter shows its word, an unknown one shows nothing; in an
    // editable grid the cell is edited by choosing a word.
    QList<std::pair<QString, QString>> codes;
    bool readOnly = false; // never edited in the grid (code may still set the field)
    bool hidden = false;
    bool ellipsis = false; // a "..." button in the current cell (also on a read-only column)
    // Lookup column: the cell shows the name that `lookup` gives for the code in `lookupKey`;
    // choosing a name in the cell's list stores its code in `lookupKey`.
    QString lookupKey;
    std::shared_ptr<GridLookup> lookup;
};

// Colours and mask of one cell, chosen by a screen's callback; empty members keep the default.
struct CellStyle
{
    QColor foreground;
    QColor background;
    QString displayMask;
    bool bold = false;
};

} // namespace ui
