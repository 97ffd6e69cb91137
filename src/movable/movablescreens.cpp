#include "movable/movablescreens.h"

namespace movable {

MovableScreens::MovableScreens(data::DM &dm, QWidget *mainWindow)
    : m_dm(dm), m_mainWindow(mainWindow)
{
}

MovableScreens::~MovableScreens() = default;

} // namespace movable
