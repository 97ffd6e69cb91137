/*
 * Writes elements into a Band from top to bottom, keeping a cursor m_y in mm from the band's top.
 * Each public call places its elements at the cursor through place(), which returns the height the
 * element counts for. advance() then moves the cursor down and stretches the band to reach it.
 * row() spreads cell widths over m_width, table() and under() take their positions from a Table,
 * and grid() lets a Grid lay out its own boxes.
 */
#include "report/bandwriter.h"

#include "report/grid.h"
#include "report/textmetrics.h"
#include "report/widths.h"

#include <algorithm>

namespace report {

Cell cell(const Element &element, qreal width)
{
    return Cell{width, element};
}

Cell gap(qreal width)
{
    return Cell{width, std::nullopt};
}

BandWriter::BandWriter(Band &band, qreal width, qreal top) : m_band(band), m_width(width), m_y(top)
{
}

BandWriter &BandWriter::space(qreal mm)
{
    advance(mm);
    return *this;
}

BandWriter &BandWriter::moveTo(qreal y)
{
    m_y = y;
    // advance(0) stretches the band when y lies below its current height; moving up leaves the
    // height as it is.
    advance(0);
    return *this;
}

qreal BandWriter::place(Element element, qreal x, qreal width)
{
    qreal height = element.rect().height();
    // A text with height 0 counts as one line of its font, in mm, but the element itself keeps the
    // height it was given.
    if (height <= 0 && element.isText())
        height = toMm(TextMetrics::of(element.fontSpec()).lineHeight());
    element.at(x, m_y, width, element.rect().height());
    m_band.add(element);
    return height;
}

void BandWriter::advance(qreal height)
{
    m_y += height;
    if (m_band.height() < m_y)
        m_band.setHeight(m_y);
}

BandWriter &BandWriter::line(const Element &element)
{
    advance(place(element, 0, m_width));
    return *this;
}

BandWriter &BandWriter::row(const std::vector<Cell> &cells)
{
    std::vector<qreal> widths;
    for (const Cell &cell : cells)
        widths.push_back(cell.width);
    // Widths of 0 share what the fixed ones leave. For example, widths {0, 30} across 170 mm give
    // edges {0, 140, 170}, so cell i runs from edges[i] to edges[i+1], and a gap takes its room
    // without placing anything.
    const std::vector<qreal> edges = edgesOf(spreadWidths(widths, m_width));
    qreal height = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].element)
            height = std::max(height, place(*cells[i].element, edges[i], edges[i + 1] - edges[i]));
    }
    advance(height);
    return *this;
}

BandWriter &BandWriter::grid(const Grid &grid)
{
    grid.addTo(m_band, 0, m_y);
    advance(grid.height());
    return *this;
}

Table BandWriter::table(Band &rowBand, std::vector<Column> columns, const TableLayout &layout)
{
    Table table(std::move(columns), m_width, layout);
    table.addHeadings(m_band, 0, m_y);
    table.addCells(rowBand);
    advance(table.headingsHeight());
    return table;
}

BandWriter &BandWriter::under(const Table &table,
                              const std::vector<std::pair<QString, Element>> &cells)
{
    qreal height = 0;
    for (const auto &[column, element] : cells) {
        const auto [x, width] = table.textSpan(column);
        height = std::max(height, place(element, x, width));
    }
    advance(height);
    return *this;
}

} // namespace report
