#pragma once

// Internal to src/db: the state behind a db::Transaction.

#include "db/database_p.h"
#include "db/query.h"
#include "db/transaction.h"

#include <vector>

namespace db {

struct Transaction::Impl
{
    Impl(Database &database, TransactionOptions options);
    ~Impl();

    // Starts the transaction when it is not active (the next database access starts it
    // again by itself) and returns it.
    Firebird::ITransaction *ensureStarted();
    Firebird::IAttachment *attachment() const;
    // Closes open cursors of the queries on this transaction before it ends.
    void closeCursors();
    // Runs a statement without parameters or result (SAVEPOINT ...).
    void executeImmediate(const QByteArray &sql);
    // Ends without throwing: used by destructors and by a detaching database.
    void rollbackQuietly();
    void detachFromDatabase();
    // The port of the server the transaction runs on; 0 for a local file or none.
    int serverPort() const { return databaseImpl ? databaseImpl->serverPort : 0; }

    Database &database;
    Database::Impl *databaseImpl; // nulled when the database goes away first
    TransactionOptions options;
    FbRef<Firebird::ITransaction> transaction;
    FbStatus status;
    std::vector<Query::Impl *> queries;
};

} // namespace db
