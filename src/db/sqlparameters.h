#pragma once

// Internal to src/db: turning ":NAME" parameters into Firebird's positional "?" markers.

#include <QString>
#include <QStringList>

#include <vector>

namespace db {

struct PositionalSql
{
    QString sql;              // the statement with every parameter replaced by '?'
    QStringList names;        // distinct names in order of first use, spelled as first written
    std::vector<int> markers; // for each '?' in order, the index of its name in `names`
};

// Finds ":NAME" parameters outside string literals ('...', including q'{...}'), quoted
// identifiers ("...") and comments (-- and /* */). Names compare case-insensitively.
// A bare '?' is refused (DbError): every parameter of this layer has a name.
// DDL (CREATE, ALTER, DROP ...) takes no parameters: its text, procedure and trigger bodies
// with their ":variable" references included, passes unchanged. In EXECUTE BLOCK only the
// declaration before AS has parameters; the body's ":names" are its variables.
PositionalSql toPositionalSql(const QString &sql);

} // namespace db
