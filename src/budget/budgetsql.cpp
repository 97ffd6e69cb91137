/*
 * Builds the SQL text the budget screens run as plain strings, with each statement varied by the
 * accounting database's layout. For AllYears, every statement is limited to the working year
 * through the parameter :YL; PerYear and Unknown leave the year out. Callers run the text through
 * db::Query and then call bindYear, which binds :YL only when the statement names it. This lets
 * the same calling code serve every layout. Statements of several parts are joined one part per
 * line by lines().
 */
#include "budget/budgetsql.h"

#include "db/query.h"

#include <QStringList>

namespace budget::sql {

namespace {

// Joins the parts with newlines, e.g. {"SELECT * FROM BIRIM", "WHERE BKOD=:BK"} becomes two lines
// of one statement.
QString lines(std::initializer_list<QString> parts)
{
    return QStringList(parts).join(u'\n');
}

// Only AllYears adds the year test; PerYear and Unknown are treated alike wherever this is the
// only check.
bool allYears(Layout layout)
{
    return layout == Layout::AllYears;
}

// The sum of AKHAR movements for one line; `condition` picks the kind and the line.
QString movementSum(Layout layout, const QString &condition)
{
    // The year test follows the caller's condition, e.g. "WHERE TUR='1' AND ALAN=:AL AND YIL=:YL";
    // the sum comes back as column TUT.
    return lines({QStringLiteral("SELECT SUM(TUTAR) TUT FROM AKHAR A"),
                  QStringLiteral("WHERE ") + condition +
                      (allYears(layout) ? QStringLiteral(" AND YIL=:YL ") : QString())});
}

QString spentJoin(Layout layout)
{
    // Ties each MUHHAR debit to the GIDBUT line it is charged to (BKAYNO). In AllYears the line
    // must also be of the debit's own year.
    return allYears(layout) ? QStringLiteral("JOIN GIDBUT G ON(G.KAYNO=M.BKAYNO AND G.YIL=M.YIL)")
                            : QStringLiteral("JOIN GIDBUT G ON(G.KAYNO=M.BKAYNO)");
}

QString spentCondition(Layout layout)
{
    // Only debits on accounts whose code starts with 830 count as spending.
    return allYears(layout) ? QStringLiteral("WHERE M.YIL=:YL AND M.HKOD LIKE '830%'")
                            : QStringLiteral("WHERE M.HKOD LIKE '830%'");
}

} // namespace

QString institutionalCodes(Layout layout)
{
    // One row per distinct institutional code; in AllYears only the working year's lines.
    if (allYears(layout))
        return lines(
            {QStringLiteral("SELECT DISTINCT KKOD FROM GIDBUT"), QStringLiteral("WHERE YIL=:YL")});
    return QStringLiteral("SELECT DISTINCT KKOD FROM GIDBUT");
}

QString functionalNames(Layout layout)
{
    // The LEFT JOIN keeps functional codes that have no FNKKOD row, with ACIK null.
    QString sql = lines({QStringLiteral("SELECT DISTINCT G.FKOD,ACIK FROM GIDBUT G"),
                         QStringLiteral("LEFT JOIN FNKKOD F ON(F.FKOD=G.FKOD)")});
    if (allYears(layout))
        sql += QStringLiteral("\nWHERE G.YIL=:YL");
    return sql;
}

QString economicNames(Layout layout)
{
    const QString codes =
        QStringLiteral("(G.EKOD LIKE '03.%' OR G.EKOD LIKE '05.%' OR G.EKOD LIKE '06.%')");
    QString sql = lines({QStringLiteral("SELECT DISTINCT G.EKOD,ACIK FROM GIDBUT G"),
                         QStringLiteral("LEFT JOIN EKNKOD E ON(E.EKOD=G.EKOD)")});
    // PerYear and AllYears both restrict the combo to economic codes starting 03., 05. or 06.
    // Unknown adds no WHERE and lists every code.
    if (layout == Layout::PerYear)
        sql += QStringLiteral("\nWHERE ") + codes;
    else if (allYears(layout))
        sql += QStringLiteral("\nWHERE G.YIL=:YL AND ") + codes;
    return sql;
}

QString functionalCodeByName(Layout layout)
{
    // Matches the name exactly. Because DISTINCT is over code and name, a name shared by two codes
    // returns two rows.
    return lines({QStringLiteral("SELECT DISTINCT G.FKOD,ACIK FROM GIDBUT G"),
                  QStringLiteral("LEFT JOIN FNKKOD F ON(F.FKOD=G.FKOD)"),
                  allYears(layout) ? QStringLiteral("WHERE G.YIL=:YL AND ACIK=:AC")
                                   : QStringLiteral("WHERE ACIK=:AC")});
}

QString economicCodeByName(Layout layout)
{
    return lines({QStringLiteral("SELECT DISTINCT G.EKOD,ACIK FROM GIDBUT G"),
                  QStringLiteral("LEFT JOIN EKNKOD E ON(E.EKOD=G.EKOD)"),
                  allYears(layout) ? QStringLiteral("WHERE G.YIL=:YL AND ACIK=:AC")
                                   : QStringLiteral("WHERE ACIK=:AC")});
}

QString listSelect()
{
    // The base of the grid's query: every line with its economic-code name, null when EKNKOD has
    // no row for the code.
    return lines(
        {QStringLiteral("SELECT G.KAYNO,G.KKOD,G.FKOD,G.FTIP,G.EKOD,G.ODENEK,E.ACIK FROM GIDBUT G"),
         QStringLiteral("LEFT JOIN EKNKOD E ON(E.EKOD=G.EKOD)")});
}

QString listCondition(Layout layout)
{
    // The same three prefixes as economicNames, so the list and its economic combo show the same
    // codes.
    const QString codes =
        QStringLiteral("(G.EKOD LIKE '03.%' OR G.EKOD LIKE '06.%' OR G.EKOD LIKE '05.%')");
    switch (layout) {
    case Layout::PerYear:
        return QStringLiteral("WHERE ") + codes;
    case Layout::AllYears:
        return QStringLiteral("WHERE G.YIL=:YL AND ") + codes;
    case Layout::Unknown:
        break;
    }
    // Unknown reaches here and gets an empty condition.
    return {};
}

QString listOrder()
{
    return QStringLiteral("ORDER BY G.KKOD,G.FKOD,G.FTIP,G.EKOD");
}

QString unitName(Layout layout)
{
    // Reads every BIRIM column for one unit code, within the working year in AllYears.
    return lines({QStringLiteral("SELECT * FROM BIRIM"),
                  allYears(layout) ? QStringLiteral("WHERE YIL=:YL AND BKOD=:BK")
                                   : QStringLiteral("WHERE BKOD=:BK")});
}

QString functionalLevelName()
{
    return lines({QStringLiteral("SELECT ACIK FROM FNKKOD"), QStringLiteral("WHERE FKOD=:FK")});
}

QString economicLevelName()
{
    return lines({QStringLiteral("SELECT ACIK FROM EKNKOD"), QStringLiteral("WHERE EKOD=:FK")});
}

QString transfersIn(Layout layout)
{
    // TUR '1' movements received by the line (ALAN); transfersOut counts the same kind given away
    // (VEREN).
    return movementSum(layout, QStringLiteral("TUR='1' AND ALAN=:AL"));
}

QString transfersOut(Layout layout)
{
    return movementSum(layout, QStringLiteral("TUR='1' AND VEREN=:VR"));
}

QString additions(Layout layout)
{
    // Additions (TUR '3') and cancellations (TUR '2') are matched on VEREN, but the line number is
    // bound to :AL.
    return movementSum(layout, QStringLiteral("TUR='3' AND VEREN=:AL"));
}

QString cancellations(Layout layout)
{
    return movementSum(layout, QStringLiteral("TUR='2' AND VEREN=:AL"));
}

QString spent(Layout layout)
{
    const QString codes = QStringLiteral("G.KKOD=:KK AND G.FKOD=:FK AND G.EKOD=:EK");
    // Matching on all three codes rather than the line number sums the debits of every line
    // sharing KKOD, FKOD and EKOD. For example, two lines that differ only in FTIP get the same
    // spent total.
    return lines({QStringLiteral("SELECT SUM(BORC) HAR FROM MUHHAR M"), spentJoin(layout),
                  spentCondition(layout) + QStringLiteral(" AND ") + codes});
}

QString transfersInByLine(Layout layout)
{
    // One row per receiving line: K is the ALAN line number, TUT its total received.
    return lines({QStringLiteral("SELECT A.ALAN K,SUM(A.TUTAR) TUT FROM AKHAR A"),
                  QStringLiteral("WHERE A.TUR='1'") +
                      (allYears(layout) ? QStringLiteral(" AND A.YIL=:YL") : QString()),
                  QStringLiteral("GROUP BY A.ALAN")});
}

QString movementsByGiver(Layout layout)
{
    // Grouped by kind and giver, so one line can have up to three rows, one each for TUR '1', '2'
    // and '3'.
    return lines({QStringLiteral("SELECT A.TUR,A.VEREN K,SUM(A.TUTAR) TUT FROM AKHAR A"),
                  QStringLiteral("WHERE A.TUR IN ('1','2','3')") +
                      (allYears(layout) ? QStringLiteral(" AND A.YIL=:YL") : QString()),
                  QStringLiteral("GROUP BY A.TUR,A.VEREN")});
}

QString spentByLine(Layout layout)
{
    // One row per charged line (BKAYNO). The caller adds up lines sharing codes with the help of
    // lineCodes().
    return lines({QStringLiteral("SELECT M.BKAYNO K,SUM(M.BORC) TUT FROM MUHHAR M"),
                  // The same rows as LIKE '830%', tested faster.
                  allYears(layout)
                      ? QStringLiteral("WHERE M.YIL=:YL AND M.HKOD STARTING WITH '830'")
                      : QStringLiteral("WHERE M.HKOD STARTING WITH '830'"),
                  QStringLiteral("GROUP BY M.BKAYNO")});
}

QString lineCodes(Layout layout)
{
    // Outside AllYears the empty second part leaves only a trailing newline.
    return lines({QStringLiteral("SELECT G.KAYNO,G.KKOD,G.FKOD,G.EKOD FROM GIDBUT G"),
                  allYears(layout) ? QStringLiteral("WHERE G.YIL=:YL") : QString()});
}

QString copySource(Layout layout)
{
    // Copies only 03. and 06. lines, unlike the list, which also shows 05. The parentheses keep
    // YIL=:YL applying to both prefixes; without them AND binds tighter, and 06. lines of every
    // year would be copied.
    if (allYears(layout))
        return lines({QStringLiteral("SELECT * FROM GIDBUT"),
                      QStringLiteral("WHERE YIL=:YL AND (EKOD LIKE '03.%' OR EKOD LIKE '06.%') ")});
    return lines({QStringLiteral("SELECT * FROM GIDBUT"),
                  QStringLiteral("WHERE EKOD LIKE '03.%' OR EKOD LIKE '06.%' ")});
}

QString copyDelete()
{
    // No WHERE clause: every GIDBUT row of the database the statement runs in is removed before
    // the copy is inserted.
    return QStringLiteral("DELETE FROM GIDBUT");
}

QString copyInsert()
{
    // KAYNO is inserted with the other columns, so copied lines keep the numbers they had in the
    // accounting database.
    return lines({QStringLiteral("INSERT INTO GIDBUT(KKOD,FKOD,FTIP,EKOD,ODENEK,KAYNO)"),
                  QStringLiteral("VALUES(:KKOD,:FKOD,:FTIP,:EKOD,:ODENEK,:KAYNO)")});
}

QString explanations()
{
    // Both tables have ACIK, so the economic code's name is renamed ACIK1. The LEFT JOIN leaves
    // ACIK1 null for codes without a name.
    return lines({QStringLiteral("SELECT A.EKOD,A.ACIK ACIK,E.ACIK ACIK1 FROM EKACIK A"),
                  QStringLiteral("LEFT JOIN EKNKOD E ON(E.EKOD=A.EKOD)")});
}

void bindYear(db::Query &query, const QString &year)
{
    // The case-insensitive check lets callers bind the year after every statement, whatever the
    // layout; statements without :YL are left unbound.
    if (query.parameterNames().contains(QStringLiteral("YL"), Qt::CaseInsensitive))
        query.bind(QStringLiteral("YL"), year);
}

} // namespace budget::sql
