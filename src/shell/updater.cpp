/*
 * Fetches an external updater over the network into a temporary folder, marks it executable and
 * starts it detached with the product code and the program folder. download() has to succeed
 * before start(), because start() runs whatever file updaterPath() names. The download waits in a
 * local event loop, so the calling thread keeps handling non-input events until the reply
 * finishes.
 */
#include "shell/updater.h"

#include "shell/installationsettings.h"
#include "shell/terminationsignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSaveFile>
#include <QUrl>

namespace shell {

Updater::Updater(QString downloadUrl, QString fileName, QString productCode, QString programFolder,
                 QString tempFolder)
    : m_downloadUrl(std::move(downloadUrl)), m_fileName(std::move(fileName)),
      m_productCode(std::move(productCode)), m_programFolder(std::move(programFolder)),
      m_tempFolder(std::move(tempFolder))
{
    // Strips trailing slashes and backslashes but keeps a single remaining character. For example
    // "C:\Prog\\" becomes "C:\Prog" and "/" stays "/". The result is passed to the updater as its
    // second argument.
    while (m_programFolder.size() > 1 &&
           (m_programFolder.endsWith(u'/') || m_programFolder.endsWith(u'\\')))
        m_programFolder.chop(1);
}

Updater Updater::fromInstallation()
{
    const InstallationSettings settings = InstallationSettings::load();
    // No temporary folder is given here, so updaterPath() falls back on TEMP and then on Qt's
    // temporary path.
    return Updater(settings.updateUrl, settings.updaterFileName, settings.productCode,
                   QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

QString Updater::updaterPath() const
{
    // Order of preference: the folder given to the constructor, then the TEMP variable, then
    // QDir::tempPath(). The updater's file name is joined to whichever comes first.
    QString folder = m_tempFolder;
    if (folder.isEmpty())
        folder = qEnvironmentVariable("TEMP");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(m_fileName);
}

bool Updater::download(QString *error, int timeoutMs) const
{
    // StrictMode makes a malformed address invalid instead of having it silently corrected.
    const QUrl url(m_downloadUrl, QUrl::StrictMode);
    if (m_downloadUrl.isEmpty() || !url.isValid()) {
        if (error)
            *error = QStringLiteral("İndirme adresi tanımlı değil");
        return false;
    }

    QNetworkAccessManager network;
    QNetworkRequest request(url);
    // The transfer is aborted once no data has moved for timeoutMs, so the local loop below cannot
    // wait forever on a stalled server.
    request.setTransferTimeout(timeoutMs);
    // Redirects are followed, except one that goes from HTTPS down to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // The reply is owned here and deleted on return. The manager also lives only for the length of
    // this call.
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Keeping out user input stops the clerk from working in other windows while this call blocks.
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A status of 0 means the scheme gives no HTTP status, as with a file address. Any HTTP status
    // outside 200–299 counts as a failure even when Qt reports no error.
    if (reply->error() != QNetworkReply::NoError || (status != 0 && status / 100 != 2)) {
        if (error)
            *error = reply->errorString();
        return false;
    }
    const QByteArray content = reply->readAll();
    if (content.isEmpty()) {
        if (error)
            *error = QStringLiteral("İndirilen dosya boş");
        return false;
    }

    // QSaveFile writes to a temporary file and renames it over the target only on commit(). A
    // failed write therefore never touches the updater file already there.
    QSaveFile file(updaterPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Adds owner read and execute permission so that the saved file can be started as a program.
    QFile::setPermissions(updaterPath(), QFile::permissions(updaterPath()) | QFile::ExeOwner |
                                             QFile::ExeUser | QFile::ReadOwner);
    return true;
}

QStringList Updater::arguments() const
{
    return {m_productCode, m_programFolder};
}

bool Updater::start() const
{
    // The detached child inherits this thread's signal mask, so the termination signals are
    // unblocked only while the process is started. They are blocked again when this object is
    // destroyed at the end of the call.
    const TerminationSignalsReleased forTheUpdater;
    return QProcess::startDetached(updaterPath(), arguments());
}

} // namespace shell
