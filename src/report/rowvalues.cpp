/*
 * Resolves a field name for the printing band: from the snapshot when one is set, else from a
 * computed value, else from the bound source's current row. Field indexes are looked up once per
 * name and cached until the next bind().
 */
#include "report/rowvalues.h"

#include <QDebug>

namespace report {

void RowValues::bind(RowSource *source)
{
    m_source = source;
    // Cached indexes belong to the old source's fields, so they are dropped.
    m_indexes.clear();
}

void RowValues::setComputed(const QString &name, const QVariant &value)
{
    for (auto &entry : m_computed) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    m_computed.emplace_back(name, value);
}

void RowValues::keep(const QStringList &names, Snapshot &snapshot) const
{
    snapshot.clear();
    for (const QString &name : names)
        snapshot.emplace_back(name, value(name));
}

QVariant RowValues::value(const QString &name) const
{
    if (m_snapshot) {
        for (const auto &entry : *m_snapshot) {
            if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
                return entry.second;
        }
        // While a snapshot is set, a name it does not hold reads as NULL even if the source has
        // it.
        return {};
    }
    for (const auto &entry : m_computed) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    if (m_empty || !m_source)
        return {};
    const int index = indexOf(name);
    return index >= 0 ? m_source->value(index) : QVariant();
}

int RowValues::indexOf(const QString &name) const
{
    auto it = m_indexes.constFind(name);
    if (it == m_indexes.constEnd()) {
        const int index = m_source->fieldIndex(name);
        if (index < 0)
            qWarning("report: the row source has no field %s", qPrintable(name));
        // A missing field is cached as -1 too, so the warning appears once per spelling of a name
        // per binding.
        it = m_indexes.insert(name, index);
    }
    return it.value();
}

} // namespace report
