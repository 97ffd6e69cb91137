/*
 * Builds the queries behind the material list, search and suggestion grids, and carries out the
 * material card's and group dialog's commands on STOK and GRUP. Each command checks its rules with
 * reads first and turns a database error into a refusal. Only then does it write through
 * ui::writeAllOrNothing, so a refused write leaves the transaction's earlier work as it was.
 * Deleting counts the material's uses and then hands the delete to removeDefinition.
 */
#include "definitions/materialrules.h"

#include "data/numbering.h"
#include "definitions/accountrules.h"
#include "definitions/references.h"
#include "ui/allornothing.h"
#include "ui/cardmode.h"
#include "ui/commandoutcome.h"
#include "ui/filterlike.h"
#include "ui/listquery.h"

#include "db/dberror.h"
#include "db/query.h"
#include "ui/tablerecord.h"

#include <algorithm>

namespace definitions::materials {

namespace {

const QString kCode = QStringLiteral("SKOD");
const QString kName = QStringLiteral("STOKADI");
const QString kAccount = QStringLiteral("HKOD");
const QString kKind = QStringLiteral("TUR");
const QString kService = QStringLiteral("H");

// Generator numbers collide only with codes that were typed by hand; this many draws in a row
// all landing on typed codes means something else is wrong.
constexpr int kMaxDraws = 1000;

// Counts STOK rows with exactly this code: used both to refuse a typed duplicate and to skip
// generator numbers already taken.
int materialsWithCode(db::Transaction &transaction, const QString &skod)
{
    return db::scalar(transaction, QStringLiteral("SELECT COUNT(*) SAY FROM STOK WHERE SKOD=:SK"),
                      {{QStringLiteral("SK"), skod}})
        .toInt();
}

// Each draw takes the next GEN_SKOD number and keeps it only if no material has it as its code: if
// 57 was typed by hand earlier, a draw of 57 is skipped and another is taken. After kMaxDraws
// misses it throws db::DbError, which the caller's all-or-nothing write turns into a refusal.
QString freeGeneratedCode(db::Transaction &transaction)
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const QString code =
            QString::number(data::nextGeneratorNumber(transaction, QStringLiteral("GEN_SKOD")));
        if (materialsWithCode(transaction, code) == 0)
            return code;
    }
    throw db::DbError(QStringLiteral("Yeni malzeme kodu üretilemedi."));
}

} // namespace

// Each filter that is set adds one bound condition; with none set the whole table is listed in the
// chosen order.
ui::ListQuery listQuery(const ListFilter &filter)
{
    ui::ListQueryBuilder builder(
        QStringLiteral("SELECT SKOD,STOKADI,TUR,OLCU,GRUP,HKOD FROM STOK S "
                       "LEFT JOIN GRUP G ON(G.GKOD=S.GKOD)"));
    if (!filter.olcu.isEmpty())
        builder.where(QStringLiteral("OLCU=:B"), QStringLiteral("B"), filter.olcu);
    // GKOD is in both tables: the material's group is meant.
    if (filter.gkod)
        builder.where(QStringLiteral("S.GKOD=:GK"), QStringLiteral("GK"), *filter.gkod);
    // Only the first character of the kind text is bound, so the combo may show a longer label as
    // long as it starts with the stored letter.
    if (!filter.tur.isEmpty())
        builder.where(QStringLiteral("TUR=:T"), QStringLiteral("T"), filter.tur.left(1));
    return builder.orderBy(filter.order == ListFilter::Order::ByCode ? QStringLiteral("SKOD")
                                                                     : QStringLiteral("STOKADI"));
}

QString unitOfMeasureFilterSql()
{
    return QStringLiteral("SELECT DISTINCT OLCU FROM STOK");
}

QString groupFilterSql()
{
    return QStringLiteral("SELECT GRUP FROM GRUP ORDER BY GRUP");
}

// A name not in GRUP gives a null scalar and so no code, which listQuery treats as no group
// filter.
std::optional<qint64> groupCode(db::Transaction &transaction, const QString &name)
{
    const QVariant code =
        db::scalar(transaction, QStringLiteral("SELECT GKOD FROM GRUP WHERE GRUP=:G"),
                   {{QStringLiteral("G"), name}});
    if (code.isNull())
        return std::nullopt;
    return code.toLongLong();
}

