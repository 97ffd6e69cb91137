#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ui {
class ScriptedMessages;
class ScriptedModal;
} // namespace ui

namespace screens_test {

// Resets the program-wide state (AYAR, KAPAT, GECIS) on construction and puts back the real
// Messages and Modal services on destruction, so every test starts alike.
class KitState
{
public:
    KitState();
    ~KitState();
};

// Scripted services whose failures (an unanswered question, an unexpected child screen) fail
// the running test. Owned by the service accessors until the KitState ends.
ui::ScriptedMessages *installScriptedMessages();
ui::ScriptedModal *installScriptedModal();

// Shows `window` as the active window (function-key shortcuts need one); false when the
// platform did not activate it.
bool makeActive(QWidget *window);

// Types `text` into `widget` key by key, Turkish letters included (QTest::keyClicks knows
// only ASCII).
void typeText(QWidget *widget, const QString &text);

// The order in which screens did things.
class ActivationLog
{
public:
    void add(const QString &entry) { m_entries.append(entry); }
    const QStringList &entries() const { return m_entries; }

private:
    QStringList m_entries;
};

} // namespace screens_test
