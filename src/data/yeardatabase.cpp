/*
 * Builds a new yearly database. createDatabaseFile creates the file, runs schema.sql and then
 * loads the reference rows, each step in its own transaction that is committed before the next
 * step starts. It removes the file again when any step fails.
 */
#include "data/yeardatabase.h"

#include "data/connection.h"
#include "data/referencedata.h"
#include "data/sqlscript.h"
#include "db/dberror.h"
#include "db/transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace data {

void createSchema(db::Database &database)
{
    db::Transaction transaction(database);
    runSqlScript(transaction, QStringLiteral("schema.sql"));
    transaction.commit();
}

void loadReferenceRows(db::Database &database)
{
    db::Transaction transaction(database);
    loadReferenceData(transaction);
    transaction.commit();
}

void createDatabaseFile(const QString &path, db::ConnectionParams login)
{
    if (QFileInfo::exists(path))
        throw db::DbError(
            QStringLiteral("DİKKAT! %1 veritabanı zaten var. Var olan bir veritabanının üzerine "
                           "yeni veritabanı yazılmaz.")
                .arg(QDir::toNativeSeparators(path)));
    login.database = path;
    db::Database database;
    // The connection character set stays the one in login; WIN1254 here is the database's default
    // character set.
    database.create(login, QStringLiteral("WIN1254"));
    try {
        createSchema(database);
        loadReferenceRows(database);
        database.detach();
    } catch (...) {
        // Leave no half-made database behind: the next attempt must start afresh.
        try {
            database.drop();
        } catch (...) {
            database.detach();
            QFile::remove(path);
        }
        throw;
    }
}

QString createYearDatabase(const QString &folder, int year, const db::ConnectionParams &login)
{
    const QString path = QDir(folder).absoluteFilePath(databaseFileName(QString::number(year)));
    // The folder is made only when the file is not there yet; an existing file reaches
    // createDatabaseFile, which refuses it.
    if (!QFileInfo::exists(path) && !QDir().mkpath(QDir(folder).absolutePath()))
        throw db::DbError(QStringLiteral("DİKKAT! %1 klasörü oluşturulamadı.")
                              .arg(QDir::toNativeSeparators(folder)));
    createDatabaseFile(path, login);
    return path;
}

} // namespace data
