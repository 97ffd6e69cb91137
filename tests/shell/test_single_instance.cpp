/*
 * Tests the single-instance lock. A second holder in the same folder is refused while the first
 * object lives, and succeeds once the first is destroyed. With no folder given, the lock goes into
 * the folder named by XDG_RUNTIME_DIR, so pointing that variable elsewhere gives another user's
 * copy a lock of its own. The last test pins the exact two-line refusal text.
 */
#include "shell/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir folder;
    auto first = std::make_unique<shell::SingleInstance>(folder.path());
    // ASSERT rather than EXPECT, because every later check assumes the first copy holds the lock.
    ASSERT_TRUE(first->tryAcquire());
    EXPECT_TRUE(first->lockFilePath().endsWith(u"KORVELIKA.EXE.lock"));

    shell::SingleInstance second(folder.path());
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_TRUE(first->isHeld()); // the first copy is unaffected

    // Destroying the first object releases its lock, so the second object, refused before, can try
    // again on the same instance and now succeeds.
    first.reset();
    EXPECT_TRUE(second.tryAcquire());
}

// Two people logged into one computer each run their own copy: the lock lives in the user's
// private runtime folder, not in the temporary folder every user shares.
TEST(SingleInstance, EachUserHasALockOfHisOwn)
{
    const bool wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    // Puts the variable back exactly as it was, unsetting it if it was unset, because qputenv
    // below changes the process environment for every later test.
    const auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv("XDG_RUNTIME_DIR", saved);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    });
    QTemporaryDir ali;
    QTemporaryDir ayse;
    // Gives each folder owner-only access, as a per-user runtime folder has.
    for (const QTemporaryDir *home : {&ali, &ayse})
        QFile::setPermissions(home->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto runtimeFolderOf = [](const QTemporaryDir &home) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    };

    runtimeFolderOf(ali);
    shell::SingleInstance first;
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_EQ(QFileInfo(first.lockFilePath()).absolutePath(), QDir(ali.path()).absolutePath());
    shell::SingleInstance again;
    EXPECT_FALSE(again.tryAcquire()) << "the same user's second copy is still refused";

    // The same process now plays the second user: only the environment variable changes between
    // the two acquisitions.
    runtimeFolderOf(ayse);
    shell::SingleInstance other;
    EXPECT_TRUE(other.tryAcquire()) << "another user's copy starts";
    EXPECT_TRUE(first.isHeld());
}

TEST(SingleInstance, MessageHasItsLineBreak)
{
    EXPECT_EQ(shell::SingleInstance::alreadyRunningMessage(),
              QStringLiteral("Dikkat! KORVELIKA Proragramı zaten çalışıyor....\n"
                             "Birden Fazla Çalıştıramazsınız."));
}

} // namespace
