/*
 * Gives the A4 paper size in units for either orientation; landscape swaps the two sides.
 * contentRect subtracts each margin, converted from mm to units, from the paper's size. pageLayout
 * always has zero margins, because the report places everything itself from the paper's corner.
 */
#include "report/pagesetup.h"

namespace report {

namespace {
constexpr Unit kA4ShortSide = 2100;
constexpr Unit kA4LongSide = 2970;
} // namespace

PageSetup PageSetup::portrait(const QMarginsF &margins)
{
    return PageSetup{QPageLayout::Portrait, margins};
}

PageSetup PageSetup::landscape(const QMarginsF &margins)
{
    return PageSetup{QPageLayout::Landscape, margins};
}

Unit PageSetup::paperWidth() const
{
    return orientation == QPageLayout::Portrait ? kA4ShortSide : kA4LongSide;
}

Unit PageSetup::paperHeight() const
{
    return orientation == QPageLayout::Portrait ? kA4LongSide : kA4ShortSide;
}

// The rect's origin is at the left and top margins. Its size is the paper less both margins on
// each axis.
QRect PageSetup::contentRect() const
{
    const Unit left = toUnits(margins.left());
    const Unit top = toUnits(margins.top());
    return QRect(left, top, paperWidth() - left - toUnits(margins.right()),
                 paperHeight() - top - toUnits(margins.bottom()));
}

qreal PageSetup::contentWidthMm() const
{
    return toMm(contentRect().width());
}

QPageLayout PageSetup::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace report
