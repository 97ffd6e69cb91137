#include "procurement/procurementscreens.h"

namespace procurement {

ProcurementScreens::ProcurementScreens(data::DM &dm, QWidget *mainWindow)
    : m_dm(dm), m_mainWindow(mainWindow)
{
}

ProcurementScreens::~ProcurementScreens() = default;

} // namespace procurement
