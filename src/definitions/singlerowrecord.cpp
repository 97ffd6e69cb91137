#include "definitions/singlerowrecord.h"

#include "core/format.h"
#include "db/query.h"
#include "ui/tablecolumns.h"

namespace definitions {

SingleRowRecord::SingleRowRecord(db::Transaction &transaction, const QString &table,
                                 QObject *parent)
    : ui::RecordSource(parent), m_transaction(transaction), m_table(table.toUpper())
{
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
    db::Query query(
        m_transaction,
        QStringLiteral("SELECT FIRST 1 %1 FROM %2").arg(names.join(QStringLiteral(", ")), m_table));
    query.open();
    m_values.clear();
    m_hasRow = !query.eof();
    if (m_hasRow) {
        for (int i = 0; i < m_columns.size(); ++i)
            m_values.insert(m_columns.at(i).name, query.field(i).value());
    }
    m_stored = m_values;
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
    for (const Column &c : m_columns) {
        const QVariant v = m_values.value(c.name);
        if (ui::sameValue(v, m_stored.value(c.name)))
            continue;
        assignments.append(QStringLiteral("%1 = :P%2").arg(c.name).arg(values.size()));
        values.append(v);
    }
    if (!assignments.isEmpty()) {
        db::Query update(m_transaction, QStringLiteral("UPDATE %1 SET %2")
                                            .arg(m_table, assignments.join(QStringLiteral(", "))));
        for (int i = 0; i < values.size(); ++i)
            update.bind(QStringLiteral("P%1").arg(i), values.at(i));
        update.execute();
    }
    m_stored = m_values;
    m_editing = false;
    Q_EMIT stateChanged();
}

void SingleRowRecord::cancel()
{
    if (!m_editing)
        return;
    m_values = m_stored;
    m_editing = false;
    Q_EMIT stateChanged();
    Q_EMIT recordChanged();
}

int SingleRowRecord::maxLength(const QString &field) const
{
    const Column *c = column(field);
    if (!c || (c->type != ui::TableColumn::Char && c->type != ui::TableColumn::Varchar))
        return 0;
    return c->length;
}

const SingleRowRecord::Column *SingleRowRecord::column(const QString &field) const
{
    const auto it = m_index.constFind(field.toUpper());
    return it == m_index.cend() ? nullptr : &m_columns.at(*it);
}

QVariant SingleRowRecord::convert(const Column &c, const QVariant &value) const
{
    if (ui::isNullValue(value))
        return {};
    const bool isText = value.typeId() == QMetaType::QString;
    switch (c.type) {
    case ui::TableColumn::Char:
    case ui::TableColumn::Varchar: {
        const QString s = value.toString();
        if (c.length > 0 && s.size() > c.length)
            throw ui::RecordError(QStringLiteral("%1 alanı en fazla %2 karakter olabilir.")
                                      .arg(c.name)
                                      .arg(c.length));
        return s;
    }
    case ui::TableColumn::Blob:
        return c.subType == 1 ? QVariant(value.toString()) : QVariant(value.toByteArray());
    case ui::TableColumn::SmallInt:
    case ui::TableColumn::Integer:
    case ui::TableColumn::BigInt:
    case ui::TableColumn::Float:
    case ui::TableColumn::Double: {
        double number = 0;
        if (isText) {
            if (value.toString().trimmed().isEmpty())
                return {};
            const std::optional<double> parsed = core::parseNumber(value.toString());
            if (!parsed)
                throw ui::RecordError(
                    QStringLiteral("'%1' geçerli bir sayı değil.").arg(value.toString()));
            number = *parsed;
        } else {
            number = value.toDouble();
        }
        if (c.type == ui::TableColumn::Float || c.type == ui::TableColumn::Double)
            return number;
        if (number != qint64(number))
            throw ui::RecordError(QStringLiteral("%1 alanı tam sayı olmalıdır.").arg(c.name));
        return QVariant::fromValue(qint64(number));
    }
    default:
        return value;
    }
}

bool SingleRowRecord::writeValue(const QString &field, const QVariant &value, bool)
{
    const Column *c = column(field);
    if (!c)
        throw ui::RecordError(QStringLiteral("%1 tablosunda yazılabilir %2 alanı yok.")
                                  .arg(m_table, field.toUpper()));
    if (!m_hasRow)
        return false; // nothing to write into: the row comes with the database
    const QVariant converted = convert(*c, value);
    edit();
    if (ui::sameValue(m_values.value(c->name), converted))
        return true;
    m_values.insert(c->name, converted);
    Q_EMIT fieldChanged(c->name);
    return true;
}

} // namespace definitions
