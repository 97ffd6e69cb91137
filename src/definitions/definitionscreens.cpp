/*
 * Builds every definition screen once and keeps it for the object's lifetime, giving each screen
 * references to the dialogs it opens. Screens work on the main transaction, except the sub-unit
 * dialog, which is on the second. When a main window is given, each screen is centred on it.
 */
#include "definitions/definitionscreens.h"

#include "definitions/frmbdekle.h"
#include "definitions/frmbirbil.h"
#include "definitions/frmbirlst.h"
#include "definitions/frmcarara.h"
#include "definitions/frmcarbil.h"
#include "definitions/frmcarlst.h"
#include "definitions/frmflytekle.h"
#include "definitions/frmgentan.h"
#include "definitions/frmgrpekle.h"
#include "definitions/frmhesbil.h"
#include "definitions/frmhesbul.h"
#include "definitions/frmheskod.h"
#include "definitions/frmkodekle.h"
#include "definitions/frmmlzara.h"
#include "definitions/frmmlzbil.h"
#include "definitions/frmmlzlst.h"

#include "data/dm.h"

namespace definitions {

// Members are built in declaration order, so a dialog passed by reference (m_birBil, m_kodEkle,
// m_hesBul and the others) already exists when the screen taking it is constructed. Reordering the
// declarations would hand over references to objects not yet built.
DefinitionScreens::DefinitionScreens(db::Transaction &main, db::Transaction &second,
                                     QWidget *mainWindow)
    : m_genTan(std::make_unique<FrmGenTan>(main)), m_birBil(std::make_unique<FrmBirBil>(main)),
      m_birLst(std::make_unique<FrmBirLst>(main, *m_birBil)),
      m_bdEkle(std::make_unique<FrmBdEkle>(second)), m_kodEkle(std::make_unique<FrmKodEkle>(main)),
      m_hesBul(std::make_unique<FrmHesBul>(main, *m_kodEkle)),
      m_hesBil(std::make_unique<FrmHesBil>(main)),
      m_hesKod(std::make_unique<FrmHesKod>(main, *m_hesBil)),
      m_grpEkle(std::make_unique<FrmGrpEkle>(main)),
      m_mlzBil(std::make_unique<FrmMlzBil>(main, *m_hesBul, *m_grpEkle)),
      m_mlzAra(std::make_unique<FrmMlzAra>(main, *m_mlzBil)),
      m_mlzLst(std::make_unique<FrmMlzLst>(main, *m_mlzBil, *m_mlzAra)),
      m_flyTekle(std::make_unique<FrmFlyTekle>(main)),
      m_carBil(std::make_unique<FrmCarBil>(main, *m_flyTekle)),
      m_carAra(std::make_unique<FrmCarAra>(main, *m_carBil)),
      m_carLst(std::make_unique<FrmCarLst>(main, *m_carBil, *m_carAra))
{
    // Owned here, not by the main window: each screen is centred on it instead.
    if (mainWindow) {
        for (ui::Screen *screen : std::initializer_list<ui::Screen *>{
                 m_genTan.get(), m_birBil.get(), m_birLst.get(), m_bdEkle.get(), m_kodEkle.get(),
                 m_hesBul.get(), m_hesBil.get(), m_hesKod.get(), m_grpEkle.get(), m_mlzBil.get(),
                 m_mlzAra.get(), m_mlzLst.get(), m_flyTekle.get(), m_carBil.get(), m_carAra.get(),
                 m_carLst.get()})
            screen->centreOn(mainWindow);
    }
}

// Delegates, so both constructors share the wiring above.
DefinitionScreens::DefinitionScreens(data::DM &dm, QWidget *mainWindow)
    : DefinitionScreens(dm.IBTransaction1(), dm.IBTransaction2(), mainWindow)
{
}

// Defined here, where every screen class is complete, because unique_ptr needs complete types to
// destroy them. Members are destroyed in reverse order, so screens go before the dialogs they
// hold.
DefinitionScreens::~DefinitionScreens() = default;

} // namespace definitions
