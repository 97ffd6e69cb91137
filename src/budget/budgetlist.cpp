/*
 * Reads the budget list, its filter combos and its code-level names from the accounting
 * transaction. Every query is built from the layout-specific statements in budgetsql. lines()
 * collects the rows that pass the filter and then, in a second pass, adds each row's unit name
 * and, if a spending source is given, its spending figures. Unit names are cached per BudgetList,
 * so one list asks for each unit code at most once.
 */
#include "budget/budgetlist.h"

#include "budget/budgetsql.h"
#include "budget/spending.h"
#include "core/kodcoz.h"
#include "db/query.h"
#include "ui/filterlike.h"

namespace budget {

namespace {

// A code found by its name is cut to this length before it is used as a filter value.
constexpr qsizetype kFilterCodeLength = 12;
constexpr qsizetype kUnitCodeLength = 2; // BIRIM.BKOD

} // namespace

BudgetList::BudgetList(db::Transaction &accounting, Layout layout, const QString &year)
    : m_accounting(accounting), m_layout(layout), m_year(year)
{
}

QStringList BudgetList::institutionalCodes()
{
    QStringList codes;
    db::Query query(m_accounting, sql::institutionalCodes(m_layout));
    sql::bindYear(query, m_year);
    for (query.open(); !query.eof(); query.next())
        codes << query.field(QStringLiteral("KKOD")).toString();
    return codes;
}

// Shared by the functional and economic combos; only the statement and the name of the code column
// differ.
QList<CodeName> BudgetList::codeNames(const QString &statement, const QString &codeField)
{
    QList<CodeName> items;
    db::Query query(m_accounting, statement);
    sql::bindYear(query, m_year);
    for (query.open(); !query.eof(); query.next())
        items.append(
            {query.field(codeField).toString(), query.field(QStringLiteral("ACIK")).toString()});
    return items;
}

QList<CodeName> BudgetList::functionalCodes()
{
    return codeNames(sql::functionalNames(m_layout), QStringLiteral("FKOD"));
}

QList<CodeName> BudgetList::economicCodes()
{
    return codeNames(sql::economicNames(m_layout), QStringLiteral("EKOD"));
}

QString BudgetList::filterCode(const QString &statement, const QString &codeField,
                               const CodeName &item)
{
    db::Query query(m_accounting, statement);
    sql::bindYear(query, m_year);
    query.bind(QStringLiteral("AC"), item.name);
    query.open();
    // When no code has the item's name (for example, a code with an empty name), the item's own
    // code is used, cut to 12 characters all the same.
    const QString code = query.eof() ? item.code : query.field(codeField).toString();
    return code.left(kFilterCodeLength);
}

QString BudgetList::functionalFilterCode(const CodeName &item)
{
    return filterCode(sql::functionalCodeByName(m_layout), QStringLiteral("FKOD"), item);
}

QString BudgetList::economicFilterCode(const CodeName &item)
{
    return filterCode(sql::economicCodeByName(m_layout), QStringLiteral("EKOD"), item);
}

std::vector<BudgetLine> BudgetList::lines(const BudgetFilter &filter, SpendingSource *spending)
{
    QString condition = sql::listCondition(m_layout);
    // The first term starts with WHERE unless listCondition already gave one; every later term is
    // added with AND. For example, with an empty base, KKOD and EKOD give "WHERE G.KKOD=:KK AND
    // G.EKOD=:EK".
    auto add = [&condition](const QString &term) {
        condition +=
            (condition.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) + term;
    };
    if (filter.KKOD)
        add(QStringLiteral("G.KKOD=:KK"));
    if (filter.FKOD)
        add(QStringLiteral("G.FKOD=:FK"));
    if (filter.EKOD)
        add(QStringLiteral("G.EKOD=:EK"));
    if (!filter.namePrefix.isEmpty())
        add(ui::likeCondition(QStringLiteral("E.ACIK"), QStringLiteral("ACK")));

    QString statement = sql::listSelect();
    if (!condition.isEmpty())
        statement += u'\n' + condition;
    statement += u'\n' + sql::listOrder();

    db::Query query(m_accounting, statement);
    sql::bindYear(query, m_year);
    // Each parameter is bound under the same test that added its term, so the bound names always
    // match the statement's placeholders.
    if (filter.KKOD)
        query.bind(QStringLiteral("KK"), *filter.KKOD);
    if (filter.FKOD)
        query.bind(QStringLiteral("FK"), *filter.FKOD);
    if (filter.EKOD)
        query.bind(QStringLiteral("EK"), *filter.EKOD);
    if (!filter.namePrefix.isEmpty())
        query.bind(QStringLiteral("ACK"),
                   ui::likePattern(filter.namePrefix, ui::LikeMatch::StartsWith));

    std::vector<BudgetLine> result;
    for (query.open(); !query.eof(); query.next()) {
        BudgetLine line;
        line.KAYNO = query.field(QStringLiteral("KAYNO")).toInt();
        const db::Field kkod = query.field(QStringLiteral("KKOD"));
        const db::Field fkod = query.field(QStringLiteral("FKOD"));
        const db::Field ekod = query.field(QStringLiteral("EKOD"));
        line.KKOD = kkod.toString();
        line.FKOD = fkod.toString();
        line.EKOD = ekod.toString();
        // A NULL code reads as an empty string in KKOD, FKOD or EKOD; hasCodes keeps the
        // distinction for matching spending entries.
        line.hasCodes = !kkod.isNull() && !fkod.isNull() && !ekod.isNull();
        line.FTIP = query.field(QStringLiteral("FTIP")).toString();
        line.ODENEK = query.field(QStringLiteral("ODENEK")).toDouble();
        line.ACIK = query.field(QStringLiteral("ACIK")).toString();
        line.splitCodes();
        result.push_back(std::move(line));
    }
    // The list query is closed before the second pass, which runs more queries on the same
    // transaction for unit names and spending.
    query.close();

    for (BudgetLine &line : result) {
        line.BRMADI = unitName(line);
        if (spending)
            line.spending = spending->figuresFor(line);
    }
    return result;
}

QString BudgetList::unitName(const BudgetLine &line)
{
    // The "97" case returns before the cache, so it is never stored in m_units.
    if (line.K[2] == u"97")
        return QStringLiteral("Belde Belediyesi");
    const QString &unitCode = line.K[3];
    // Empty names are cached too, so a unit code with no match is queried only once.
    if (const auto found = m_units.constFind(unitCode); found != m_units.cend())
        return *found;
    QString name;
    // A unit code is at most two characters; a longer level names no unit.
    if (unitCode.size() <= kUnitCodeLength) {
        db::Query query(m_accounting, sql::unitName(m_layout));
        sql::bindYear(query, m_year);
        query.bind(QStringLiteral("BK"), unitCode);
        query.open();
        if (!query.eof())
            name = query.field(QStringLiteral("BIRIM")).toString();
    }
    m_units.insert(unitCode, name);
    return name;
}

QStringList BudgetList::levelNames(const QString &statement, const QString &code)
{
    const QStringList parts = core::KODCOZ(code);
    QStringList result;
    // One query serves every level: FK is rebound and the cursor is closed after each lookup.
    db::Query query(m_accounting, statement);
    for (int level = 0; level < 4; ++level) {
        // An empty later level is skipped without stopping the loop. Parts "01", "2", "", "" look
        // up "01" and "01.2" and give "01:name" and "2:name".
        if (level > 0 && parts.at(level).isEmpty())
            continue;
        const QString prefix = parts.mid(0, level + 1).join(u'.');
        query.bind(QStringLiteral("FK"), prefix);
        query.open();
        const QString name =
            query.eof() ? QString() : query.field(QStringLiteral("ACIK")).toString();
        query.close();
        // Only the first two characters of the level's own part are shown before the colon.
        result << parts.at(level).left(2) + u':' + name;
    }
    return result;
}

QStringList BudgetList::functionalLevelNames(const QString &code)
{
    return levelNames(sql::functionalLevelName(), code);
}

QStringList BudgetList::economicLevelNames(const QString &code)
{
    return levelNames(sql::economicLevelName(), code);
}

} // namespace budget
