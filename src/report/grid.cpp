/*
 * Turns column widths and row heights into lists of edges and checks each cell against them as it
 * is added. Only addTo() emits output: a ruled box for each cell and the element inset within it.
 */
#include "report/grid.h"

#include "report/widths.h"

#include <algorithm>
#include <stdexcept>

namespace report {

Grid::Grid(const std::vector<qreal> &columnWidths, const std::vector<qreal> &rowHeights,
           qreal width)
    : m_x(edgesOf(spreadWidths(columnWidths, width))), m_y(edgesOf(rowHeights))
{
}

Grid &Grid::padding(qreal mm)
{
    m_padding = mm;
    return *this;
}

Grid &Grid::pen(qreal mm)
{
    m_pen = mm;
    return *this;
}

Grid &Grid::cell(int row, int column, const Element &content, Span span)
{
    // Called only for its check: it throws std::out_of_range, so a cell outside the grid is never
    // stored.
    cellRect(row, column, span); // a cell outside the grid is the template's error
    m_cells.push_back(Placed{row, column, span, content});
    return *this;
}

Grid &Grid::cell(int row, int column, Span span)
{
    cellRect(row, column, span);
    m_cells.push_back(Placed{row, column, span, std::nullopt});
    return *this;
}

QRectF Grid::cellRect(int row, int column, Span span) const
{
    if (row < 0 || column < 0 || span.rows < 1 || span.columns < 1 ||
        row + span.rows > rowCount() || column + span.columns > columnCount())
        throw std::out_of_range("report: a grid cell lies outside its grid");
    // For example, columns {30, 0, 25, 35} across 170 give edges {0, 30, 110, 135, 170}, so row 0,
    // column 1 spanning 3 columns runs from x 30 to 170.
    return QRectF(QPointF(m_x[column], m_y[row]),
                  QPointF(m_x[column + span.columns], m_y[row + span.rows]));
}

void Grid::addTo(Band &band, qreal x, qreal y) const
{
    for (const Placed &placed : m_cells) {
        const QRectF rect = cellRect(placed.row, placed.column, placed.span).translated(x, y);
        band.add(box(rect.x(), rect.y(), rect.width(), rect.height()).pen(m_pen));
        if (!placed.content)
            continue;
        Element content = *placed.content;
        // The padding insets every side. A 30 mm cell with padding 0.8 holds a 28.4 mm element,
        // and a cell narrower than twice the padding gives 0.
        content.at(rect.x() + m_padding, rect.y() + m_padding,
                   std::max<qreal>(0, rect.width() - 2 * m_padding),
                   std::max<qreal>(0, rect.height() - 2 * m_padding));
        band.add(content);
    }
}

} // namespace report
