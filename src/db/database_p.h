#pragma once

// Internal to src/db: the attachment behind a db::Database.

#include "db/database.h"
#include "db/fbapi.h"
#include "db/transaction.h"

#include <vector>

namespace db {

struct Database::Impl
{
    ~Impl();

    // Throws when not attached; otherwise the live attachment.
    Firebird::IAttachment *attachmentOrThrow() const;
    // Rolls back every transaction of this attachment that is still active.
    void rollbackTransactions();

    ConnectionParams params;
    FbRef<Firebird::IProvider> provider;
    FbRef<Firebird::IAttachment> attachment;
    // Counts attachments made through this object, so that a statement prepared on an earlier
    // attachment is known as stale even if the new one sits at the same address.
    quint64 attachmentNumber = 0;
    // The server's TCP port; 0 for a local file. Calls to a server are watched (serverwatch.h).
    int serverPort = 0;
    FbStatus status;
    // Transactions started on this attachment object; they unregister themselves.
    std::vector<Transaction::Impl *> transactions;
};

} // namespace db
