#pragma once

#include "ui/cardmode.h"
#include "ui/commandoutcome.h"
#include "ui/listquery.h"

#include <QString>

#include <functional>
#include <optional>

namespace db {
class Transaction;
}
namespace ui {
class TableRecord;
}

// Firms and other parties (FIRMA) and their fields of activity (FAAL).
namespace definitions::firms {

// The firm list's filters; empty (or none) is "TÜMÜ".
struct ListFilter
{
    QString tur;                 // "G", "T" or "K"
    QString ilkod;               // the chosen province's code
    std::optional<qint64> ftkod; // the chosen activity's number
    enum class Order { ByName, ByContact, ByPlace } order = Order::ByName;
};

// "SELECT FKOD,FIRMA,TUR,YETKILI,I.ILADI,ILCE,FAAL,TEL1 FROM FIRMA F" with the joins to IL,
// ILCE and FAAL, the filters that apply and the order. ILKOD and FTKOD are in several of the
// joined tables: the firm's own are meant.
ui::ListQuery listQuery(const ListFilter &filter);
QString provinceFilterSql(); // "SELECT ILADI FROM IL ORDER BY ILADI"
QString activityFilterSql(); // "SELECT FAAL FROM FAAL ORDER BY FAAL"
QString provinceCode(db::Transaction &transaction, const QString &iladi);
std::optional<qint64> activityCode(db::Transaction &transaction, const QString &faal);

// FRMCARARA: by name ("WHERE FIRMA LIKE :CAR" "ORDER BY FIRMA") or by contact ("WHERE YETKILI
// LIKE :YET" "ORDER BY YETKILI"), the text found anywhere; an empty text lists every firm.
enum class SearchBy { Name, Contact };
ui::ListQuery searchQuery(SearchBy by, const QString &text);

// A firm's place as the lists show it: "district/province", or the province alone.
QString place(const QString &ilce, const QString &iladi);

// The card's lists.
QString activitiesSql(); // "SELECT * FROM FAAL" "ORDER BY FAAL"
QString provincesSql();  // "SELECT * FROM IL" "ORDER BY ILADI"
QString districtsSql();  // "SELECT ILCEKOD,ILCE FROM ILCE" "WHERE ILKOD=:IK" "ORDER BY ILCE"

// A new card's starting values: kind "G", the institution's province and district.
QVariantMap newCardDefaults(const QString &ilkod, const QString &ilcekd);

// Offers, slips, requests, credit orders and chosen firms that name the firm.
int usageCount(db::Transaction &transaction, qint64 fkod);
// Deletes the firm unless it is in use ("DİKKAT! Bu Firma Kullanılmıştır. Silemezsiniz.."), and
// commits.
ui::Outcome remove(db::Transaction &transaction, qint64 fkod);

// A Turkish identity number: 11 digits, the first not 0, the tenth ((sum of digits 1, 3, 5, 7,
// 9) × 7 − (sum of digits 2, 4, 6, 8)) mod 10, the eleventh the sum of the first ten mod 10.
bool isValidIdentityNumber(const QString &number);

// What the card asks about before saving, never refuses: these are free text columns and old
// records hold anything. A tax number (VERNO) that is not 10 digits, an identity number
// (TCKNO) that is not a valid one; only values typed on a new card or changed on this one.
struct NumberWarning
{
    QString message;
    QString field;
};
QList<NumberWarning> numberWarnings(const ui::TableRecord &card, ui::CardMode mode);

// Asks a Yes/No question; true goes on.
using Confirm = std::function<bool(const QString &question)>;

// The card's save: name required; questionable tax and identity numbers are put to `confirm`
// ("Yine de kaydedilsin mi?"), and No keeps the card open on the first of them; a new firm is
// numbered highest + 1. Writes the row and commits when asked. On success the card holds the
// stored row (its FKOD included).
ui::Outcome save(db::Transaction &transaction, ui::TableRecord &card, ui::CardMode mode,
                 ui::Commit commit, const Confirm &confirm = {});

// The activity dialog: name required and new; FTKOD is the highest + 1. Commits when asked.
struct ActivityResult
{
    ui::Outcome refusal;
    qint64 ftkod = 0;
};
ActivityResult addActivity(db::Transaction &transaction, const QString &name, ui::Commit commit);

} // namespace definitions::firms
