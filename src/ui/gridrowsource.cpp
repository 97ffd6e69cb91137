/*
 * Exposes a grid model's current row through the RecordSource interface. Reads go to the model,
 * and when the source is built over a LineModel, edits and writes go to its current line. Both
 * constructors route the model's cursor moves, row changes and resets to recordChanged(); the
 * LineModel one also forwards field, state and restore signals. Each member checks its QPointer
 * first, so a source that outlives its model answers empty or read-only.
 */
#include "ui/gridrowsource.h"

#include "ui/gridmodel.h"
#include "ui/linemodel.h"

namespace ui {

GridRowSource::GridRowSource(GridModel *model, QObject *parent)
    : RecordSource(parent), m_model(model)
{
    connectModel();
}

GridRowSource::GridRowSource(LineModel *lines, QObject *parent)
    : RecordSource(parent), m_model(lines), m_lines(lines)
{
    connectModel();
    // A line model reports each written field itself, so bound editors refresh that field instead
    // of reading the whole record again.
    connect(lines, &LineModel::fieldChanged, this, &RecordSource::fieldChanged);
    connect(lines, &LineModel::stateChanged, this, &RecordSource::stateChanged);
    connect(lines, &LineModel::lineRestored, this, &RecordSource::recordChanged);
}

void GridRowSource::connectModel()
{
    connect(m_model, &GridModel::currentRowChanged, this, &RecordSource::recordChanged);
    // Calculated fields recomputed after a change of another field show at once.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                const int row = m_model->currentRow();
                // Only a change covering the cursor's row matters; for line models it is skipped
                // because fieldChanged() already carries those changes.
                if (row >= topLeft.row() && row <= bottomRight.row() && !m_lines)
                    Q_EMIT recordChanged();
            });
    connect(m_model, &QAbstractItemModel::modelReset, this, &RecordSource::recordChanged);
}

QStringList GridRowSource::fieldNames() const
{
    return m_model ? m_model->fieldNames() : QStringList();
}

QVariant GridRowSource::value(const QString &field) const
{
    return m_model ? m_model->value(field) : QVariant();
}

bool GridRowSource::isEditing() const
{
    return m_lines && m_lines->isEditing();
}

bool GridRowSource::isInserting() const
{
    return m_lines && m_lines->isInserting();
}

bool GridRowSource::isEmpty() const
{
    // No model and a cursor of -1 both count as empty.
    return !m_model || m_model->currentRow() < 0;
}

void GridRowSource::edit()
{
    if (m_lines)
        m_lines->edit();
}

void GridRowSource::post()
{
    // A before-post rule that refuses has told the user; the line stays in edit (isEditing()).
    if (m_lines)
        m_lines->post();
}

void GridRowSource::cancel()
{
    if (m_lines)
        m_lines->cancel();
}

int GridRowSource::maxLength(const QString &field) const
{
    return m_lines ? m_lines->maxLength(field) : 0;
}

bool GridRowSource::isReadOnly(const QString &field) const
{
    // A read-only grid, or a line model that is not editable, makes every field read-only.
    if (!m_lines || !m_lines->isEditable())
        return true;
    // Calculated fields and the lookups' names are shown only.
    return m_lines->isComputedField(field);
}

bool GridRowSource::writeValue(const QString &field, const QVariant &value, bool validate)
{
    if (!m_lines)
        return false;
    // When validate is false the write goes through setValueUnchecked(), which skips the field's
    // validator.
    return validate ? m_lines->setValue(field, value) : m_lines->setValueUnchecked(field, value);
}

} // namespace ui
