#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Offscreen unless told otherwise, also when the tests are only listed (test discovery).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Settings go to a private folder of this run, never to the user's own settings.
    QString tmp = qEnvironmentVariable("KORVELIKA_TEST_TMP");
    if (tmp.isEmpty())
        tmp = QDir::tempPath();
    QDir().mkpath(tmp);
    QTemporaryDir settingsDir(QDir(tmp).filePath(QStringLiteral("budget-settings-XXXXXX")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
