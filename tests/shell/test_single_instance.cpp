#include "shell/singleinstance.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir folder;
    auto first = std::make_unique<shell::SingleInstance>(folder.path());
    ASSERT_TRUE(first->tryAcquire());
    EXPECT_TRUE(first->lockFilePath().endsWith(u"KORVELIKA.EXE.lock"));

    shell::SingleInstance second(folder.path());
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_TRUE(first->isHeld()); // the first copy is unaffected

    first.reset();
    EXPECT_TRUE(second.tryAcquire());
}

TEST(SingleInstance, MessageHasItsLineBreak)
{
    EXPECT_EQ(shell::SingleInstance::alreadyRunningMessage(),
              QStringLiteral("Dikkat! KORVELIKA Proragramı zaten çalışıyor....\n"
                             "Birden Fazla Çalıştıramazsınız."));
}

} // namespace
