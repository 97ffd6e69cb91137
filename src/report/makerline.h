#pragma once

#include "report/element.h"

#include <QString>

namespace report {

// The small line naming the software's maker, in 8 points, that ends the last band of a
// document or list.
QString makerText();
Element makerLine();

} // namespace report
