/*
 * Reads the accounting program's workstation settings and turns them into the accounting
 * database's path and connection. The layout code picks the file name, and YOL and SRV place it.
 * accountingDatabasePath is the one place a path is made; both the connection lines and the
 * connection parameters build on it. An unknown layout gives an empty path, which drops the
 * Database line and makes the parameters nullopt.
 */
#include "budget/accountingsettings.h"

#include <QSettings>

namespace budget {

namespace {

// A folder written the Windows way ("C:\MUH", "\\srv\muh") is joined with '\'; a folder written
// with '/' only (a Linux server or a local test folder) with '/'. A trailing separator is kept
// and not doubled.
QString joinFolder(const QString &folder, const QString &fileName)
{
    // With no folder, the bare file name is used, relative to wherever the server looks.
    if (folder.isEmpty())
        return fileName;
    if (folder.endsWith(u'\\') || folder.endsWith(u'/'))
        return folder + fileName;
    // A folder with any '\' counts as Windows style. "/srv/muh" gives "/srv/muh/MERVANTO.GDB",
    // while a mixed "D:/a\b" is joined with '\'.
    const bool unixStyle = folder.contains(u'/') && !folder.contains(u'\\');
    return folder + (unixStyle ? u'/' : u'\\') + fileName;
}

} // namespace

Layout layoutFromCode(const QString &code)
{
    // An empty code starts with neither digit, so missing settings read as Unknown.
    if (code.startsWith(u'1'))
        return Layout::PerYear;
    if (code.startsWith(u'2'))
        return Layout::AllYears;
    return Layout::Unknown;
}

AccountingSettings readAccountingSettings()
{
    // QSettings keeps values in the platform's native store under this organisation and
    // application pair. Nothing is written, so missing keys stay missing.
    QSettings settings(QStringLiteral("TAVO"), QStringLiteral("MERVANTO"));
    AccountingSettings result;
    result.YOL = settings.value(QStringLiteral("YOL")).toString();
    result.SRV = settings.value(QStringLiteral("SRV")).toString();
    result.VTSM = settings.value(QStringLiteral("VTSM")).toString();
    return result;
}

QString accountingDatabasePath(const AccountingSettings &settings, const QString &year)
{
    QString fileName;
    switch (settings.layout()) {
    case Layout::PerYear:
        fileName = QStringLiteral("MRVT") + year + QStringLiteral(".GDB");
        break;
    case Layout::AllYears:
        fileName = QStringLiteral("MERVANTO.GDB");
        break;
    case Layout::Unknown:
        return {};
    }
    const QString path = joinFolder(settings.YOL, fileName);
    // With SRV "srv", YOL "D:\MUH" and layout "2", the result is "srv:D:\MUH\MERVANTO.GDB". With
    // no server it is the plain path.
    return settings.SRV.isEmpty() ? path : settings.SRV + u':' + path;
}

QStringList accountingConnectionLines(const AccountingSettings &settings, const QString &year,
                                      const QString &password)
{
    QStringList lines{QStringLiteral("DriverID=IB")};
    const QString path = accountingDatabasePath(settings, year);
    // For an unknown layout, the lines still carry the driver, user and password, without a
    // database.
    if (!path.isEmpty())
        lines << QStringLiteral("Database=") + path;
    if (!settings.SRV.isEmpty())
        lines << QStringLiteral("Server=") + settings.SRV << QStringLiteral("Protocol=TCPIP");
    lines << QStringLiteral("User_Name=SYSDBA") << QStringLiteral("Password=") + password;
    return lines;
}

std::optional<db::ConnectionParams> accountingConnectionParams(const AccountingSettings &settings,
                                                               const QString &year,
                                                               const QString &password)
{
    const QString path = accountingDatabasePath(settings, year);
    // open() treats this nullopt as a failure and attaches nothing.
    if (path.isEmpty())
        return std::nullopt;
    db::ConnectionParams params;
    params.database = path;
    params.user = QStringLiteral("SYSDBA");
    params.password = password;
    return params;
}

} // namespace budget
