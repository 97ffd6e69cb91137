#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace ui {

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

// Shows a refusal (its message, when it has one) and puts the cursor on its field, looked up
// by object name among the screen's children.
void showRefusal(const Refusal &refusal, QWidget *screen);

} // namespace ui
