// The shared test helpers: the statement check and the accounting database fixture.

#include "support/accounting_fixture.h"
#include "support/test_database.h"

#include "data/dm.h"
#include "db/dberror.h"
#include "db/query.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Checks the shared test helpers against a real Firebird database: statements can be prepared
// without running them, each TestDatabase is its own throwaway copy of the template, and
// AccountingFixture writes rows that the data module's accounting connection can read back. The
// accounting test runs once for each of the two file layouts, and it must commit the fixture
// before the data module opens the file.
TEST(TestSupport, PrepareChecksStatementsWithoutRunningThem)
{
    testsupport::TestDatabase t;
    // Statements quoted for the tables and their generators.
    const char *const accepted[] = {
        "SELECT GEN_ID(GEN_TKAYNO,1) YENINO FROM RDB$DATABASE",
        "SELECT MAX(FISNO) YENINO FROM ISTEK",
        "SELECT COUNT(*) SAY FROM HPLAN WHERE HKOD LIKE :HK",
        "SELECT COUNT(*) SAY  FROM TASHAR WHERE HESKOD LIKE :EK",
        "SELECT SKAYNO FROM ISTEK WHERE SKAYNO=:KN",
        "DELETE FROM GIDBUT",
        "INSERT INTO GIDBUT(KKOD,FKOD,FTIP,EKOD,ODENEK,KAYNO) "
        "VALUES(:KKOD,:FKOD,:FTIP,:EKOD,:ODENEK,:KAYNO)",
        "INSERT INTO ISHAR(KAYNO,HARNO,HESKOD,OLCU,TMIKTAR,KMIKTAR,SFIYAT) "
        "VALUES(:KAYNO,:HARNO,:HESKOD,:OLCU,:TMIKTAR,:KMIKTAR,:SFIYAT)",
        "INSERT INTO TASHAR(KAYNO,HARNO,HESKOD,SICIL,OLCU,MIKTAR,BFIYAT,KDVOR,KDV) "
        "VALUES(:KAYNO,:HARNO,:HESKOD,:SICIL,:OLCU,:MIKTAR,:BFIYAT,:KDVOR,:KDV)",
        "SELECT G.KKOD,G.FKOD,G.FTIP,G.EKOD FROM ONAY O LEFT JOIN GIDBUT G "
        "ON(G.KAYNO=O.BUTKAYNO1) WHERE O.KAYNO=:KN",
        "SELECT E.ACIK FROM GIDBUT G LEFT JOIN EKNKOD E ON(E.EKOD=G.EKOD) "
        "LEFT JOIN FNKKOD F ON(F.FKOD=G.FKOD) ORDER BY KKOD,G.FKOD,FTIP,G.EKOD",
        "SELECT OLCU,BFIYAT,SUM(MIKTAR) GMIK FROM TASHAR H JOIN TISLEM T ON(T.KAYNO=H.KAYNO) "
        "WHERE T.TUR='G' AND HESKOD=:HK GROUP BY OLCU,BFIYAT",
    };
    // prepares reports success as a bool, so one loop covers the whole list and a failure still
    // lets the other statements be checked.
    for (const char *sql : accepted)
        EXPECT_TRUE(testsupport::prepares(t.transaction(), QString::fromUtf8(sql)));

    // A refused statement comes back with Firebird's message; nothing was executed.
    EXPECT_FALSE(testsupport::prepares(t.transaction(), u"SELECT YOK FROM TANIM"_s));
    // prepare throws DbError where prepares would only return false, so the refusal surfaces as an
    // exception with the server's message.
    EXPECT_THROW(testsupport::prepare(t.transaction(),
                                      u"SELECT FKOD FROM TEKFIR T JOIN FIRMA F ON F.FKOD=T.FKOD"_s),
                 db::DbError)
        << "an ambiguous column must show at once";
    // The DELETE is only prepared, so TANIM must still hold its one row afterwards; a count of 0
    // would mean prepare had executed it.
    testsupport::prepare(t.transaction(), u"DELETE FROM TANIM"_s);
    EXPECT_EQ(db::scalar(t.transaction(), u"SELECT COUNT(*) FROM TANIM"_s).toInt(), 1);
}

