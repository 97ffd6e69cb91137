/*
 * A read-only QTableWidget without headings whose cells are filled from code, either by position
 * or in reading order through appendText(). Double-clicking a non-empty cell emits cellPicked()
 * with the cell's trimmed text.
 */
#include "ui/gridstrings.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace ui {

StringGrid::StringGrid(int columns, QWidget *parent) : QTableWidget(0, columns, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are sized from the font, 6 pixels taller than one line of text.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void StringGrid::clearCells()
{
    setRowCount(0);
    m_next = 0;
}

void StringGrid::setCell(int row, int column, const QString &text)
{
    if (row < 0 || column < 0 || column >= columnCount())
        return;
    // Writing past the last row grows the table until that row exists; setting a cell again
    // replaces its item.
    if (row >= rowCount())
        setRowCount(row + 1);
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, column, item);
}

QString StringGrid::cell(int row, int column) const
{
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

void StringGrid::appendText(const QString &text)
{
    // m_next counts cells in reading order: with 4 columns the sixth call (m_next 5) lands on row
    // 1, column 1.
    setCell(m_next / columnCount(), m_next % columnCount(), text);
    ++m_next;
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handler runs first so that the usual selection still happens.
    QTableWidget::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    const QString text = cell(index.row(), index.column()).trimmed();
    if (!text.isEmpty()) // an empty cell holds no number to hand back
        Q_EMIT cellPicked(text);
}

} // namespace ui
