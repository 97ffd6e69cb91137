#pragma once

#include "definitions_database.h"

#include "definitions/definitionscreens.h"

#include <QString>

#include <memory>

class QAbstractButton;
class QWidget;

namespace ui {
class ScriptedMessages;
class ScriptedModal;
} // namespace ui

// The definition screens on a test database, with scripted messages and nested screens: a
// question nobody answered or a nested screen nobody expected fails the test.
class ScreenTest : public DefinitionsDatabase
{
protected:
    void SetUp() override;
    void TearDown() override;

    definitions::DefinitionScreens &screens() { return *m_screens; }
    ui::ScriptedMessages &messages() { return *m_messages; }
    ui::ScriptedModal &modal() { return *m_modal; }

    // Opens a screen as the menu would (without blocking): shown and active.
    void open(QWidget *screen);
    // Clicks the button with this caption.
    void press(QWidget *screen, const QString &caption);
    // Sends a key to the screen's focus widget (function keys act window-wide).
    void key(QWidget *screen, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types text into a box, Turkish letters included, as the clerk would.
    void type(QWidget *box, const QString &text);
    // Lets queued events run (deferred closes).
    void settle();
    // The texts of the messages shown so far, and forgets them.
    QStringList takeMessages();

private:
    ui::ScriptedMessages *m_messages = nullptr;
    ui::ScriptedModal *m_modal = nullptr;
    std::unique_ptr<definitions::DefinitionScreens> m_screens;
};

class QComboBox;

// Chooses an entry of a drop-down as the clerk would (by its text).
void chooseItem(QComboBox *combo, const QString &text);
// Replaces the text of a box as the clerk would (select all, type).
void retype(QWidget *box, const QString &text);
