#pragma once

#include <QString>

#include <exception>

namespace data {
struct DatabaseLocation;
}

namespace shell {

// Why the yearly database could not be opened, as the clerk reads it: the connection message,
// the database asked for, and the reason. The reason is our own sentence where the program can
// tell (a folder or file that is not there, a file it may not write to) and the database
// engine's own words otherwise (a file that is no database, a server that does not answer, a
// refused login ...), never nothing.
//
//   Veritabanına bağlanılamadı.
//   /home/ali/DATA/TSNR2025.GDB
//   Veritabanı dosyası salt okunur: programın bu dosyaya yazma izni yok.
//   no permission for read-write access to database /home/ali/DATA/TSNR2025.GDB
QString connectionFailureText(const data::DatabaseLocation &location, const std::exception &error);

inline const QString kConnectionFailedMessage = QStringLiteral("Veritabanına bağlanılamadı.");
inline const QString kFolderNotFoundReason = QStringLiteral("Veritabanı klasörü bulunamadı.");
inline const QString kFileNotFoundReason =
    QStringLiteral("Bu çalışma yılının veritabanı dosyası bulunamadı.");
inline const QString kReadOnlyReason =
    QStringLiteral("Veritabanı dosyası salt okunur: programın bu dosyaya yazma izni yok.");
// Why the connection settings open at a start whose connection failed.
inline const QString kCheckSettingsMessage =
    QStringLiteral("Veritabanı tanımlarını kontrol ediniz.");

} // namespace shell
