/*
 * Picks a material through ui::SearchPicker with two searches, by name and by code, and a
 * four-column result grid. searchQuery turns the search column into materials::SearchBy,
 * openNewCard opens the shared material card in add mode under the picker's commit rule, and
 * takeChoice copies the selected row's SKOD into the hand-back.
 */
#include "definitions/frmmlzara.h"

#include "definitions/frmmlzbil.h"
#include "definitions/materialrules.h"
#include "ui/gridcolumn.h"

#include "ui/modal.h"
#include "ui/querymodel.h"

namespace definitions {

FrmMlzAra::FrmMlzAra(db::Transaction &transaction, FrmMlzBil &card, QWidget *parent)
    : ui::SearchPicker(
          transaction, QStringLiteral("FRMMLZARA"), QStringLiteral("MALZEME ARAMA"),
          {QStringLiteral("Malzeme Adı"), QStringLiteral("Kodu")},
          {ui::GridColumn(QStringLiteral("SKOD"), QStringLiteral("Malzeme Kodu"), 100),
           ui::GridColumn(QStringLiteral("STOKADI"), QStringLiteral("Malzeme Adı"), 280),
           ui::GridColumn(QStringLiteral("OLCU"), QStringLiteral("Birimi"), 70),
           ui::GridColumn(QStringLiteral("GRUP"), QStringLiteral("Grubu"), 150)},
          parent),
      m_card(card)
{
}

ui::ListQuery FrmMlzAra::searchQuery(int column, const QString &text) const
{
    // Column 1 ("Kodu") searches by code; column 0 and any other index search by name.
    return materials::searchQuery(
        column == 1 ? materials::SearchBy::Code : materials::SearchBy::Name, text);
}

void FrmMlzAra::openNewCard()
{
    m_card.Tag = 0;
    m_card.commit = commitMode();
    ui::modal().run(m_card, this);
}

bool FrmMlzAra::takeChoice()
{
    // Refuses the choice when no row is selected.
    if (model().currentRow() < 0)
        return false;
    SKOD = model().value(QStringLiteral("SKOD")).toString();
    return true;
}

} // namespace definitions
