#pragma once

#include <QStyledItemDelegate>

namespace ui {

// Cell editors of an editable grid (LineModel): a line edit limited to the column's width, a
// date box with the date mask, a number box that shows the column's edit mask, a list of words
// for a code column and of names for a lookup column. What is typed goes through
// LineModel::setEditText(), so a refused value shows its message and the cell keeps the old
// value. Opening an editor puts the line into edit (a before-edit rule may refuse).
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    mutable bool m_committing = false; // a change handler may open a dialog while we commit
};

} // namespace ui
