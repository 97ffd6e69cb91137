/*
 * Tests the start-up version check against a test database. The VER text in TANIM decides whether
 * the menu accepts the database, refuses it with a message and ends, runs one upgrade step, or
 * offers the updater. VersionCheckTest adds helpers that query the system tables for columns and
 * tables, read and write VER, and recreate an older schema by dropping the columns the two upgrade
 * steps add. Its start() models one program start as creating the menu and running its first
 * activation. Each upgrading start runs a single step, stores the new VER and still ends the
 * program, so reaching a later version takes several starts. UpdaterOfferTest redirects TEMP and
 * writes an installation file, so the updater is fetched from a local server into a temporary
 * folder.
 */
#include "shell_fixture.h"

#include "http_file_server.h"
#include "shell/frmmenu.h"
#include "shell/installationsettings.h"
#include "shell/updater.h"
#include "shell/versioncheck.h"

#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

using shell::FrmMenu;

// The columns the two upgrade steps add, as table and column.
const QList<std::pair<QString, QString>> &upgrade11002Columns()
{
    // Dropping these columns and setting VER back produces a database from before the 11.002 step.
    static const QList<std::pair<QString, QString>> columns = {
        {QStringLiteral("TEKLIF"), QStringLiteral("YM")},
        {QStringLiteral("TANIM"), QStringLiteral("YMAKT")}};
    return columns;
}

const QList<std::pair<QString, QString>> &upgrade14001Columns()
{
    // Built by an immediately invoked lambda so the ten BIRIM columns can be appended in a loop.
    // They are the columns of the third 14.001 statement checked in test_version_decision.
    static const QList<std::pair<QString, QString>> columns = [] {
        QList<std::pair<QString, QString>> list = {
            {QStringLiteral("TISLEM"), QStringLiteral("MKAYNO")},
            {QStringLiteral("TANIM"), QStringLiteral("UYEDUR")}};
        for (const char *column :
             {"KBAS", "KBUNV", "UYE1", "UNV1", "UYE2", "UNV2", "UYE3", "UNV3", "UYE4", "UNV4"})
            list.append({QStringLiteral("BIRIM"), QString::fromLatin1(column)});
        return list;
    }();
    return columns;
}

class VersionCheckTest : public ShellTest
{
protected:
    bool hasColumn(const QString &table, const QString &column)
    {
        // Counts matching rows in the system column table, so a count above zero means the column
        // exists.
        return scalarSql(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                        "WHERE RDB$RELATION_NAME=:T AND RDB$FIELD_NAME=:C"),
                         {{QStringLiteral("T"), table}, {QStringLiteral("C"), column}})
                   .toInt() > 0;
    }
    bool hasTable(const QString &table)
    {
        return scalarSql(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS "
                                        "WHERE RDB$RELATION_NAME=:T"),
                         {{QStringLiteral("T"), table}})
                   .toInt() > 0;
    }
    QString ver() { return scalarSql(QStringLiteral("SELECT VER FROM TANIM")).toString(); }
    void setVer(const QString &version)
    {
        execSql(QStringLiteral("UPDATE TANIM SET VER=:V"), {{QStringLiteral("V"), version}});
    }
    void dropColumns(const QList<std::pair<QString, QString>> &columns)
    {
        for (const auto &[table, column] : columns)
            execSql(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" DROP ") + column);
    }
    // A database as an installation of version 11.001 left it.
    void makeVersion11001()
    {
        // The later step's columns are removed first, which undoes the two steps in reverse order.
        dropColumns(upgrade14001Columns());
        dropColumns(upgrade11002Columns());
        setVer(QStringLiteral("11.001"));
    }
    // One start of the program up to the end of its first activation.
    std::unique_ptr<FrmMenu> start()
    {
        // The version check runs during activateMenu. Returning the menu lets a test read
        // versionAccepted and programEnded afterwards.
        auto menu = createMenu();
        menu->activateMenu();
        return menu;
    }
};

TEST_F(VersionCheckTest, AcceptedVersionGoesOn)
{
    auto menu = start();
    EXPECT_TRUE(menu->versionAccepted());
    EXPECT_FALSE(menu->programEnded());
    EXPECT_TRUE(m_messages->texts().isEmpty());
}

