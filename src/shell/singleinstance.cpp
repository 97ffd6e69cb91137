#include "shell/singleinstance.h"

#include <QDir>

namespace shell {

namespace {

QString lockPath(const QString &folder)
{
    return QDir(folder.isEmpty() ? QDir::tempPath() : folder)
        .filePath(QStringLiteral("KORVELIKA.EXE.lock"));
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
