/*
 * Checks the shared core state. ayar(), kapat() and gecis() each return one instance, so a write
 * through one call shows in the next. resetState puts the checked fields back to their start
 * values: OZEL "0", HNO 0, texts and LOGO empty, flags false.
 */
#include "core/state.h"

#include <gtest/gtest.h>

namespace {

TEST(State, StartValuesAndReset)
{
    core::resetState();
    EXPECT_EQ(core::ayar().OZEL, QStringLiteral("0"));
    EXPECT_EQ(core::ayar().HNO, 0);
    EXPECT_FALSE(core::kapat());
    EXPECT_EQ(core::gecis().ASAMA, 0);

    core::ayar().YIL = QStringLiteral("2025");
    core::ayar().OZEL = QStringLiteral("01");
    core::ayar().LOGO = QByteArray("BM");
    core::kapat() = true;
    core::gecis() = {3, true, 42, true};
    // One instance each: another reach sees the same values.
    EXPECT_EQ(core::ayar().YIL, QStringLiteral("2025"));
    EXPECT_TRUE(core::kapat());
    EXPECT_EQ(core::gecis().KAYNO, 42);

    // The second reset must also undo what was written above, including LOGO and the DEVAM and
    // HAZIR flags, which the first block never checked.
    core::resetState();
    EXPECT_TRUE(core::ayar().YIL.isEmpty());
    EXPECT_EQ(core::ayar().OZEL, QStringLiteral("0"));
    EXPECT_TRUE(core::ayar().LOGO.isEmpty());
    EXPECT_FALSE(core::kapat());
    EXPECT_EQ(core::gecis().ASAMA, 0);
    EXPECT_FALSE(core::gecis().DEVAM);
    EXPECT_EQ(core::gecis().KAYNO, 0);
    EXPECT_FALSE(core::gecis().HAZIR);
}

} // namespace
