#pragma once

#include <QString>

#include <memory>

namespace db {

class Database;

struct TransactionOptions
{
    enum class Isolation { ReadCommitted, Snapshot };
    Isolation isolation = Isolation::ReadCommitted; // read committed with record version
    bool readOnly = false;
    // Wait for a row held by another transaction at most this many seconds, then fail with a
    // lock conflict. 0 means no wait; a negative value waits without limit.
    int lockTimeoutSeconds = 10;
};

// A transaction on one attachment. Start it explicitly or let the first statement start it.
// The destructor rolls back a transaction that is still active and never throws.
class Transaction
{
public:
    explicit Transaction(Database &database, TransactionOptions options = {});
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void start();             // no-op when already active
    void commit();            // ends the transaction
    void commitRetaining();   // durable, and the transaction stays open
    void rollback();          // ends the transaction
    void rollbackRetaining(); // undoes, and the transaction stays open
    bool isActive() const;

    void setSavepoint(const QString &name);
    void releaseSavepoint(const QString &name);
    void rollbackToSavepoint(const QString &name);

    Database &database() const;
    const TransactionOptions &options() const;

    struct Impl;
    Impl *impl() const { return m_impl.get(); }

private:
    std::unique_ptr<Impl> m_impl;
};

// All or nothing for a command that writes several rows: sets a savepoint on construction;
// unless release() was called, the destructor rolls back to it (never throwing), undoing only
// what came after it and leaving earlier work of the same transaction in place.
class Savepoint
{
public:
    explicit Savepoint(Transaction &transaction);
    ~Savepoint();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;

    void release();  // keep the work done since the savepoint
    void rollback(); // undo it now

private:
    Transaction &m_transaction;
    QString m_name;
    bool m_open = true;
};

} // namespace db
