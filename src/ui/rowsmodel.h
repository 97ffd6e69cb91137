#pragma once

#include "ui/gridmodel.h"

#include <QStringList>

#include <functional>

namespace ui {

// A read-only grid model over rows that a rule has already read (the budget lines, the code
// explanations): the screen hands it the field names, the row count and how to read a field of
// a row.
class RowsModel final : public GridModel
{
    Q_OBJECT

public:
    using Accessor = std::function<QVariant(int row, const QString &field)>;

    RowsModel(const QStringList &fields, QObject *parent = nullptr);

    // New rows: the views reset and the cursor goes to the first row (after-scroll).
    void setRows(int count, Accessor accessor);
    void clear() { setRows(0, {}); }

    int rowCount(const QModelIndex &parent = {}) const override;

protected:
    QVariant storedValue(int row, int fieldIndex) const override;

private:
    QStringList m_fields;
    int m_count = 0;
    Accessor m_accessor;
};

} // namespace ui
