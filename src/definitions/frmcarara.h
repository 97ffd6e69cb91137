#pragma once

#include "ui/listquery.h"
#include "ui/searchpicker.h"

namespace ui {
class QueryModel;
}

namespace definitions {

class FrmCarBil;

// FRMCARARA "CARİ HESAP ARAMA": picks a firm, by name or by contact person.
//
//   ui::modal().run(picker, this);
//   if (picker.Tag == 1) use(picker.FKOD);
class FrmCarAra final : public ui::SearchPicker
{
    Q_OBJECT

public:
    qint64 FKOD = 0; // hand-back

    FrmCarAra(db::Transaction &transaction, FrmCarBil &card, QWidget *parent = nullptr);

protected:
    ui::ListQuery searchQuery(int column, const QString &text) const override;
    void openNewCard() override;
    bool takeChoice() override;

private:
    FrmCarBil &m_card;
};

// The firm's place as a calculated column "YER" of a firm list.
void addPlaceColumn(ui::QueryModel &model);

} // namespace definitions
