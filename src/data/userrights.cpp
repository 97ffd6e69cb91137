/*
 * Keeps the current user's rights in a fixed table of 30 rows, filled from RIGHTS by RIGHTSAKTAR
 * and searched by section code with HAKBUL.
 */
#include "data/userrights.h"

#include "db/query.h"

namespace data {

void UserRights::clear()
{
    m_rows.fill(Row());
}

void UserRights::RIGHTSAKTAR(db::Transaction &main, int hno)
{
    clear();
    db::Query query(main, QStringLiteral("SELECT * FROM RIGHTS\nWHERE HNO=:HN"));
    query.bind(QStringLiteral("HN"), hno);
    std::size_t row = 0;
    // Stops at the end of the result or after 30 rows; rows past the last one read stay cleared.
    for (query.open(); !query.eof() && row < m_rows.size(); query.next(), ++row) {
        Row &r = m_rows[row];
        r.code = query.field(QStringLiteral("KOD")).toString();
        r.rights.G = query.field(QStringLiteral("G")).toString();
        r.rights.K = query.field(QStringLiteral("K")).toString();
        r.rights.D = query.field(QStringLiteral("D")).toString();
        r.rights.S = query.field(QStringLiteral("S")).toString();
    }
}

SectionRights UserRights::HAKBUL(const QString &sectionCode) const
{
    // Rows with an empty code never match, so an empty sectionCode finds nothing; the first
    // matching row wins.
    for (const Row &row : m_rows)
        if (!row.code.isEmpty() && row.code == sectionCode)
            return row.rights;
    return {};
}

UserRights &userRights()
{
    static UserRights rights;
    return rights;
}

} // namespace data
