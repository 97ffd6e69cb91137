#pragma once

#include "definitions/accountrules.h"
#include "ui/listquery.h"
#include "ui/listscreen.h"

class QLineEdit;
class QMenu;

namespace definitions {

class FrmHesBil;

// FRMHESKOD "TAŞINIR KOD TANIMLARI": the account plan, opened from the main menu ("Taşınır Hesap
// Kodları"). Two search boxes (MaskEdit1 by code start, MaskEdit2 by name anywhere; entering a
// box empties it and searches by it), the grid with the code split into its levels, and the
// grid's pop-up menu "Kod Ekle" (F2), "Değiştir" (F4 or a double click), "Kayıt Sil".
class FrmHesKod final : public ui::ListScreen
{
    Q_OBJECT

public:
    FrmHesKod(db::Transaction &transaction, FrmHesBil &card, QWidget *parent = nullptr);

    QLineEdit *codeBox() const { return m_code; }
    QLineEdit *nameBox() const { return m_name; }
    QMenu *popupMenu() const { return m_popup; }
    accounts::SearchBy searchBy() const { return m_by; }

    void addCode();
    void changeCode();
    void deleteCode();

protected:
    ui::ListQuery listQuery() const override;
    void onActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FrmHesBil &m_card;
    QLineEdit *m_code;
    QLineEdit *m_name;
    QMenu *m_popup;
    accounts::SearchBy m_by = accounts::SearchBy::Code;
};

} // namespace definitions
