/*
 * Serves each cell by asking the screen's accessor for a row and a field name; the model stores no
 * values itself.
 */
#include "ui/rowsmodel.h"

namespace ui {

RowsModel::RowsModel(const QStringList &fields, QObject *parent)
    : GridModel(parent), m_fields(fields)
{
    setStoredFields(fields);
}

void RowsModel::setRows(int count, Accessor accessor)
{
    beginResetModel();
    // Without an accessor the count is 0, so storedValue() never calls an empty accessor.
    m_count = accessor ? count : 0;
    m_accessor = std::move(accessor);
    clearCalculated();
    endResetModel();
    placeCursorAfterReset();
}

int RowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant RowsModel::storedValue(int row, int fieldIndex) const
{
    if (row < 0 || row >= m_count || fieldIndex < 0 || fieldIndex >= m_fields.size())
        return {};
    return m_accessor(row, m_fields.at(fieldIndex));
}

} // namespace ui
