/*
 * Holds the rules behind the account-plan screens. It builds the list queries for the code screen,
 * the picker and the add dialog, and checks and writes HPLAN rows inside the caller's transaction.
 * Checks are COUNT queries on HPLAN or on the tables that use a code. save, remove and
 * addDetailCode run their checks inside a try that turns a DbError into a refusal carrying the
 * database message, and only then write through writeAllOrNothing. The code-shape helpers work on
 * the string alone and need no database.
 */
#include "definitions/accountrules.h"

#include "definitions/references.h"

#include "db/dberror.h"
#include "db/query.h"
#include "ui/allornothing.h"
#include "ui/filterlike.h"
#include "ui/tablerecord.h"

namespace definitions::accounts {

namespace {

// Field names read from the card and the dialog; refusals about a missing or clashing value pass
// them along.
const QString kCode = QStringLiteral("HKOD");
const QString kName = QStringLiteral("ACIK");

// Counts rows whose code equals `code` exactly; exists() is true when this is above zero.
int plainCount(db::Transaction &transaction, const QString &code)
{
    return db::scalar(transaction, QStringLiteral("SELECT COUNT(*) SAY FROM HPLAN WHERE HKOD=:HK"),
                      {{QStringLiteral("HK"), code}})
        .toInt();
}

// "SELECT COUNT(HKOD) SAY FROM HPLAN" "WHERE HKOD=:EK": the card's and the dialog's test.
int definedCount(db::Transaction &transaction, const QString &code)
{
    return db::scalar(transaction,
                      QStringLiteral("SELECT COUNT(HKOD) SAY FROM HPLAN WHERE HKOD=:EK"),
                      {{QStringLiteral("EK"), code}})
        .toInt();
}

// Appends a LIKE condition for non-blank text, joined with AND when `select` already has a WHERE
// and with WHERE otherwise, then always orders by code. Text that trims to nothing adds no
// condition and no parameter. Example: pickerQuery(Code, " 150 ") gives the picker's select + "
// AND " + the HKOD condition, with HK bound to the starts-with pattern of "150".
ui::ListQuery narrowed(const QString &select, bool hasWhere, SearchBy by, const QString &text)
{
    ui::ListQuery query{select, {}};
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty()) {
        const QString joint = hasWhere ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
        if (by == SearchBy::Code) {
            query.sql += joint + ui::likeCondition(QStringLiteral("HKOD"), QStringLiteral("HK"));
            query.params.insert(QStringLiteral("HK"),
                                ui::likePattern(trimmed, ui::LikeMatch::StartsWith));
        } else {
            query.sql += joint + ui::likeCondition(QStringLiteral("ACIK"), QStringLiteral("AC"));
            query.params.insert(QStringLiteral("AC"), ui::likePattern(trimmed));
        }
    }
    query.sql += QStringLiteral(" ORDER BY HKOD");
    return query;
}

} // namespace

QString mainAccount(const QString &code)
{
    return code.left(3);
}

QStringList levels(const QString &code)
{
    // Skips the main account and its dot: "253.02.05" gives "02.05", which splits into "02" and
    // "05" and is then padded with empty strings to five.
    QStringList parts = code.mid(4).split(QLatin1Char('.'));
    if (code.size() <= 4)
        parts.clear();
    while (parts.size() < 5)
        parts.append(QString());
    // Keeps at most five levels, so any part after the fifth is dropped.
    return parts.mid(0, 5);
}

bool hasCodesBelow(db::Transaction &transaction, const QString &code)
{
    // The dot added before the starts-with pattern limits the match to codes one or more levels
    // below. For "150.01" it finds "150.01.02" but neither "150.01" itself nor "150.010".
    return db::scalar(transaction,
                      QStringLiteral("SELECT COUNT(*) SAY FROM HPLAN WHERE ") +
                          ui::likeCondition(QStringLiteral("HKOD"), QStringLiteral("HP")),
                      {{QStringLiteral("HP"),
                        ui::likePattern(code + QLatin1Char('.'), ui::LikeMatch::StartsWith)}})
               .toInt() > 0;
}

bool exists(db::Transaction &transaction, const QString &code)
{
    return plainCount(transaction, code) > 0;
}

