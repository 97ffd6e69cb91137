#pragma once

#include "ui/commandoutcome.h"

#include <functional>

namespace db {
class Transaction;
}

namespace ui {

// Runs a command that writes several rows all or nothing: `write` runs inside a savepoint,
// then, when `commit` says Now, the transaction is committed retaining while the savepoint
// still stands. The savepoint covers the commit too: when the write or the commit fails (a
// database error or a record rule), the transaction is rolled back to the savepoint, so
// nothing of the command lingers in the open transaction for a later commit to make durable,
// while earlier, unrelated work of the transaction stays as it was (uncommitted). The failure
// comes back as a refusal with the error's Turkish text. With Commit::ByCaller the caller's
// own save commits later; a failing write is undone all the same.
Outcome writeAllOrNothing(db::Transaction &transaction, Commit commit,
                          const std::function<void()> &write);

} // namespace ui
