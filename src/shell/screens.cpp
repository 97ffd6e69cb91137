#include "budget/budgetscreens.h"
#include "data/dm.h"
#include "definitions/definitionscreens.h"
#include "definitions/frmbirlst.h"
#include "definitions/frmcarlst.h"
#include "definitions/frmgentan.h"
#include "definitions/frmheskod.h"
#include "definitions/frmmlzlst.h"
#include "movable/movablescreens.h"
#include "procurement/procurementscreens.h"
#include "shell/frmmenu.h"
#include "shell/installationsettings.h"
#include "shell/program.h"
#include "shell/sectionscreens.h"
#include "shell/userscreens.h"
#include "ui/modal.h"

namespace shell {

namespace {

// A section's screens, made on the first call and kept.
template <typename Screens, typename... Args>
Screens &madeOnFirstUse(std::unique_ptr<Screens> &screens, Args &&...args)
{
    if (!screens)
        screens = std::make_unique<Screens>(std::forward<Args>(args)...);
    return *screens;
}

} // namespace

SectionScreens::SectionScreens(QWidget *mainWindow) : m_mainWindow(mainWindow) {}

SectionScreens::~SectionScreens() = default;

definitions::DefinitionScreens &SectionScreens::definitions()
{
    return madeOnFirstUse(m_definitions, data::dm(), m_mainWindow);
}

budget::BudgetScreens &SectionScreens::budget()
{
    return madeOnFirstUse(m_budget, data::dm(), databasePassword(), m_mainWindow);
}

procurement::ProcurementScreens &SectionScreens::procurement()
{
    return madeOnFirstUse(m_procurement, data::dm(), m_mainWindow);
}

movable::MovableScreens &SectionScreens::movable()
{
    return madeOnFirstUse(m_movable, data::dm(), m_mainWindow);
}

UserScreens &SectionScreens::users()
{
    return madeOnFirstUse(m_users, data::dm(), m_mainWindow);
}

// Each section attaches the screens of the main menu here as they are built. An item without
// an opener tells the clerk that its screen is not in the program yet. The items still waiting:
//   procurement (s->procurement()): FRMONYLST "Alım İşlemleri",
//                                   FRMSIPLST "Sipariş (Veresiye) İşlemleri"
//   movable property (s->movable()): FRMISTEKLST "Talepler", FRMTSNRLST "Taşınır Hareketleri"
//   users (s->users()): FRMUSERSTAN "Kullanıcı Tanımları", FRMPASDEG "Şifre Değiştir",
//                       FRMIZLEM "İşlem İzleme"
std::unique_ptr<SectionScreens> attachScreens(FrmMenu &menu)
{
    auto screens = std::make_unique<SectionScreens>(&menu);
    SectionScreens *s = screens.get();

    menu.setScreenOpener(QStringLiteral("FRMGENTAN"), [s, &menu](MenuCall &call) {
        definitions::FrmGenTan &screen = s->definitions().FRMGENTAN();
        screen.nextYear = menu.nextYear();
        ui::modal().run(screen);
        call.text = screen.workingYear();
    });
    menu.setScreenOpener(QStringLiteral("FRMMLZLST"),
                         [s](MenuCall &) { ui::modal().run(s->definitions().FRMMLZLST()); });
    menu.setScreenOpener(QStringLiteral("FRMCARLST"),
                         [s](MenuCall &) { ui::modal().run(s->definitions().FRMCARLST()); });
    menu.setScreenOpener(QStringLiteral("FRMHESKOD"),
                         [s](MenuCall &) { ui::modal().run(s->definitions().FRMHESKOD()); });
    menu.setScreenOpener(QStringLiteral("FRMBIRLST"),
                         [s](MenuCall &) { ui::modal().run(s->definitions().FRMBIRLST()); });
    menu.setScreenOpener(QStringLiteral("FRMBUTBUL"),
                         [s](MenuCall &call) { call.Tag = s->budget().openBudgetList(call.Tag); });
    return screens;
}

} // namespace shell
