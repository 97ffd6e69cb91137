#pragma once

#include "db/database.h"
#include "db/query.h"
#include "db/transaction.h"

namespace data {

// The data module: the connections, transactions and scratch queries every screen shares.
//
//   IBDATABASE      the yearly database
//   IBTransaction1  the main transaction: started on open(), read committed (record version),
//                   waits for a row another workstation holds at most kLockTimeoutSeconds and
//                   then fails with a lock conflict instead of hanging. Saves make their work
//                   durable with commitRetaining(), failures undo with rollbackRetaining().
//   IBTransaction2  a second transaction on IBDATABASE, same options, started on first use
//   QRSORGU, QRSORGU1, QRSORGU2   scratch queries in IBTransaction1
//   IBMUH, FDTMUH   the accounting program's database and its (read-only) transaction
//
// Closing commits: close() commits whatever IBTransaction1 and IBTransaction2 still hold and
// then detaches, so no change that a screen has already reported as saved is lost on the way
// out; work that must not be kept has been undone by its own screen beforehand.
class DM final
{
public:
    static constexpr int kLockTimeoutSeconds = 10;

    DM();
    ~DM(); // closes quietly (commits, never throws)
    DM(const DM &) = delete;
    DM &operator=(const DM &) = delete;

    // Closes the connection if it is open, attaches with `params` and starts IBTransaction1.
    // Throws db::DbError (Firebird's message) when the database cannot be reached.
    void open(const db::ConnectionParams &params);
    // Commits both transactions and detaches; nothing when not open. Throws db::DbError when
    // the commit fails (the connection is detached all the same).
    void close();
    bool isOpen() const;

    // The accounting program's database: attaches IBMUH (closing an earlier attachment).
    void openAccounting(const db::ConnectionParams &params);
    void closeAccounting();
    bool isAccountingOpen() const;

    db::Database &IBDATABASE() { return m_database; }
    db::Transaction &IBTransaction1() { return m_transaction1; }
    db::Transaction &IBTransaction2() { return m_transaction2; }
    db::Query &QRSORGU() { return m_qrSorgu; }
    db::Query &QRSORGU1() { return m_qrSorgu1; }
    db::Query &QRSORGU2() { return m_qrSorgu2; }
    db::Database &IBMUH() { return m_accounting; }
    db::Transaction &FDTMUH() { return m_accountingTransaction; }

    static db::TransactionOptions mainTransactionOptions();

private:
    void closeQuietly() noexcept;

    db::Database m_database;
    db::Transaction m_transaction1;
    db::Transaction m_transaction2;
    db::Query m_qrSorgu;
    db::Query m_qrSorgu1;
    db::Query m_qrSorgu2;
    db::Database m_accounting;
    db::Transaction m_accountingTransaction;
};

// The program's data module. Tests that want their own install it with ScopedDm.
DM &dm();

// Makes dm() return `dm` while this object lives, then the previous one again.
class ScopedDm final
{
public:
    explicit ScopedDm(DM &dm);
    ~ScopedDm();
    ScopedDm(const ScopedDm &) = delete;
    ScopedDm &operator=(const ScopedDm &) = delete;

private:
    DM *m_previous;
};

} // namespace data
