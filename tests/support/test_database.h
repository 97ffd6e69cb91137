#pragma once

#include "data/dm.h"
#include "db/database.h"
#include "db/transaction.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

namespace testsupport {

// The folder for test database files: $KORVELIKA_TEST_TMP, else the system's temporary folder.
QString testFolder();

// A fresh file name under testFolder() that does not exist yet.
QString uniqueTestPath(const QString &stem, const QString &suffix = QStringLiteral(".fdb"));

// Local connection parameters for a test database file (embedded engine).
db::ConnectionParams localParams(const QString &path);

// The template yearly database (schema and reference rows), built once per test run: the file
// is named after a hash of the shipped data files, so a changed schema or data file builds a
// new one. Processes that run at the same time build into their own temporary files and rename
// atomically; the loser of the race takes the winner's file. Tests never attach to it: they
// work on copies (DatabaseCopy, TestDatabase, TestDm).
QString templateDatabasePath();

// A copy of the template database under testFolder(), deleted with this object.
class DatabaseCopy
{
public:
    DatabaseCopy();
    ~DatabaseCopy();
    DatabaseCopy(const DatabaseCopy &) = delete;
    DatabaseCopy &operator=(const DatabaseCopy &) = delete;

    const QString &path() const { return m_path; }
    db::ConnectionParams params() const { return localParams(m_path); }

private:
    QString m_path;
};

// A copy of the template database, attached, with a main transaction (read committed, as the
// data module's). Detached and deleted at the end of the test.
//
//   testsupport::TestDatabase t;
//   db::exec(t.transaction(), u"INSERT INTO GRUP(GKOD,GRUP) VALUES(1,'Kırtasiye')"_s);
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    db::Database &database() { return *m_database; }
    db::Transaction &transaction() { return *m_transaction; }
    const QString &path() const { return m_copy.path(); }
    db::ConnectionParams params() const { return m_copy.params(); }
    // A second, independent attachment to the same file (another workstation).
    db::Database attachAgain() const;

private:
    DatabaseCopy m_copy;
    std::unique_ptr<db::Database> m_database;
    std::unique_ptr<db::Transaction> m_transaction;
};

// A data module opened on a copy of the template database and installed as data::dm() for
// the lifetime of this object (screens and rules that use data::dm() see it).
class TestDm
{
public:
    TestDm();
    ~TestDm();
    TestDm(const TestDm &) = delete;
    TestDm &operator=(const TestDm &) = delete;

    data::DM &dm() { return *m_dm; }
    const QString &path() const { return m_copy.path(); }
    db::ConnectionParams params() const { return m_copy.params(); }

private:
    DatabaseCopy m_copy;
    std::unique_ptr<data::DM> m_dm;
    std::unique_ptr<data::ScopedDm> m_scope;
};

// Prepares `sql` (":NAME" parameters allowed) on the transaction's attachment without
// executing it: shows that Firebird accepts the statement against this schema. Throws
// db::DbError with Firebird's message when it does not.
void prepare(db::Transaction &transaction, const QString &sql);

// The same as a gtest assertion result, for
//   EXPECT_TRUE(testsupport::prepares(t.transaction(), sql));
::testing::AssertionResult prepares(db::Transaction &transaction, const QString &sql);

} // namespace testsupport
