/*
 * Keeps every stored row in m_rows and, in m_visible, the indexes of the rows that pass the single
 * optional filter. Row numbers in value, setValue and the cursor are therefore positions in
 * m_visible. Field names are matched through their upper case; indexes past the stored fields
 * belong to calculated fields, which are computed on every read. Changing the filter or removing
 * rows rebuilds m_visible and puts the cursor back at 0.
 */
#include "ui/dataset.h"

namespace ui {

namespace {

bool sameKey(const QVariant &a, const QVariant &b)
{
    // Invalid and null variants both count as null: two nulls match, a null never matches a value,
    // and other values are compared as text, so 5 matches "5".
    const bool nullA = !a.isValid() || a.isNull();
    const bool nullB = !b.isValid() || b.isNull();
    if (nullA || nullB)
        return nullA == nullB;
    return a.toString() == b.toString();
}

} // namespace

MemoryDataset::MemoryDataset(const QStringList &fields) : m_fields(fields)
{
    for (int i = 0; i < fields.size(); ++i)
        m_index.insert(fields[i].toUpper(), i);
}

QStringList MemoryDataset::fieldNames() const
{
    QStringList names = m_fields;
    for (const auto &calc : m_calculated)
        names.append(calc.first);
    return names;
}

void MemoryDataset::addCalculatedField(const QString &field, Calculator calculator)
{
    // The index of a calculated field follows the stored fields and the calculated fields before
    // it, the same order fieldNames() gives.
    m_index.insert(field.toUpper(), int(m_fields.size() + m_calculated.size()));
    m_calculated.emplace_back(field, std::move(calculator));
}

int MemoryDataset::append(const QVariantMap &values)
{
    // Values for unknown or calculated fields are dropped; stored fields that are not given stay
    // as invalid QVariants.
    QVariantList row(m_fields.size());
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int index = m_index.value(it.key().toUpper(), -1);
        if (index >= 0 && index < m_fields.size())
            row[index] = it.value();
    }
    m_rows.push_back(row);
    // A row that the filter rejects is still stored, but it has no visible position, so -1 is
    // returned.
    if (!accepts(row))
        return -1;
    m_visible.push_back(int(m_rows.size() - 1));
    return int(m_visible.size() - 1);
}

void MemoryDataset::setValue(int row, const QString &field, const QVariant &value)
{
    const int index = m_index.value(field.toUpper(), -1);
    if (row < 0 || row >= rowCount() || index < 0 || index >= m_fields.size())
        return;
    m_rows[size_t(m_visible[size_t(row)])][index] = value;
    // Changing the filtered field can move the row in or out of view, so the visible list is
    // rebuilt, which also resets the cursor.
    if (index == m_filterField)
        refilter();
}

void MemoryDataset::clear()
{
    m_rows.clear();
    m_visible.clear();
    m_cursor = 0;
}

void MemoryDataset::removeWhere(const QString &field, const QVariant &value)
{
    const int index = m_index.value(field.toUpper(), -1);
    if (index < 0 || index >= m_fields.size())
        return;
    // Hidden rows are removed as well, since the match runs over all stored rows.
    std::erase_if(m_rows, [&](const QVariantList &row) { return sameKey(row[index], value); });
    refilter();
}

void MemoryDataset::setFilter(const QString &field, const QVariant &value)
{
    m_filterField = m_index.value(field.toUpper(), -1);
    m_filterValue = value;
    refilter();
}

void MemoryDataset::clearFilter()
{
    m_filterField = -1;
    refilter();
}

bool MemoryDataset::accepts(const QVariantList &row) const
{
    // A filter index that is not a stored field (unknown or calculated) lets every row through.
    return m_filterField < 0 || m_filterField >= m_fields.size() ||
           sameKey(row[m_filterField], m_filterValue);
}

void MemoryDataset::refilter()
{
    m_visible.clear();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (accepts(m_rows[i]))
            m_visible.push_back(int(i));
    }
    m_cursor = 0;
}

QVariant MemoryDataset::value(int row, const QString &field) const
{
    const int index = m_index.value(field.toUpper(), -1);
    if (row < 0 || row >= rowCount() || index < 0)
        return {};
    if (index < m_fields.size())
        return m_rows[size_t(m_visible[size_t(row)])][index];
    return m_calculated[size_t(index - m_fields.size())].second(*this, row);
}

bool MemoryDataset::first()
{
    m_cursor = 0;
    return m_cursor < rowCount();
}

bool MemoryDataset::next()
{
    ++m_cursor;
    return m_cursor < rowCount();
}

int MemoryDataset::fieldIndex(const QString &name) const
{
    return m_index.value(name.toUpper(), -1);
}

QVariant MemoryDataset::value(int index) const
{
    if (m_cursor < 0 || m_cursor >= rowCount() || index < 0)
        return {};
    if (index < m_fields.size())
        return m_rows[size_t(m_visible[size_t(m_cursor)])][index];
    if (size_t(index - m_fields.size()) >= m_calculated.size())
        return {};
    return m_calculated[size_t(index - m_fields.size())].second(*this, m_cursor);
}

} // namespace ui
