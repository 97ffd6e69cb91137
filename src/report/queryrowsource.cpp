/*
 * Adapts a db::Query to RowSource: first() reruns the statement with its stored parameters, next()
 * advances the cursor, and value() reads a field of the current row.
 */
#include "report/queryrowsource.h"

namespace report {

QueryRowSource::QueryRowSource(db::Transaction &transaction, const QString &sql,
                               const QVariantMap &parameters)
    : m_query(transaction, sql), m_parameters(parameters)
{
}

bool QueryRowSource::first()
{
    // Closing first lets each layout run the statement again from its first row.
    m_query.close();
    for (auto it = m_parameters.cbegin(); it != m_parameters.cend(); ++it)
        m_query.bind(it.key(), it.value());
    m_query.open();
    return !m_query.eof();
}

bool QueryRowSource::next()
{
    return m_query.next();
}

int QueryRowSource::fieldIndex(const QString &name) const
{
    return m_query.fieldIndex(name);
}

QVariant QueryRowSource::value(int index) const
{
    if (index < 0 || m_query.eof())
        return {};
    return m_query.field(index).value();
}

} // namespace report
