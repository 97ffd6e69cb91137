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

// Materials (STOK) and material groups (GRUP).
namespace definitions::materials {

// The material list's filters; an empty value (or no group) is "TÜMÜ".
struct ListFilter
{
    QString olcu;               // unit of measure, the combo's text
    std::optional<qint64> gkod; // the chosen group's number
    QString tur;                // first letter of the kind
    enum class Order { ByCode, ByName } order = Order::ByCode;
};

// "SELECT SKOD,STOKADI,TUR,OLCU,GRUP,HKOD FROM STOK S" "LEFT JOIN GRUP G ON(G.GKOD=S.GKOD)",
// the filters that apply, "ORDER BY SKOD" or "ORDER BY STOKADI".
ui::ListQuery listQuery(const ListFilter &filter);
// Filter lists: "SELECT DISTINCT OLCU FROM STOK" and "SELECT GRUP FROM GRUP ORDER BY GRUP".
QString unitOfMeasureFilterSql();
QString groupFilterSql();
// The group's number for its name ("SELECT GKOD FROM GRUP" "WHERE GRUP=:G"); none when unknown.
std::optional<qint64> groupCode(db::Transaction &transaction, const QString &name);

// FRMMLZARA: by name ("WHERE STOKADI LIKE :MLZ" "ORDER BY STOKADI") or by code ("WHERE SKOD
// LIKE :SK" "ORDER BY SKOD"), the text found anywhere; an empty text lists every material.
enum class SearchBy { Name, Code };
ui::ListQuery searchQuery(SearchBy by, const QString &text);

// The card's lists and suggestion grids.
QString unitsOfMeasureSql(); // "SELECT * FROM OLCU"
QString groupsSql();         // "SELECT * FROM GRUP" "ORDER BY GRUP"
QString accountsSql();       // "SELECT * FROM HPLAN"
// Both find the typed name anywhere ("%" + name + "%"), its "%" and "_" as themselves, and
// take a name of any length without an error while it is being typed.
ui::ListQuery nameSuggestions(const QString &name);
ui::ListQuery accountSuggestions(const QString &name);

// Procurement-file lines and credit-order lines that name the material.
int usageCount(db::Transaction &transaction, const QString &skod);
// Deletes the material unless it is in use ("DİKKAT! Bu Malzeme Kullanılmıştır.
// Silemezsiniz.."), and commits.
ui::Outcome remove(db::Transaction &transaction, const QString &skod);

// A new card's starting values: OLCU "Adet", TUR "S".
QVariantMap newCardDefaults();

// The card's save: name required, and a code when changing a stored material ("DİKKAT! Malzeme
// Kodu Boş Olamaz.."); for any kind but "H" an account code that is a detail code
// of the plan; a typed code that another material has is refused, a code left empty on a new
// material is drawn from GEN_SKOD (+ 1, drawn again when a material has it); the code of a
// material in use cannot be changed. Writes the cached row and commits when asked.
ui::Outcome save(db::Transaction &transaction, ui::TableRecord &card, ui::CardMode mode,
                 ui::Commit commit);

// "Taşınır Kontrol": from row `from` to the last, the first material whose kind is not "H"
// and whose account code is not empty and is not a detail code of the plan.
struct AccountProblem
{
    int row = -1;
    QString message;
};
std::optional<AccountProblem>
findAccountProblem(db::Transaction &transaction, int from, int rowCount,
                   const std::function<std::pair<QString, QString>(int row)> &turAndHkod);

// The group dialog: name required and new; GKOD is the highest + 1. Commits when asked.
struct GroupResult
{
    ui::Outcome refusal;
    qint64 gkod = 0;
};
GroupResult addGroup(db::Transaction &transaction, const QString &name, ui::Commit commit);

} // namespace definitions::materials
