/*
 * Turns a list of widths, where 0 means "share what is left", into concrete widths, and turns
 * widths into running edges, one more edge than there are pieces.
 */
#include "report/widths.h"

#include <algorithm>

namespace report {

std::vector<qreal> spreadWidths(const std::vector<qreal> &widths, qreal total)
{
    qreal fixed = 0;
    int shares = 0;
    for (qreal width : widths) {
        if (width > 0)
            fixed += width;
        else
            ++shares;
    }
    // Widths 10, 0, 0 across 50 give 20 each. When the fixed widths exceed the total, the
    // remainder is clamped to 0, so a share is never negative.
    const qreal share = shares > 0 ? std::max<qreal>(0, total - fixed) / shares : 0;
    std::vector<qreal> result;
    result.reserve(widths.size());
    for (qreal width : widths)
        result.push_back(width > 0 ? width : share);
    return result;
}

std::vector<qreal> edgesOf(const std::vector<qreal> &widths, qreal left)
{
    std::vector<qreal> edges;
    edges.reserve(widths.size() + 1);
    edges.push_back(left);
    for (qreal width : widths)
        edges.push_back(edges.back() + width);
    return edges;
}

} // namespace report
