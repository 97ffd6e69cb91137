/*
 * Builds scratch-database fixtures for the grid tests and demonstrations. createItems fills a
 * generated ITEMS table, itemColumns describes how a grid shows ITEMS, and createDemoTables
 * creates and fills the small lookup tables. Both table builders write through the ScratchDb's own
 * transaction and end with commitRetaining, so the caller's later queries on that transaction see
 * the rows.
 */
#include "test_grid_support.h"

#include "db/query.h"

namespace grid_test {

void createItems(screens_test::ScratchDb &db, int rows)
{
    // DRM checks MOD 7 before parity, so row 14 gets 'X' rather than 'S'; row 4 gets 'S' and row 5
    // gets 'D'.
    db.ddl(QStringLiteral("CREATE TABLE ITEMS (ID INTEGER NOT NULL PRIMARY KEY, "
                          "NAME VARCHAR(30), DRM CHAR(1), AMOUNT DOUBLE PRECISION, TARIH DATE, "
                          "GRP INTEGER)"));
    db.ddl(QStringLiteral("CREATE TABLE DIGITS (D INTEGER)"));
    // Ten separate inserts with a bound parameter, one per digit.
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
    // Commits the digits and items together after both inserts have run.
    db.transaction().commitRetaining();
}

// A column is built from a field name, a caption and, for ID and NAME only, a width; the chained
// calls add the code list, the mask and the hidden flag.
QList<ui::GridColumn> itemColumns()
{
    return {
        ui::GridColumn(QStringLiteral("ID"), QStringLiteral("No"), 50),
        ui::GridColumn(QStringLiteral("NAME"), QStringLiteral("Adı"), 150),
        ui::GridColumn(QStringLiteral("DRM"), QStringLiteral("Durum"))
            .withCodes(QStringLiteral("ONAY.DRM/LISTE")),
        ui::GridColumn(QStringLiteral("AMOUNT"), QStringLiteral("Tutar"))
            .withMask(QStringLiteral("#,0.00")),
        ui::GridColumn(QStringLiteral("TARIH"), QStringLiteral("Tarih")),
        ui::GridColumn(QStringLiteral("GRP"), QStringLiteral("Grup")).asHidden(),
    };
}

// Creates five tables and a generator, then fills four of the tables; TASHAR is left empty.
void createDemoTables(screens_test::ScratchDb &db)
{
    db.ddl(
        QStringLiteral("CREATE TABLE GRUP (GKOD INTEGER NOT NULL PRIMARY KEY, GRUP VARCHAR(30))"));
    db.ddl(QStringLiteral("CREATE TABLE STOK (SKOD VARCHAR(18) NOT NULL PRIMARY KEY, "
                          "STOKADI VARCHAR(40), GKOD INTEGER, TUR CHAR(1))"));
    db.ddl(QStringLiteral("CREATE TABLE HPLAN (HKOD VARCHAR(18) NOT NULL PRIMARY KEY, "
                          "ACIK VARCHAR(40), KDV DOUBLE PRECISION)"));
    db.ddl(QStringLiteral("CREATE TABLE OLCU (OLCU VARCHAR(6) NOT NULL PRIMARY KEY, "
                          "OLCADI VARCHAR(20))"));
    // TASHAR rows are keyed by the pair KAYNO and HARNO, so one KAYNO may carry many HARNO lines.
    db.ddl(QStringLiteral("CREATE TABLE TASHAR (KAYNO INTEGER NOT NULL, HARNO INTEGER NOT NULL, "
                          "HESKOD VARCHAR(18), OLCU VARCHAR(6), MIKTAR DOUBLE PRECISION, "
                          "BFIYAT DOUBLE PRECISION, KDVOR DOUBLE PRECISION, "
                          "KDV DOUBLE PRECISION, PRIMARY KEY (KAYNO, HARNO))"));
    // The generator is only created here and is never advanced.
    db.ddl(QStringLiteral("CREATE GENERATOR GEN_THARNO"));
    // Plain UTF-8 literals turned into QString below, because several captions hold non-ASCII
    // letters.
    const char *rows[] = {
        "INSERT INTO GRUP VALUES (1, 'Kırtasiye')",
        "INSERT INTO GRUP VALUES (2, 'Temizlik')",
        "INSERT INTO STOK VALUES ('150.01', 'Kağıt', 1, 'S')",
        "INSERT INTO STOK VALUES ('150.02', 'Kalem', 1, 'S')",
        "INSERT INTO STOK VALUES ('150.03', 'Deterjan', 2, 'D')",
        "INSERT INTO STOK VALUES ('253.01', 'Masa', 2, 'D')",
        "INSERT INTO HPLAN VALUES ('150', 'İlk Madde ve Malzemeler', 8)",
        "INSERT INTO HPLAN VALUES ('150.01', 'Kırtasiye Malzemesi', 0)",
        "INSERT INTO HPLAN VALUES ('150.02', 'Temizlik Malzemesi', 0)",
        "INSERT INTO HPLAN VALUES ('253', 'Makine ve Cihazlar', 0)",
        "INSERT INTO HPLAN VALUES ('253.02', 'Büro Makineleri', 18)",
        "INSERT INTO OLCU VALUES ('AD', 'Adet')",
        "INSERT INTO OLCU VALUES ('KG', 'Kilogram')",
    };
    for (const char *sql : rows)
        db::exec(db.transaction(), QString::fromUtf8(sql));
    // One commit for every insert above.
    db.transaction().commitRetaining();
}

} // namespace grid_test
