#pragma once

#include <QString>

namespace shell {

// "TSNR" + working year + ".GDB": the yearly database file.
QString databaseFileName(const QString &year);

// A file inside a folder, joined with the separator that the folder itself uses: a backslash
// for a Windows-style folder ("C:\DATA"), a slash otherwise. A trailing separator is not
// doubled.
QString joinFolder(const QString &folder, const QString &fileName);

// The full database path as the connection-settings dialog shows it: server + ":" + folder +
// separator + file name when a server is given, otherwise folder + separator + file name.
QString databaseFullPath(const QString &server, const QString &folder, const QString &year);

// Folder and year of a chosen database file: the folder is the text before the last separator;
// the year is the four characters right before the file name's extension (TSNR2024.GDB gives
// 2024), so that dots in folder names do not matter.
struct ChosenDatabaseFile
{
    QString folder;
    QString year;
};
ChosenDatabaseFile splitChosenDatabaseFile(const QString &filePath);

} // namespace shell
