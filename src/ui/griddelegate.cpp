#include "ui/griddelegate.h"

#include "ui/gridguard.h"
#include "ui/gridlookup.h"
#include "ui/linemodel.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

namespace {

LineModel *linesOf(const QModelIndex &index)
{
    return qobject_cast<LineModel *>(const_cast<QAbstractItemModel *>(index.model()));
}

} // namespace

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    LineModel *lines = linesOf(index);
    if (!lines || lines->isCellReadOnly(index.row(), index.column()))
        return nullptr;
    const bool ready = guarded([&] {
        return (index.row() == lines->currentRow() || lines->setCurrentRow(index.row())) &&
               lines->edit();
    });
    if (!ready)
        return nullptr;
    const GridColumn &column = lines->column(index.column());
    if (!column.codes.isEmpty() || (!column.lookupKey.isEmpty() && column.lookup)) {
        auto *combo = new QComboBox(parent);
        combo->addItem(QString());
        if (!column.codes.isEmpty()) {
            for (const auto &pair : column.codes)
                combo->addItem(pair.second);
        } else {
            combo->addItems(column.lookup->names());
        }
        return combo;
    }
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    const ColumnType type =
        column.type != ColumnType::Auto ? column.type : lines->fieldType(column.field);
    switch (type) {
    case ColumnType::Date:
        edit->setInputMask(QStringLiteral("99/99/0000;_"));
        break;
    case ColumnType::Number:
    case ColumnType::Integer:
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        if (const int length = lines->maxLength(column.field); length > 0)
            edit->setMaxLength(length);
        break;
    }
    return edit;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->setCurrentIndex(std::max(0, combo->findText(text)));
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    LineModel *lines = qobject_cast<LineModel *>(model);
    if (!lines || m_committing)
        return;
    QString text;
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        text = combo->currentText();
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        text = edit->text();
    else
        return;
    m_committing = true;
    guarded([&] { return lines->setEditText(index.row(), index.column(), text); });
    m_committing = false;
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Esc belongs to the cell while it is edited, not to the screen's Esc command.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace ui
