#pragma once

#include <QLockFile>
#include <QString>

namespace shell {

// Keeps a second copy of the program from running for the same user of the workstation: a
// lock file named after "KORVELIKA.EXE" in the user's own runtime folder ($XDG_RUNTIME_DIR),
// held until the process ends. Another person logged into the same computer has a lock of his
// own. A lock left behind by a copy that died is taken over.
class SingleInstance
{
public:
    // `folder`: where the lock lives; the user's runtime folder when empty.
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