std::optional<QString> checkDetailCode(db::Transaction &transaction, const QString &code)
{
    // An 18-character code cannot have codes below it, so the query is skipped for it. The
    // sub-code test comes first: a code with codes below it gets the detail-code message even if
    // it is itself missing from the plan.
    if (code.size() < kFullLength && hasCodesBelow(transaction, code))
        return QStringLiteral(" Taşınır kodu için Detay kod girmelisiniz.");
    if (!exists(transaction, code))
        return QStringLiteral(" Bilinmeyen Taşınır Kodu");
    return std::nullopt;
}

std::optional<QString> checkChoice(db::Transaction &transaction, const QString &code)
{
    // Codes of 14 or more characters pass without a query; this check does not test that the code
    // exists.
    if (code.size() < kChoosableLength && hasCodesBelow(transaction, code))
        return QStringLiteral("DİKKAT! Detay Hesap için İşlem Yapmalısınız..");
    return std::nullopt;
}

ui::ListQuery codeListQuery(SearchBy by, const QString &text)
{
    return narrowed(QStringLiteral("SELECT HKOD,ACIK,KDV FROM HPLAN"), false, by, text);
}

ui::ListQuery pickerQuery(SearchBy by, const QString &text)
{
    return narrowed(QStringLiteral("SELECT HKOD,ACIK FROM HPLAN WHERE HKOD LIKE '___%'"), true, by,
                    text);
}

ui::ListQuery levelQuery(const QString &mainAccount, int level)
{
    // Indexed by level; each '_' matches one character, so level 2 keeps only codes shaped like
    // "150.01.02". Level 0, or any level outside 1..4, adds no shape and lists every code of the
    // main account.
    static const QStringList shapes = {
        QString(),
        QStringLiteral("___.__"),
        QStringLiteral("___.__.__"),
        QStringLiteral("___.__.__.__"),
        QStringLiteral("___.__.__.__.__"),
    };
    QString sql = QStringLiteral("SELECT HKOD,ACIK FROM HPLAN WHERE HKOD LIKE :GP");
    if (level > 0 && level < shapes.size())
        sql += QStringLiteral(" AND HKOD LIKE '") + shapes.at(level) + QLatin1Char('\'');
    sql += QStringLiteral(" ORDER BY HKOD");
    // GP is the main account with '%' appended, so "253" matches every code starting with "253".
    return {sql, {{QStringLiteral("GP"), QString(mainAccount + QLatin1Char('%'))}}};
}

QStringList pickerMainAccounts()
{
    return {QStringLiteral("150"), QStringLiteral("253"), QStringLiteral("254"),
            QStringLiteral("255")};
}

int usageCount(db::Transaction &transaction, const QString &code)
{
    static const QList<Reference> references = {
        {QStringLiteral("TASHAR"), QStringLiteral("HESKOD")},
        {QStringLiteral("ISHAR"), QStringLiteral("HESKOD")},
        {QStringLiteral("STOK"), QStringLiteral("HKOD")},
    };
    // Only an 18-character code is matched exactly. A shorter one also counts rows that use any
    // code starting with it, so "150.01" counts uses of "150.01.03".
    const QString pattern =
        ui::likePattern(code, code.size() > 17 ? ui::LikeMatch::Exact : ui::LikeMatch::StartsWith);
    return countReferencesLike(transaction, references, pattern);
}

ui::Outcome remove(db::Transaction &transaction, const QString &code)
{
    try {
        // The usage check runs before any write; a failing query refuses with the database message
        // instead of deleting.
        if (usageCount(transaction, code) > 0)
            return ui::refuse(QStringLiteral("Dikkat! Bu Kayıt Kullanılmıştır Silemezsiniz.."));
    } catch (const db::DbError &error) {
        return ui::refuse(error.userMessage());
    }
    return ui::writeAllOrNothing(transaction, ui::Commit::Now, [&] {
        db::exec(transaction, QStringLiteral("DELETE FROM HPLAN WHERE HKOD=:GK"),
                 {{QStringLiteral("GK"), code}});
    });
}

