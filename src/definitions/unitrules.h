#pragma once

#include "ui/cardmode.h"
#include "ui/commandoutcome.h"

#include <QString>

namespace db {
class Transaction;
}
namespace ui {
class TableRecord;
}

// Spending units (BIRIM) and their sub-units (BIRDET).
namespace definitions::units {

// The unit list: "SELECT BKOD,BIRIM,HADSOY,DADSOY FROM BIRIM" "ORDER BY BKOD".
QString listSql();
// The units offered by the sub-unit dialog: "SELECT * FROM BIRIM" "ORDER BY BIRIM".
QString choiceSql();

// A user bound to a unit (`ozel` not "0") may change only that unit ...
ui::Outcome checkChange(const QString &ozel, const QString &bkod);
// ... and may delete none.
ui::Outcome checkDelete(const QString &ozel);

// Rows of other tables that name the unit: procurement files and their lines, credit-order
// lines, slips (unit and sending unit), requests, sub-units and users bound to it.
int usageCount(db::Transaction &transaction, const QString &bkod);

// Deletes the unit unless something uses it ("DİKKAT! Bu Birim Kullanılmıştır.
// Silemezsiniz.."), and commits. The question before it is the screen's.
ui::Outcome remove(db::Transaction &transaction, const QString &bkod);

// The unit card's save: code and name required, a code that another unit has is refused, and
// so is changing the code of a unit in use. Writes the card's cached row and commits (the card
// makes a full commit). On any refusal the card keeps the user's input.
ui::Outcome save(db::Transaction &transaction, ui::TableRecord &card, ui::CardMode mode);

// The sub-unit dialog's save: name and unit required, a name the unit already has refused;
// otherwise BDKOD is the generator GEN_BDKOD's new value plus one and the row is posted into
// `transaction` (the second transaction; its caller commits). Returns the number or a refusal.
struct SubUnitResult
{
    ui::Outcome refusal;
    qint64 bdkod = 0;
};
SubUnitResult addSubUnit(db::Transaction &transaction, ui::TableRecord &dialog);

} // namespace definitions::units
