#pragma once

#include <QString>

#include <functional>

namespace db {
class Transaction;
}

namespace data {

// Groups, fields of activity and firms are numbered with the highest existing number + 1
// ("SELECT MAX(GKOD) YENINO FROM GRUP"); 1 for an empty table.
qint64 nextHighestNumber(db::Transaction &transaction, const QString &table, const QString &column);

// Materials and sub-units take the generator's new value plus one
// ("SELECT GEN_ID(GEN_SKOD,1) YENINO FROM RDB$DATABASE", then + 1). Stored numbers follow this
// rule, so it stays.
qint64 nextGeneratorNumber(db::Transaction &transaction, const QString &generator);

// Writes a new row numbered highest + 1. Two workstations can read the same highest number, so
// `insert(number)` runs inside a savepoint; when the database refuses the number as already
// taken, or a count afterwards finds it twice, the row is undone and written again under the
// next number past the one in conflict (or a fresh highest + 1 when that is higher). A number
// held by another workstation's uncommitted row costs one lock time-out; a second such number
// ends in a lock conflict (the lock message), never in "already exists". Returns the number
// written. Other database errors are thrown (the savepoint undone), and so is a clash that
// persists after several tries.
qint64 insertWithHighestNumber(db::Transaction &transaction, const QString &table,
                               const QString &column,
                               const std::function<void(qint64 number)> &insert);

} // namespace data
