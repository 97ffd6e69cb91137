/*
 * Forwards its arguments to SectionScreensBase and defines its destructor in this file.
 */
#include "procurement/procurementscreens.h"

namespace procurement {

ProcurementScreens::ProcurementScreens(data::DM &dm, QWidget *mainWindow)
    : SectionScreensBase(dm, mainWindow)
{
}

ProcurementScreens::~ProcurementScreens() = default;

} // namespace procurement
