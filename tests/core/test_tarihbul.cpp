/*
 * Tests TARIHBUL, which splits a QDate into day, month, year and the Turkish month and weekday
 * names. Also tests dateLine, which joins them as day-MONTHNAME(month)-year with no zero padding.
 * An invalid date gives zeros and empty names, and monthName gives an empty string outside 1 to
 * 12.
 */
#include "core/tarihbul.h"

#include <gtest/gtest.h>

namespace {

TEST(Tarihbul, FirstJanuary2025)
{
    const core::TarihParcalari parts = core::TARIHBUL(QDate(2025, 1, 1));
    EXPECT_EQ(parts.day, 1);
    EXPECT_EQ(parts.month, 1);
    EXPECT_EQ(parts.year, 2025);
    EXPECT_EQ(parts.monthName, QStringLiteral("OCAK"));
    EXPECT_EQ(parts.weekdayName, QStringLiteral("ÇARŞAMBA"));
    EXPECT_EQ(core::dateLine(QDate(2025, 1, 1)), QStringLiteral("1-OCAK(1)-2025"));
}

TEST(Tarihbul, DateLineHasNoLeadingZeros)
{
    EXPECT_EQ(core::dateLine(QDate(2024, 3, 5)), QStringLiteral("5-MART(3)-2024"));
    EXPECT_EQ(core::dateLine(QDate(2024, 12, 31)), QStringLiteral("31-ARALIK(12)-2024"));
    // An invalid QDate yields an empty string, not a line built from zeros.
    EXPECT_EQ(core::dateLine(QDate()), QString());
}

TEST(Tarihbul, WeekdayIsTheOneOfTheGivenDate)
{
    // 2 February 2025 was a Sunday, 8 February a Saturday.
    const char *expected[] = {"PAZAR",    "PAZARTESİ", "SALI",     "ÇARŞAMBA",
                              "PERŞEMBE", "CUMA",      "CUMARTESİ"};
    // Seven days in a row from a Sunday take each weekday once, so index i lines up with the
    // expected list.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(core::TARIHBUL(QDate(2025, 2, 2 + i)).weekdayName,
                  QString::fromUtf8(expected[i]));
    }
}

TEST(Tarihbul, MonthNames)
{
    const char *expected[] = {"OCAK",   "ŞUBAT",   "MART",  "NİSAN", "MAYIS", "HAZİRAN",
                              "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM",  "KASIM", "ARALIK"};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(core::TARIHBUL(QDate(2025, month, 15)).monthName,
                  QString::fromUtf8(expected[month - 1]));
    }
    // 0 and 13 sit just outside the 1 to 12 range on each side, and both give an empty name.
    EXPECT_EQ(core::monthName(0), QString());
    EXPECT_EQ(core::monthName(13), QString());
}

TEST(Tarihbul, InvalidDateGivesNothing)
{
    const core::TarihParcalari parts = core::TARIHBUL(QDate());
    EXPECT_EQ(parts.day, 0);
    EXPECT_TRUE(parts.monthName.isEmpty());
    EXPECT_TRUE(parts.weekdayName.isEmpty());
}

} // namespace
