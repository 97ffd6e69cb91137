// The rows a new yearly database comes with.

#include "support/test_database.h"

#include "core/sifrele.h"
#include "data/yeardatabase.h"
#include "db/query.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Runs a one-value query and returns it as a 64-bit number, used for COUNT(*) results.
qint64 count(db::Transaction &tr, const QString &sql)
{
    return db::scalar(tr, sql).toLongLong();
}

// gtest builds the fixture anew for each test, so every test reads through tr() from a fresh
// TestDatabase.
class ReferenceData : public ::testing::Test
{
protected:
    testsupport::TestDatabase t;
    db::Transaction &tr() { return t.transaction(); }
};

TEST_F(ReferenceData, ProvincesAndDistricts)
{
    // A new database comes with 81 provinces and 973 districts.
    EXPECT_EQ(count(tr(), u"SELECT COUNT(*) FROM IL"_s), 81);
    EXPECT_EQ(count(tr(), u"SELECT COUNT(*) FROM ILCE"_s), 973);
    EXPECT_EQ(db::scalar(tr(), u"SELECT ILADI FROM IL WHERE ILKOD='34'"_s).toString(),
              u"İstanbul"_s);
    EXPECT_EQ(db::scalar(tr(), u"SELECT ILCE FROM ILCE WHERE ILCEKOD='06007'"_s).toString(),
              u"Çankaya"_s);
    // Every district belongs to a province that exists.
    EXPECT_EQ(count(tr(), u"SELECT COUNT(*) FROM ILCE C WHERE NOT EXISTS "
                          "(SELECT 1 FROM IL I WHERE I.ILKOD=C.ILKOD)"_s),
              0);
}

TEST_F(ReferenceData, InstitutionSettingsRow)
{
    // TANIM is a one-row table. The ASSERT stops here because the query below reads only its first
    // row.
    ASSERT_EQ(count(tr(), u"SELECT COUNT(*) FROM TANIM"_s), 1);
    db::Query q(tr(), u"SELECT * FROM TANIM"_s);
    q.open();
    EXPECT_EQ(q.field(u"VER"_s).toString(), data::schemaVersion());
    // Start values of a new database: UDUR '0', ONIZ and YMAKT 'E', UYEDUR 'G', and a non-empty
    // KURUM.
    EXPECT_EQ(q.field(u"UDUR"_s).toString(), u"0"_s);
    EXPECT_EQ(q.field(u"ONIZ"_s).toString(), u"E"_s);
    EXPECT_EQ(q.field(u"YMAKT"_s).toString(), u"E"_s);
    EXPECT_EQ(q.field(u"UYEDUR"_s).toString(), u"G"_s);
    EXPECT_FALSE(q.field(u"KURUM"_s).toString().isEmpty());
    // The defaults name rows that exist.
    auto exists = [&](const char *sql, const QVariantMap &params) {
        // Passes only when the count is exactly one, so both a missing code and a duplicated one
        // fail.
        return db::scalar(tr(), QString::fromUtf8(sql), params).toInt() == 1;
    };
    // Each default in TANIM must name a row that exists: AKBKOD and AMKOD in BIRIM, AKAKOD in
    // AMBAR, and ILCEKD in ILCE under the province ILKOD.
    EXPECT_TRUE(exists("SELECT COUNT(*) FROM BIRIM WHERE BKOD=:B",
                       {{u"B"_s, q.field(u"AKBKOD"_s).toString()}}));
    EXPECT_TRUE(exists("SELECT COUNT(*) FROM BIRIM WHERE BKOD=:B",
                       {{u"B"_s, q.field(u"AMKOD"_s).toString()}}));
    EXPECT_TRUE(exists("SELECT COUNT(*) FROM AMBAR WHERE AKOD=:A",
                       {{u"A"_s, q.field(u"AKAKOD"_s).toString()}}));
    EXPECT_TRUE(exists(
        "SELECT COUNT(*) FROM ILCE WHERE ILCEKOD=:ILCE AND ILKOD=:IL",
        {{u"ILCE"_s, q.field(u"ILCEKD"_s).toString()}, {u"IL"_s, q.field(u"ILKOD"_s).toString()}}));
}

