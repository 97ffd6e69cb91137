/*
 * Builds the shared data module. Both main transactions and the three scratch queries hang off the
 * yearly database; the accounting transaction hangs off its own read-only database. dm() returns
 * the instance a ScopedDm installed, or else a process-wide one.
 */
#include "data/dm.h"

#include "db/dberror.h"

#include <optional>

namespace data {

namespace {

DM *g_installed = nullptr;

db::TransactionOptions accountingOptions()
{
    db::TransactionOptions options = DM::mainTransactionOptions();
    options.readOnly = true; // the accounting database is only ever read
    return options;
}

} // namespace

db::TransactionOptions DM::mainTransactionOptions()
{
    db::TransactionOptions options;
    options.isolation = db::TransactionOptions::Isolation::ReadCommitted;
    options.readOnly = false;
    options.lockTimeoutSeconds = kLockTimeoutSeconds;
    return options;
}

// Members are initialised in declaration order, so m_database and m_transaction1 exist before the
// transactions and queries that take references to them.
DM::DM()
    : m_transaction1(m_database, mainTransactionOptions()),
      m_transaction2(m_database, mainTransactionOptions()), m_qrSorgu(m_transaction1),
      m_qrSorgu1(m_transaction1), m_qrSorgu2(m_transaction1),
      m_accountingTransaction(m_accounting, accountingOptions())
{
}

DM::~DM()
{
    closeQuietly();
}

void DM::open(const db::ConnectionParams &params)
{
    // Closing first commits whatever a previous attachment still holds, then reattaches.
    close();
    m_database.attach(params);
    m_transaction1.start();
}

void DM::close()
{
    closeAccounting();
    if (!m_database.isAttached())
        return;
    // The queries are closed before their transaction commits.
    m_qrSorgu.close();
    m_qrSorgu1.close();
    m_qrSorgu2.close();
    // Both commits and the detach are attempted even after one fails; only the first error is
    // rethrown, after everything is done.
    std::optional<db::DbError> failure;
    for (db::Transaction *transaction : {&m_transaction1, &m_transaction2}) {
        try {
            if (transaction->isActive())
                transaction->commit();
        } catch (const db::DbError &e) {
            if (!failure)
                failure = e;
        }
    }
    try {
        m_database.detach();
    } catch (const db::DbError &e) {
        if (!failure)
            failure = e;
    }
    if (failure)
        throw *failure;
}

bool DM::isOpen() const
{
    return m_database.isAttached();
}

void DM::openAccounting(const db::ConnectionParams &params)
{
    closeAccounting();
    m_accounting.attach(params);
}

void DM::closeAccounting()
{
    if (!m_accounting.isAttached())
        return;
    if (m_accountingTransaction.isActive()) {
        try {
            m_accountingTransaction.rollback(); // read only: nothing to keep
        } catch (const db::DbError &) {
        }
    }
    m_accounting.detach();
}

bool DM::isAccountingOpen() const
{
    return m_accounting.isAttached();
}

void DM::closeQuietly() noexcept
{
    try {
        close();
    } catch (...) {
    }
}

DM &dm()
{
    // An installed ScopedDm wins. Otherwise a static instance is created on the first call and, at
    // program exit, its destructor closes it quietly.
    if (g_installed)
        return *g_installed;
    static DM instance;
    return instance;
}

// Keeps the previous pointer, so nested ScopedDm objects restore in reverse order.
ScopedDm::ScopedDm(DM &dm) : m_previous(g_installed)
{
    g_installed = &dm;
}

ScopedDm::~ScopedDm()
{
    g_installed = m_previous;
}

} // namespace data
