/*
 * Shows the account card with three fields, the code, its description and a numeric VAT rate, and
 * leaves loading, mode and saving to the card screen through the overrides below. Saving goes
 * through accounts::save. After an accepted save the stored code is copied into HKOD for the
 * caller.
 */
#include "definitions/frmhesbil.h"

#include "definitions/accountrules.h"
#include "definitions/formparts.h"

#include "ui/tablerecord.h"

namespace definitions {

FrmHesBil::FrmHesBil(db::Transaction &transaction, QWidget *parent)
    : ui::CardScreen(transaction, QStringLiteral("HPLAN"), QStringLiteral("HKOD"),
                     QStringLiteral("FRMHESBIL"), QStringLiteral("TAŞINIR KOD TANIMI (EKLEME)"),
                     parent)
{
    ui::FieldSpec kdv = textField(QStringLiteral("KDV"), QStringLiteral(" KDV OranI (%)"));
    kdv.kind = ui::FieldSpec::Kind::Number;
    addPage(QString(), {textField(QStringLiteral("HKOD"), QStringLiteral(" Taşınır Hesap Kodu")),
                        textField(QStringLiteral("ACIK"), QStringLiteral(" Kod Açıklaması")), kdv});
    setFirstField(QStringLiteral("HKOD"));
    resize(560, sizeHint().height()); // room for a whole account name
}

QVariantMap FrmHesBil::newRecordDefaults() const
{
    // With no code handed in, the new record starts with no defaults; otherwise its HKOD field
    // starts out as the given code.
    if (HKOD.isEmpty())
        return {};
    return {{QStringLiteral("HKOD"), HKOD}};
}

ui::Outcome FrmHesBil::saveRecord(ui::CardMode mode)
{
    const ui::Outcome outcome = accounts::save(transaction(), record(), mode);
    // An empty outcome means the save was accepted, so HKOD is replaced only then. After a refusal
    // it keeps the caller's value.
    if (!outcome)
        HKOD = record().value(QStringLiteral("HKOD")).toString();
    return outcome;
}

QString FrmHesBil::missingRecordMessage() const
{
    return QStringLiteral("DİKKAT! Bilinmeyen Hata Oluştu...");
}

void FrmHesBil::recordReady()
{
    setWindowTitle(mode() == ui::CardMode::Add ? QStringLiteral("TAŞINIR KOD TANIMI (EKLEME)")
                                               : QStringLiteral("TAŞINIR TANIMI (DEĞİŞİKLİK)"));
}

} // namespace definitions
