#pragma once

#include "report/rowsource.h"

#include "db/query.h"

#include <QVariantMap>

namespace db {
class Transaction;
}

namespace report {

// The rows of a statement with ":NAME" parameters, run in the caller's transaction so that
// what it wrote and has not committed yet is printed too. The statement runs afresh each time
// the report is laid out; rows are fetched one at a time, never all held. Database errors
// reach the caller as db::DbError.
class QueryRowSource final : public RowSource
{
public:
    QueryRowSource(db::Transaction &transaction, const QString &sql,
                   const QVariantMap &parameters = {});

    bool first() override;
    bool next() override;
    int fieldIndex(const QString &name) const override;
    QVariant value(int index) const override;

private:
    db::Query m_query;
    QVariantMap m_parameters;
};

} // namespace report
