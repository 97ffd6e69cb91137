/*
 * Reads the data files embedded in the Qt resources under :/data. It also hashes their sorted
 * names and bytes into one hex fingerprint.
 */
#include "data/datafiles.h"

#include "db/dberror.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace data {

QString dataFilePath(const QString &fileName)
{
    return QStringLiteral(":/data/") + fileName;
}

static QByteArray readBytes(const QString &fileName)
{
    QFile file(dataFilePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("Program veri dosyası bulunamadı: %1").arg(fileName));
    return file.readAll();
}

QString readDataFile(const QString &fileName)
{
    QString text = QString::fromUtf8(readBytes(fileName));
    // A leading UTF-8 byte order mark decodes to U+FEFF. It is removed so that the first header
    // name compares equal.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QStringList dataFileNames()
{
    QStringList names = QDir(QStringLiteral(":/data")).entryList(QDir::Files, QDir::Name);
    names.sort();
    return names;
}

QByteArray dataFingerprint()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &name : dataFileNames()) {
        hash.addData(name.toUtf8());
        // A zero byte after each name and after each content keeps the boundaries apart, so moving
        // bytes between a name and its file changes the hash.
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(readBytes(name));
        hash.addData(QByteArrayView("\0", 1));
    }
    return hash.result().toHex();
}

} // namespace data
