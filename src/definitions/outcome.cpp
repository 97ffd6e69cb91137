/*
 * Runs one write inside a savepoint, turns database and record-rule errors into refusals, and
 * commits afterwards when asked.
 */
#include "definitions/outcome.h"

#include "db/dberror.h"
#include "db/transaction.h"
#include "ui/recordsource.h"

namespace definitions {

Outcome writeAllOrNothing(db::Transaction &transaction, Commit commit,
                          const std::function<void()> &write)
{
    try {
        db::Savepoint savepoint(transaction);
        write();
        savepoint.release();
    } catch (const db::DbError &error) {
        return refuse(error.userMessage());
    } catch (const ui::RecordError &error) {
        return refuse(error.message());
    }
    // Committing is tried only after the savepoint is released; its own failure comes back as a
    // separate refusal.
    if (commit == Commit::Now) {
        try {
            transaction.commitRetaining();
        } catch (const db::DbError &error) {
            return refuse(error.userMessage());
        }
    }
    return std::nullopt;
}

} // namespace definitions
