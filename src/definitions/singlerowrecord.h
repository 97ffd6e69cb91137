#pragma once

#include "ui/recordsource.h"
#include "ui/tablecolumns.h"

#include <QHash>
#include <QList>
#include <QVariantMap>

namespace db {
class Transaction;
}

namespace definitions {

// The one row of a settings table that has no key column (TANIM, TEKNOT): read with the
// first row, written back with an UPDATE of the changed columns (the table holds that one
// row). Posts go straight into the transaction; rolling the transaction back undoes them.
// The program never inserts or deletes this row: with no row, the values are empty and edits
// cannot be posted.
class SingleRowRecord final : public ui::RecordSource
{
    Q_OBJECT

public:
    SingleRowRecord(db::Transaction &transaction, const QString &table, QObject *parent = nullptr);

    QString table() const { return m_table; }
    // Reads the row; false when the table has none.
    bool load();

    QStringList fieldNames() const override;
    QVariant value(const QString &field) const override;
    bool isEditing() const override { return m_editing; }
    bool isInserting() const override { return false; }
    bool isEmpty() const override { return !m_hasRow; }
    void edit() override;
    void post() override;
    void cancel() override;
    int maxLength(const QString &field) const override;

protected:
    bool writeValue(const QString &field, const QVariant &value, bool validate) override;

private:
    using Column = ui::TableColumn;
    const Column *column(const QString &field) const;

    db::Transaction &m_transaction;
    QString m_table;
    QList<Column> m_columns;
    QHash<QString, int> m_index;
    QVariantMap m_values;
    QVariantMap m_stored; // as the database holds it
    bool m_hasRow = false;
    bool m_editing = false;
};

} // namespace definitions
