// Finding and opening the accounting program's database from its settings.

#include "budget/accountinglink.h"
#include "budget/accountingsettings.h"
#include "budget_sample.h"
#include "core/state.h"
#include "db/query.h"
#include "support/test_database.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using budget::AccountingSettings;
using budget::Layout;
using namespace Qt::StringLiterals;

namespace {

void writeSettings(const QVariantMap &values)
{
    writeAccountingSettings(values);
}

class SettingsTest : public ::testing::Test
{
protected:
    // Clears the settings after each test so that none leaks into the next.
    void TearDown() override { writeSettings({}); }
};

TEST_F(SettingsTest, ReadsTheAccountingProgramsKeyAndMissingValuesAsEmpty)
{
    writeSettings({{u"YOL"_s, u"C:\\MUH"_s}, {u"SRV"_s, u"muhsrv"_s}, {u"VTSM"_s, u"2x"_s}});
    const AccountingSettings read = budget::readAccountingSettings();
    EXPECT_EQ(read.YOL, u"C:\\MUH");
    EXPECT_EQ(read.SRV, u"muhsrv");
    // A VTSM of "2x" is read as layout code "2"; likewise, the "12" case below opens the per-year
    // file.
    EXPECT_EQ(read.layoutCode(), u"2");
    EXPECT_EQ(read.layout(), Layout::AllYears);

    writeSettings({});
    const AccountingSettings empty = budget::readAccountingSettings();
    EXPECT_TRUE(empty.YOL.isEmpty() && empty.SRV.isEmpty() && empty.VTSM.isEmpty());
    // With no stored keys, every field is empty and the layout is Unknown.
    EXPECT_EQ(empty.layout(), Layout::Unknown);
}

TEST(ConnectionLinesTest, FollowTheLayoutAndTheServer)
{
    struct Case
    {
        AccountingSettings settings;
        QStringList lines;
    };
    const QString pw = u"pw"_s;
    // Layout "1" names MRVT<year>.GDB and layout "2" names MERVANTO.GDB; a server prefixes the
    // path with "server:" and adds Server and Protocol lines after it.
    const std::vector<Case> cases = {
        {{u"C:\\MUH"_s, {}, u"1"_s},
         {u"DriverID=IB"_s, u"Database=C:\\MUH\\MRVT2025.GDB"_s, u"User_Name=SYSDBA"_s,
          u"Password=pw"_s}},
        {{u"C:\\MUH"_s, u"muhsrv"_s, u"2"_s},
         {u"DriverID=IB"_s, u"Database=muhsrv:C:\\MUH\\MERVANTO.GDB"_s, u"Server=muhsrv"_s,
          u"Protocol=TCPIP"_s, u"User_Name=SYSDBA"_s, u"Password=pw"_s}},
        // A folder written with '/' is joined with '/'; a trailing separator is not doubled.
        {{u"/srv/muh/"_s, {}, u"12"_s},
         {u"DriverID=IB"_s, u"Database=/srv/muh/MRVT2025.GDB"_s, u"User_Name=SYSDBA"_s,
          u"Password=pw"_s}},
        // Any other layout: no database at all, so the open fails.
        {{u"C:\\MUH"_s, {}, {}}, {u"DriverID=IB"_s, u"User_Name=SYSDBA"_s, u"Password=pw"_s}},
        {{u"C:\\MUH"_s, u"muhsrv"_s, u"3"_s},
         {u"DriverID=IB"_s, u"Server=muhsrv"_s, u"Protocol=TCPIP"_s, u"User_Name=SYSDBA"_s,
          u"Password=pw"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines.join(u' ').toStdString());
        EXPECT_EQ(budget::accountingConnectionLines(c.settings, kSampleYear, pw), c.lines);
        const auto params = budget::accountingConnectionParams(c.settings, kSampleYear, pw);
        // Parameters exist only for a known layout, matching the cases whose lines carry a
        // Database entry.
        EXPECT_EQ(params.has_value(), c.settings.layout() != Layout::Unknown);
        if (params) {
            // In those cases the Database line is always the second one.
            EXPECT_EQ(u"Database="_s + params->database, c.lines.at(1));
            EXPECT_EQ(params->user, u"SYSDBA");
            EXPECT_EQ(params->password, pw);
        }
    }
}

class AccountingLinkTest : public ::testing::TestWithParam<Layout>
{
protected:
    // The working year must be set before opening, because the per-year file name MRVT2025.GDB is
    // built from it.
    AccountingLinkTest() : sample(GetParam()), link(program.dm(), u"masterkey"_s)
    {
        core::resetState();
        core::ayar().YIL = kSampleYear;
    }
    ~AccountingLinkTest() override { writeSettings({}); }

    SampleAccounting sample;
    testsupport::TestDm program;
    budget::AccountingLink link;
};

TEST_P(AccountingLinkTest, OpensTheDatabaseTheSettingsName)
{
    writeSettings({{u"YOL"_s, sample.folder()}, {u"VTSM"_s, layoutCode(GetParam())}});
    ASSERT_TRUE(link.open());
    EXPECT_TRUE(link.inUse());
    EXPECT_TRUE(link.isConnected());
    EXPECT_EQ(link.layout(), GetParam());
    EXPECT_EQ(link.layoutCode(), layoutCode(GetParam()));
    EXPECT_TRUE(link.transaction().isActive());
    EXPECT_EQ(db::scalar(link.transaction(), u"SELECT COUNT(*) FROM GIDBUT"_s).toInt(),
              GetParam() == Layout::AllYears ? 8 : 6);
}

TEST_P(AccountingLinkTest, FailsQuietlyOnBadSettingsAndSucceedsOnceTheyAreRight)
{
    // Each case fails for a different reason: nothing stored, an unknown layout, no layout, and a
    // folder that does not exist.
    const std::vector<QVariantMap> bad = {
        QVariantMap(),                                      // nothing set
        {{u"YOL"_s, sample.folder()}, {u"VTSM"_s, u"3"_s}}, // unknown layout
        {{u"YOL"_s, sample.folder()}},                      // no layout
        {{u"YOL"_s, QString(sample.folder() + u"/nowhere"_s)}, {u"VTSM"_s, layoutCode(GetParam())}},
    };
    for (const QVariantMap &settings : bad) {
        writeSettings(settings);
        EXPECT_FALSE(link.open());
        EXPECT_FALSE(link.inUse());
        EXPECT_FALSE(link.isConnected());
    }
    // The next showing tries again with the settings read anew.
    writeSettings({{u"YOL"_s, sample.folder()}, {u"VTSM"_s, layoutCode(GetParam())}});
    // The same link object succeeds, so the failed opens left nothing behind that blocks a later
    // one.
    EXPECT_TRUE(link.open());
    EXPECT_TRUE(link.inUse());
}

TEST_P(AccountingLinkTest, TheOtherLayoutsFileNameIsNotFound)
{
    // Layout "1" looks for MRVT<year>.GDB, layout "2" for MERVANTO.GDB.
    const QString other = GetParam() == Layout::AllYears ? u"1"_s : u"2"_s;
    // The sample's folder holds only its own layout's file name, so the other layout's name is not
    // found.
    writeSettings({{u"YOL"_s, sample.folder()}, {u"VTSM"_s, other}});
    EXPECT_FALSE(link.open());
}

TEST_P(AccountingLinkTest, TheConnectionIsReadOnly)
{
    writeSettings({{u"YOL"_s, sample.folder()}, {u"VTSM"_s, layoutCode(GetParam())}});
    ASSERT_TRUE(link.open());
    // Any write through the link's transaction must throw.
    EXPECT_ANY_THROW(db::exec(link.transaction(), u"DELETE FROM GIDBUT"_s));
}

INSTANTIATE_TEST_SUITE_P(Layouts, AccountingLinkTest,
                         ::testing::Values(Layout::PerYear, Layout::AllYears),
                         [](const auto &info) {
                             // Names the instances after the two layouts, as BUDGET_LAYOUTS does
                             // for the screen suites.
                             return info.param == Layout::PerYear ? "OneFilePerYear"
                                                                  : "OneFileForAllYears";
                         });

} // namespace
