#pragma once

#include <QString>

namespace shell {

// Folder and year of a database file chosen in the connection settings: the folder is the text
// before the last separator; the year is the four characters right before the file name's
// extension (TSNR2024.GDB gives 2024), so that dots in folder names do not matter.
struct ChosenDatabaseFile
{
    QString folder;
    QString year;
};
ChosenDatabaseFile splitChosenDatabaseFile(const QString &filePath);

} // namespace shell
