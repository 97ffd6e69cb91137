#include "test_grid_support.h"

#include "db/query.h"

namespace grid_test {

void createItems(screens_test::ScratchDb &db, int rows)
{
    db.ddl(QStringLiteral("CREATE TABLE ITEMS (ID INTEGER NOT NULL PRIMARY KEY, "
                          "NAME VARCHAR(30), DRM CHAR(1), AMOUNT DOUBLE PRECISION, TARIH DATE, "
                          "GRP INTEGER)"));
    db.ddl(QStringLiteral("CREATE TABLE DIGITS (D INTEGER)"));
    for (int d = 0; d < 10; ++d)
        db::exec(db.transaction(), QStringLiteral("INSERT INTO DIGITS VALUES (:D)"),
                 {{QStringLiteral("D"), d}});
    // One statement for all rows: the numbers 1..rows from five digit columns.
    db::exec(db.transaction(),
             QStringLiteral("INSERT INTO ITEMS SELECT I, 'Malzeme ' || I, "
                            "IIF(MOD(I, 7) = 0, 'X', IIF(MOD(I, 2) = 0, 'S', 'D')), "
                            "I * 1250.5, DATEADD(DAY, I, DATE '2024-01-01'), MOD(I, 3) "
                            "FROM (SELECT A.D + B.D * 10 + C.D * 100 + E.D * 1000 "
                            "+ F.D * 10000 + 1 AS I "
                            "FROM DIGITS A CROSS JOIN DIGITS B CROSS JOIN DIGITS C "
                            "CROSS JOIN DIGITS E CROSS JOIN DIGITS F) T WHERE I <= :N"),
             {{QStringLiteral("N"), rows}});
    db.transaction().commitRetaining();
}

} // namespace grid_test
