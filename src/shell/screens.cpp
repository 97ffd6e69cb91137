#include "budget/budgetscreens.h"
#include "data/dm.h"
#include "definitions/definitionscreens.h"
#include "definitions/frmbirlst.h"
#include "definitions/frmcarlst.h"
#include "definitions/frmgentan.h"
#include "definitions/frmheskod.h"
#include "definitions/frmmlzlst.h"
#include "shell/frmmenu.h"
#include "shell/installationsettings.h"
#include "shell/program.h"
#include "shell/sectionscreens.h"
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

// Each section attaches the screens of the main menu here as they are built; an item without
// an opener stays visible and disabled.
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
