#include "ui/allornothing.h"

#include "ui/recordsource.h"

#include "db/dberror.h"
#include "db/transaction.h"

#include <atomic>

namespace ui {

namespace {

// A savepoint that a commit-retaining may end: db::Savepoint would try to release or roll
// back a savepoint the commit has already ended, so the name is handled here.
class CommandSavepoint
{
public:
    explicit CommandSavepoint(db::Transaction &transaction)
        : m_transaction(transaction), m_name(nextName())
    {
        m_transaction.setSavepoint(m_name);
    }
    ~CommandSavepoint()
    {
        if (m_open)
            rollback();
    }
    CommandSavepoint(const CommandSavepoint &) = delete;
    CommandSavepoint &operator=(const CommandSavepoint &) = delete;

    void release()
    {
        m_open = false;
        m_transaction.releaseSavepoint(m_name);
    }
    // The commit ended the savepoint with everything after it durable.
    void endedByCommit() { m_open = false; }
    // Undoes everything since the savepoint. Never throws: a transaction that is gone has
    // nothing left to undo.
    void rollback()
    {
        m_open = false;
        try {
            if (!m_transaction.isActive())
                return;
            m_transaction.rollbackToSavepoint(m_name);
            m_transaction.releaseSavepoint(m_name);
        } catch (const db::DbError &) {
        }
    }

private:
    static QString nextName()
    {
        static std::atomic<quint64> counter{0};
        return QStringLiteral("KRV_CMD_%1").arg(++counter);
    }

    db::Transaction &m_transaction;
    QString m_name;
    bool m_open = true;
};

} // namespace

Outcome writeAllOrNothing(db::Transaction &transaction, Commit commit,
                          const std::function<void()> &write)
{
    try {
        CommandSavepoint savepoint(transaction);
        write();
        if (commit == Commit::Now) {
            transaction.commitRetaining();
            savepoint.endedByCommit();
        } else {
            savepoint.release();
        }
    } catch (const db::DbError &error) {
        return refuse(error.userMessage());
    } catch (const RecordError &error) {
        return refuse(error.message());
    }
    return std::nullopt;
}

} // namespace ui
