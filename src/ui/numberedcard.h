#pragma once

#include <QString>

namespace db {
class Transaction;
}

namespace ui {

class TableRecord;

// Writes a card's new row under the number highest + 1 of `keyField` (with the retries of
// data::insertWithHighestNumber), then loads the written row back into the card, so the card holds
// exactly what was stored and nothing pending. Returns the number. Throws db::DbError.
qint64 insertNumberedCard(db::Transaction &transaction, TableRecord &card, const QString &keyField);

} // namespace ui
