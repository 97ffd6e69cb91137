#pragma once

#include <QKeySequence>

#include <functional>

class QAbstractButton;
class QAction;
class QWidget;

namespace ui {

// Function keys of a screen: each key is a QAction added to the window itself (no visible
// menu needed) with a window-wide shortcut, so it fires wherever the focus is inside the
// window, grid cell editors included, and before a view's own use of the key (QTableView's F2).
//
// Bound to a button, the key clicks the button and follows its enabled state: while the button
// is disabled the key does nothing for the screen.
QAction *bindKey(QWidget *window, const QKeySequence &key, QAbstractButton *button);
// Bound to a command of the screen that has no button (Ctrl+S on a hidden item, Esc ...).
QAction *bindKey(QWidget *window, const QKeySequence &key, std::function<void()> command);

// Enter in `control` runs `action` (and nothing else: no default button, no Tab).
void onEnter(QWidget *control, std::function<void()> action);
// Enter in `control` moves the focus to `next`.
void enterMovesTo(QWidget *control, QWidget *next);
// Enter in `control` clicks `button` (when it is enabled).
void enterPresses(QWidget *control, QAbstractButton *button);

} // namespace ui
