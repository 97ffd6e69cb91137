#include "report/table.h"

namespace report {

void addTable(Band &headingBand, Band &rowBand, const std::vector<Column> &columns,
              const TableLayout &layout)
{
    const qreal pad = layout.padding;
    qreal x = layout.left;
    for (const Column &column : columns) {
        const qreal top = layout.headingTop;
        headingBand.add(
            label(column.heading)
                .at(x + pad, top + pad, column.width - 2 * pad, layout.headingHeight - 2 * pad)
                .font(layout.headingFont)
                .centre()
                .wrap());
        if (layout.ruled)
            headingBand.add(box(x, top, column.width, layout.headingHeight));

        Element cell = column.cell;
        const QRectF declared = cell.rect();
        cell.at(x + pad, pad, column.width - 2 * pad,
                declared.height() > 0 ? declared.height() : layout.rowHeight - 2 * pad);
        if (cell.fontSpec() == Font{})
            cell.font(layout.cellFont);
        rowBand.add(cell);
        if (layout.ruled)
            rowBand.add(vline(x, 0, layout.rowHeight));
        x += column.width;
    }
    if (layout.ruled) {
        rowBand.add(vline(x, 0, layout.rowHeight));
        rowBand.add(hline(layout.left, layout.rowHeight, x - layout.left));
    }
    if (rowBand.height() < layout.rowHeight)
        rowBand.setHeight(layout.rowHeight);
}

} // namespace report
