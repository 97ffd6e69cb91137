/*
 * Presents one row of a keyless table as a record source. The constructor describes the table's
 * columns once. load() reads the first row into both the edited values and a stored copy.
 * writeValue() converts a field, starts editing and updates the edited values only. post() builds
 * an UPDATE from the columns that differ from the stored copy, and cancel() restores that copy.
 * Field names are upper-cased before lookup in both values and column index.
 */
#include "definitions/singlerowrecord.h"

#include "core/format.h"
#include "db/query.h"
#include "ui/tablecolumns.h"

namespace definitions {

SingleRowRecord::SingleRowRecord(db::Transaction &transaction, const QString &table,
                                 QObject *parent)
    : ui::RecordSource(parent), m_transaction(transaction), m_table(table.toUpper())
{
    // Each column's position is taken before appending, so m_index maps its name to its own slot
    // in m_columns (the first column gets 0).
    for (const Column &c : ui::describeTable(m_transaction, m_table)) {
        m_index.insert(c.name, int(m_columns.size()));
        m_columns.append(c);
    }
}

bool SingleRowRecord::load()
{
    QStringList names;
    for (const Column &c : m_columns)
        names.append(c.name);
    // The columns are selected in m_columns order, so query.field(i) below belongs to
    // m_columns.at(i).
    db::Query query(
        m_transaction,
        QStringLiteral("SELECT FIRST 1 %1 FROM %2").arg(names.join(QStringLiteral(", ")), m_table));
    query.open();
    m_values.clear();
    // An empty result leaves m_values empty, so value() returns an invalid QVariant for every
    // field and edit() refuses to start.
    m_hasRow = !query.eof();
    if (m_hasRow) {
        for (int i = 0; i < m_columns.size(); ++i)
            m_values.insert(m_columns.at(i).name, query.field(i).value());
    }
    m_stored = m_values;
    // A reload discards any edit in progress; stateChanged fires only when editing really ended,
    // recordChanged always, so views reread the values.
    const bool wasEditing = m_editing;
    m_editing = false;
    if (wasEditing)
        Q_EMIT stateChanged();
    Q_EMIT recordChanged();
    return m_hasRow;
}

QStringList SingleRowRecord::fieldNames() const
{
    QStringList names;
    for (const Column &c : m_columns)
        names.append(c.name);
    return names;
}

QVariant SingleRowRecord::value(const QString &field) const
{
    return m_values.value(field.toUpper());
}

void SingleRowRecord::edit()
{
    if (m_editing || !m_hasRow)
        return;
    m_editing = true;
    Q_EMIT stateChanged();
}

void SingleRowRecord::post()
{
    if (!m_editing)
        return;
    QStringList assignments;
    QVariantList values;
    // Only changed columns are assigned, numbered by how many came before: if only the second and
    // fourth columns differ, this gives "B = :P0, D = :P1".
    for (const Column &c : m_columns) {
        const QVariant v = m_values.value(c.name);
        if (ui::sameValue(v, m_stored.value(c.name)))
            continue;
        assignments.append(QStringLiteral("%1 = :P%2").arg(c.name).arg(values.size()));
        values.append(v);
    }
    // With no changes no statement runs, but editing still ends below.
    if (!assignments.isEmpty()) {
        // There is no WHERE clause, so every row of the table is set; the class relies on the
        // table holding one row.
        db::Query update(m_transaction, QStringLiteral("UPDATE %1 SET %2")
                                            .arg(m_table, assignments.join(QStringLiteral(", "))));
        for (int i = 0; i < values.size(); ++i)
            update.bind(QStringLiteral("P%1").arg(i), values.at(i));
        update.execute();
    }
    // The written values become the new comparison base for the next post.
    m_stored = m_values;
    m_editing = false;
    Q_EMIT stateChanged();
}

void SingleRowRecord::cancel()
{
    if (!m_editing)
        return;
    // recordChanged follows so views drop the user's edits and show the stored values again.
    m_values = m_stored;
    m_editing = false;
    Q_EMIT stateChanged();
    Q_EMIT recordChanged();
}

int SingleRowRecord::maxLength(const QString &field) const
{
    const Column *c = column(field);
    // Unknown fields and columns that are neither Char nor Varchar give 0.
    if (!c || (c->type != ui::TableColumn::Char && c->type != ui::TableColumn::Varchar))
        return 0;
    return c->length;
}

const SingleRowRecord::Column *SingleRowRecord::column(const QString &field) const
{
    const auto it = m_index.constFind(field.toUpper());
    return it == m_index.cend() ? nullptr : &m_columns.at(*it);
}

bool SingleRowRecord::writeValue(const QString &field, const QVariant &value, bool)
{
    const Column *c = column(field);
    // An unknown field is an error, not a refusal; its message names the table and the upper-cased
    // field.
    if (!c)
        throw ui::RecordError(QStringLiteral("%1 tablosunda yazılabilir %2 alanı yok.")
                                  .arg(m_table, field.toUpper()));
    if (!m_hasRow)
        return false; // nothing to write into: the row comes with the database
    const QVariant converted = ui::columnValue(*c, value, ui::EmptyText::Empty);
    // edit() runs before the comparison, so writing an unchanged value still puts the record into
    // editing; fieldChanged fires only on a real change.
    edit();
    if (ui::sameValue(m_values.value(c->name), converted))
        return true;
    m_values.insert(c->name, converted);
    Q_EMIT fieldChanged(c->name);
    return true;
}

} // namespace definitions
