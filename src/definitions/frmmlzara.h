#pragma once

#include "ui/listquery.h"
#include "ui/searchpicker.h"

namespace definitions {

class FrmMlzBil;

// FRMMLZARA "MALZEME ARAMA": picks a material, by name or by code.
//
//   ui::modal().run(picker, this);
//   if (picker.Tag == 1) use(picker.SKOD);
class FrmMlzAra final : public ui::SearchPicker
{
    Q_OBJECT

public:
    QString SKOD; // hand-back

    FrmMlzAra(db::Transaction &transaction, FrmMlzBil &card, QWidget *parent = nullptr);

protected:
    ui::ListQuery searchQuery(int column, const QString &text) const override;
    void openNewCard() override;
    bool takeChoice() override;

private:
    FrmMlzBil &m_card;
};

} // namespace definitions
