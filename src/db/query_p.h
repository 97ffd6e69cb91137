#pragma once

// Internal to src/db: the prepared statement and cursor behind a db::Query.

#include "db/query.h"
#include "db/sqlparameters.h"
#include "db/transaction_p.h"
#include "db/valuecodec.h"

#include <vector>

namespace db {

struct Query::Impl
{
    Impl(Transaction &transaction);
    ~Impl();

    Transaction::Impl &transactionImpl() const;
    int serverPort() const { return tr ? tr->serverPort() : 0; }
    void setSql(const QString &text);
    void freeStatement();
    // Prepares on first use (and again after the attachment changed); binds the parameters.
    void prepareAndBind(Firebird::ITransaction *tra);
    void prepare(Firebird::IAttachment *attachment, Firebird::ITransaction *tra);
    // Closes what is open, starts the transaction when needed, prepares and binds.
    Firebird::ITransaction *start();
    void openCursor(Firebird::ITransaction *tra);
    int executeStatement(Firebird::ITransaction *tra);
    void fetch();
    void closeCursorQuietly();
    void transactionGone();
    const Slot &outputSlot(int index) const;
    QVariant decode(int index) const;

    Transaction &transaction;
    Transaction::Impl *tr;
    QString sql;
    PositionalSql positional;
    std::vector<QVariant> values; // one per distinct name

    mutable FbStatus status;
    FbRef<Firebird::IStatement> statement;
    Firebird::IAttachment *preparedOn = nullptr;
    quint64 preparedOnNumber = 0; // Database::Impl::attachmentNumber at prepare time
    unsigned statementType = 0;
    FbRef<Firebird::IMessageMetadata> inputMetadata;
    FbRef<Firebird::IMessageMetadata> outputMetadata;
    std::vector<Slot> inputSlots;
    std::vector<Slot> outputSlots;
    std::vector<QString> outputNames;
    std::vector<unsigned char> inputBuffer;
    std::vector<unsigned char> outputBuffer;

    FbRef<Firebird::IResultSet> cursor;
    bool onRow = false; // a current row is in outputBuffer
};

} // namespace db
