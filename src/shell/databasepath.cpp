/*
 * Splits a chosen path at whichever comes later, its last slash or its last backslash, and takes
 * the year from the stem of the file name.
 */
#include "shell/databasepath.h"

#include <algorithm>

namespace shell {

ChosenDatabaseFile splitChosenDatabaseFile(const QString &filePath)
{
    ChosenDatabaseFile chosen;
    const qsizetype lastSeparator =
        std::max(filePath.lastIndexOf(u'\\'), filePath.lastIndexOf(u'/'));
    chosen.folder = lastSeparator >= 0 ? filePath.left(lastSeparator) : QString();
    const QString name = filePath.mid(lastSeparator + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot >= 0 ? name.left(dot) : name;
    // A stem under four characters gives all of it as the year.
    chosen.year = stem.right(4);
    return chosen;
}

} // namespace shell
