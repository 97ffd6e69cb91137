#pragma once

#include "ui/cardmode.h"
#include "ui/cardscreen.h"
#include "ui/commandoutcome.h"

class QPushButton;

namespace ui {
class LookupCombo;
class QueryModel;
class Grid;
} // namespace ui

namespace definitions {

class FrmGrpEkle;
class FrmHesBul;

// FRMMLZBIL "MALZEME BİLGİLERİ": the material card.
//
//   card.Tag = 0;                       // 0 adds, 1 changes the material in SKOD
//   card.commit = Commit::ByCaller;     // a caller with uncommitted work of its own
//   ui::modal().run(card, this);
//   if (card.Tag == 1) use(card.SKOD);  // saved: SKOD holds the material's code
//
// The definition list opens it with Commit::Now (the default): the save is committed at once.
class FrmMlzBil final : public ui::CardScreen
{
    Q_OBJECT

public:
    QString SKOD; // the key of the material to change; the saved code on return

    FrmMlzBil(db::Transaction &transaction, FrmHesBul &accountPicker, FrmGrpEkle &groupDialog,
              QWidget *parent = nullptr);

    ui::QueryModel &nameSuggestions() const { return *m_names; }
    ui::QueryModel &accountSuggestions() const { return *m_accounts; }
    ui::Grid *accountSuggestionGrid() const { return m_accountGrid; }

    // The button beside the name: the name of the account chosen in the drop-down.
    void copyAccountName();
    // The button beside the account code: the account-code picker.
    void pickAccount();
    // A double click on an account suggestion.
    void takeSuggestedAccount(int row);
    // "Grup Ekle" on the group list's pop-up menu; returns the new group's number.
    QVariant addGroup();

protected:
    QVariant keyValue() const override { return SKOD; }
    QVariantMap newRecordDefaults() const override;
    ui::Outcome saveRecord(ui::CardMode mode) override;
    QString missingRecordMessage() const override;
    void recordReady() override;

private:
    void refreshSuggestions();

    FrmHesBul &m_accountPicker;
    FrmGrpEkle &m_groupDialog;
    ui::LookupCombo *m_accountList;
    ui::QueryModel *m_names;
    ui::QueryModel *m_accounts;
    ui::Grid *m_nameGrid;
    ui::Grid *m_accountGrid;
};

} // namespace definitions
