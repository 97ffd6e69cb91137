/*
 * Works out each budget line's spending figures from the accounting database in two ways.
 * PerLineSpending prepares five statements once and, for every line, rebinds them and reads one
 * sum from each; GroupedSpending runs its queries once in its constructor, fills hashes keyed by
 * line number or by the line's three codes, and answers each line by lookup. Both hand the five
 * sums with the line's allowance to Spending::fromSums, and makeSpendingSource picks one of them.
 */
#include "budget/spending.h"

#include "budget/budgetsql.h"
#include "db/query.h"

namespace budget {

namespace {

// An empty sum (no movement, or NULL) counts as 0.
core::Currency currencyOf(const db::Field &field)
{
    return field.isNull() ? core::Currency() : core::Currency::fromDouble(field.toDouble());
}

std::unique_ptr<db::Query> prepared(db::Transaction &tr, const QString &sql, const QString &year)
{
    auto query = std::make_unique<db::Query>(tr, sql);
    sql::bindYear(*query, year);
    return query;
}

// Sums TUT per K over the query's rows; rows without a K are dropped and repeated K values add up.
QHash<int, core::Currency> sumsByLine(db::Transaction &tr, const QString &sql, const QString &year)
{
    QHash<int, core::Currency> sums;
    db::Query query(tr, sql);
    sql::bindYear(query, year);
    for (query.open(); !query.eof(); query.next()) {
        const db::Field line = query.field(QStringLiteral("K"));
        if (!line.isNull())
            sums[line.toInt()] += currencyOf(query.field(QStringLiteral("TUT")));
    }
    return sums;
}

// Codes compare as Firebird compares them: trailing blanks do not count.
QString codesKey(const QString &kkod, const QString &fkod, const QString &ekod)
{
    auto trimmed = [](const QString &code) {
        qsizetype end = code.size();
        while (end > 0 && code.at(end - 1) == u' ')
            --end;
        return code.left(end);
    };
    // Only trailing blanks are removed, leading ones stay; the 0x1F separator keeps the fields
    // apart, so ("1", "23", "4") and ("12", "3", "4") give different keys.
    return trimmed(kkod) + u'\x1f' + trimmed(fkod) + u'\x1f' + trimmed(ekod);
}

} // namespace

// All five statements are prepared with the year bound up front; figuresFor only rebinds each
// line's own parameters.
PerLineSpending::PerLineSpending(db::Transaction &accounting, Layout layout, const QString &year)
    : m_in(prepared(accounting, sql::transfersIn(layout), year)),
      m_out(prepared(accounting, sql::transfersOut(layout), year)),
      m_additions(prepared(accounting, sql::additions(layout), year)),
      m_cancellations(prepared(accounting, sql::cancellations(layout), year)),
      m_spent(prepared(accounting, sql::spent(layout), year))
{
}

PerLineSpending::~PerLineSpending() = default;

core::Currency PerLineSpending::sum(db::Query &query)
{
    query.open();
    // The first column of the first row is the sum, and no row at all counts like a NULL sum; the
    // query is closed before returning, ready for the next line's parameters.
    const core::Currency result = query.eof() ? core::Currency() : currencyOf(query.field(0));
    query.close();
    return result;
}

Spending PerLineSpending::figuresFor(const BudgetLine &line)
{
    m_in->bind(QStringLiteral("AL"), line.KAYNO);
    m_out->bind(QStringLiteral("VR"), line.KAYNO);
    m_additions->bind(QStringLiteral("AL"), line.KAYNO);
    m_cancellations->bind(QStringLiteral("AL"), line.KAYNO);
    auto codeOrNull = [&](const QString &code) {
        // A line without codes gets NULL for all three code parameters instead of its stored
        // codes.
        return line.hasCodes ? QVariant(code) : QVariant();
    };
    m_spent->bind(QStringLiteral("KK"), codeOrNull(line.KKOD));
    m_spent->bind(QStringLiteral("FK"), codeOrNull(line.FKOD));
    m_spent->bind(QStringLiteral("EK"), codeOrNull(line.EKOD));
    return Spending::fromSums(line.ODENEK, sum(*m_in), sum(*m_out), sum(*m_additions),
                              sum(*m_cancellations), sum(*m_spent));
}

GroupedSpending::GroupedSpending(db::Transaction &accounting, Layout layout, const QString &year)
    : m_in(sumsByLine(accounting, sql::transfersInByLine(layout), year))
{
    {
        db::Query query(accounting, sql::movementsByGiver(layout));
        sql::bindYear(query, year);
        for (query.open(); !query.eof(); query.next()) {
            const db::Field line = query.field(QStringLiteral("K"));
            if (line.isNull())
                continue;
            const QString kind = query.field(QStringLiteral("TUR")).toString();
            // TUR "1" goes to transfers out, "2" to cancellations and any other value to
            // additions.
            QHash<int, core::Currency> &sums = kind == u"1"   ? m_out
                                               : kind == u"2" ? m_cancellations
                                                              : m_additions;
            sums[line.toInt()] += currencyOf(query.field(QStringLiteral("TUT")));
        }
    }

    // The debits by line, then added up by the codes of their lines: a line's spending is what
    // was charged to any line with the same three codes, whatever its FTIP.
    const QHash<int, core::Currency> spentByLine =
        sumsByLine(accounting, sql::spentByLine(layout), year);
    db::Query codes(accounting, sql::lineCodes(layout));
    sql::bindYear(codes, year);
    for (codes.open(); !codes.eof(); codes.next()) {
        // Lines with no debits are skipped, so m_spent holds only code triples that had some
        // spending.
        const auto spent = spentByLine.constFind(codes.field(QStringLiteral("KAYNO")).toInt());
        if (spent == spentByLine.cend())
            continue;
        const db::Field kkod = codes.field(QStringLiteral("KKOD"));
        const db::Field fkod = codes.field(QStringLiteral("FKOD"));
        const db::Field ekod = codes.field(QStringLiteral("EKOD"));
        // A NULL code equals nothing, so such a line's debits count for no line.
        if (kkod.isNull() || fkod.isNull() || ekod.isNull())
            continue;
        // Codes that differ only in trailing blanks are one code, as for the per-line match.
        m_spent[codesKey(kkod.toString(), fkod.toString(), ekod.toString())] += *spent;
    }
}

Spending GroupedSpending::figuresFor(const BudgetLine &line)
{
    const core::Currency spent =
        line.hasCodes ? m_spent.value(codesKey(line.KKOD, line.FKOD, line.EKOD)) : core::Currency();
    return Spending::fromSums(line.ODENEK, m_in.value(line.KAYNO), m_out.value(line.KAYNO),
                              m_additions.value(line.KAYNO), m_cancellations.value(line.KAYNO),
                              spent);
}

std::unique_ptr<SpendingSource> makeSpendingSource(SpendingMethod method,
                                                   db::Transaction &accounting, Layout layout,
                                                   const QString &year)
{
    // Any method other than PerLine yields the grouped source.
    if (method == SpendingMethod::PerLine)
        return std::make_unique<PerLineSpending>(accounting, layout, year);
    return std::make_unique<GroupedSpending>(accounting, layout, year);
}

} // namespace budget
