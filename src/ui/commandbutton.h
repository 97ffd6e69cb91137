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

} // namespace ui
