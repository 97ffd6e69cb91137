/*
 * Builds a ruled table from its columns. The constructor spreads the column widths over the table
 * width and keeps the column edges, which headings, cells and textSpan all measure from. Headings
 * go into a Grid, so that a group heading spans its columns and, when there are subheadings,
 * ungrouped headings span two rows.
 */
#include "report/table.h"

#include "report/grid.h"
#include "report/widths.h"

#include <stdexcept>

namespace report {

namespace {

std::vector<qreal> widthsOf(const std::vector<Column> &columns)
{
    std::vector<qreal> widths;
    widths.reserve(columns.size());
    for (const Column &column : columns)
        widths.push_back(column.width);
    return widths;
}

// The first column after `from` that is not in the group of `from`.
std::size_t groupEnd(const std::vector<Column> &columns, std::size_t from)
{
    // Only neighbouring columns count: a group name that reappears after a different one starts a
    // new heading.
    std::size_t end = from + 1;
    while (end < columns.size() && columns[end].group == columns[from].group)
        ++end;
    return end;
}

bool hasSubheadings(const std::vector<Column> &columns)
{
    for (const Column &column : columns) {
        // Subheadings exist only when a grouped column has a heading of its own; groups alone need
        // a single heading row.
        if (!column.group.isEmpty() && !column.heading.isEmpty())
            return true;
    }
    return false;
}

} // namespace

Table::Table(std::vector<Column> columns, qreal width, const TableLayout &layout)
    : m_columns(std::move(columns)), m_layout(layout),
      m_edges(edgesOf(spreadWidths(widthsOf(m_columns), width)))
{
}

qreal Table::headingsHeight() const
{
    return (hasSubheadings(m_columns) ? 2 : 1) * m_layout.headingHeight;
}

void Table::addHeadings(Band &band, qreal x, qreal y) const
{
    const bool twoRows = hasSubheadings(m_columns);
    std::vector<qreal> widths;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        widths.push_back(m_edges[i + 1] - m_edges[i]);
    Grid grid(widths, std::vector<qreal>(twoRows ? 2 : 1, m_layout.headingHeight));
    grid.padding(m_layout.headingPadding);
    auto heading = [this](const QString &text) {
        Element element = label(text).font(m_layout.headingFont).wrap();
        if (m_layout.headingAlignment & Qt::AlignHCenter)
            element.centre();
        else if (m_layout.headingAlignment & Qt::AlignRight)
            element.right();
        if (m_layout.headingAlignment & Qt::AlignVCenter)
            element.vcentre();
        return element;
    };
    for (std::size_t i = 0; i < m_columns.size();) {
        const Column &column = m_columns[i];
        if (column.group.isEmpty()) {
            // An ungrouped column's heading fills both rows when a second row exists.
            grid.cell(0, int(i), heading(column.heading), {twoRows ? 2 : 1, 1});
            ++i;
            continue;
        }
        const std::size_t end = groupEnd(m_columns, i);
        // The group's name spans its columns in the first row. Their own headings go beneath only
        // in a two-row table, so in a one-row table a grouped column's own heading does not print.
        grid.cell(0, int(i), heading(column.group), {1, int(end - i)});
        for (; twoRows && i < end; ++i)
            grid.cell(1, int(i), heading(m_columns[i].heading));
        i = end;
    }
    grid.addTo(band, x, y);
}

void Table::addCells(Band &rowBand) const
{
    const QMarginsF &pad = m_layout.cellPadding;
    const qreal rowHeight = m_layout.rowHeight;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const qreal x = m_edges[i];
        const qreal width = m_edges[i + 1] - x;
        Element cell = m_columns[i].cell;
        // A cell that declares a height keeps it; otherwise it fills the row less top and bottom
        // padding, for example 5 − 0.8 − 0.8 = 3.4.
        const qreal declared = cell.rect().height();
        cell.at(x + pad.left(), pad.top(), width - pad.left() - pad.right(),
                declared > 0 ? declared : rowHeight - pad.top() - pad.bottom());
        // Only a cell still on the default Font takes the table's cell font.
        if (cell.fontSpec() == Font{})
            cell.font(m_layout.cellFont);
        rowBand.add(cell);
        if (m_layout.ruledRows)
            rowBand.add(vline(x, 0, rowHeight));
    }
    // Each cell draws only its left rule; the right edge and the rule under the row close the box.
    if (m_layout.ruledRows) {
        rowBand.add(vline(width(), 0, rowHeight));
        rowBand.add(hline(0, rowHeight, width()));
    }
    if (rowBand.height() < rowHeight)
        rowBand.setHeight(rowHeight);
}

std::pair<qreal, qreal> Table::textSpan(const QString &column) const
{
    auto span = [this](std::size_t i) {
        const QMarginsF &pad = m_layout.cellPadding;
        return std::make_pair(m_edges[i] + pad.left(),
                              m_edges[i + 1] - m_edges[i] - pad.left() - pad.right());
    };
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        // A match on the cell's name is preferred, so an explicit name wins even when another
        // column shows a field of that name.
        if (m_columns[i].cell.name() == column)
            return span(i);
    }
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const Element &cell = m_columns[i].cell;
        if (cell.kind() == Element::Kind::Field && cell.text() == column)
            return span(i);
    }
    throw std::out_of_range("report: the table has no column " + column.toStdString());
}

} // namespace report
