// The current user's rights (RIGHTSAKTAR, HAKBUL): loaded here below the shell, where every
// section's screens reach them.

#include "support/test_database.h"

#include "data/userrights.h"
#include "db/query.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class UserRightsTest : public ::testing::Test
{
protected:
    void SetUp() override { data::userRights().clear(); }
    void TearDown() override { data::userRights().clear(); }

    void addRights(int hno, int kod, const QString &g, const QString &k, const QString &d,
                   const QString &s)
    {
        db::exec(
            t.transaction(), u"INSERT INTO RIGHTS (HNO,KOD,G,K,D,S) VALUES (:H,:KOD,:G,:K,:D,:S)"_s,
            {{u"H"_s, hno}, {u"KOD"_s, kod}, {u"G"_s, g}, {u"K"_s, k}, {u"D"_s, d}, {u"S"_s, s}});
    }

    testsupport::TestDatabase t;
};

TEST_F(UserRightsTest, ASectionIsFoundByItsExactCodeForTheUserLoggedInLast)
{
    addRights(2, 26, u"E"_s, u"H"_s, u"E"_s, u"H"_s);
    data::UserRights &rights = data::userRights();

    rights.RIGHTSAKTAR(t.transaction(), 1); // the administrator: every section allowed
    EXPECT_EQ(rights.HAKBUL(u"21"_s).G, u"E"_s);

    rights.RIGHTSAKTAR(t.transaction(), 2);
    const data::SectionRights users = rights.HAKBUL(u"26"_s);
    EXPECT_EQ(users.G, u"E"_s);
    EXPECT_EQ(users.K, u"H"_s);
    EXPECT_EQ(users.D, u"E"_s);
    EXPECT_EQ(users.S, u"H"_s);
    // Nothing is left over from the user before, and only the exact code matches.
    for (const QString &code : {u"21"_s, u"026"_s, u"26 "_s, u""_s}) {
        const data::SectionRights none = rights.HAKBUL(code);
        EXPECT_TRUE(none.G.isEmpty() && none.K.isEmpty() && none.D.isEmpty() && none.S.isEmpty())
            << code.toStdString();
    }

    rights.RIGHTSAKTAR(t.transaction(), 99); // a user without rows has no rights at all
    EXPECT_EQ(rights.HAKBUL(u"26"_s).G, u""_s);
}

TEST_F(UserRightsTest, OnlyTheFirstThirtyRowsAreKept)
{
    for (int kod = 1; kod <= 35; ++kod)
        addRights(3, kod, u"E"_s, u"E"_s, u"H"_s, u"H"_s);
    data::userRights().RIGHTSAKTAR(t.transaction(), 3);

    int found = 0;
    for (int kod = 1; kod <= 35; ++kod)
        found += data::userRights().HAKBUL(QString::number(kod)).G == u"E" ? 1 : 0;
    EXPECT_EQ(found, data::UserRights::kRows);
    EXPECT_FALSE(data::userRights().code(data::UserRights::kRows - 1).isEmpty());
}

} // namespace
