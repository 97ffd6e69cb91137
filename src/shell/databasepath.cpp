#include "shell/databasepath.h"

namespace shell {

QString databaseFileName(const QString &year)
{
    return QStringLiteral("TSNR") + year + QStringLiteral(".GDB");
}

QString joinFolder(const QString &folder, const QString &fileName)
{
    const QChar separator = folder.contains(u'\\') ? u'\\' : u'/';
    if (folder.isEmpty())
        return fileName;
    if (folder.endsWith(separator))
        return folder + fileName;
    return folder + separator + fileName;
}

QString databaseFullPath(const QString &server, const QString &folder, const QString &year)
{
    const QString path = joinFolder(folder, databaseFileName(year));
    return server.isEmpty() ? path : server + u':' + path;
}

ChosenDatabaseFile splitChosenDatabaseFile(const QString &filePath)
{
    ChosenDatabaseFile chosen;
    const qsizetype lastSeparator =
        std::max(filePath.lastIndexOf(u'\\'), filePath.lastIndexOf(u'/'));
    chosen.folder = lastSeparator >= 0 ? filePath.left(lastSeparator) : QString();
    const QString name = filePath.mid(lastSeparator + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot >= 0 ? name.left(dot) : name;
    chosen.year = stem.right(4);
    return chosen;
}

} // namespace shell
