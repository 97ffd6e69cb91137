/*
 * Reads every economic-code explanation from the accounting database into a vector, one
 * Explanation per row of sql::explanations(), in the order the query returns them.
 */
#include "budget/explanations.h"

#include "budget/budgetsql.h"
#include "db/query.h"

namespace budget {

std::vector<Explanation> readExplanations(db::Transaction &accounting)
{
    std::vector<Explanation> result;
    db::Query query(accounting, sql::explanations());
    // Fields are read by alias, so EKOD, ACIK and ACIK1 must match the statement's column names.
    for (query.open(); !query.eof(); query.next())
        result.push_back({query.field(QStringLiteral("EKOD")).toString(),
                          query.field(QStringLiteral("ACIK")).toString(),
                          query.field(QStringLiteral("ACIK1")).toString()});
    return result;
}

} // namespace budget
