#pragma once

#include "ui/sectionscreensbase.h"

namespace movable {

// The movable-property screens, each created once and shown as often as needed: the request
// list FRMISTEKLST and the movements list FRMTSNRLST with the slips and lookups they open. The
// main menu reaches them through shell::SectionScreens::movable(), which makes this object on
// the first use of one of them; the procurement list will reach the acceptance screen here.
//
// A screen joins here when it is built (an accessor named after it, like FRMTSNRLST()), and
// shell::attachScreens() gives its menu item an opener; until then the item tells the clerk
// that the screen is not in the program yet. Rights are checked through data::userRights().
class MovableScreens final : public ui::SectionScreensBase
{
public:
    explicit MovableScreens(data::DM &dm, QWidget *mainWindow = nullptr);
    ~MovableScreens();
};

} // namespace movable