TEST(TestSupport, CopiesAreIndependentAndRemovedAfterwards)
{
    QString path;
    {
        testsupport::TestDatabase a;
        testsupport::TestDatabase b;
        path = a.path();
        EXPECT_NE(a.path(), b.path());
        db::exec(a.transaction(), u"DELETE FROM IL"_s);
        a.transaction().commit();
        // b's copy still has its 81 IL rows after a deleted all of its rows and committed, so the
        // two files share no data.
        EXPECT_EQ(db::scalar(b.transaction(), u"SELECT COUNT(*) FROM IL"_s).toInt(), 81);
    }
    // Once both objects leave the inner scope, a's file is gone but the template it was made from
    // stays on disk.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo::exists(testsupport::templateDatabasePath()));
}

class AccountingLayouts : public ::testing::TestWithParam<testsupport::AccountingFixture::Layout>
{
};

TEST_P(AccountingLayouts, FixtureRowsAreReadThroughTheAccountingConnection)
{
    using Layout = testsupport::AccountingFixture::Layout;
    // The fixture is created for the year 2025; with the PerYear layout that year shows up in the
    // file name checked below.
    testsupport::AccountingFixture muh(GetParam(), 2025);
    EXPECT_TRUE(
        muh.path().endsWith(GetParam() == Layout::PerYear ? u"MRVT2025.GDB"_s : u"MERVANTO.GDB"_s));
    muh.addBudgetLine(7, u"46.01.00.01"_s, u"01.3.9.00"_s, u"2"_s, u"03.2.1.01"_s, 10000);
    muh.addEconomicName(u"03.2.1.01"_s, u"Kırtasiye Alımları"_s);
    muh.addFunctionalName(u"01.3.9.00"_s, u"Diğer Genel Hizmetler"_s);
    muh.addExplanation(u"03.2.1.01"_s, u"Kırtasiye alımlarına ilişkin giderler."_s);
    muh.addUnit(u"01"_s, u"Yazı İşleri Müdürlüğü"_s);
    muh.addAllowanceMovement(u"1"_s, 7, 8, 250.5);
    muh.addEntryLine(7, u"830.01.03"_s, 1234.5678);
    // Commit before the data module attaches, so the second connection can see the fixture rows.
    muh.commit();

    testsupport::TestDm t;
    t.dm().openAccounting(muh.params());
    ASSERT_TRUE(t.dm().isAccountingOpen());
    // The transaction returned by FDTMUH is the one the accounting connection reads through.
    db::Transaction &tr = t.dm().FDTMUH();
    // Only the AllYears layout keeps several years in one file, so only its queries are narrowed
    // to YIL=2025.
    const QString year = GetParam() == Layout::AllYears ? u" AND YIL=2025"_s : QString();
    EXPECT_EQ(db::scalar(tr, u"SELECT ODENEK FROM GIDBUT WHERE KAYNO=7"_s + year).toDouble(),
              10000.0);
    EXPECT_EQ(
        db::scalar(tr, u"SELECT SUM(BORC) FROM MUHHAR WHERE BKAYNO=7 AND HKOD LIKE '830%'"_s + year)
            .toDouble(),
        1234.5678);
    EXPECT_EQ(db::scalar(tr, u"SELECT TUTAR FROM AKHAR WHERE ALAN=7"_s + year).toDouble(), 250.5);
    EXPECT_EQ(db::scalar(tr, u"SELECT BIRIM FROM BIRIM WHERE BKOD='01'"_s + year).toString(),
              u"Yazı İşleri Müdürlüğü"_s);
    EXPECT_EQ(db::scalar(tr, u"SELECT ACIK FROM EKACIK WHERE EKOD='03.2.1.01'"_s).toString(),
              u"Kırtasiye alımlarına ilişkin giderler."_s);
    // The economic code added above matches the budget line's code, so the join finds exactly that
    // one row.
    EXPECT_EQ(
        db::scalar(tr, u"SELECT COUNT(*) FROM EKNKOD E JOIN GIDBUT G ON(E.EKOD=G.EKOD)"_s).toInt(),
        1);
    // The program never writes there: the accounting transaction is read-only.
    EXPECT_THROW(db::exec(tr, u"DELETE FROM GIDBUT"_s), db::DbError);
    // Closing must leave isAccountingOpen false, so a later openAccounting starts from a closed
    // state.
    t.dm().closeAccounting();
    EXPECT_FALSE(t.dm().isAccountingOpen());
}

// Every test of the suite runs once with PerYear and once with AllYears.
INSTANTIATE_TEST_SUITE_P(BothLayouts, AccountingLayouts,
                         ::testing::Values(testsupport::AccountingFixture::Layout::PerYear,
                                           testsupport::AccountingFixture::Layout::AllYears));

} // namespace
