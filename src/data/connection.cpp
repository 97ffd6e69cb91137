/*
 * Turns the workstation settings into a database location, a path of the form
 * server:folder/TSNRyear.GDB, the parameter lines the connection settings show, and the parameters
 * used to attach.
 */
#include "data/connection.h"

#include "core/state.h"

#include <QDir>

namespace data {

DatabaseLocation databaseLocation(const core::Ayar &ayar)
{
    DatabaseLocation location{ayar.SRV, ayar.YOL, ayar.YIL};
    const QString prefix = ayar.SRV + u':';
    // For SRV "srv" and YOL "srv:/data", the folder becomes "/data". With an empty SRV nothing is
    // stripped, since the prefix would be just ":".
    if (!ayar.SRV.isEmpty() && location.folder.startsWith(prefix))
        location.folder.remove(0, prefix.size());
    return location;
}

QString databaseFileName(const QString &year)
{
    return QStringLiteral("TSNR") + year + QStringLiteral(".GDB");
}

QString databasePath(const DatabaseLocation &location)
{
    const bool onServer = !location.server.isEmpty();
    QString folder = location.folder;
    QChar separator;
    // A folder with only backslashes keeps them; a folder with any forward slash gets '/'.
    if (folder.contains(u'\\') && !folder.contains(u'/'))
        separator = u'\\';
    else if (folder.contains(u'/'))
        separator = u'/';
    else
        separator = onServer ? QChar(u'/') : QDir::separator();

    QString path = folder;
    // An empty folder gives just the file name, for example "TSNR2025.GDB".
    if (!path.isEmpty() && !path.endsWith(separator))
        path += separator;
    path += databaseFileName(location.year);
    return onServer ? location.server + u':' + path : path;
}

QStringList connectionParameterLines(const DatabaseLocation &location, const QString &password)
{
    QStringList lines;
    lines << QStringLiteral("DriverID=IB") << QStringLiteral("Database=") + databasePath(location);
    if (!location.server.isEmpty())
        lines << QStringLiteral("Server=") + location.server << QStringLiteral("Protocol=TCPIP");
    lines << QStringLiteral("User_Name=SYSDBA") << QStringLiteral("Password=") + password
          << QStringLiteral("CharacterSet=WIN1254");
    return lines;
}

db::ConnectionParams connectionParams(const DatabaseLocation &location, const QString &password)
{
    db::ConnectionParams params;
    params.database = databasePath(location);
    params.user = QStringLiteral("SYSDBA");
    params.password = password;
    // The parameters say UTF8 while the parameter lines name WIN1254. The server reaches the
    // attachment only through the "server:" prefix of the path.
    params.charset = QStringLiteral("UTF8");
    return params;
}

} // namespace data