TEST_F(VersionCheckTest, OlderDatabasesAreRefused)
{
    // Covers a too-old number, the lowest refused one, an empty text and a non-numeric text.
    // Messages are cleared on every pass so that one pass's message is not counted in the next.
    for (const char *version : {"18.005", "14.001", "", "19.a02"}) {
        setVer(QString::fromLatin1(version));
        m_messages->clear();
        auto menu = start();
        EXPECT_FALSE(menu->versionAccepted()) << version;
        EXPECT_TRUE(menu->programEnded()) << version;
        EXPECT_EQ(m_messages->texts(), QStringList{shell::kOldDatabaseMessage}) << version;
        EXPECT_EQ(menu->LBLTARIH->text(), u"") << version; // the rest is skipped
    }
}

TEST_F(VersionCheckTest, UpgradesRunOnePerStartUntilTheDatabaseIsRefused)
{
    makeVersion11001();

    start(); // 11.001: the 11.002 step, then the end
    EXPECT_EQ(m_messages->texts(), QStringList{shell::kUpgrade11002DoneMessage});
    // VER is 11.002 and only the 11.002 columns exist, which shows that the start ran one step and
    // stopped.
    EXPECT_EQ(ver(), u"11.002");
    for (const auto &[table, column] : upgrade11002Columns())
        EXPECT_TRUE(hasColumn(table, column)) << table.toStdString() << column.toStdString();
    for (const auto &[table, column] : upgrade14001Columns())
        EXPECT_FALSE(hasColumn(table, column)) << table.toStdString() << column.toStdString();
    // A WHERE that matches no row changes no data, yet the statement still needs the new column to
    // exist.
    execSql(QStringLiteral("UPDATE TEKLIF SET YM=1.5 WHERE 1=0")); // usable at once

    m_messages->clear();
    auto second = start(); // 11.002: the 14.001 step on a database without YMFIR
    EXPECT_TRUE(second->programEnded());
    EXPECT_EQ(m_messages->texts(), QStringList{shell::kUpgrade14001DoneMessage});
    EXPECT_EQ(ver(), u"14.001");
    for (const auto &[table, column] : upgrade14001Columns())
        EXPECT_TRUE(hasColumn(table, column)) << table.toStdString() << column.toStdString();
    // Destroys the second menu before the third start creates a new one.
    second.reset();

    m_messages->clear();
    auto third = start(); // 14.001: no step goes further
    // 14.001 is in the refused range and no step starts from there, so the third start ends with
    // the old-database message and leaves VER as it is.
    EXPECT_TRUE(third->programEnded());
    EXPECT_EQ(m_messages->texts(), QStringList{shell::kOldDatabaseMessage});
    EXPECT_EQ(ver(), u"14.001");
}

TEST_F(VersionCheckTest, Step14001DropsTheOldTablesOnceCommitted)
{
    // An 11.002 database that still has the two old tables, so the step's drop statements have
    // something to remove.
    dropColumns(upgrade14001Columns());
    setVer(QStringLiteral("11.002"));
    execSql(QStringLiteral("CREATE TABLE YMFIR (KAYNO INTEGER, FKOD INTEGER)"));
    execSql(QStringLiteral("CREATE TABLE YMFIRTEK (KAYNO INTEGER, FKOD INTEGER, YM DOUBLE "
                           "PRECISION)"));
    start();
    EXPECT_EQ(m_messages->texts(), QStringList{shell::kUpgrade14001DoneMessage});
    // Both tables are gone after the start, which shows that the drops were part of the committed
    // step.
    EXPECT_FALSE(hasTable(QStringLiteral("YMFIR")));
    EXPECT_FALSE(hasTable(QStringLiteral("YMFIRTEK")));
}

TEST_F(VersionCheckTest, FailingStepIsUndoneWhole)
{
    // TEKLIF.YM is missing, TANIM.YMAKT is there: the second statement fails after the first
    // went through.
    dropColumns({{QStringLiteral("TEKLIF"), QStringLiteral("YM")}});
    setVer(QStringLiteral("11.001"));
    auto menu = start();
    EXPECT_TRUE(menu->programEnded());
    EXPECT_EQ(m_messages->texts(), QStringList{shell::kUpgradeFailedMessage});
    // TEKLIF.YM is absent even though the first statement added it, so the whole step was rolled
    // back together with the failing statement.
    EXPECT_FALSE(hasColumn(QStringLiteral("TEKLIF"), QStringLiteral("YM")));
    EXPECT_EQ(ver(), u"11.001"); // the same step is tried again at the next start
}

