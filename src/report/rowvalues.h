#pragma once

#include "report/rowsource.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace report {

// The values a band sees while it prints: the current row of the source, overlaid with the
// values a before-print hook computed for this row. Filler rows and reports without a source
// see only NULLs (and computed values).
class RowValues
{
public:
    void bind(RowSource *source);
    void setEmpty(bool empty) { m_empty = empty; }
    void clearComputed() { m_computed.clear(); }
    void setComputed(const QString &name, const QVariant &value);
    QVariant value(const QString &name) const;

    // Values kept from an earlier row (a group footer prints after its group's last row,
    // when the source already stands on the next one); nullptr to read the current row.
    using Snapshot = std::vector<std::pair<QString, QVariant>>;
    void keep(const QStringList &names, Snapshot &snapshot) const;
    void setSnapshot(const Snapshot *snapshot) { m_snapshot = snapshot; }

private:
    int indexOf(const QString &name) const;

    RowSource *m_source = nullptr;
    bool m_empty = true;
    mutable QHash<QString, int> m_indexes;
    std::vector<std::pair<QString, QVariant>> m_computed;
    const Snapshot *m_snapshot = nullptr;
};

} // namespace report