ui::Outcome save(db::Transaction &transaction, ui::TableRecord &card, ui::CardMode mode)
{
    const QString code = card.value(kCode).toString();
    // A blank or whitespace-only code or name is refused before any query, naming the field.
    if (code.trimmed().isEmpty())
        return ui::refuse(QStringLiteral("Dikkat! Kod Bilgisini Giriniz.."), kCode);
    if (card.value(kName).toString().trimmed().isEmpty())
        return ui::refuse(QStringLiteral("Dikkat! Açıklama Bilgisini Giriniz.."), kName);

    // Compares against the code as loaded; on Add every code counts as changed, so its existence
    // is always checked.
    const QString oldCode = card.loadedValue(kCode).toString();
    const bool codeChanged = mode == ui::CardMode::Add || code != oldCode;
    try {
        if (codeChanged && definedCount(transaction, code) > 0)
            return ui::refuse(QStringLiteral("DİKKAT! Bu Kod Tanımı Mevcuttur.."), kCode);
        // Lines and materials name the code itself; its sub-codes keep their own codes.
        if (mode == ui::CardMode::Change && codeChanged) {
            static const QList<Reference> references = {
                {QStringLiteral("TASHAR"), QStringLiteral("HESKOD")},
                {QStringLiteral("ISHAR"), QStringLiteral("HESKOD")},
                {QStringLiteral("STOK"), QStringLiteral("HKOD")},
            };
            // Here uses of the old code are counted exactly, not by prefix as usageCount does.
            if (countReferences(transaction, references, oldCode) > 0)
                return ui::refuse(
                    QStringLiteral("Dikkat! Bu Kayıt Kullanılmıştır Kodunu Değiştiremezsiniz.."),
                    kCode);
        }
    } catch (const db::DbError &error) {
        return ui::refuse(error.userMessage());
    }
    // The card is posted and then its updates applied, both inside the same writeAllOrNothing
    // call.
    return ui::writeAllOrNothing(transaction, ui::Commit::Now, [&] {
        card.post();
        card.applyUpdates();
    });
}

ui::ListQuery startingWithQuery(const QString &code)
{
    // Descending order puts the highest code starting with the typed text first.
    return {QStringLiteral("SELECT HKOD,ACIK FROM HPLAN WHERE ") +
                ui::likeCondition(QStringLiteral("HKOD"), QStringLiteral("HK")) +
                QStringLiteral(" ORDER BY  HKOD DESC"),
            {{QStringLiteral("HK"), ui::likePattern(code, ui::LikeMatch::StartsWith)}}};
}

QVariantMap newDetailDefaults(const QString &parent)
{
    // The parent code seeds the new code, which addDetailCode then requires the dialog to extend.
    return {{kCode, parent}, {QStringLiteral("KDV"), 18.0}};
}

ui::Outcome addDetailCode(db::Transaction &transaction, ui::TableRecord &dialog,
                          const QString &parent, ui::Commit commit)
{
    const QString code = dialog.value(kCode).toString();
    // Checks run in this order: a code equal to the parent, a code not starting with it, a blank
    // name, then a code already in the plan. With parent "150.01", "150.01.02" passes the first
    // two, while "150.02" is refused as a mismatch.
    if (code == parent)
        return ui::refuse(QStringLiteral("Dikkat! Ana Hesap Kodu İle Aynı Kodu Giremezsiniz.."),
                          kCode);
    if (!code.startsWith(parent))
        return ui::refuse(QStringLiteral("Dikkat! Ana Hesap Kodu İle Uyuşmazlık Var.."), kCode);
    if (dialog.value(kName).toString().trimmed().isEmpty())
        return ui::refuse(QStringLiteral("Dikkat! Hesap Adını Giriniz.."), kName);
    try {
        if (db::scalar(transaction, QStringLiteral("SELECT COUNT(*) SAY FROM HPLAN WHERE HKOD=:BD"),
                       {{QStringLiteral("BD"), code}})
                .toInt() > 0)
            return ui::refuse(QStringLiteral("Dikkat! Bu Hesap Daha Önceden Tanımlanmıştır.."),
                              kCode);
    } catch (const db::DbError &error) {
        return ui::refuse(error.userMessage());
    }
    // Unlike save and remove, the caller chooses whether this commits now.
    return ui::writeAllOrNothing(transaction, commit, [&] {
        dialog.post();
        dialog.applyUpdates();
    });
}

} // namespace definitions::accounts
