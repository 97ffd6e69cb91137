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

class FrmMlzAra;
class FrmMlzBil;

// FRMMLZLST "MALZEME LİSTESİ": the material list, opened from the main menu ("Malzeme
// Tanımları"). Filters by unit of measure (ComboBox1), group (ComboBox2) and kind (ComboBox3),
// order by code or name (RadioGroup1); "F2-Ekle", "F3-Ara", "F4-Değiştir" (or a double click),
// "F10-Sil", "Taşınır Kontrol", "ESC-Çıkış" (or Esc).
class FrmMlzLst final : public ui::ListScreen
{
    Q_OBJECT

public:
    FrmMlzLst(db::Transaction &transaction, FrmMlzBil &card, FrmMlzAra &search,
              QWidget *parent = nullptr);

    ui::LookupCombo *unitFilter() const { return m_unit; }
    ui::LookupCombo *groupFilter() const { return m_group; }
    QComboBox *kindFilter() const { return m_kind; }
    ui::RadioGroup *order() const { return m_order; }

    void addMaterial();
    void searchMaterial();
    void changeMaterial();
    void deleteMaterial();
    void checkAccounts();

protected:
    ui::ListQuery listQuery() const override;
    void onActivate() override;

private:
    FrmMlzBil &m_card;
    FrmMlzAra &m_search;
    ui::LookupCombo *m_unit;
    ui::LookupCombo *m_group;
    QComboBox *m_kind;
    ui::RadioGroup *m_order;
    std::optional<qint64> m_groupCode;
};

} // namespace definitions
