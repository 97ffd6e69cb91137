#pragma once

#include "ui/sectionscreensbase.h"

namespace procurement {

// The procurement screens, each created once and shown as often as needed: the procurement
// list FRMONYLST with the stage screens it opens, and the credit orders FRMSIPLST. The main
// menu reaches them through shell::SectionScreens::procurement(), which makes this object on
// the first use of one of them.
//
// A screen joins here when it is built (an accessor named after it, like FRMONYLST()), and
// shell::attachScreens() gives its menu item an opener; until then the item tells the clerk
// that the screen is not in the program yet. Rights are checked through data::userRights().
class ProcurementScreens final : public ui::SectionScreensBase
{
public:
    explicit ProcurementScreens(data::DM &dm, QWidget *mainWindow = nullptr);
    ~ProcurementScreens();
};

} // namespace procurement
