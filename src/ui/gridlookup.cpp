/*
 * Reads code and name pairs from a query, or takes them as given, and indexes them both ways: each
 * code by its text to its last item, each name to its first item. Both lookups are then a single
 * hash find.
 */
#include "ui/gridlookup.h"

#include "core/codeletters.h"
#include "db/query.h"
#include "ui/gridcolumn.h"

namespace ui {

GridColumn &GridColumn::withCodes(const QString &codeColumn)
{
    // Fills the column's code pairs from core::codeTable for that code column and returns the
    // column, so the calls can be chained.
    codes = core::codeTable(codeColumn);
    return *this;
}

void GridLookup::load(db::Transaction &transaction, const QString &sql, const QVariantMap &params,
                      const QString &codeField, const QString &nameField)
{
    db::Query query(transaction, sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        query.bind(it.key(), it.value());
    QList<std::pair<QVariant, QString>> items;
    query.open();
    // An empty field name falls back to position: the code is at field 0 and the name at field 1.
    const int codeIndex = codeField.isEmpty() ? 0 : query.fieldIndex(codeField);
    const int nameIndex = nameField.isEmpty() ? 1 : query.fieldIndex(nameField);
    for (; !query.eof(); query.next())
        items.append({query.field(codeIndex).value(), query.field(nameIndex).toString()});
    setItems(items);
}

void GridLookup::setItems(const QList<std::pair<QVariant, QString>> &items)
{
    m_items = items;
    m_byCode.clear();
    m_byName.clear();
    for (int i = 0; i < m_items.size(); ++i) {
        m_byCode.insert(m_items[i].first.toString(), i);
        if (!m_byName.contains(m_items[i].second))
            m_byName.insert(m_items[i].second, i);
    }
}

QString GridLookup::name(const QVariant &code) const
{
    // A null or invalid code finds nothing, even when an item's code has empty text.
    if (!code.isValid() || code.isNull())
        return {};
    const auto it = m_byCode.constFind(code.toString());
    return it == m_byCode.constEnd() ? QString() : m_items[*it].second;
}

QVariant GridLookup::code(const QString &name) const
{
    const auto it = m_byName.constFind(name);
    return it == m_byName.constEnd() ? QVariant() : m_items[*it].first;
}

QStringList GridLookup::names() const
{
    QStringList result;
    result.reserve(m_items.size());
    for (const auto &item : m_items)
        result.append(item.second);
    return result;
}

} // namespace ui
