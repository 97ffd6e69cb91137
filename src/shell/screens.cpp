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

SectionScreens::SectionScreens(QWidget *mainWindow) : m_mainWindow(mainWindow) {}

SectionScreens::~SectionScreens() = default;

definitions::DefinitionScreens &SectionScreens::definitions()
{
    if (!m_definitions)
        m_definitions = std::make_unique<definitions::DefinitionScreens>(data::dm(), m_mainWindow);
    return *m_definitions;
}

budget::BudgetScreens &SectionScreens::budget()
{
    if (!m_budget)
        m_budget =
            std::make_unique<budget::BudgetScreens>(data::dm(), databasePassword(), m_mainWindow);
    return *m_budget;
}

procurement::ProcurementScreens &SectionScreens::procurement()
{
    if (!m_procurement)
        m_procurement = std::make_unique<procurement::ProcurementScreens>(data::dm(), m_mainWindow);
    return *m_procurement;
}

movable::MovableScreens &SectionScreens::movable()
{
    if (!m_movable)
        m_movable = std::make_unique<movable::MovableScreens>(data::dm(), m_mainWindow);
    return *m_movable;
}

UserScreens &SectionScreens::users()
{
    if (!m_users)
        m_users = std::make_unique<UserScreens>(data::dm(), m_mainWindow);
    return *m_users;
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

    menu.setScreenOpener(QStringLiteral("FRMGENTAN"), [s](MenuCall &call) {
        definitions::FrmGenTan &screen = s->definitions().FRMGENTAN();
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
