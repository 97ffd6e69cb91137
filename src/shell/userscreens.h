#pragma once

#include "ui/sectionscreensbase.h"

namespace shell {

// The users' screens of the shell, each created once and shown as often as needed: users and
// rights FRMUSERSTAN with its card FRMUSER, rights editor FRMHAKLAR and password prompt
// FRMSIFRE, the password change FRMPASDEG and the audit trail FRMIZLEM. The main menu reaches
// them through SectionScreens::users(), which makes this object on the first use of one of them.
//
// A screen joins here when it is built (an accessor named after it, like FRMUSERSTAN()), and
// attachScreens() gives its menu item an opener; until then the item tells the clerk that the
// screen is not in the program yet. Rights are checked through data::userRights().
class UserScreens final : public ui::SectionScreensBase
{
public:
    explicit UserScreens(data::DM &dm, QWidget *mainWindow = nullptr);
    ~UserScreens();
};

} // namespace shell
