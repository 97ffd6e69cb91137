#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Transaction;
}

namespace data {

// Splits an SQL script into its statements. A statement ends with ';' outside string
// literals, quoted identifiers and comments; comments are dropped, empty statements skipped.
QStringList splitSqlScript(const QString &script);

// Runs every statement of a shipped data file (e.g. "schema.sql") in order, in `transaction`.
// The caller commits. Throws db::DbError naming the failing statement.
void runSqlScript(db::Transaction &transaction, const QString &fileName);

} // namespace data
