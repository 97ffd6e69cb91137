#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The maker's external updater: fetched from the installation's download address into the
// temporary folder and started with the product code and the program's folder.
class Updater
{
public:
    Updater(QString downloadUrl, QString fileName, QString productCode, QString programFolder,
            QString tempFolder = {});
    // From the installation's settings and this program's folder.
    static Updater fromInstallation();

    // The folder named by TEMP (the system's temporary folder when it is not set) and the
    // updater's file name.
    QString updaterPath() const;

    // Downloads the updater into updaterPath(), replacing any file already there: a file found
    // in the temporary folder is never started unchecked. False (with a reason) when the
    // download failed; an earlier file is then left as it was.
    bool download(QString *error = nullptr, int timeoutMs = 30000) const;

    // Starts the downloaded updater as a process of its own, with the two arguments.
    bool start() const;
    QStringList arguments() const;

private:
    QString m_downloadUrl;
    QString m_fileName;
    QString m_productCode;
    QString m_programFolder;
    QString m_tempFolder;
};

inline const QString kUpdateQuestion = QStringLiteral(
    "DİKKAT! Programınızın Daha Yeni Sürümü Mevcuttur.\nŞimdi Güncellemek İstermisiniz.");
inline const QString kUpdateDownloadFailedMessage =
    QStringLiteral("Güncelleme Dosyası indirilemedi");

} // namespace shell
