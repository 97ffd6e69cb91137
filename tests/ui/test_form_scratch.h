#pragma once

#include "db/database.h"
#include "db/transaction.h"

#include <QString>

#include <memory>

namespace screens_test {

// A throwaway database for one test of the screen kit: created under $KORVELIKA_TEST_TMP with
// the default character set WIN1254, a started transaction, dropped at the end.
class ScratchDb
{
public:
    ScratchDb();
    ~ScratchDb();
    ScratchDb(const ScratchDb &) = delete;
    ScratchDb &operator=(const ScratchDb &) = delete;

    db::Database &database() { return m_database; }
    db::Transaction &transaction() { return *m_transaction; }
    // Runs DDL in its own transaction, committed.
    void ddl(const QString &statement);
    // Runs a statement in transaction() and commits it retaining.
    void execCommit(const QString &statement);

private:
    QString m_path;
    db::Database m_database;
    std::unique_ptr<db::Transaction> m_transaction;
};

} // namespace screens_test
