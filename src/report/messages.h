#pragma once

#include <QString>

// The texts the report engine shows or returns when output fails.
namespace report::messages {

inline QString printerNotOpened()
{
    return QStringLiteral("DİKKAT! Yazıcıya ulaşılamadı. Belge yazdırılamadı.");
}

inline QString printFailed()
{
    return QStringLiteral("DİKKAT! Yazdırma sırasında hata oluştu. Belge yazdırılamadı.");
}

inline QString pdfNotWritten(const QString &fileName)
{
    return QStringLiteral("DİKKAT! PDF dosyası yazılamadı: %1").arg(fileName);
}

inline QString pdfFolderNotCreated(const QString &folder)
{
    return QStringLiteral("DİKKAT! PDF klasörü oluşturulamadı: %1").arg(folder);
}

} // namespace report::messages
