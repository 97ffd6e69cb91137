#pragma once

#include "ui/listquery.h"
#include "ui/listscreen.h"

#include <optional>

class QComboBox;

namespace ui {
class LookupCombo;
class RadioGroup;
} // namespace ui

namespace definitions {

class FrmCarAra;
class FrmCarBil;

// FRMCARLST "CARİ HESAP LİSTESİ": the firm list, opened from the main menu ("Firma
// Tanımları"). Filters by kind (ComboBox1), province (ComboBox2) and activity (ComboBox3),
// order by name, contact or place (RadioGroup1); "F2-Ekle", "F3-Ara", "F4-Değiştir" (or a
// double click), "F10-Sil", "ESC-Çıkış" (or Esc).
class FrmCarLst final : public ui::ListScreen
{
    Q_OBJECT

public:
    FrmCarLst(db::Transaction &transaction, FrmCarBil &card, FrmCarAra &search,
              QWidget *parent = nullptr);

    QComboBox *kindFilter() const { return m_kind; }
    ui::LookupCombo *provinceFilter() const { return m_province; }
    ui::LookupCombo *activityFilter() const { return m_activity; }
    ui::RadioGroup *order() const { return m_order; }

    void addFirm();
    void searchFirm();
    void changeFirm();
    void deleteFirm();

protected:
    ui::ListQuery listQuery() const override;
    void onActivate() override;

private:
    FrmCarBil &m_card;
    FrmCarAra &m_search;
    QComboBox *m_kind;
    ui::LookupCombo *m_province;
    ui::LookupCombo *m_activity;
    ui::RadioGroup *m_order;
    QString m_provinceCode;
    std::optional<qint64> m_activityCode;
};

} // namespace definitions
