#pragma once

#include "report/units.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QRect>

namespace report {

// A4 paper in portrait or landscape with margins in mm.
struct PageSetup
{
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{15, 10, 10, 10}; // left, top, right, bottom (mm)

    static PageSetup portrait(const QMarginsF &margins = {15, 10, 10, 10});
    static PageSetup landscape(const QMarginsF &margins = {10, 10, 10, 10});

    Unit paperWidth() const;
    Unit paperHeight() const;
    QRect contentRect() const; // the paper less the margins, in units
    qreal contentWidthMm() const;
    QPageLayout pageLayout() const; // A4, this orientation, no margins (we place everything)

    friend bool operator==(const PageSetup &, const PageSetup &) = default;
};

} // namespace report
