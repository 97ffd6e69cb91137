#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace ui {

// A command button of a screen ("F5-Kayıt"), named after its caption so that tests find it,
// with its function key bound window-wide (the key does nothing while the button is disabled).
QPushButton *commandButton(QWidget *screen, QBoxLayout *layout, const QString &caption,
                           const QKeySequence &key, std::function<void()> command);

// Sets up a ready-made button of a screen the same way (name, focus, function key, place in
// `layout` when given): the drop-down command buttons use it.
void setUpCommandButton(QPushButton *button, QWidget *screen, QBoxLayout *layout,
                        const QKeySequence &key);

} // namespace ui
