/*
 * Owns the accounting link and the budget list screen built on it, and opens that list modally
 * either for browsing from the main menu or for picking a line. The list holds a reference to the
 * link, so the link is declared first: it is created before the list and destroyed after it.
 */
#include "budget/budgetscreens.h"

#include "budget/accountinglink.h"
#include "budget/frmbutbul.h"
#include "budget/frmekacik.h"
#include "ui/modal.h"

namespace budget {

BudgetScreens::BudgetScreens(data::DM &dm, const QString &accountingPassword, QWidget *mainWindow)
    : m_link(std::make_unique<AccountingLink>(dm, accountingPassword)),
      m_butBul(std::make_unique<FrmButBul>(*m_link))
{
    // Owned here, not by the main window: the list is centred on it instead.
    if (mainWindow)
        m_butBul->centreOn(mainWindow);
}

BudgetScreens::~BudgetScreens() = default;

FrmEkAcik &BudgetScreens::FRMEKACIK() const
{
    return m_butBul->explanationScreen();
}

int BudgetScreens::openBudgetList(int tag, ui::Screen *caller)
{
    m_butBul->Tag = tag;
    ui::modal().run(*m_butBul, caller);
    return m_butBul->Tag;
}

std::optional<int> BudgetScreens::pickBudgetLine(ui::Screen *caller)
{
    // Tag 1 asks for a pick. On return, any other Tag means no line was chosen, and the list's
    // KAYNO, which may be left from an earlier pick, is not read.
    if (openBudgetList(1, caller) != 1)
        return std::nullopt;
    return m_butBul->KAYNO;
}

} // namespace budget
