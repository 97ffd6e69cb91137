/*
 * Builds a list window with an optional heading, a filter bar, a grid over a query model on the
 * given transaction, and a row of command buttons. refresh() runs listQuery() through openList(),
 * so a failing open is shown as a message. The refresh helpers read the rows again and then
 * reselect a row by a field's value.
 */
#include "ui/listscreen.h"

#include "ui/commandbutton.h"
#include "ui/grid.h"
#include "ui/messages.h"
#include "ui/querymodel.h"
#include "ui/screenheading.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ui {

ListScreen::ListScreen(db::Transaction &transaction, const QString &objectName,
                       const QString &caption, const QString &headingText, QWidget *parent)
    : Screen(parent), m_transaction(transaction), m_grid(new Grid(this)),
      m_model(new QueryModel(this)), m_filterBar(new QWidget(this)),
      m_filterLayout(new QHBoxLayout(m_filterBar)), m_buttons(new QHBoxLayout)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    m_model->setTransaction(transaction);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setGridModel(m_model);
    m_filterLayout->setContentsMargins(0, 0, 0, 0);
    connect(m_model, &QueryModel::fetchFailed, this,
            [](const QString &message) { messages().error(message); });

    auto *layout = new QVBoxLayout(this);
    if (!headingText.isEmpty())
        layout->addWidget(heading(headingText, this));
    layout->addWidget(m_filterBar);
    layout->addWidget(m_grid, 1);
    layout->addLayout(m_buttons);
    resize(760, 520);
}

QVariant ListScreen::current(const QString &field) const
{
    // With no current row an invalid QVariant comes back, which refreshAndSelect takes as nothing
    // to reselect.
    if (m_model->currentRow() < 0)
        return {};
    return m_model->value(field);
}

void ListScreen::setColumns(const QList<GridColumn> &columns)
{
    m_model->setColumns(columns);
}

QPushButton *ListScreen::addCommand(const QString &caption, const QKeySequence &key,
                                    std::function<void()> command)
{
    return commandButton(this, m_buttons, caption, key, std::move(command));
}

void ListScreen::refresh()
{
    openList(*m_model, listQuery());
}

void ListScreen::refreshAndSelect(const QString &field, const QVariant &value)
{
    refresh();
    // A null or invalid value skips reselect, so a list that had no current row simply reloads.
    if (value.isValid() && !value.isNull())
        m_model->reselect(field, value);
}

void ListScreen::refreshKeeping(const QString &field)
{
    // The argument is read before refreshAndSelect runs refresh(), so it is the value of the row
    // current before the rows are read again.
    refreshAndSelect(field, current(field));
}

} // namespace ui
