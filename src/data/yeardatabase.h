#pragma once

#include "db/database.h"

#include <QString>

namespace db {
class Transaction;
}

namespace data {

// The version of the schema this program builds and accepts (TANIM.VER).
inline QString schemaVersion()
{
    return QStringLiteral("19.002");
}

// Creates every table, index and generator of the yearly database ("schema.sql") and
// commits. The database must be empty.
void createSchema(db::Database &database);

// Fills a database made by createSchema() with the reference rows and commits.
void loadReferenceRows(db::Database &database);

// Makes a new yearly database file at `path` (default character set WIN1254) with the schema
// and the reference rows. Refuses, with a db::DbError and touching nothing, when the file
// exists already. A failure halfway removes the half-made file. `login` supplies user and
// password (ignored by the embedded engine); its `database` is replaced by `path`.
void createDatabaseFile(const QString &path, db::ConnectionParams login = {});

// Makes "TSNR<year>.GDB" in `folder` (created when missing) as createDatabaseFile() does and
// returns the file's path.
QString createYearDatabase(const QString &folder, int year, const db::ConnectionParams &login = {});

} // namespace data
