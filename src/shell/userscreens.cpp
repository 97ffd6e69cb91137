/*
 * Constructs and destroys the users' screen section through ui::SectionScreensBase alone.
 */
#include "shell/userscreens.h"

namespace shell {

UserScreens::UserScreens(data::DM &dm, QWidget *mainWindow) : SectionScreensBase(dm, mainWindow) {}

UserScreens::~UserScreens() = default;

} // namespace shell
