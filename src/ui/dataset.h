#pragma once

#include "report/rowsource.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace ui {

// Rows kept in memory only, never written to the database (the print rows of a slip): rows are
// appended with their values, a filter shows only the rows whose key field holds one value
// (the slip being printed), and calculated fields are worked out from each row when read.
// Keys are ordinary 32/64-bit numbers, so no small-integer column limits the slip number.
// A report prints it directly (report::RowSource, over the rows the filter lets through).
class MemoryDataset : public report::RowSource
{
public:
    using Calculator = std::function<QVariant(const MemoryDataset &rows, int row)>;

    explicit MemoryDataset(const QStringList &fields);

    QStringList fieldNames() const;
    void addCalculatedField(const QString &field, Calculator calculator);

    // Appends a row (fields not given are NULL); returns its index among the visible rows,
    // or -1 when the filter hides it.
    int append(const QVariantMap &values);
    void setValue(int row, const QString &field, const QVariant &value);
    // Drops every row (all keys).
    void clear();
    // Drops the rows whose field holds the value, hidden ones included.
    void removeWhere(const QString &field, const QVariant &value);

    // Only rows whose field equals the value are seen; clearFilter() shows all again.
    void setFilter(const QString &field, const QVariant &value);
    void clearFilter();

    // The visible rows.
    int rowCount() const { return int(m_visible.size()); }
    QVariant value(int row, const QString &field) const;
    int totalRowCount() const { return int(m_rows.size()); }

    // report::RowSource
    bool first() override;
    bool next() override;
    int fieldIndex(const QString &name) const override;
    QVariant value(int index) const override;

private:
    void refilter();
    bool accepts(const QVariantList &row) const;

    QStringList m_fields;
    QHash<QString, int> m_index; // upper-case name → stored field, or calculated (stored + i)
    std::vector<std::pair<QString, Calculator>> m_calculated;
    std::vector<QVariantList> m_rows;
    std::vector<int> m_visible; // indexes into m_rows
    int m_filterField = -1;
    QVariant m_filterValue;
    int m_cursor = 0;
};

} // namespace ui
