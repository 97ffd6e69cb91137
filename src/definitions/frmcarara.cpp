/*
 * Firm picker: a SearchPicker with two search columns, name or contact person, whose query comes
 * from firms::searchQuery. A calculated YER column shows each firm's place. openNewCard runs the
 * shared firm card with the picker's commit mode. takeChoice hands back the current row's FKOD.
 */
#include "definitions/frmcarara.h"

#include "definitions/firmrules.h"
#include "definitions/frmcarbil.h"
#include "ui/gridcolumn.h"

#include "ui/modal.h"
#include "ui/querymodel.h"

namespace definitions {

void addPlaceColumn(ui::QueryModel &model)
{
    // YER is computed per row from ILCE and ILADI, not selected by the SQL.
    model.addCalculatedField(QStringLiteral("YER"), [](const ui::GridRow &row) {
        return QVariant(
            firms::place(row.text(QStringLiteral("ILCE")), row.text(QStringLiteral("ILADI"))));
    });
}

FrmCarAra::FrmCarAra(db::Transaction &transaction, FrmCarBil &card, QWidget *parent)
    : ui::SearchPicker(
          transaction, QStringLiteral("FRMCARARA"), QStringLiteral("CARİ HESAP ARAMA"),
          {QStringLiteral("Hesap Adı"), QStringLiteral("Yetkili")},
          {ui::GridColumn(QStringLiteral("FIRMA"), QStringLiteral("Hesap Adı"), 260),
           ui::GridColumn(QStringLiteral("YETKILI"), QStringLiteral("Yetkili"), 160),
           ui::GridColumn(QStringLiteral("FAAL"), QStringLiteral("Faaliyet Alanı"), 150),
           ui::GridColumn(QStringLiteral("YER"), QStringLiteral("İl/İlçe"), 160)},
          parent),
      m_card(card)
{
    addPlaceColumn(model());
}

ui::ListQuery FrmCarAra::searchQuery(int column, const QString &text) const
{
    // Column 1 is "Yetkili"; any other column searches by name.
    return firms::searchQuery(column == 1 ? firms::SearchBy::Contact : firms::SearchBy::Name, text);
}

void FrmCarAra::openNewCard()
{
    m_card.Tag = 0;
    // The card inherits the picker's commit mode, so a firm added from here commits only when the
    // picker's caller allows it.
    m_card.commit = commitMode();
    ui::modal().run(m_card, this);
}

bool FrmCarAra::takeChoice()
{
    if (model().currentRow() < 0)
        return false;
    FKOD = model().value(QStringLiteral("FKOD")).toLongLong();
    return true;
}

} // namespace definitions
