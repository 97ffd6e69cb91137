/*
 * Tests the pure version functions. decideVersion maps the VER text to an action,
 * databaseVersionNumber turns the text into a number, and the two upgrade functions return their
 * SQL statements. The number is the part before the first dot followed by the part after it, taken
 * as written: "19.002" gives 19002 and "19.2" gives 192. In the table, 19002 is accepted and
 * higher values mean the program is too old. 14001 to 18005 are refused as an old database, 11002
 * to 13999 run the 14.001 step, and smaller positive values run the 11.002 step. Empty,
 * non-numeric, negative and oversized text is refused.
 */
#include "shell/versioncheck.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionDecision, EveryBranchOfTheTable)
{
    using shell::VersionAction;
    struct Case
    {
        const char *ver;
        VersionAction action;
    };
    const Case cases[] = {
        {"19.002", VersionAction::Accept},
        {"19.003", VersionAction::RefuseOldProgram},
        {"24.001", VersionAction::RefuseOldProgram},
        {"18.005", VersionAction::RefuseOldDatabase},
        {"14.001", VersionAction::RefuseOldDatabase},
        {"11.002", VersionAction::Upgrade14001},
        {"13.999", VersionAction::Upgrade14001},
        {"11.001", VersionAction::Upgrade11002},
        {"10.500", VersionAction::Upgrade11002},
        {"19.2", VersionAction::Upgrade11002}, // 192: three minor digits are expected
        {"19", VersionAction::Upgrade11002},   // "19" + "19": the rest of the text
        {"", VersionAction::RefuseOldDatabase},
        {"19.a02", VersionAction::RefuseOldDatabase},
        {"ABC", VersionAction::RefuseOldDatabase},
        {"-1.002", VersionAction::RefuseOldDatabase},
        {"99999.99999", VersionAction::RefuseOldDatabase},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shell::decideVersion(QString::fromUtf8(c.ver)), c.action) << c.ver;
}

TEST(VersionDecision, Numbers)
{
    EXPECT_EQ(shell::databaseVersionNumber(QStringLiteral("19.002")), 19002);
    EXPECT_EQ(shell::databaseVersionNumber(QStringLiteral("11.002")), 11002);
    EXPECT_EQ(shell::databaseVersionNumber(QStringLiteral("19.2")), 192);
    // A second dot and whatever follows it are ignored.
    EXPECT_EQ(shell::databaseVersionNumber(QStringLiteral("19.002.7")), 19002);
    // A dot with nothing after it leaves only the major part.
    EXPECT_EQ(shell::databaseVersionNumber(QStringLiteral("19.")), 19);
}

TEST(VersionDecision, UpgradeStatementsAreExact)
{
    const QStringList step14 = shell::upgrade14001Statements();
    // The 14.001 step has four statements. The third one must match character for character,
    // including the double spaces and tabs.
    ASSERT_EQ(step14.size(), 4);
    EXPECT_EQ(step14.at(2), QStringLiteral("ALTER TABLE BIRIM\n"
                                           "ADD  KBAS\tVARCHAR(22),\n"
                                           "ADD  KBUNV\tVARCHAR(22),\n"
                                           "ADD  UYE1\tVARCHAR(22),\n"
                                           "ADD  UNV1\tVARCHAR(22),\n"
                                           "ADD  UYE2\tVARCHAR(22),\n"
                                           "ADD  UNV2\tVARCHAR(22),\n"
                                           "ADD  UYE3\tVARCHAR(22),\n"
                                           "ADD  UNV3\tVARCHAR(22),\n"
                                           "ADD  UYE4\tVARCHAR(22),\n"
                                           "ADD  UNV4\tVARCHAR(22)"));
    EXPECT_EQ(shell::upgrade11002Statements().first(),
              QStringLiteral("ALTER TABLE TEKLIF\nADD YM DOUBLE PRECISION"));
}

} // namespace