TEST_F(VersionCheckTest, ShortMinorPartCountsAsVeryOld)
{
    setVer(QStringLiteral("19.2")); // 192: the 11.002 step, which fails on this schema
    auto menu = start();
    EXPECT_TRUE(menu->programEnded());
    EXPECT_EQ(m_messages->texts(), QStringList{shell::kUpgradeFailedMessage});
    EXPECT_EQ(ver(), u"19.2");
}

TEST_F(VersionCheckTest, NewerDatabaseOffersTheUpdaterAndEnds)
{
    setVer(QStringLiteral("19.003"));
    // The scripted answer declines the update question, so the run shows only the two messages and
    // no download.
    m_messages->answer(false);
    auto menu = start();
    EXPECT_TRUE(menu->programEnded());
    ASSERT_EQ(m_messages->entries().size(), 2);
    EXPECT_EQ(m_messages->entries().at(0).text, shell::kOldProgramMessage);
    EXPECT_EQ(m_messages->entries().at(1).kind, ui::Messages::Kind::Question);
    EXPECT_EQ(m_messages->entries().at(1).text, shell::kUpdateQuestion);
    EXPECT_EQ(m_messages->entries().at(1).title, u"");
}

class UpdaterOfferTest : public VersionCheckTest
{
protected:
    void SetUp() override
    {
        VersionCheckTest::SetUp();
        m_temp = std::make_unique<QTemporaryDir>();
        // TEMP points at the test's folder so the downloaded updater lands there. TearDown puts
        // the saved value back.
        m_oldTemp = qgetenv("TEMP");
        qputenv("TEMP", m_temp->path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("TEMP", m_oldTemp);
        VersionCheckTest::TearDown();
    }
    void writeInstallation(const QString &url)
    {
        const QString ini = m_temp->filePath(QStringLiteral("korvelika.ini"));
        QSettings file(ini, QSettings::IniFormat);
        file.setValue(QStringLiteral("Update/Url"), url);
        file.setValue(QStringLiteral("Update/FileName"), QStringLiteral("GUNCELLE"));
        file.setValue(QStringLiteral("Update/ProductCode"), QStringLiteral("KRV"));
        file.sync();
        // Makes the menu read the update address, file name and product code from this file.
        shell::InstallationSettings::setFilePath(ini);
    }
    std::unique_ptr<QTemporaryDir> m_temp;
    QByteArray m_oldTemp;
};

TEST_F(UpdaterOfferTest, YesDownloadsAndStartsTheUpdater)
{
    const QString output = m_temp->filePath(QStringLiteral("cagrildi.txt"));
    HttpFileServer server("#!/bin/sh\nprintf '%s|%s' \"$1\" \"$2\" > '" + output.toUtf8() + "'\n");
    writeInstallation(server.url());
    setVer(QStringLiteral("24.001"));
    m_messages->answer(true);
    auto menu = start();
    EXPECT_TRUE(menu->programEnded());
    EXPECT_EQ(m_messages->texts(),
              (QStringList{shell::kOldProgramMessage, shell::kUpdateQuestion}));
    EXPECT_TRUE(QFile::exists(m_temp->filePath(QStringLiteral("GUNCELLE"))));
    // The updater runs as a separate process, so the test polls for up to ten seconds until its
    // output file has content.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QFile file(output);
            return file.open(QIODevice::ReadOnly) && !file.readAll().isEmpty();
        },
        10000));
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the first argument, the product code from the installation file, is checked. The second
    // is an installation folder that the test does not fix.
    EXPECT_TRUE(file.readAll().startsWith("KRV|"));
}

TEST_F(UpdaterOfferTest, FailedDownloadIsReported)
{
    HttpFileServer server({}, 404);
    writeInstallation(server.url());
    setVer(QStringLiteral("19.003"));
    m_messages->answer(true);
    auto menu = start();
    EXPECT_TRUE(menu->programEnded());
    // The failure message follows the accepted question, and the program still ends.
    EXPECT_EQ(m_messages->texts(), (QStringList{shell::kOldProgramMessage, shell::kUpdateQuestion,
                                                shell::kUpdateDownloadFailedMessage}));
}

} // namespace
