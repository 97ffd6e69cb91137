/*
 * Tests the updater helper. Its path is the updater file name joined to the given temporary
 * folder, and its arguments are the product name and the installation folder without a trailing
 * slash. download() fetches the file from a local HTTP test server and overwrites anything already
 * at that path. start() launches the file, and the served script records its two arguments so the
 * test can check what was passed. A 404 reply or an empty address makes download() return false
 * and leaves no file to start.
 */
#include "shell/updater.h"

#include "http_file_server.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// An updater that writes its two arguments into a file beside it.
QByteArray updaterScript(const QString &outputFile)
{
    // Writes $1 and $2 joined by '|', for example "A|B". The output path sits inside single
    // quotes, so it must not contain a quote itself.
    return "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$2\" > '" + outputFile.toUtf8() + "'\n";
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Updater, PathIsInTheTemporaryFolder)
{
    const shell::Updater updater(QStringLiteral("http://x/u"), QStringLiteral("GUNCELLE"),
                                 QStringLiteral("KORVELIKA"), QStringLiteral("/opt/korvelika/"),
                                 QStringLiteral("/tmp/t"));
    EXPECT_EQ(updater.updaterPath(), u"/tmp/t/GUNCELLE");
    EXPECT_EQ(updater.arguments(),
              (QStringList{QStringLiteral("KORVELIKA"), QStringLiteral("/opt/korvelika")}));
}

TEST(Updater, FetchesFreshAndStartsWithTheTwoArguments)
{
    QTemporaryDir temp;
    const QString output = temp.filePath(QStringLiteral("cagrildi.txt"));
    HttpFileServer server(updaterScript(output));
    const shell::Updater updater(server.url(), QStringLiteral("GUNCELLE"),
                                 QStringLiteral("KORVELIKA"), QStringLiteral("/opt/korvelika"),
                                 temp.path());

    // A file already lying in the temporary folder is replaced, never started as it is.
    {
        // A different script placed at the updater path beforehand checks that download() replaces
        // it instead of reusing it.
        QFile stale(updater.updaterPath());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("#!/bin/sh\necho eski > /dev/null\n");
    }
    QString error;
    ASSERT_TRUE(updater.download(&error)) << error.toStdString();
    // Exactly one request shows that the existing file did not stop the fetch.
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(readFile(updater.updaterPath()), updaterScript(output));

    ASSERT_TRUE(updater.start());
    // The script runs as a separate process, so the test waits first for the file to appear and
    // then for printf to fill it, because the shell creates the file before writing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(output); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !readFile(output).isEmpty(); }, 5000));
    EXPECT_EQ(readFile(output), QByteArray("KORVELIKA|/opt/korvelika"));
}

TEST(Updater, FailedDownloadLeavesNothingToStart)
{
    QTemporaryDir temp;
    HttpFileServer server({}, 404);
    const shell::Updater updater(server.url(), QStringLiteral("GUNCELLE"),
                                 QStringLiteral("KORVELIKA"), temp.path(), temp.path());
    QString error;
    EXPECT_FALSE(updater.download(&error));
    EXPECT_FALSE(error.isEmpty());
    // On failure the target path stays absent, so start() cannot run a partial or stale file.
    EXPECT_FALSE(QFile::exists(updater.updaterPath()));

    // An empty address fails as well. Here download() is called without an error pointer, so that
    // argument must be optional.
    const shell::Updater noAddress({}, QStringLiteral("GUNCELLE"), QStringLiteral("KORVELIKA"),
                                   temp.path(), temp.path());
    EXPECT_FALSE(noAddress.download());
}

} // namespace