ui::ListQuery searchQuery(SearchBy by, const QString &text)
{
    ui::ListQueryBuilder builder(QStringLiteral("SELECT SKOD,STOKADI,TUR,OLCU,GRUP FROM STOK S "
                                                "LEFT JOIN GRUP G ON(G.GKOD=S.GKOD)"));
    if (by == SearchBy::Name) {
        if (!text.isEmpty())
            builder.whereLike(QStringLiteral("STOKADI"), QStringLiteral("MLZ"), text);
        return builder.orderBy(QStringLiteral("STOKADI"));
    }
    if (!text.isEmpty())
        builder.whereLike(QStringLiteral("SKOD"), QStringLiteral("SK"), text);
    return builder.orderBy(QStringLiteral("SKOD"));
}

QString unitsOfMeasureSql()
{
    return QStringLiteral("SELECT * FROM OLCU");
}

QString groupsSql()
{
    return QStringLiteral("SELECT * FROM GRUP ORDER BY GRUP");
}

QString accountsSql()
{
    return QStringLiteral("SELECT * FROM HPLAN");
}

ui::ListQuery nameSuggestions(const QString &name)
{
    return {QStringLiteral("SELECT STOKADI FROM STOK WHERE ") +
                ui::likeCondition(QStringLiteral("STOKADI"), QStringLiteral("HK")) +
                QStringLiteral(" ORDER BY  STOKADI"),
            {{QStringLiteral("HK"), ui::likePattern(name)}}};
}

ui::ListQuery accountSuggestions(const QString &name)
{
    return {QStringLiteral("SELECT HKOD,ACIK FROM HPLAN WHERE ") +
                ui::likeCondition(QStringLiteral("ACIK"), QStringLiteral("HK")) +
                QStringLiteral(" ORDER BY  HKOD DESC"),
            {{QStringLiteral("HK"), ui::likePattern(name)}}};
}

// countReferences skips any of these tables or columns that the open database lacks, so there the
// material counts as unused.
int usageCount(db::Transaction &transaction, const QString &skod)
{
    static const QList<Reference> references = {
        {QStringLiteral("MALZEME"), QStringLiteral("SKOD")},
        {QStringLiteral("SIPMLZ"), QStringLiteral("SKOD")},
    };
    return countReferences(transaction, references, skod);
}

// The count gives the clear message up front; removeDefinition still turns a foreign-key refusal,
// from a use the count could not see, into the same text.
ui::Outcome remove(db::Transaction &transaction, const QString &skod)
{
    const QString inUse = QStringLiteral("DİKKAT! Bu Malzeme Kullanılmıştır. Silemezsiniz..");
    try {
        if (usageCount(transaction, skod) > 0)
            return ui::refuse(inUse);
    } catch (const db::DbError &error) {
        return ui::refuse(error.userMessage());
    }
    return removeDefinition(transaction, QStringLiteral("DELETE FROM STOK WHERE SKOD=:SK"),
                            {{QStringLiteral("SK"), skod}}, inUse);
}

QVariantMap newCardDefaults()
{
    return {{QStringLiteral("OLCU"), QStringLiteral("Adet")}, {kKind, QStringLiteral("S")}};
}

