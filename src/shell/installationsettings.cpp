/*
 * Resolves where the installation's INI file lives, which is an override path or the file beside
 * the executable, and reads it afresh on every load() into a plain value. databasePassword()
 * layers the environment variable over that file.
 */
#include "shell/installationsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace shell {

namespace {

QString &overridePath()
{
    // Shared by setFilePath() and filePath() for the whole process; an empty value means the
    // default path is used.
    static QString path;
    return path;
}

// The running executable's folder. The start reads the database password before the
// application object exists, when Qt cannot tell the folder yet; the kernel can.
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Reads the executable's own symlink under /proc, so this lookup works only on Linux.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

} // namespace

QString InstallationSettings::defaultFilePath()
{
    return QDir(programFolder()).filePath(QStringLiteral("korvelika.ini"));
}

void InstallationSettings::setFilePath(const QString &path)
{
    overridePath() = path;
}

QString InstallationSettings::filePath()
{
    return overridePath().isEmpty() ? defaultFilePath() : overridePath();
}

InstallationSettings InstallationSettings::load()
{
    // A missing file or key yields empty strings, except FileName and ProductCode, which fall back
    // to the defaults given below.
    QSettings file(filePath(), QSettings::IniFormat);
    InstallationSettings s;
    s.databasePassword = file.value(QStringLiteral("Database/Password")).toString();
    s.updateUrl = file.value(QStringLiteral("Update/Url")).toString();
    s.updaterFileName =
        file.value(QStringLiteral("Update/FileName"), QStringLiteral("KORVELIKAGUNCELLE"))
            .toString();
    s.productCode =
        file.value(QStringLiteral("Update/ProductCode"), QStringLiteral("KORVELIKA")).toString();
    s.releaseNotesHost = file.value(QStringLiteral("ReleaseNotes/Host")).toString();
    const uint port = file.value(QStringLiteral("ReleaseNotes/Port")).toUInt();
    // A missing, non-numeric or too large port becomes 0; for example 70000 fails the range test
    // and gives 0, which the release-notes fetch treats as no service.
    s.releaseNotesPort = port <= 65535 ? quint16(port) : 0;
    s.webAddress = file.value(QStringLiteral("About/WebAddress")).toString();
    s.pdfFolder = file.value(QStringLiteral("Printing/PdfFolder")).toString();
    return s;
}

QString databasePassword()
{
    const QString fromEnvironment = qEnvironmentVariable("ISC_PASSWORD");
    // An empty variable counts as unset, so the file's password is used.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return InstallationSettings::load().databasePassword;
}

} // namespace shell
