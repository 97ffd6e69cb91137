/*
 * Runs a Firebird transaction for a db::Database. Transaction::Impl holds the handle, and
 * ensureStarted() starts it lazily from a parameter block built out of the options. Commit and
 * rollback first close the cursors of the queries registered on the transaction, then end it. Impl
 * adds itself to the database's transaction list and removes itself on destruction, unless the
 * database has already nulled databaseImpl. Savepoints are plain SQL run through executeImmediate;
 * Savepoint pairs a generated name with a rollback in its destructor unless release() was called.
 */
#include "db/transaction.h"

#include "db/query_p.h"
#include "db/servercall_p.h"
#include "db/transaction_p.h"

#include <ibase.h>
#include <iberror.h>

#include <algorithm>
#include <atomic>

namespace db {

namespace {

// Example: the default options (read committed, read-write, 10 seconds) give version3, write,
// read_committed, rec_version, wait, lock_timeout, 4, then 10, 0, 0, 0. A negative timeout gives
// wait alone, with no lock_timeout item.
std::vector<unsigned char> buildTpb(const TransactionOptions &options)
{
    std::vector<unsigned char> tpb{isc_tpb_version3};
    tpb.push_back(options.readOnly ? isc_tpb_read : isc_tpb_write);
    if (options.isolation == TransactionOptions::Isolation::ReadCommitted) {
        tpb.push_back(isc_tpb_read_committed);
        tpb.push_back(isc_tpb_rec_version);
    } else {
        tpb.push_back(isc_tpb_concurrency);
    }
    if (options.lockTimeoutSeconds == 0) {
        tpb.push_back(isc_tpb_nowait);
    } else {
        tpb.push_back(isc_tpb_wait);
        if (options.lockTimeoutSeconds > 0) {
            const quint32 seconds = static_cast<quint32>(options.lockTimeoutSeconds);
            tpb.push_back(isc_tpb_lock_timeout);
            tpb.push_back(4);
            for (int shift = 0; shift < 32; shift += 8) // little endian, as the TPB wants
                tpb.push_back(static_cast<unsigned char>((seconds >> shift) & 0xff));
        }
    }
    return tpb;
}

// Accepts only ASCII letters, digits and '_', and nothing empty, so the name can go into the SQL
// text unquoted and toLatin1 loses nothing.
QByteArray quotedSavepointName(const QString &name)
{
    // Savepoint names come from this layer or from code, never from users; still refuse
    // anything that is not a plain identifier.
    const bool plain = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
               c == u'_';
    });
    if (!plain)
        throwOwnError(QStringLiteral("Geçersiz kayıt noktası adı: %1").arg(name));
    return name.toLatin1();
}

} // namespace

// Registers in the database's list so the database can reach this transaction if it goes away
// first; without an open database impl nothing is registered.
Transaction::Impl::Impl(Database &database, TransactionOptions options)
    : database(database), databaseImpl(database.impl()), options(options)
{
    if (databaseImpl)
        databaseImpl->transactions.push_back(this);
}

// The rollback uses databaseImpl to get serverPort(), so detaching from the database has to come
// last.
Transaction::Impl::~Impl()
{
    rollbackQuietly();
    for (Query::Impl *query : queries)
        query->transactionGone();
    detachFromDatabase();
}

void Transaction::Impl::detachFromDatabase()
{
    if (!databaseImpl)
        return;
    auto &list = databaseImpl->transactions;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    databaseImpl = nullptr;
}

Firebird::IAttachment *Transaction::Impl::attachment() const
{
    // Once the database has detached, every call that needs the server fails here with
    // isc_bad_db_handle.
    if (!databaseImpl)
        throwOwnError(QStringLiteral("Veritabanı bağlantısı açık değil."), {isc_bad_db_handle});
    return databaseImpl->attachmentOrThrow();
}

Firebird::ITransaction *Transaction::Impl::ensureStarted()
{
    if (transaction)
        return transaction.get();
    Firebird::IAttachment *att = attachment();
    const std::vector<unsigned char> tpb = buildTpb(options);
    const ServerCall call(serverPort());
    transaction.reset(
        att->startTransaction(status.get(), static_cast<unsigned>(tpb.size()), tpb.data()));
    status.check();
    return transaction.get();
}

void Transaction::Impl::closeCursors()
{
    for (Query::Impl *query : queries)
        query->closeCursorQuietly();
}

void Transaction::Impl::executeImmediate(const QByteArray &sql)
{
    Firebird::ITransaction *tra = ensureStarted();
    const ServerCall call(serverPort());
    // Dialect 3 SQL with no input or output messages; ensureStarted above starts the transaction
    // first if needed.
    attachment()->execute(status.get(), tra, 0, sql.constData(), SQL_DIALECT_V6, nullptr, nullptr,
                          nullptr, nullptr);
    status.check();
}

