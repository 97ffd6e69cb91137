/*
 * Tests how workstation settings are read at start and written at exit through the QSettings store
 * from openWorkstationSettings. The fixture clears that store before and after each test so tests
 * do not see each other's values. On a first start, readWorkstationSettings derives defaults from
 * the given data path and date and stores YIL, SRV, YOL and USR, but not BFORM or ASitil. Stored
 * values are read back shortened: YIL keeps four characters and BFORM one.
 * writeWorkstationSettingsAtExit stores YIL, BFORM, USR and ASitil. A read that changes nothing
 * leaves the file as it is, so hand-written content survives.
 */
#include "shell/workstationsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

class WorkstationSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { store()->clear(); }
    void TearDown() override { store()->clear(); }
    // Each call opens a new QSettings object on the same file, so a second call shows what an
    // earlier one wrote.
    static std::unique_ptr<QSettings> store() { return shell::openWorkstationSettings(); }
};

TEST_F(WorkstationSettingsTest, FirstStartStoresTheDefaults)
{
    auto settings = store();
    const auto s = shell::readWorkstationSettings(*settings, QStringLiteral("/srv/app/DATA"),
                                                  QDate(2025, 1, 1));
    // YIL comes from the year of the given date and YOL from the given data path. The other values
    // are fixed defaults.
    EXPECT_EQ(s.YIL, u"2025");
    EXPECT_EQ(s.SRV, u"");
    EXPECT_EQ(s.YOL, u"/srv/app/DATA");
    EXPECT_EQ(s.USR, u"TAVO");
    EXPECT_EQ(s.ASitil, u"Windows");
    EXPECT_EQ(s.BFORM, u"");

    // A fresh store object reads what was written back; BFORM and ASitil are not stored yet.
    auto again = store();
    EXPECT_EQ(again->value(QStringLiteral("YIL")).toString(), u"2025");
    EXPECT_TRUE(again->contains(QStringLiteral("SRV")));
    EXPECT_EQ(again->value(QStringLiteral("SRV")).toString(), u"");
    EXPECT_EQ(again->value(QStringLiteral("YOL")).toString(), u"/srv/app/DATA");
    EXPECT_EQ(again->value(QStringLiteral("USR")).toString(), u"TAVO");
    EXPECT_FALSE(again->contains(QStringLiteral("BFORM")));
    EXPECT_FALSE(again->contains(QStringLiteral("ASitil")));
}

TEST_F(WorkstationSettingsTest, StoredValuesAreCutAndKept)
{
    {
        auto settings = store();
        // Six characters are stored here; the read keeps only the first four.
        settings->setValue(QStringLiteral("YIL"), QStringLiteral("202412"));
        settings->setValue(QStringLiteral("SRV"), QStringLiteral("sunucu"));
        settings->setValue(QStringLiteral("YOL"), QStringLiteral("C:\\DATA"));
        // Two characters are stored here; BFORM is read back as its first character only.
        settings->setValue(QStringLiteral("BFORM"), QStringLiteral("17"));
        settings->setValue(QStringLiteral("USR"), QStringLiteral("AHMET"));
        settings->setValue(QStringLiteral("ASitil"), QStringLiteral("Fusion"));
    }
    auto settings = store();
    const auto s =
        shell::readWorkstationSettings(*settings, QStringLiteral("/x/DATA"), QDate(2025, 6, 1));
    EXPECT_EQ(s.YIL, u"2024");
    EXPECT_EQ(s.SRV, u"sunucu");
    EXPECT_EQ(s.YOL, u"C:\\DATA");
    EXPECT_EQ(s.BFORM, u"1");
    EXPECT_EQ(s.USR, u"AHMET");
    EXPECT_EQ(s.ASitil, u"Fusion");
    // The shortened year is also written back to the store.
    EXPECT_EQ(store()->value(QStringLiteral("YIL")).toString(), u"2024");
}

TEST_F(WorkstationSettingsTest, ExitWritesTheFourValues)
{
    auto settings = store();
    // The four values are YIL, BFORM, USR and ASitil, in that order.
    shell::writeWorkstationSettingsAtExit(*settings, QStringLiteral("2026"), QStringLiteral("2"),
                                          QStringLiteral("VELI"), QStringLiteral("Zovodovo"));
    auto again = store();
    EXPECT_EQ(again->value(QStringLiteral("YIL")).toString(), u"2026");
    EXPECT_EQ(again->value(QStringLiteral("BFORM")).toString(), u"2");
    EXPECT_EQ(again->value(QStringLiteral("USR")).toString(), u"VELI");
    EXPECT_EQ(again->value(QStringLiteral("ASitil")).toString(), u"Zovodovo");
}

// A start that changes nothing leaves the file as it is (QSettings would rewrite it whole and
// drop this comment).
TEST_F(WorkstationSettingsTest, UnchangedSettingsAreNotWrittenAgain)
{
    const QString path = store()->fileName();
    // The store's folder may not exist yet, so it is created before the file is written by hand.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Every key a first start stores is already present, so the read below has nothing to add
        // and the leading comment line should survive.
        file.write("; el ile yazıldı\n[General]\nSRV=\nUSR=TAVO\nYIL=2025\nYOL=/srv/app/DATA\n");
    }
    auto settings = store();
    shell::readWorkstationSettings(*settings, QStringLiteral("/x/DATA"), QDate(2025, 6, 1));
    // Destroying a QSettings object syncs pending changes to disk, so the file is checked only
    // afterwards.
    settings.reset();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("; el ile yazıldı"));

    // A changed value is written.
    settings = store();
    // BFORM and ASitil differ from the file, so this write must reach it.
    shell::writeWorkstationSettingsAtExit(*settings, QStringLiteral("2025"), QStringLiteral("2"),
                                          QStringLiteral("TAVO"), QStringLiteral("Fusion"));
    EXPECT_EQ(store()->value(QStringLiteral("BFORM")).toString(), u"2");
}

} // namespace
