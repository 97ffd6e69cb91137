/*
 * Holds the firm (FIRMA) rules: list and search queries over firms joined with province, district
 * and activity, small SQL strings for lookups, and the card's checks and writes. save checks the
 * name, gathers identity and tax-number warnings, and asks the optional confirm callback before
 * writing. remove refuses when usageCount finds the firm code in the tables that refer to it.
 * addActivity inserts a new activity under a number from insertWithHighestNumber. Database errors
 * met while checking become refusals carrying the database message.
 */
#include "definitions/firmrules.h"

#include "data/numbering.h"
#include "definitions/references.h"
#include "ui/allornothing.h"
#include "ui/cardmode.h"
#include "ui/commandoutcome.h"
#include "ui/listquery.h"
#include "ui/numberedcard.h"

#include "db/dberror.h"
#include "db/query.h"
#include "ui/tablerecord.h"

#include <algorithm>

namespace definitions::firms {

namespace {

// Left joins keep firms without a province, district or activity in the lists, with those columns
// null.
const QString kJoins = QStringLiteral(" FROM FIRMA F "
                                      "LEFT JOIN IL I ON(I.ILKOD=F.ILKOD) "
                                      "LEFT JOIN ILCE C ON(C.ILCEKOD=F.ILCEKOD) "
                                      "LEFT JOIN FAAL FT ON(FT.FTKOD=F.FTKOD)");

} // namespace

// Each filter adds a condition only when set; ftkod is optional so that code 0 can still be
// filtered on.
ui::ListQuery listQuery(const ListFilter &filter)
{
    ui::ListQueryBuilder builder(
        QStringLiteral("SELECT FKOD,FIRMA,TUR,YETKILI,I.ILADI,ILCE,FAAL,TEL1") + kJoins);
    if (!filter.tur.isEmpty())
        builder.where(QStringLiteral("TUR=:T"), QStringLiteral("T"), filter.tur);
    if (!filter.ilkod.isEmpty())
        builder.where(QStringLiteral("F.ILKOD=:IK"), QStringLiteral("IK"), filter.ilkod);
    if (filter.ftkod)
        builder.where(QStringLiteral("F.FTKOD=:FK"), QStringLiteral("FK"), *filter.ftkod);
    switch (filter.order) {
    case ListFilter::Order::ByName:
        return builder.orderBy(QStringLiteral("FIRMA"));
    case ListFilter::Order::ByContact:
        return builder.orderBy(QStringLiteral("YETKILI"));
    // ByPlace, and any value outside the listed ones, sorts by province code.
    case ListFilter::Order::ByPlace:
        break;
    }
    return builder.orderBy(QStringLiteral("F.ILKOD"));
}

QString provinceFilterSql()
{
    return QStringLiteral("SELECT ILADI FROM IL ORDER BY ILADI");
}

QString activityFilterSql()
{
    return QStringLiteral("SELECT FAAL FROM FAAL ORDER BY FAAL");
}

QString provinceCode(db::Transaction &transaction, const QString &iladi)
{
    return db::scalar(transaction, QStringLiteral("SELECT ILKOD FROM IL WHERE ILADI=:I"),
                      {{QStringLiteral("I"), iladi}})
        .toString();
}

// A null result gives nullopt, which tells a missing activity apart from a code of 0.
std::optional<qint64> activityCode(db::Transaction &transaction, const QString &faal)
{
    const QVariant code =
        db::scalar(transaction, QStringLiteral("SELECT FTKOD FROM FAAL WHERE FAAL=:F"),
                   {{QStringLiteral("F"), faal}});
    if (code.isNull())
        return std::nullopt;
    return code.toLongLong();
}

ui::ListQuery searchQuery(SearchBy by, const QString &text)
{
    ui::ListQueryBuilder builder(QStringLiteral("SELECT FKOD,FIRMA,YETKILI,ILADI,ILCE,FAAL") +
                                 kJoins);
    // Name search matches FIRMA and any other search matches YETKILI; empty text lists all rows,
    // ordered by the searched column.
    if (by == SearchBy::Name) {
        if (!text.isEmpty())
            builder.whereLike(QStringLiteral("FIRMA"), QStringLiteral("CAR"), text);
        return builder.orderBy(QStringLiteral("FIRMA"));
    }
    if (!text.isEmpty())
        builder.whereLike(QStringLiteral("YETKILI"), QStringLiteral("YET"), text);
    return builder.orderBy(QStringLiteral("YETKILI"));
}

QString place(const QString &ilce, const QString &iladi)
{
    // With no district this is just the province; otherwise it is "district/province".
    if (ilce.isEmpty())
        return iladi;
    return ilce + QLatin1Char('/') + iladi;
}

QString activitiesSql()
{
    return QStringLiteral("SELECT * FROM FAAL ORDER BY FAAL");
}

QString provincesSql()
{
    return QStringLiteral("SELECT * FROM IL ORDER BY ILADI");
}

QString districtsSql()
{
    return QStringLiteral("SELECT ILCEKOD,ILCE FROM ILCE WHERE ILKOD=:IK ORDER BY ILCE");
}

QVariantMap newCardDefaults(const QString &ilkod, const QString &ilcekd)
{
    // New cards default to type "G"; empty province or district codes are left unset rather than
    // stored empty.
    QVariantMap defaults{{QStringLiteral("TUR"), QStringLiteral("G")}};
    if (!ilkod.isEmpty())
        defaults.insert(QStringLiteral("ILKOD"), ilkod);
    if (!ilcekd.isEmpty())
        defaults.insert(QStringLiteral("ILCEKOD"), ilcekd);
    return defaults;
}

int usageCount(db::Transaction &transaction, qint64 fkod)
{
    // The column differs per table: TISLEM refers to the firm through KURKOD. remove refuses when
    // the returned count is above zero.
    static const QList<Reference> references = {
        {QStringLiteral("TEKFIR"), QStringLiteral("FKOD")},
        {QStringLiteral("DEGFIR"), QStringLiteral("FKOD")},
        {QStringLiteral("TISLEM"), QStringLiteral("KURKOD")},
        {QStringLiteral("ISTEK"), QStringLiteral("FKOD")},
        {QStringLiteral("SIPARIS"), QStringLiteral("FKOD")},
    };
    return countReferences(transaction, references, fkod);
}

ui::Outcome remove(db::Transaction &transaction, qint64 fkod)
{
    // The same text is used when the usage check finds rows and is also passed on to
    // removeDefinition.
    const QString inUse = QStringLiteral("DİKKAT! Bu Firma Kullanılmıştır. Silemezsiniz..");
    try {
        if (usageCount(transaction, fkod) > 0)
            return ui::refuse(inUse);
    } catch (const db::DbError &error) {
        return ui::refuse(error.userMessage());
    }
    return removeDefinition(transaction, QStringLiteral("DELETE FROM FIRMA WHERE FKOD=:FK"),
                            {{QStringLiteral("FK"), fkod}}, inUse);
}

namespace {

bool allDigits(const QString &text)
{
    // Only ASCII 0-9 count; an empty string gives true, so callers check the length first.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

bool isValidIdentityNumber(const QString &number)
{
    // Requires eleven digits not starting with 0 before the checksum is tried.
    if (number.size() != 11 || !allDigits(number) || number.at(0) == u'0')
        return false;
    int digits[11];
    for (int i = 0; i < 11; ++i)
        digits[i] = number.at(i).unicode() - u'0';
    const int odd = digits[0] + digits[2] + digits[4] + digits[6] + digits[8];
    const int even = digits[1] + digits[3] + digits[5] + digits[7];
    // The tenth digit must be (7 × sum of digits 1,3,5,7,9 − sum of digits 2,4,6,8) mod 10. Adding
    // 10 before the second modulo keeps the result in 0..9 when the difference is negative: odd 1
    // and even 36 give (7 − 36) % 10 = −9, then 1.
    const int tenth = ((odd * 7 - even) % 10 + 10) % 10;
    int firstTen = 0;
    for (int i = 0; i < 10; ++i)
        firstTen += digits[i];
    // The eleventh digit must be the sum of the first ten mod 10: first ten digits summing to 46
    // need a last digit of 6.
    return digits[9] == tenth && digits[10] == firstTen % 10;
}

QList<NumberWarning> numberWarnings(const ui::TableRecord &card, ui::CardMode mode)
{
    // Returns a field's text only when it needs checking: empty values are skipped, and on Change
    // so is a value equal to what was loaded.
    const auto typed = [&](const QString &field) -> std::optional<QString> {
        const QString value = card.value(field).toString();
        if (value.isEmpty())
            return std::nullopt;
        if (mode == ui::CardMode::Change && value == card.loadedValue(field).toString())
            return std::nullopt; // as it was stored: not this clerk's to mend now
        return value;
    };
    QList<NumberWarning> warnings;
    if (const auto identity = typed(QStringLiteral("TCKNO"));
        identity && !isValidIdentityNumber(*identity))
        warnings.append({QStringLiteral("DİKKAT! T.C. Kimlik No 11 haneli geçerli bir kimlik "
                                        "numarası değil."),
                         QStringLiteral("TCKNO")});
    // The tax number only needs to be 10 ASCII digits; no checksum is tested.
    if (const auto tax = typed(QStringLiteral("VERNO"));
        tax && (tax->size() != 10 || !allDigits(*tax)))
        warnings.append({QStringLiteral("DİKKAT! Vergi Numarası 10 haneli olmalıdır."),
                         QStringLiteral("VERNO")});
    return warnings;
}

ui::Outcome save(db::Transaction &transaction, ui::TableRecord &card, ui::CardMode mode,
                 ui::Commit commit, const Confirm &confirm)
{
    if (card.value(QStringLiteral("FIRMA")).toString().trimmed().isEmpty())
        return ui::refuse(QStringLiteral("DİKKAT! Cari Hesap Adı Boş Olamaz.."),
                          QStringLiteral("FIRMA"));
    // Warnings only matter when a confirm callback is given; without one the card is saved
    // regardless.
    if (const QList<NumberWarning> warnings = numberWarnings(card, mode);
        confirm && !warnings.isEmpty()) {
        QStringList lines;
        for (const NumberWarning &warning : warnings)
            lines.append(warning.message);
        lines.append(QStringLiteral("Yine de kaydedilsin mi?"));
        // The messages are joined with carriage returns and end with the question. Declining
        // refuses with an empty message and names the first warned field.
        if (!confirm(lines.join(u'\r')))
            return ui::refuse(QString(), warnings.first().field);
    }
    return ui::writeAllOrNothing(transaction, commit, [&] {
        // Adding goes through insertNumberedCard with FKOD; changing posts and applies the card's
        // existing row.
        if (mode == ui::CardMode::Add) {
            ui::insertNumberedCard(transaction, card, QStringLiteral("FKOD"));
        } else {
            card.post();
            card.applyUpdates();
        }
    });
}

ActivityResult addActivity(db::Transaction &transaction, const QString &name, ui::Commit commit)
{
    if (name.trimmed().isEmpty())
        return {ui::refuse(QStringLiteral("Dikkat! Faaliyet Giriniz.."), QStringLiteral("FAAL"))};
    try {
        if (db::scalar(transaction, QStringLiteral("SELECT COUNT(*) SAY FROM FAAL WHERE FAAL=:FA"),
                       {{QStringLiteral("FA"), name}})
                .toInt() > 0)
            return {ui::refuse(QStringLiteral("Dikkat! Bu Faaliyet Kayıtlıdır.."),
                               QStringLiteral("FAAL"))};
    } catch (const db::DbError &error) {
        return {ui::refuse(error.userMessage())};
    }
    ActivityResult result;
    result.refusal = ui::writeAllOrNothing(transaction, commit, [&] {
        // insertWithHighestNumber calls the lambda with the number to insert, and its return value
        // is kept as ftkod.
        result.ftkod = data::insertWithHighestNumber(
            transaction, QStringLiteral("FAAL"), QStringLiteral("FTKOD"), [&](qint64 number) {
                db::exec(transaction,
                         QStringLiteral("INSERT INTO FAAL (FTKOD, FAAL) VALUES (:FT, :FA)"),
                         {{QStringLiteral("FT"), number}, {QStringLiteral("FA"), name}});
            });
    });
    // On a refusal ftkod is reset to 0, so a number from a failed insert never reaches the caller.
    if (result.refusal)
        result.ftkod = 0;
    return result;
}

} // namespace definitions::firms
