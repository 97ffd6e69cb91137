// Where the yearly database is and the connection's parameter lines.

#include "core/state.h"
#include "data/connection.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

TEST(Connection, DatabasePathForLocalAndServerFolders)
{
    // The relative-folder case is joined with the platform separator, so its expected path differs
    // between Windows and other systems.
    const QString native = QDir::separator();
    // Locally the separator follows the folder: a slash after a slash path, a backslash after a
    // drive path, the native one after a bare name, and none added after a trailing separator.
    // With a server, the path is server, colon, folder, and a relative folder gets a slash.
    const struct
    {
        QString server, folder, expected;
    } cases[] = {
        {u""_s, u"/var/lib/korvelika"_s, u"/var/lib/korvelika/TSNR2025.GDB"_s},
        {u""_s, u"/var/lib/korvelika/"_s, u"/var/lib/korvelika/TSNR2025.GDB"_s},
        {u""_s, u"C:\\DATA"_s, u"C:\\DATA\\TSNR2025.GDB"_s},
        {u""_s, u"DATA"_s, u"DATA"_s + native + u"TSNR2025.GDB"_s},
        {u"srv"_s, u"/data"_s, u"srv:/data/TSNR2025.GDB"_s},
        {u"srv"_s, u"C:\\DATA\\"_s, u"srv:C:\\DATA\\TSNR2025.GDB"_s},
        {u"10.0.0.5/3051"_s, u"data"_s, u"10.0.0.5/3051:data/TSNR2025.GDB"_s},
    };
    // The streamed server and folder name the failing case in the gtest output.
    for (const auto &c : cases)
        EXPECT_EQ(data::databasePath({c.server, c.folder, u"2025"_s}), c.expected)
            << c.server.toStdString() << " " << c.folder.toStdString();
    // The file name is TSNR, then the year text as given, then .GDB.
    EXPECT_EQ(data::databaseFileName(u"2024"_s), u"TSNR2024.GDB"_s);
}

TEST(Connection, LocationFromTheWorkstationSettings)
{
    core::Ayar ayar;
    ayar.SRV = u"srv"_s;
    ayar.YOL = u"/data"_s;
    ayar.YIL = u"2026"_s;
    EXPECT_EQ(data::databasePath(data::databaseLocation(ayar)), u"srv:/data/TSNR2026.GDB"_s);
    ayar.YOL = u"srv:/data"_s; // as the connection routine leaves it
    // A folder already prefixed with the server and a colon is not prefixed a second time.
    EXPECT_EQ(data::databasePath(data::databaseLocation(ayar)), u"srv:/data/TSNR2026.GDB"_s);
    // With the server cleared, the folder is used as a local path.
    ayar.SRV.clear();
    ayar.YOL = u"C:\\DATA"_s;
    EXPECT_EQ(data::databasePath(data::databaseLocation(ayar)), u"C:\\DATA\\TSNR2026.GDB"_s);
}

TEST(Connection, ParameterLinesNameServerAndProtocolOnlyWithAServer)
{
    // Without a server the list has no Server or Protocol lines. With one, they come right after
    // Database. User SYSDBA and CharacterSet WIN1254 appear in both.
    EXPECT_EQ(data::connectionParameterLines({u""_s, u"/data"_s, u"2025"_s}, u"gizli"_s),
              (QStringList{u"DriverID=IB"_s, u"Database=/data/TSNR2025.GDB"_s,
                           u"User_Name=SYSDBA"_s, u"Password=gizli"_s, u"CharacterSet=WIN1254"_s}));
    EXPECT_EQ(data::connectionParameterLines({u"host"_s, u"/data"_s, u"2025"_s}, u"gizli"_s),
              (QStringList{u"DriverID=IB"_s, u"Database=host:/data/TSNR2025.GDB"_s,
                           u"Server=host"_s, u"Protocol=TCPIP"_s, u"User_Name=SYSDBA"_s,
                           u"Password=gizli"_s, u"CharacterSet=WIN1254"_s}));

    // connectionParams carries the same database path and credentials as the lines, but its
    // charset differs from the lines' CharacterSet.
    const db::ConnectionParams params =
        data::connectionParams({u"host"_s, u"/data"_s, u"2025"_s}, u"gizli"_s);
    EXPECT_EQ(params.database, u"host:/data/TSNR2025.GDB"_s);
    EXPECT_EQ(params.user, u"SYSDBA"_s);
    EXPECT_EQ(params.password, u"gizli"_s);
    EXPECT_EQ(params.charset, u"UTF8"_s) << "the connection always speaks UTF8";
}

} // namespace
