#pragma once

#include "definitions/outcome.h"

#include <QKeySequence>
#include <QString>

#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace ui {
class QueryModel;
}

namespace definitions {

struct ListQuery;

// Runs a list's statement in its grid model. A failing query shows the database's message and
// leaves the list empty.
void openList(ui::QueryModel &model, const ListQuery &query);

// A command button of a screen ("F5-Kayıt"), named after its caption so that tests find it,
// with its function key bound window-wide (the key does nothing while the button is disabled).
QPushButton *commandButton(QWidget *screen, QBoxLayout *layout, const QString &caption,
                           const QKeySequence &key, std::function<void()> command);

// The bold heading above a screen's content ("BİRİM LİSTESİ").
QLabel *heading(const QString &text, QWidget *parent);

// Shows a refusal (its message, when it has one) and puts the cursor on its field, looked up
// by object name among the screen's children.
void showRefusal(const Refusal &refusal, QWidget *screen);

} // namespace definitions