void Transaction::Impl::rollbackQuietly()
{
    if (!transaction)
        return;
    // Cursors are closed before the rollback so that no query keeps a cursor on an ended
    // transaction.
    closeCursors();
    const ServerCall call(serverPort());
    endOrRelease(transaction, status, [](auto *t, auto *s) { t->rollback(s); });
}

Transaction::Transaction(Database &database, TransactionOptions options)
    : m_impl(std::make_unique<Impl>(database, options))
{
}

Transaction::~Transaction() = default;

void Transaction::start()
{
    m_impl->ensureStarted();
}

void Transaction::commit()
{
    Impl &d = *m_impl;
    if (!d.transaction)
        return;
    d.closeCursors();
    {
        // The braces end the ServerCall scope right after the server call, before check() may
        // throw.
        const ServerCall call(d.serverPort());
        d.transaction->commit(d.status.get());
    }
    d.status.check(); // a failed commit leaves the transaction active
    // A successful commit releases the Firebird interface itself, so forget() drops the pointer
    // without releasing it a second time.
    d.transaction.forget();
}

void Transaction::commitRetaining()
{
    Impl &d = *m_impl;
    if (!d.transaction)
        return;
    {
        const ServerCall call(d.serverPort());
        // The handle stays valid after a retaining commit, so nothing is forgotten here.
        d.transaction->commitRetaining(d.status.get());
    }
    d.status.check();
}

void Transaction::rollback()
{
    Impl &d = *m_impl;
    if (!d.transaction)
        return;
    d.closeCursors();
    // A rollback that fails (connection lost) still ends the transaction on our side.
    {
        const ServerCall call(d.serverPort());
        d.transaction->rollback(d.status.get());
    }
    // On failure the error is taken out of the status first and the status is cleared for later
    // calls. The handle is then dropped, so isActive() is false before the error is thrown.
    if (d.status.failed()) {
        DbError error = StatusReader::toError(d.status.get());
        d.status.clear();
        d.transaction.reset();
        throw error;
    }
    d.transaction.forget();
}

void Transaction::rollbackRetaining()
{
    Impl &d = *m_impl;
    if (!d.transaction)
        return;
    {
        const ServerCall call(d.serverPort());
        d.transaction->rollbackRetaining(d.status.get());
    }
    d.status.check();
}

bool Transaction::isActive() const
{
    // Active means a handle is held. It becomes false only after commit or rollback, not after the
    // retaining variants.
    return static_cast<bool>(m_impl->transaction);
}

void Transaction::setSavepoint(const QString &name)
{
    m_impl->executeImmediate("SAVEPOINT " + quotedSavepointName(name));
}

void Transaction::releaseSavepoint(const QString &name)
{
    m_impl->executeImmediate("RELEASE SAVEPOINT " + quotedSavepointName(name));
}

void Transaction::rollbackToSavepoint(const QString &name)
{
    m_impl->executeImmediate("ROLLBACK TO SAVEPOINT " + quotedSavepointName(name));
}

Database &Transaction::database() const
{
    return m_impl->database;
}

const TransactionOptions &Transaction::options() const
{
    return m_impl->options;
}

namespace {

QString uniqueSavepointName()
{
    // Atomic, so savepoints created on different threads still get distinct names; the first one
    // is KRV_SP_1.
    static std::atomic<quint64> counter{0};
    return QStringLiteral("KRV_SP_%1").arg(++counter);
}

} // namespace

Savepoint::Savepoint(Transaction &transaction)
    : m_transaction(transaction), m_name(uniqueSavepointName())
{
    // The savepoint is set at once, which starts the transaction if it is not active yet.
    m_transaction.setSavepoint(m_name);
}

Savepoint::~Savepoint()
{
    if (!m_open)
        return;
    try {
        rollback();
    } catch (...) {
        // Never throw from a destructor; a transaction that ended meanwhile has nothing to undo.
    }
}

void Savepoint::release()
{
    if (!m_open)
        return;
    // m_open goes false before any server call, so a failed release does not make the destructor
    // roll back later.
    m_open = false;
    // An ended transaction holds no savepoint, and releaseSavepoint would start a fresh
    // transaction through ensureStarted.
    if (m_transaction.isActive())
        m_transaction.releaseSavepoint(m_name);
}

void Savepoint::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    // A transaction that ended (committed or rolled back) since has no savepoint left; do not
    // start a new one just to fail.
    if (!m_transaction.isActive())
        return;
    // Firebird keeps a savepoint after rolling back to it, so it is released next to leave no name
    // behind.
    m_transaction.rollbackToSavepoint(m_name);
    m_transaction.releaseSavepoint(m_name);
}

} // namespace db
