#include "shell/frmmenu.h"
#include "shell/program.h"

namespace shell {

// Each section of the program attaches its screens here as they are built, for example:
//
//   menu.setScreenOpener("FRMONYLST", [](MenuCall &) { ui::modal().run(frmOnyLst()); });
//
// An item without an opener stays visible and disabled.
void attachScreens(FrmMenu &menu)
{
    Q_UNUSED(menu);
}

} // namespace shell
