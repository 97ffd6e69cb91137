#pragma once

#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace data {
class DM;
}
namespace ui {
class Screen;
}

namespace budget {

class AccountingLink;
class FrmButBul;
class FrmEkAcik;

// The budget screens, created once and shown as often as needed, with the accounting link
// they share (opened on the first showing of the list, then kept until the program ends).
//
//   budget::BudgetScreens budget(data::dm(), installationPassword, mainWindow);
//   menu.setScreenOpener("FRMBUTBUL", [&](MenuCall &call) {
//       call.Tag = budget.openBudgetList(call.Tag);
//   });
//   // the procurement file's budget button:
//   if (const auto line = budget.pickBudgetLine(this)) onay.BUTKAYNO1 = *line;
class BudgetScreens
{
public:
    // `accountingPassword` is the installation's database password (user SYSDBA).
    BudgetScreens(data::DM &dm, const QString &accountingPassword, QWidget *mainWindow = nullptr);
    ~BudgetScreens();
    BudgetScreens(const BudgetScreens &) = delete;
    BudgetScreens &operator=(const BudgetScreens &) = delete;

    AccountingLink &link() const { return *m_link; }
    FrmButBul &FRMBUTBUL() const { return *m_butBul; }
    FrmEkAcik &FRMEKACIK() const;

    // The main menu's "Bütçe Tanımları": the list with `tag` (0), shown through ui::modal();
    // returns the screen's Tag afterwards.
    int openBudgetList(int tag = 0, ui::Screen *caller = nullptr);
    // The procurement file's pick: the list with Tag 1; the picked line's KAYNO, or nothing
    // when the list was left or the accounting database could not be opened.
    std::optional<int> pickBudgetLine(ui::Screen *caller = nullptr);

private:
    std::unique_ptr<AccountingLink> m_link;
    std::unique_ptr<FrmButBul> m_butBul;
};

} // namespace budget
