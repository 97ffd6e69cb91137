/*
 * Holds the rules for units and their sub-units: list statements, rights checks against the user's
 * ozel value, the count of rows that refer to a unit, and the delete and save operations. Checks
 * run in a fixed order, with required fields first, then duplicates, then use. Database errors
 * raised during checks become refusals carrying the database's message, and writes go through
 * writeAllOrNothing.
 */
#include "definitions/unitrules.h"

#include "data/numbering.h"
#include "definitions/references.h"
#include "ui/allornothing.h"
#include "ui/cardmode.h"
#include "ui/commandoutcome.h"

#include "db/dberror.h"
#include "db/query.h"
#include "ui/tablerecord.h"

namespace definitions::units {

namespace {

const QString kInUse = QStringLiteral("DİKKAT! Bu Birim Kullanılmıştır. Silemezsiniz..");

QString text(const ui::RecordSource &record, const QString &field)
{
    return record.value(field).toString();
}

bool blank(const QString &value)
{
    return value.trimmed().isEmpty();
}

// Counts units that already have this code, for the duplicate check in save().
int unitsWithCode(db::Transaction &transaction, const QString &bkod)
{
    return db::scalar(transaction, QStringLiteral("SELECT COUNT(*) SAY FROM BIRIM WHERE BKOD=:BK"),
                      {{QStringLiteral("BK"), bkod}})
        .toInt();
}

} // namespace

QString listSql()
{
    return QStringLiteral("SELECT BKOD,BIRIM,HADSOY,DADSOY FROM BIRIM ORDER BY BKOD");
}

QString choiceSql()
{
    return QStringLiteral("SELECT * FROM BIRIM ORDER BY BIRIM");
}

ui::Outcome checkChange(const QString &ozel, const QString &bkod)
{
    // "0" means no restriction; otherwise only the unit whose code equals ozel passes: ozel "12"
    // may change "12" but not "13".
    if (ozel != QStringLiteral("0") && bkod != ozel)
        return ui::refuse(QStringLiteral("Bu birim üzerinde değişiklik yetkiniz yoktur."));
    return std::nullopt;
}

ui::Outcome checkDelete(const QString &ozel)
{
    if (ozel != QStringLiteral("0"))
        return ui::refuse(QStringLiteral("Silme yetkiniz yoktur."));
    return std::nullopt;
}

// TISLEM is listed twice, once for each of its two unit columns, and USERS.OZEL covers users bound
// to the unit.
int usageCount(db::Transaction &transaction, const QString &bkod)
{
    // Procurement files first, as the list always counted them.
    static const QList<Reference> references = {
        {QStringLiteral("ONAY"), QStringLiteral("BKOD")},
        {QStringLiteral("MALZEME"), QStringLiteral("BKOD")},
        {QStringLiteral("SIPMLZ"), QStringLiteral("BKOD")},
        {QStringLiteral("TISLEM"), QStringLiteral("BKOD")},
        {QStringLiteral("TISLEM"), QStringLiteral("GBKOD")},
        {QStringLiteral("ISTEK"), QStringLiteral("BKOD")},
        {QStringLiteral("BIRDET"), QStringLiteral("BKOD")},
        {QStringLiteral("USERS"), QStringLiteral("OZEL")},
    };
    return countReferences(transaction, references, bkod);
}

ui::Outcome remove(db::Transaction &transaction, const QString &bkod)
{
    try {
        // The use check runs before any delete; removeDefinition receives the same message for its
        // own failure case.
        if (usageCount(transaction, bkod) > 0)
            return ui::refuse(kInUse);
    } catch (const db::DbError &error) {
        // A failing count refuses with the database's message and deletes nothing.
        return ui::refuse(error.userMessage());
    }
    return removeDefinition(transaction, QStringLiteral("DELETE FROM BIRIM WHERE BKOD=:BK"),
                            {{QStringLiteral("BK"), bkod}}, kInUse);
}

ui::Outcome save(db::Transaction &transaction, ui::TableRecord &card, ui::CardMode mode)
{
    const QString code = text(card, QStringLiteral("BKOD"));
    // blank() counts a whitespace-only code as missing.
    if (blank(code))
        return ui::refuse(QStringLiteral("DİKKAT! Birin Kodunu Girmelisiniz."),
                          QStringLiteral("BKOD"));
    if (blank(text(card, QStringLiteral("BIRIM"))))
        return ui::refuse(QStringLiteral("DİKKAT! Birin Adını Girmelisiniz."),
                          QStringLiteral("BIRIM"));

    const QString oldCode = card.loadedValue(QStringLiteral("BKOD")).toString();
    // In Add mode the code always counts as changed; in Change mode with loaded code "A1", keeping
    // "A1" skips both checks below, while "A2" runs both.
    const bool codeChanged = mode == ui::CardMode::Add || code != oldCode;
    try {
        if (codeChanged && unitsWithCode(transaction, code) > 0)
            return ui::refuse(QStringLiteral("DİKKAT! Bu Birim Kodu Kayıtlıdır.."),
                              QStringLiteral("BKOD"));
        // The use check takes the loaded code, since other tables refer to the unit by its old
        // code.
        if (mode == ui::CardMode::Change && codeChanged && usageCount(transaction, oldCode) > 0)
            return ui::refuse(
                QStringLiteral("DİKKAT! Bu Birim Kullanılmıştır. Kodunu Değiştiremezsiniz.."),
                QStringLiteral("BKOD"));
    } catch (const db::DbError &error) {
        return ui::refuse(error.userMessage());
    }
    // Commit::Now commits right after the card's updates are applied.
    return ui::writeAllOrNothing(transaction, ui::Commit::Now, [&] { card.applyUpdates(); });
}

SubUnitResult addSubUnit(db::Transaction &transaction, ui::TableRecord &dialog)
{
    const QString name = text(dialog, QStringLiteral("BIRDET"));
    const QString unit = text(dialog, QStringLiteral("BKOD"));
    if (blank(name))
        return {
            ui::refuse(QStringLiteral("Dikkat! Şube Adını Giriniz.."), QStringLiteral("BIRDET"))};
    // A sub-unit without a unit would never be listed anywhere.
    if (blank(unit))
        return {ui::refuse(QStringLiteral("Dikkat! Ana Birimi Seçiniz.."), QStringLiteral("BKOD"))};

    SubUnitResult result;
    try {
        // The duplicate test uses name and unit together, so the same name under another unit
        // passes.
        const int existing =
            db::scalar(
                transaction,
                QStringLiteral("SELECT COUNT(*) SAY FROM BIRDET WHERE BIRDET=:BD AND BKOD=:BK"),
                {{QStringLiteral("BD"), name}, {QStringLiteral("BK"), unit}})
                .toInt();
        if (existing > 0)
            return {ui::refuse(QStringLiteral("Dikkat! Bu Şube Kayıtlıdır.."),
                               QStringLiteral("BIRDET"))};
    } catch (const db::DbError &error) {
        return {ui::refuse(error.userMessage())};
    }
    // The number is drawn inside the write and set before post(), so the posted row carries its
    // BDKOD; Commit::ByCaller leaves committing to the caller.
    result.refusal = ui::writeAllOrNothing(transaction, ui::Commit::ByCaller, [&] {
        result.bdkod = data::nextGeneratorNumber(transaction, QStringLiteral("GEN_BDKOD"));
        dialog.setValueUnchecked(QStringLiteral("BDKOD"), result.bdkod);
        dialog.post();
        dialog.applyUpdates();
    });
    // On a refusal the number is reset so callers never see a number whose row was not written.
    if (result.refusal)
        result.bdkod = 0;
    return result;
}

} // namespace definitions::units
