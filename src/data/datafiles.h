#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace data {

// The data files shipped with the program live in the resources under ":/data/".
QString dataFilePath(const QString &fileName);

// The text of a data file (UTF-8). Throws db::DbError when the file is missing.
QString readDataFile(const QString &fileName);

// Names of every shipped data file, sorted.
QStringList dataFileNames();

// A hash over the names and contents of every data file: changes whenever the schema or the
// reference rows change (tests rebuild their template database then).
QByteArray dataFingerprint();

} // namespace data
