#pragma once

#include <QtGlobal>

#include <vector>

namespace report {

// The widths of pieces laid side by side across `total` mm: a width above 0 is kept, and the
// pieces of width 0 share equally what the others leave (nothing when they leave nothing).
// With `total` 0 the pieces of width 0 get nothing.
std::vector<qreal> spreadWidths(const std::vector<qreal> &widths, qreal total);

// The left edges of pieces of these widths from `left`, and the right edge of the last.
std::vector<qreal> edgesOf(const std::vector<qreal> &widths, qreal left = 0);

} // namespace report
