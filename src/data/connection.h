#pragma once

#include "db/database.h"

namespace core {
struct Ayar;
}

#include <QString>
#include <QStringList>

namespace data {

// Where the yearly database is: the workstation settings SRV (server host, empty for a local
// file), YOL (folder of the database files) and YIL (working year).
struct DatabaseLocation
{
    QString server;
    QString folder;
    QString year;
};

// The location the workstation settings name: AYAR.SRV, AYAR.YOL, AYAR.YIL. A folder that
// already carries the "SRV:" prefix (the connection routine puts it there) is taken without it.
DatabaseLocation databaseLocation(const core::Ayar &ayar);

// "TSNR" + year + ".GDB".
QString databaseFileName(const QString &year);

// The database path: folder + separator + file name, with "server:" in front when a server is
// given ("srv:/data/TSNR2025.GDB", "srv:C:\DATA\TSNR2025.GDB"). The separator is the one the
// folder itself uses; a folder with none takes the native one for a local file and '/' on a
// server. A trailing separator is not doubled.
QString databasePath(const DatabaseLocation &location);

// The connection's parameter lines as the connection settings show them, in this order:
// "DriverID=IB", "Database=<path>", with a server "Server=<srv>" and "Protocol=TCPIP",
// "User_Name=SYSDBA", "Password=<password>", "CharacterSet=WIN1254" (the database's own
// character set; the program itself always talks UTF8 to Firebird and Firebird converts).
QStringList connectionParameterLines(const DatabaseLocation &location, const QString &password);

// What db::Database::attach() needs for that location: user SYSDBA, the password, UTF8.
db::ConnectionParams connectionParams(const DatabaseLocation &location, const QString &password);

} // namespace data
