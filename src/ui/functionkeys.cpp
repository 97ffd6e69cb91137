/*
 * Keyboard helpers for screens. bindKey() adds a window-wide QAction shortcut that runs a command
 * or clicks a button. For a button, EnabledFollower keeps the action's enabled state equal to the
 * button's, so the shortcut is off whenever the button is. onEnter() installs an EnterFilter that
 * swallows Return and Enter key presses and runs an action; enterMovesTo() and enterPresses() are
 * built on it. Each helper object is parented to its action or control, so it is deleted together
 * with that object.
 */
#include "ui/functionkeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

namespace {

// Keeps an action's enabled state equal to its button's.
class EnabledFollower final : public QObject
{
public:
    // Parented to the action, the follower lives exactly as long as the action it updates.
    EnabledFollower(QAbstractButton *button, QAction *action)
        : QObject(action), m_button(button), m_action(action)
    {
        button->installEventFilter(this);
        m_action->setEnabled(button->isEnabled());
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_button && event->type() == QEvent::EnabledChange)
            m_action->setEnabled(m_button->isEnabled());
        // Returning false passes the event on, so the button still handles its own change.
        return false;
    }

private:
    QAbstractButton *m_button;
    QAction *m_action;
};

class EnterFilter final : public QObject
{
public:
    EnterFilter(QWidget *control, std::function<void()> action)
        : QObject(control), m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Both the main Return key and the keypad Enter key count.
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        m_action();
        // Consuming the press means the control never sees it, so, for example, a QLineEdit does
        // not emit returnPressed.
        return true;
    }

private:
    std::function<void()> m_action;
};

} // namespace

QAction *bindKey(QWidget *window, const QKeySequence &key, std::function<void()> command)
{
    auto *action = new QAction(window);
    action->setShortcut(key);
    // The shortcut works wherever focus is inside the window, not only on one widget.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window,
                     [command = std::move(command)] { command(); });
    window->addAction(action);
    return action;
}

QAction *bindKey(QWidget *window, const QKeySequence &key, QAbstractButton *button)
{
    QAction *action = bindKey(window, key, [button] {
        if (button->isEnabled())
            button->click();
    });
    new EnabledFollower(button, action);
    return action;
}

void onEnter(QWidget *control, std::function<void()> action)
{
    new EnterFilter(control, std::move(action));
}

void enterMovesTo(QWidget *control, QWidget *next)
{
    // With TabFocusReason the target behaves as if it had been tabbed into; a QLineEdit, for
    // instance, selects its text.
    onEnter(control, [next] { next->setFocus(Qt::TabFocusReason); });
}

void enterPresses(QWidget *control, QAbstractButton *button)
{
    onEnter(control, [button] {
        if (button->isEnabled())
            button->click();
    });
}

} // namespace ui
