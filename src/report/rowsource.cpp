/*
 * Two forward cursors over rows: ListRowSource walks a list of value lists, and ModelRowSource
 * walks an item model's rows at one role. Both map a field name to the position of that name in
 * the names given, ignoring case.
 */
#include "report/rowsource.h"

#include <QAbstractItemModel>

namespace report {

namespace {

// A linear search returns the first match, so of two names differing only in case the earlier
// wins; -1 when absent.
int indexOfName(const QStringList &names, const QString &name)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

} // namespace

ListRowSource::ListRowSource(const QStringList &fieldNames, QList<QVariantList> rows)
    : m_fields(fieldNames), m_rows(std::move(rows))
{
}

void ListRowSource::append(const QVariantList &row)
{
    m_rows.append(row);
}

bool ListRowSource::first()
{
    m_current = 0;
    return !m_rows.isEmpty();
}

bool ListRowSource::next()
{
    // The cursor stops at the row count, so further next() calls keep returning false and value()
    // returns an invalid QVariant.
    if (m_current < m_rows.size())
        ++m_current;
    return m_current < m_rows.size();
}

int ListRowSource::fieldIndex(const QString &name) const
{
    return indexOfName(m_fields, name);
}

QVariant ListRowSource::value(int index) const
{
    if (m_current >= m_rows.size())
        return {};
    const QVariantList &row = m_rows.at(m_current);
    return index >= 0 && index < row.size() ? row.at(index) : QVariant();
}

ModelRowSource::ModelRowSource(const QAbstractItemModel *model, const QStringList &fieldNames,
                               int role)
    : m_model(model), m_fields(fieldNames), m_role(role)
{
}

bool ModelRowSource::first()
{
    // A model that fetches incrementally is read to its end: the report prints every row.
    auto *model = const_cast<QAbstractItemModel *>(m_model);
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    m_row = 0;
    return m_row < m_model->rowCount();
}

bool ModelRowSource::next()
{
    if (m_row < m_model->rowCount())
        ++m_row;
    return m_row < m_model->rowCount();
}

int ModelRowSource::fieldIndex(const QString &name) const
{
    return indexOfName(m_fields, name);
}

QVariant ModelRowSource::value(int index) const
{
    if (index < 0 || m_row >= m_model->rowCount())
        return {};
    // The field index is used directly as the model column, so fieldNames must follow the model's
    // column order.
    return m_model->data(m_model->index(m_row, index), m_role);
}

} // namespace report
