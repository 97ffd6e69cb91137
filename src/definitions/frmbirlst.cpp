/*
 * The unit list over units::listSql, with no filters. Function keys or a double click add, change
 * or delete a unit. A single FrmBirBil card is shared: each command sets its BKOD and Tag, runs it
 * modally, then reads Tag back. Change and delete first ask units::checkChange or
 * units::checkDelete with core::ayar().OZEL, and a refusal stops the command before anything
 * opens.
 */
#include "definitions/frmbirlst.h"

#include "definitions/frmbirbil.h"
#include "definitions/unitrules.h"
#include "ui/commandoutcome.h"
#include "ui/gridcolumn.h"
#include "ui/listquery.h"
#include "ui/listscreen.h"

#include "core/state.h"
#include "ui/grid.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/querymodel.h"

namespace definitions {

FrmBirLst::FrmBirLst(db::Transaction &transaction, FrmBirBil &card, QWidget *parent)
    : ui::ListScreen(transaction, QStringLiteral("FRMBIRLST"), QStringLiteral("BİRİM TANIMLARI"),
                     QStringLiteral("BİRİM LİSTESİ"), parent),
      m_card(card)
{
    filterBar()->hide();
    setColumns({ui::GridColumn(QStringLiteral("BKOD"), QStringLiteral("Kodu"), 70),
                ui::GridColumn(QStringLiteral("BIRIM"), QStringLiteral("Birim Adı"), 280),
                ui::GridColumn(QStringLiteral("HADSOY"), QStringLiteral("Harcama Yetkilisi"), 180),
                ui::GridColumn(QStringLiteral("DADSOY"), QStringLiteral("Düzenleyen"), 180)});
    addCommand(QStringLiteral("F2-Ekle"), Qt::Key_F2, [this] { addUnit(); });
    addCommand(QStringLiteral("F4-Değiştir"), Qt::Key_F4, [this] { changeUnit(); });
    addCommand(QStringLiteral("F10-Sil"), Qt::Key_F10, [this] { deleteUnit(); });
    addCommand(QStringLiteral("ESC-Çıkış"), Qt::Key_Escape, [this] { closeWith(Accepted); });
    connect(grid(), &ui::Grid::rowDoubleClicked, this, [this] { changeUnit(); });
}

ui::ListQuery FrmBirLst::listQuery() const
{
    // The unit list takes no parameters.
    return {units::listSql(), {}};
}

void FrmBirLst::onActivate()
{
    refresh();
}

void FrmBirLst::addUnit()
{
    // Tag 0 opens an empty card. A Tag of 1 on return means it saved, and the new unit is
    // selected; otherwise the list is just reloaded.
    m_card.Tag = 0;
    ui::modal().run(m_card, this);
    if (m_card.Tag == 1)
        refreshAndSelect(QStringLiteral("BKOD"), m_card.BKOD);
    else
        refresh();
}

void FrmBirLst::changeUnit()
{
    const QString code = current(QStringLiteral("BKOD")).toString();
    // The code is read before this check, but with no current row the method returns before the
    // code is used.
    if (model().currentRow() < 0)
        return;
    if (const ui::Outcome refusal = units::checkChange(core::ayar().OZEL, code)) {
        ui::showRefusal(*refusal, this);
        return;
    }
    m_card.BKOD = code;
    m_card.Tag = 1;
    ui::modal().run(m_card, this);
    // When the card saved, its BKOD may differ from the old code, so the stored key is selected;
    // otherwise the row that was opened is selected again.
    refreshAndSelect(QStringLiteral("BKOD"), m_card.Tag == 1 ? m_card.BKOD : code);
}

void FrmBirLst::deleteUnit()
{
    // The permission check runs before the row check, so a refused user hears why even on an empty
    // list.
    if (const ui::Outcome refusal = units::checkDelete(core::ayar().OZEL)) {
        ui::showRefusal(*refusal, this);
        return;
    }
    if (model().currentRow() < 0)
        return;
    const QString code = current(QStringLiteral("BKOD")).toString();
    if (!ui::messages().yesNo(
            QStringLiteral("DİKKAT! Bu Birim Bilgileri Silinecektir.Onaylıyormusunuz")))
        return;
    // A refusal from remove is shown and the list is left as it was.
    if (const ui::Outcome refusal = units::remove(transaction(), code)) {
        ui::showRefusal(*refusal, this);
        return;
    }
    refresh();
}

} // namespace definitions
