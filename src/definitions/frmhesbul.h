#pragma once

#include "definitions/accountrules.h"
#include "ui/commandoutcome.h"

#include "ui/picker.h"

class QComboBox;
class QLineEdit;

namespace db {
class Transaction;
}
namespace ui {
class Grid;
class QueryModel;
class RadioGroup;
} // namespace ui

namespace definitions {

class FrmKodEkle;

// FRMHESBUL "TAŞINIR KOD LİSTESİ": the account-code picker of the material card and the slips.
//
//   picker.searchCode = code;   // optional: what the code box (MaskEdit1) starts with
//   picker.Tag = 1;
//   ui::modal().run(picker, this);
//   if (picker.Tag == 1) use(picker.HKOD);
//
// A code shorter than 14 characters that has codes below it is refused ("DİKKAT! Detay Hesap
// için İşlem Yapmalısınız.."). "F2-Kod Ekle" adds a detail code under the chosen one; `commit`
// (ui::Picker) says whether that new code is committed at once (callers with uncommitted work of
// their own leave it to their save), for this showing only.
class FrmHesBul final : public ui::Picker
{
    Q_OBJECT

public:
    QString searchCode; // input
    QString HKOD;       // hand-back

    FrmHesBul(db::Transaction &transaction, FrmKodEkle &addDialog, QWidget *parent = nullptr);

    QLineEdit *codeBox() const { return m_code; }
    QLineEdit *nameBox() const { return m_name; }
    ui::Grid *codes() const { return m_codes; } // DBGrid1
    ui::QueryModel &codeModel() const { return *m_codeModel; }
    ui::RadioGroup *mainAccount() const { return m_group; } // RadioGroup1
    QComboBox *level() const { return m_level; }            // ComboBox1
    ui::Grid *levelCodes() const { return m_levelCodes; }   // DBGrid2
    ui::QueryModel &levelModel() const { return *m_levelModel; }

    void addCode();
    // Reads the left list again (the active box narrows it).
    void refreshCodes();
    void refreshLevels();

protected:
    void showEvent(QShowEvent *event) override;
    void onActivate() override;
    bool takeChoice() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    db::Transaction &m_transaction;
    FrmKodEkle &m_addDialog;
    QLineEdit *m_code;
    QLineEdit *m_name;
    ui::Grid *m_codes;
    ui::QueryModel *m_codeModel;
    ui::RadioGroup *m_group;
    QComboBox *m_level;
    ui::Grid *m_levelCodes;
    ui::QueryModel *m_levelModel;
    accounts::SearchBy m_by = accounts::SearchBy::Code;
};

} // namespace definitions
