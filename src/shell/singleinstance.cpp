#include "shell/singleinstance.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace shell {

namespace {

const QString kLockName = QStringLiteral("KORVELIKA.EXE.lock");

// The user's runtime folder is private to him (and made so by Qt when it has to make one
// itself). Should there be none, the common temporary folder serves with the user's number in
// the lock's name.
QString lockPath(const QString &folder)
{
    if (!folder.isEmpty())
        return QDir(folder).filePath(kLockName);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(kLockName);
    return QDir(QDir::tempPath()).filePath(QStringLiteral("KORVELIKA.EXE-%1.lock").arg(::getuid()));
}

} // namespace

SingleInstance::SingleInstance(const QString &folder) : m_path(lockPath(folder)), m_lock(m_path)
{
    // Only a lock whose process is gone is stale, however long the first copy runs.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::tryAcquire()
{
    return m_lock.isLocked() || m_lock.tryLock(0);
}

QString SingleInstance::alreadyRunningMessage()
{
    return QStringLiteral(
        "Dikkat! KORVELIKA Proragramı zaten çalışıyor....\nBirden Fazla Çalıştıramazsınız.");
}

} // namespace shell
