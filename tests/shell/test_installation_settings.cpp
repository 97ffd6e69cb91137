/*
 * Tests the installation ini file. The fixture points InstallationSettings at a temporary file and
 * clears ISC_PASSWORD, then restores both in TearDown. Tests can then write keys with QSettings
 * and read them back through load and databasePassword.
 */
#include "shell/installationsettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class InstallationSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The earlier value is kept for TearDown; a null value means the variable was unset and
        // stays unset.
        m_oldPassword = qgetenv("ISC_PASSWORD");
        qunsetenv("ISC_PASSWORD");
        m_ini = m_folder.filePath(QStringLiteral("korvelika.ini"));
        shell::InstallationSettings::setFilePath(m_ini);
    }
    void TearDown() override
    {
        shell::InstallationSettings::setFilePath({});
        if (m_oldPassword.isNull())
            qunsetenv("ISC_PASSWORD");
        else
            qputenv("ISC_PASSWORD", m_oldPassword);
    }
    void write(const QString &key, const QVariant &value)
    {
        QSettings file(m_ini, QSettings::IniFormat);
        file.setValue(key, value);
        // sync writes the key out at once, before the code under test reads the file.
        file.sync();
    }
    QTemporaryDir m_folder;
    QString m_ini;
    QByteArray m_oldPassword;
};

TEST_F(InstallationSettingsTest, PasswordFromTheEnvironmentElseFromTheFile)
{
    // ISC_PASSWORD in the environment takes precedence over Database/Password in the file; with
    // neither present the password is empty.
    EXPECT_EQ(shell::databasePassword(), u"");
    write(QStringLiteral("Database/Password"), QStringLiteral("gizli"));
    EXPECT_EQ(shell::databasePassword(), u"gizli");
    qputenv("ISC_PASSWORD", "ortam");
    EXPECT_EQ(shell::databasePassword(), u"ortam");
}

TEST_F(InstallationSettingsTest, ServicesAndDefaults)
{
    // With no file written yet, load gives fixed names and port 0.
    auto settings = shell::InstallationSettings::load();
    EXPECT_EQ(settings.updaterFileName, u"KORVELIKAGUNCELLE");
    EXPECT_EQ(settings.productCode, u"KORVELIKA");
    EXPECT_EQ(settings.releaseNotesPort, 0);

    write(QStringLiteral("ReleaseNotes/Host"), QStringLiteral("surum.example"));
    write(QStringLiteral("ReleaseNotes/Port"), 7001);
    write(QStringLiteral("Update/Url"), QStringLiteral("https://indir.example/guncelle"));
    write(QStringLiteral("Printing/PdfFolder"), QStringLiteral("/srv/pdf"));
    settings = shell::InstallationSettings::load();
    EXPECT_EQ(settings.releaseNotesHost, u"surum.example");
    EXPECT_EQ(settings.releaseNotesPort, 7001);
    EXPECT_EQ(settings.updateUrl, u"https://indir.example/guncelle");
    EXPECT_EQ(settings.pdfFolder, u"/srv/pdf");
    EXPECT_TRUE(shell::InstallationSettings::defaultFilePath().endsWith(u"/korvelika.ini"));
}

} // namespace
