#include "shell/userscreens.h"

namespace shell {

UserScreens::UserScreens(data::DM &dm, QWidget *mainWindow) : m_dm(dm), m_mainWindow(mainWindow) {}

UserScreens::~UserScreens() = default;

} // namespace shell