ui::Outcome save(db::Transaction &transaction, ui::TableRecord &card, ui::CardMode mode,
                 ui::Commit commit)
{
    // Checks run in this order and stop at the first failure, each naming the field to focus:
    // name, code on change, account for a non-service kind, duplicate code, then changing the code
    // of a material in use.
    if (card.value(kName).toString().trimmed().isEmpty())
        return ui::refuse(QStringLiteral("DİKKAT! Malzeme Adı Boş Olamaz.."), kName);

    const QString code = card.value(kCode).toString();
    const QString oldCode = card.loadedValue(kCode).toString();
    // Only a new material draws its code; a stored one keeps one.
    if (mode == ui::CardMode::Change && code.trimmed().isEmpty())
        return ui::refuse(QStringLiteral("DİKKAT! Malzeme Kodu Boş Olamaz.."), kCode);
    try {
        if (card.value(kKind).toString() != kService) {
            const QString account = card.value(kAccount).toString();
            if (account.isEmpty())
                return ui::refuse(
                    QStringLiteral("DİKKAT! Malzeme için Taşınır Kodu Girmelisiniz.."), kAccount);
            if (const auto problem = accounts::checkDetailCode(transaction, account))
                return ui::refuse(*problem, kAccount);
        }
        // On Change with the code untouched, codeChanged is false, so the material is not compared
        // with itself; on Add it is always true. Changing "100" to "101" checks that no material
        // has 101, then that nothing uses 100.
        const bool typed = !code.trimmed().isEmpty();
        const bool codeChanged = mode == ui::CardMode::Add || code != oldCode;
        if (typed && codeChanged && materialsWithCode(transaction, code) > 0)
            return ui::refuse(QStringLiteral("DİKKAT! Bu Malzeme Kodu Kayıtlıdır.."), kCode);
        if (mode == ui::CardMode::Change && codeChanged && usageCount(transaction, oldCode) > 0)
            return ui::refuse(
                QStringLiteral("DİKKAT! Bu Malzeme Kullanılmıştır. Kodunu Değiştiremezsiniz.."),
                kCode);
    } catch (const db::DbError &error) {
        return ui::refuse(error.userMessage());
    }

    // The code is drawn inside the write, after every check has passed, so a refused check draws
    // no number.
    const bool generate = mode == ui::CardMode::Add && code.trimmed().isEmpty();
    ui::Outcome outcome = ui::writeAllOrNothing(transaction, commit, [&] {
        if (generate)
            card.setValueUnchecked(kCode, freeGeneratedCode(transaction));
        card.post();
        card.applyUpdates();
    });
    // An engaged outcome is a refusal; if the drawn code stayed on the card, the next save would
    // take it as typed and check it as a duplicate.
    if (outcome && generate)
        card.setValueUnchecked(kCode, QVariant()); // the next try draws a number again
    return outcome;
}

// Rows before `from` (or before 0 when `from` is negative) are not looked at. Rows of kind "H",
// with no account, or with an account at least accounts::kFullLength long are skipped without a
// query.
std::optional<AccountProblem>
findAccountProblem(db::Transaction &transaction, int from, int rowCount,
                   const std::function<std::pair<QString, QString>(int row)> &turAndHkod)
{
    for (int row = std::max(from, 0); row < rowCount; ++row) {
        const auto [kind, account] = turAndHkod(row);
        if (kind == kService || account.isEmpty() || account.size() >= accounts::kFullLength)
            continue;
        // The first account rejected by checkDetailCode ends the scan with its row and message; a
        // database error from the check reaches the caller.
        if (const auto problem = accounts::checkDetailCode(transaction, account))
            return AccountProblem{row, *problem};
    }
    return std::nullopt;
}

// data::insertWithHighestNumber hands the insert its GKOD number, and its result is kept as gkod.
GroupResult addGroup(db::Transaction &transaction, const QString &name, ui::Commit commit)
{
    if (name.trimmed().isEmpty())
        return {
            ui::refuse(QStringLiteral("Dikkat! Grup Tanımı Giriniz.."), QStringLiteral("GRUP"))};
    try {
        if (db::scalar(transaction, QStringLiteral("SELECT COUNT(*) SAY FROM GRUP WHERE GRUP=:GR"),
                       {{QStringLiteral("GR"), name}})
                .toInt() > 0)
            return {
                ui::refuse(QStringLiteral("Dikkat! Bu Grup Kayıtlıdır.."), QStringLiteral("GRUP"))};
    } catch (const db::DbError &error) {
        return {ui::refuse(error.userMessage())};
    }
    GroupResult result;
    result.refusal = ui::writeAllOrNothing(transaction, commit, [&] {
        result.gkod = data::insertWithHighestNumber(
            transaction, QStringLiteral("GRUP"), QStringLiteral("GKOD"), [&](qint64 number) {
                db::exec(transaction,
                         QStringLiteral("INSERT INTO GRUP (GKOD, GRUP) VALUES (:GK, :GR)"),
                         {{QStringLiteral("GK"), number}, {QStringLiteral("GR"), name}});
            });
    });
    // A refused write resets gkod, so a caller never gets the number of a row that was rolled
    // back.
    if (result.refusal)
        result.gkod = 0;
    return result;
}

} // namespace definitions::materials
