#pragma once

#include "report/band.h"
#include "report/table.h"

#include <optional>
#include <utility>
#include <vector>

namespace report {

class Grid;

// One piece of a row written across a band: `width` mm (0: an equal share of what the pieces
// of fixed width leave) holding an element, or nothing (a gap).
struct Cell
{
    qreal width = 0;
    std::optional<Element> element;
};
Cell cell(const Element &element, qreal width = 0);
Cell gap(qreal width = 0);

// Writes a band from top to bottom in the order the document reads, so that a template reads
// like the document it prints and never computes a position itself:
//
//   BandWriter page(report.pageHeader(), report.contentWidth());
//   page.line(label(u"DOĞRUDAN TEMİN ONAY LİSTESİ"_s).size(13).bold().centre())
//       .row({cell(label(u"Sayı : "_s + sayi)), cell(printDate().right(), 30)})
//       .space(3);
//   Table table = page.table(report.detail(), {{u"SAYI"_s, 12, field(u"SAYI"_s)}, ...});
//   BandWriter end(report.summary(), report.contentWidth());
//   end.under(table, {{u"YAKMAL"_s, sum(u"YAKMAL"_s).mask(u"#,0.00"_s).right()}})
//      .line(makerLine());
//
// Each call places its elements at the current line and moves below them by their height: the
// height an element was given, or one line of its font. A text of several lines, or one that
// wraps, grows when the report is laid out and pushes everything written below it down, so it
// counts one line here. The band is made at least as tall as what is written.
class BandWriter
{
public:
    BandWriter(Band &band, qreal width, qreal top = 0);

    Band &band() { return m_band; }
    qreal width() const { return m_width; }
    qreal y() const { return m_y; } // mm from the band's top where the next line goes

    BandWriter &space(qreal mm); // blank room
    BandWriter &moveTo(qreal y); // goes on at `y` mm from the band's top

    // One element across the whole width (a rule() is a line across it).
    BandWriter &line(const Element &element);
    // Elements side by side; the row is as tall as its tallest element.
    BandWriter &row(const std::vector<Cell> &cells);
    // Ruled cells.
    BandWriter &grid(const Grid &grid);
    // The headings of a table here and the cells of one row into `rowBand`. The table is as
    // wide as the line; keep it to place totals under its columns.
    Table table(Band &rowBand, std::vector<Column> columns, const TableLayout &layout = {});
    // Elements under the named columns of a table (see Table::textSpan), on one line.
    BandWriter &under(const Table &table, const std::vector<std::pair<QString, Element>> &cells);

private:
    // Adds an element at (x, y) of that width; returns its height.
    qreal place(Element element, qreal x, qreal width);
    void advance(qreal height);

    Band &m_band;
    qreal m_width;
    qreal m_y;
};

} // namespace report
