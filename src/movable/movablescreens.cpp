/*
 * Forwards its arguments to SectionScreensBase and defines the destructor here.
 */
#include "movable/movablescreens.h"

namespace movable {

MovableScreens::MovableScreens(data::DM &dm, QWidget *mainWindow)
    : SectionScreensBase(dm, mainWindow)
{
}

MovableScreens::~MovableScreens() = default;

} // namespace movable
