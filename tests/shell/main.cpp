#include "shell/application.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The shell's tests run with widgets offscreen and never touch the real user's settings: the
// workstation settings of each test process go to a folder of its own, removed at the end.
int main(int argc, char **argv)
{
    // Listing the tests (CTest's discovery) runs without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QString folder = qEnvironmentVariable("KORVELIKA_TEST_TMP");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    QTemporaryDir settingsFolder(QDir(folder).filePath(QStringLiteral("shell-settings-XXXXXX")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());

    shell::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