TEST_F(ReferenceData, AdministratorWithScrambledPasswordAndAllRights)
{
    db::Query q(tr(), u"SELECT USR, PSSWD, OZEL FROM USERS WHERE HNO=1"_s);
    q.open();
    // The fields below can't be read from an empty result, so the test stops here if HNO 1 is
    // missing.
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(u"USR"_s).toString(), u"TAVO"_s);
    EXPECT_EQ(q.field(u"OZEL"_s).toString(), u"0"_s);
    const QString stored = q.field(u"PSSWD"_s).toString();
    EXPECT_NE(stored, u"1234"_s) << "the password must be stored scrambled";
    // SIFRELE with mode "2" turns the stored text back into 1234, and with mode "1" turns 1234
    // into it, so the value round-trips.
    EXPECT_EQ(core::SIFRELE(u"2"_s, stored), u"1234"_s);
    EXPECT_EQ(core::SIFRELE(u"1"_s, u"1234"_s), stored);

    // The 19 section codes the administrator must hold. The set comparison fails on any missing or
    // extra KOD, but a repeated KOD counts only once.
    const QSet<int> sections{1,  2,  3,  4,  11, 21, 22, 23, 24, 25,
                             26, 27, 28, 29, 31, 32, 33, 34, 35};
    QSet<int> granted;
    db::Query r(tr(), u"SELECT KOD, G, K, D, S FROM RIGHTS WHERE HNO=1"_s);
    for (r.open(); !r.eof(); r.next()) {
        granted.insert(r.field(u"KOD"_s).toInt());
        // Every one of the letters G, K, D and S must be 'E' on every right row of HNO 1.
        for (const QString &letter : {u"G"_s, u"K"_s, u"D"_s, u"S"_s})
            EXPECT_EQ(r.field(letter).toString(), u"E"_s) << r.field(u"KOD"_s).toInt();
    }
    EXPECT_EQ(granted, sections);
}

TEST_F(ReferenceData, TransactionTypesUnitsWarehouseAndArticles)
{
    EXPECT_EQ(db::scalar(tr(), u"SELECT TUR FROM CESIT WHERE CESKOD=1"_s).toString(), u"G"_s);
    EXPECT_EQ(db::scalar(tr(), u"SELECT TUR FROM CESIT WHERE CESKOD=10"_s).toString(), u"Ç"_s);
    // CESIT rows come in two kinds only, 'G' and 'Ç', with at least four of each. CESKOD 1 is 'G'
    // and 10 is 'Ç'.
    EXPECT_GE(count(tr(), u"SELECT COUNT(*) FROM CESIT WHERE TUR='G'"_s), 4);
    EXPECT_GE(count(tr(), u"SELECT COUNT(*) FROM CESIT WHERE TUR='Ç'"_s), 4);
    EXPECT_EQ(count(tr(), u"SELECT COUNT(*) FROM CESIT WHERE TUR NOT IN ('G','Ç')"_s), 0);

    // All four unit names must be present, spelled with their Turkish letters, so the count is
    // exactly 4.
    EXPECT_EQ(
        count(tr(), u"SELECT COUNT(*) FROM OLCU WHERE OLCU IN ('Adet','Kg','Takım','Çift')"_s), 4);
    EXPECT_EQ(count(tr(), u"SELECT COUNT(*) FROM AMBAR"_s), 1);

    QStringList articles;
    db::Query u(tr(), u"SELECT MADDE, ACIK FROM USUL ORDER BY MADDE"_s);
    for (u.open(); !u.eof(); u.next()) {
        articles << u.field(u"MADDE"_s).toString();
        // Each article must also have a non-empty ACIK.
        EXPECT_FALSE(u.field(u"ACIK"_s).toString().isEmpty());
    }
    // ORDER BY MADDE puts 22/a to 22/g in text order, so the list must match item by item, with no
    // extra articles.
    EXPECT_EQ(articles, (QStringList{u"22/a"_s, u"22/b"_s, u"22/c"_s, u"22/d"_s, u"22/e"_s,
                                     u"22/f"_s, u"22/g"_s}));

    EXPECT_EQ(count(tr(), u"SELECT COUNT(*) FROM TEKNOT"_s), 1);
    // TEKNOT has one row, and its NOTLAR text holds at least one line break.
    EXPECT_TRUE(db::scalar(tr(), u"SELECT NOTLAR FROM TEKNOT"_s).toString().contains(u'\n'));
    EXPECT_GE(count(tr(), u"SELECT COUNT(*) FROM ACKSAB"_s), 2);
}

