#pragma once

#include "report/band.h"

#include <optional>
#include <vector>

namespace report {

// How many rows and columns of a Grid a cell covers.
struct Span
{
    int rows = 1;
    int columns = 1;
};

// Ruled cells in a grid of columns and rows, as the official forms box their headers:
//
//   Grid grid({30, 0, 25, 35}, {6, 6}, writer.width()); // width 0: the rest of the line
//   grid.cell(0, 0, label(u"FİŞ SIRA NO"_s).bold())
//       .cell(0, 1, label({}).named(u"FISNO"_s), {.columns = 3})
//       .cell(1, 0, label(u"TARİH"_s).bold().vcentre(), {.rows = 1, .columns = 2});
//   writer.grid(grid);
//
// Only the cells given are ruled; each is a box holding one element, placed inside the box by
// the padding and aligned there as the element says (left and top unless told otherwise).
// A cell keeps its height: a text that may be too long for it should shrinkToFit().
class Grid
{
public:
    // Columns of these widths (0: an equal share of what the others leave of `width`), rows of
    // these heights, all in mm.
    Grid(const std::vector<qreal> &columnWidths, const std::vector<qreal> &rowHeights,
         qreal width = 0);

    Grid &padding(qreal mm); // between a cell's rules and its element (default 0.8)
    Grid &pen(qreal mm);     // width of the rules (default 0.2)
    Grid &cell(int row, int column, const Element &content, Span span = {});
    Grid &cell(int row, int column, Span span = {}); // ruled, nothing in it

    int columnCount() const { return int(m_x.size()) - 1; }
    int rowCount() const { return int(m_y.size()) - 1; }
    qreal width() const { return m_x.back(); }
    qreal height() const { return m_y.back(); }
    // The box of a cell from the grid's top left corner.
    QRectF cellRect(int row, int column, Span span = {}) const;

    // Adds the boxes and elements to `band` with the grid's top left corner at (x, y).
    void addTo(Band &band, qreal x, qreal y) const;

private:
    struct Placed
    {
        int row;
        int column;
        Span span;
        std::optional<Element> content;
    };

    std::vector<qreal> m_x; // left edge of each column, then the right edge of the last
    std::vector<qreal> m_y; // top edge of each row, then the bottom edge of the last
    std::vector<Placed> m_cells;
    qreal m_padding = 0.8;
    qreal m_pen = 0.2;
};

} // namespace report
