#pragma once

class QWidget;

namespace data {
class DM;
}

namespace shell {

// The users' screens of the shell, each created once and shown as often as needed: users and
// rights FRMUSERSTAN with its card FRMUSER, rights editor FRMHAKLAR and password prompt
// FRMSIFRE, the password change FRMPASDEG and the audit trail FRMIZLEM. The main menu reaches
// them through SectionScreens::users(), which makes this object on the first use of one of them.
//
// A screen joins here when it is built (an accessor named after it, like FRMUSERSTAN()), and
// attachScreens() gives its menu item an opener; until then the item tells the clerk that the
// screen is not in the program yet. Rights are checked through data::userRights().
class UserScreens
{
public:
    explicit UserScreens(data::DM &dm, QWidget *mainWindow = nullptr);
    ~UserScreens();
    UserScreens(const UserScreens &) = delete;
    UserScreens &operator=(const UserScreens &) = delete;

    data::DM &dm() const { return m_dm; }
    // The parent of the screens made here.
    QWidget *mainWindow() const { return m_mainWindow; }

private:
    data::DM &m_dm;
    QWidget *m_mainWindow;
};

} // namespace shell
