#pragma once

#include <QLockFile>
#include <QString>

namespace shell {

// Keeps a second copy of the program from running on the workstation: a lock file named after
// "KORVELIKA.EXE" in the temporary folder, held until the process ends. A lock left behind by a
// copy that died is taken over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &folder = {});

    // True when this process now holds the lock; false when another copy holds it.
    bool tryAcquire();
    bool isHeld() const { return m_lock.isLocked(); }
    QString lockFilePath() const { return m_path; }

    // What a second copy shows before it ends.
    static QString alreadyRunningMessage();

private:
    QString m_path;
    QLockFile m_lock;
};

} // namespace shell
