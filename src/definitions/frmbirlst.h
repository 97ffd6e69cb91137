#pragma once

#include "ui/listquery.h"
#include "ui/listscreen.h"

namespace definitions {

class FrmBirBil;

// FRMBIRLST "BİRİM TANIMLARI": the unit list, opened from the main menu ("Birim Tanımları").
// "F2-Ekle", "F4-Değiştir" (or a double click), "F10-Sil", "ESC-Çıkış" (or Esc). A user bound
// to a unit may change only that unit and delete none.
class FrmBirLst final : public ui::ListScreen
{
    Q_OBJECT

public:
    FrmBirLst(db::Transaction &transaction, FrmBirBil &card, QWidget *parent = nullptr);

    void addUnit();
    void changeUnit();
    void deleteUnit();

protected:
    ui::ListQuery listQuery() const override;
    void onActivate() override;

private:
    FrmBirBil &m_card;
};

} // namespace definitions
