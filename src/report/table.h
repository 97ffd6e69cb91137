#pragma once

#include "report/band.h"

#include <vector>

namespace report {

// One column of a ruled table: its heading, width in mm and the element that fills a row's
// cell (a field, a running number ...); the table places the cell.
struct Column
{
    QString heading;
    qreal width;
    Element cell;
};

struct TableLayout
{
    qreal left = 0;       // mm from the band's left edge
    qreal headingTop = 0; // mm from the heading band's top
    qreal headingHeight = 6;
    qreal rowHeight = 5;
    qreal padding = 0.8; // between a cell's rules and its text
    Font headingFont{9, true};
    Font cellFont{9};  // for cells that keep the default font
    bool ruled = true; // boxes round the headings, rules between cells
};

// Writes a table the way the documents describe one: the headings into one band (usually the
// page or column header) and the cells of one row into the detail band. Heading texts wrap;
// a cell that wraps grows its row, and the rules grow with it.
void addTable(Band &headingBand, Band &rowBand, const std::vector<Column> &columns,
              const TableLayout &layout = {});

} // namespace report
