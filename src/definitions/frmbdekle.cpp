/*
 * Adds one sub-unit row to BIRDET through a TableRecord keyed on BDKOD. The record is bound to a
 * FormBuilder with a name field and a unit drop-down. onActivate starts a new row preset with the
 * caller's BKOD. save posts the edit, passes the record to units::addSubUnit, and returns the new
 * number in BDKOD with Tag 1. cancel discards the row and sets Tag 0. Nothing here commits.
 */
#include "definitions/frmbdekle.h"

#include "definitions/formparts.h"
#include "definitions/unitrules.h"
#include "ui/commandbutton.h"
#include "ui/commandoutcome.h"

#include "ui/lookupcombo.h"
#include "ui/tablerecord.h"

#include <QBoxLayout>

namespace definitions {

FrmBdEkle::FrmBdEkle(db::Transaction &second, QWidget *parent)
    : ui::Screen(parent), m_transaction(second),
      m_record(std::make_unique<ui::TableRecord>(second, QStringLiteral("BIRDET"),
                                                 QStringList{QStringLiteral("BDKOD")})),
      m_builder(m_record.get(), &second)
{
    setObjectName(QStringLiteral("FRMBDEKLE"));
    setWindowTitle(QStringLiteral("ŞUBE / DETAY EKLEME"));
    setChrome(Chrome::NoCloseBox);
    useOwnCloseFlag();
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QWidget(this);
    ui::FieldSpec unit;
    unit.field = QStringLiteral("BKOD");
    unit.caption = QStringLiteral("ANA BİRİM ADI");
    unit.kind = ui::FieldSpec::Kind::Lookup;
    unit.lookupSql = units::choiceSql();
    unit.lookupKey = QStringLiteral("BKOD");
    unit.lookupList = QStringLiteral("BIRIM");
    m_builder.build(
        fields,
        {textField(QStringLiteral("BIRDET"), QStringLiteral("Şube /Kullanım Alanı")), unit});
    // Emptied by Ctrl+B is switched on for the unit drop-down, so the proposed unit need not be
    // kept.
    m_builder.editor<ui::LookupCombo>(QStringLiteral("BKOD"))->setEmptiedByCtrlB(true);
    layout->addWidget(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    layout->addLayout(buttons);
    ui::commandButton(this, buttons, QStringLiteral("F5-Kayıt"), Qt::Key_F5, [this] { save(); });
    ui::commandButton(this, buttons, QStringLiteral("F6-Vazgeç"), Qt::Key_F6, [this] { cancel(); });
}

FrmBdEkle::~FrmBdEkle() = default;

void FrmBdEkle::onActivate()
{
    // Cleared so a number from an earlier addition does not linger in BDKOD.
    BDKOD = 0;
    // The unit list is reloaded before the row is appended, so the proposed BKOD is set against
    // the current units.
    m_builder.editor<ui::LookupCombo>(QStringLiteral("BKOD"))->refresh();
    m_record->append({{QStringLiteral("BKOD"), BKOD}});
    if (QWidget *name = editor(QStringLiteral("BIRDET")))
        name->setFocus();
}

void FrmBdEkle::save()
{
    if (!m_record->updateRecord()) { // the box said why; the cursor goes back to it
        ui::showRefusal(ui::Refusal{QString(), m_record->refusedField()}, this);
        return;
    }
    // addSubUnit works on the posted record within the same transaction. A refusal keeps the
    // screen open with the entries intact.
    const units::SubUnitResult result = units::addSubUnit(m_transaction, *m_record);
    if (result.refusal) {
        ui::showRefusal(*result.refusal, this);
        return;
    }
    BDKOD = result.bdkod;
    // Tag 1 tells the caller that BDKOD now holds the new number.
    Tag = 1;
    closeWith(Accepted);
}

void FrmBdEkle::cancel()
{
    Tag = 0;
    // Drops the appended row that was never posted, so the next activation starts clean.
    m_record->cancel();
    closeWith(Rejected);
}

} // namespace definitions
