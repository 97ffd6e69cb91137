#pragma once

#include "ui/gridcolumn.h"
#include "ui/listquery.h"
#include "ui/screen.h"

#include <QKeySequence>

#include <functional>

class QHBoxLayout;
class QPushButton;

namespace db {
class Transaction;
}

namespace ui {

class Grid;
class QueryModel;

// The shape of a list screen (units, materials, firms ...): a heading, a filter bar, a read-only
// grid (DBGrid1) over the list query with whole rows selected, and a row of command buttons whose
// function keys act window-wide. A list screen describes itself by its columns and its query;
// its commands open cards and pickers through Modal.
class ListScreen : public Screen
{
    Q_OBJECT

public:
    Grid *grid() const { return m_grid; }
    QueryModel &model() const { return *m_model; }

    // The current row's value of a field; invalid when the list is empty.
    QVariant current(const QString &field) const;

protected:
    ListScreen(db::Transaction &transaction, const QString &objectName, const QString &caption,
               const QString &headingText, QWidget *parent);

    db::Transaction &transaction() const { return m_transaction; }
    void setColumns(const QList<GridColumn> &columns);
    QWidget *filterBar() const { return m_filterBar; }
    QHBoxLayout *filterLayout() const { return m_filterLayout; }
    QPushButton *addCommand(const QString &caption, const QKeySequence &key,
                            std::function<void()> command);

    // The statement for the current filters and order.
    virtual ListQuery listQuery() const = 0;
    // Runs the list query again: on the first row, or on the row whose `field` holds `value`.
    // A failing query shows the database's message and leaves the list empty.
    void refresh();
    void refreshAndSelect(const QString &field, const QVariant &value);
    // Runs the list query again, staying on the row that has the current row's `field` value.
    void refreshKeeping(const QString &field);

private:
    db::Transaction &m_transaction;
    Grid *m_grid;
    QueryModel *m_model;
    QWidget *m_filterBar;
    QHBoxLayout *m_filterLayout;
    QHBoxLayout *m_buttons;
};

} // namespace ui
