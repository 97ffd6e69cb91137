#pragma once

#include "ui/filterlike.h"

#include <QString>
#include <QVariantMap>

namespace ui {

class QueryModel;

// A list's statement with its parameter values, as a grid model runs it. Values are always
// parameters: search texts with quotes, "%" or "_" reach the database as typed.
struct ListQuery
{
    QString sql;
    QVariantMap params;
};

// Builds a list statement: the select, then each condition that applies joined with AND (the
// first one after "WHERE"), then the order.
class ListQueryBuilder
{
public:
    explicit ListQueryBuilder(QString select) : m_sql(std::move(select)) {}

    ListQueryBuilder &where(const QString &condition, const QString &name, const QVariant &value)
    {
        m_sql +=
            (m_conditions++ == 0 ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condition;
        m_params.insert(name, value);
        return *this;
    }
    // A search condition on typed text: likeCondition() with likePattern() (the clerk's "%" and
    // "_" are found as themselves).
    ListQueryBuilder &whereLike(const QString &field, const QString &name, const QString &text,
                                LikeMatch match = LikeMatch::Contains)
    {
        return where(likeCondition(field, name), name, likePattern(text, match));
    }
    ListQuery orderBy(const QString &order) const
    {
        return {m_sql + QStringLiteral(" ORDER BY ") + order, m_params};
    }

private:
    QString m_sql;
    QVariantMap m_params;
    int m_conditions = 0;
};

// Runs a list's statement in its grid model. A failing query shows the database's message and
// leaves the list empty.
void openList(QueryModel &model, const ListQuery &query);

} // namespace ui
