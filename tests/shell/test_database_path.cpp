/*
 * Checks the path helpers: the yearly file name, the full path built from server, folder and year,
 * and the split of a chosen file back into folder and year.
 */
#include "shell/databasepath.h"

#include <gtest/gtest.h>

namespace {

TEST(DatabasePath, FileNameAndFullPath)
{
    EXPECT_EQ(shell::databaseFileName(QStringLiteral("2024")), u"TSNR2024.GDB");

    struct Case
    {
        const char *server;
        const char *folder;
        const char *expected;
    };
    // A trailing slash on the folder is not doubled, and a server, even one with a port after a
    // slash, is joined with a colon.
    const Case cases[] = {
        {"", "C:\\DATA", "C:\\DATA\\TSNR2024.GDB"},
        {"host", "C:\\DATA", "host:C:\\DATA\\TSNR2024.GDB"},
        {"", "/var/lib/korvelika", "/var/lib/korvelika/TSNR2024.GDB"},
        {"", "/var/lib/korvelika/", "/var/lib/korvelika/TSNR2024.GDB"},
        {"10.0.0.5/3051", "/data", "10.0.0.5/3051:/data/TSNR2024.GDB"},
    };
    // Each failure names its server and folder.
    for (const Case &c : cases)
        EXPECT_EQ(shell::databaseFullPath(QString::fromUtf8(c.server), QString::fromUtf8(c.folder),
                                          QStringLiteral("2024")),
                  QString::fromUtf8(c.expected))
            << c.server << " " << c.folder;
}

TEST(DatabasePath, ChosenFileGivesFolderAndYear)
{
    auto chosen = shell::splitChosenDatabaseFile(QStringLiteral("C:\\DATA\\TSNR2024.GDB"));
    EXPECT_EQ(chosen.folder, u"C:\\DATA");
    EXPECT_EQ(chosen.year, u"2024");

    // A dot in a folder name does not move the year.
    chosen = shell::splitChosenDatabaseFile(QStringLiteral("/home/ali/v1.5/TSNR2023.GDB"));
    EXPECT_EQ(chosen.folder, u"/home/ali/v1.5");
    EXPECT_EQ(chosen.year, u"2023");
}

} // namespace