// Codes of a dotted hierarchy: each code's parent (the code without its last level) exists and
// its levels have the stated widths.
void expectHierarchy(db::Transaction &tr, const QString &sql, const QRegularExpression &format)
{
    // A set of codes, so each parent lookup is a direct check and a repeated code counts once.
    QSet<QString> codes;
    db::Query q(tr, sql);
    for (q.open(); !q.eof(); q.next())
        codes.insert(q.field(0).toString());
    // An empty result would pass the loop below without checking anything, so it fails first.
    ASSERT_FALSE(codes.isEmpty());
    for (const QString &code : codes) {
        EXPECT_TRUE(format.match(code).hasMatch()) << code.toStdString();
        // The parent is the code up to its last dot. 150.01.01 needs 150.01, which in turn needs
        // 150. A code with no dot is a top level.
        const qsizetype dot = code.lastIndexOf(u'.');
        if (dot > 0) {
            EXPECT_TRUE(codes.contains(code.left(dot))) << "no parent for " << code.toStdString();
        }
    }
}

TEST_F(ReferenceData, AccountPlanAndBudgetCodeNames)
{
    // Each of the four main accounts needs more than three codes beneath it, matched as the main
    // code, a dot and any tail.
    for (const QString &main : {u"150"_s, u"253"_s, u"254"_s, u"255"_s})
        EXPECT_EQ(db::scalar(tr(), u"SELECT COUNT(*) FROM HPLAN WHERE HKOD LIKE :K"_s,
                             {{u"K"_s, QString(main + u".%"_s)}})
                          .toInt() > 3,
                  true)
            << main.toStdString();
    EXPECT_EQ(db::scalar(tr(), u"SELECT ACIK FROM HPLAN WHERE HKOD='150.01'"_s).toString(),
              u"Kırtasiye Malzemeleri"_s);
    // Every account row must carry a KDV rate from 0 to 100, and a NULL rate counts as a failure.
    EXPECT_EQ(count(tr(), u"SELECT COUNT(*) FROM HPLAN WHERE KDV IS NULL OR KDV<0 OR KDV>100"_s),
              0);
    // Three digits, then any number of two-digit levels, such as 150 or 150.01.03.
    expectHierarchy(tr(), u"SELECT HKOD FROM HPLAN"_s,
                    QRegularExpression(u"^[0-9]{3}(\\.[0-9]{2})*$"_s));
    expectHierarchy(tr(), u"SELECT EKOD FROM EKNKOD"_s,
                    QRegularExpression(u"^[0-9]{2}(\\.[0-9](\\.[0-9](\\.[0-9]{2})?)?)?$"_s));
    expectHierarchy(tr(), u"SELECT FKOD FROM FNKKOD"_s,
                    QRegularExpression(u"^[0-9]{2}(\\.[0-9](\\.[0-9](\\.[0-9]{2})?)?)?$"_s));
    // A slip line takes the rate of the first row of this list, in the order returned, that its
    // code begins with: every code must find its own rate, not that of an upper level.
    QList<std::pair<QString, double>> rated;
    // Only rows with a positive rate count. They keep the order the query returns, which has no
    // ORDER BY.
    db::Query r(tr(), u"SELECT HKOD,KDV FROM HPLAN WHERE KDV>0"_s);
    for (r.open(); !r.eof(); r.next())
        rated.append({r.field(u"HKOD"_s).toString(), r.field(u"KDV"_s).toDouble()});
    ASSERT_FALSE(rated.isEmpty());
    for (const auto &[code, rate] : rated) {
        // The search always finds a row, since every code begins with itself. It stops earlier
        // when a shorter code that begins this one comes first: if 150 at rate 20 came before
        // 150.01 at 10, 150.01 would find 20 and fail.
        const auto first = std::find_if(rated.cbegin(), rated.cend(), [&](const auto &row) {
            return code.startsWith(row.first);
        });
        EXPECT_EQ(first->second, rate)
            << code.toStdString() << " takes the rate of " << first->first.toStdString();
    }

    // The top-level codes 03, 05 and 06 must each appear exactly once in EKNKOD.
    for (const QString &first : {u"03"_s, u"05"_s, u"06"_s})
        EXPECT_EQ(
            db::scalar(tr(), u"SELECT COUNT(*) FROM EKNKOD WHERE EKOD=:E"_s, {{u"E"_s, first}})
                .toInt(),
            1);
}

} // namespace
