#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace db {
class Transaction;
}

namespace definitions {

// A command the rules refused or that the database refused: the Turkish message to show and
// the field to put the cursor on (empty when none).
struct Refusal
{
    QString message;
    QString field;
};

// What a save or delete command ended with: done, or refused with a message.
using Outcome = std::optional<Refusal>;

inline Outcome refuse(const QString &message, const QString &field = {})
{
    return Refusal{message, field};
}

// Whether a command makes its work durable itself. Screens opened from the main menu commit;
// a card or dialog opened by a screen that still holds uncommitted work of its own leaves the
// commit to that screen, whose save commits both.
enum class Commit { Now, ByCaller };

// Record cards: add a new row or change an existing one.
enum class CardMode { Add, Change };

// Runs `write` all or nothing: inside a savepoint, then commit-retaining when `commit` says so.
// A database error (or a record rule) undoes the write, leaves earlier work of the transaction
// in place, and comes back as a refusal with the error's Turkish text; nothing is committed.
Outcome writeAllOrNothing(db::Transaction &transaction, Commit commit,
                          const std::function<void()> &write);

} // namespace definitions
