#pragma once

#include "report/band.h"

#include <QMarginsF>

#include <vector>

namespace report {

// One column of a table: its heading, width in mm (0: an equal share of what the other
// columns leave of the table's width), the element that fills a row's cell (a field, a running
// number ...), and optionally the heading of a group of neighbouring columns it belongs to.
struct Column
{
    QString heading;
    qreal width;
    Element cell;
    QString group = {};
};

struct TableLayout
{
    qreal headingHeight = 6; // each row of headings
    qreal rowHeight = 5;
    qreal headingPadding = 0.8;                // between a heading's rules and its text
    QMarginsF cellPadding{0.8, 0.8, 0.8, 0.8}; // between a cell's rules and its text
    Qt::Alignment headingAlignment = Qt::AlignHCenter | Qt::AlignTop;
    Font headingFont{9, true};
    Font cellFont{9};      // for cells that keep the default font
    bool ruledRows = true; // rules between the cells of a row and under it
};

// A table the way the documents draw one: ruled headings (texts wrap inside their boxes) in a
// header band and the cells of one row in the detail band. Consecutive columns of the same
// group get one heading over them; when some of them have headings of their own, those go in a
// second row of headings, and the other columns' headings span both rows. A cell that wraps
// grows its row, and the rules grow with it. Usually written through BandWriter::table().
class Table
{
public:
    Table(std::vector<Column> columns, qreal width, const TableLayout &layout = {});

    const std::vector<Column> &columns() const { return m_columns; }
    const TableLayout &layout() const { return m_layout; }
    qreal width() const { return m_edges.back(); }
    qreal headingsHeight() const;

    // The headings with their top left corner at (x, y) of `band`.
    void addHeadings(Band &band, qreal x, qreal y) const;
    // The cells of one row into the detail band, from its left edge; the band is at least a
    // row tall.
    void addCells(Band &rowBand) const;

    // The place of a column's text (between its padding), from the table's left edge: the column
    // whose cell is named `column`, or else whose cell shows the field `column`. Throws
    // std::out_of_range when there is none.
    std::pair<qreal, qreal> textSpan(const QString &column) const; // x, width

private:
    std::vector<Column> m_columns;
    TableLayout m_layout;
    std::vector<qreal> m_edges;
};

} // namespace report
