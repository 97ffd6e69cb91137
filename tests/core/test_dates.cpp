/*
 * Tests the date helpers. parseDate reads day, month and four-digit year separated by slash, dot
 * or dash. It gives nullopt for impossible dates and for any other shape. isEmptyDateText
 * recognises an unfilled edit mask. formatDate and formatEditDate produce the dotted and slashed
 * forms, and parseDate reads both back. inWorkingYear compares a date with the year kept in the
 * shared settings state.
 */
#include "core/dates.h"
#include "core/state.h"

#include <gtest/gtest.h>

namespace {

struct DateCase
{
    const char *text;
    // A default QDate is invalid; a case that carries one is expected to be refused.
    QDate expected; // invalid: refused
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << "\"" << c.text << "\"";
}

class ParseDate : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(ParseDate, AcceptsValidDatesOnly)
{
    const auto parsed = core::parseDate(QString::fromUtf8(GetParam().text));
    if (GetParam().expected.isValid()) {
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, GetParam().expected);
    } else {
        EXPECT_FALSE(parsed.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Valid, ParseDate,
    ::testing::Values(
        DateCase{"05/03/2024", QDate(2024, 3, 5)}, DateCase{"05.03.2024", QDate(2024, 3, 5)},
        DateCase{"5/3/2024", QDate(2024, 3, 5)}, DateCase{"05-03-2024", QDate(2024, 3, 5)},
        DateCase{" 5/ 3/2024", QDate(2024, 3, 5)}, // blanks left by the mask
        DateCase{"31/12/2025", QDate(2025, 12, 31)}, DateCase{"29/02/2024", QDate(2024, 2, 29)},
        DateCase{"29/02/2000", QDate(2000, 2, 29)}, DateCase{"01/01/2025", QDate(2025, 1, 1)}));

INSTANTIATE_TEST_SUITE_P(Refused, ParseDate,
                         ::testing::Values(DateCase{"31/02/2025", {}}, DateCase{"29/02/2025", {}},
                                           DateCase{"29/02/1900", {}}, DateCase{"32/01/2025", {}},
                                           DateCase{"00/01/2025", {}}, DateCase{"01/13/2025", {}},
                                           DateCase{"01/00/2025", {}}, DateCase{"01/01/25", {}},
                                           DateCase{"01/01/02025", {}}, DateCase{"  /  /    ", {}},
                                           DateCase{"", {}}, DateCase{"2025-01-01", {}},
                                           DateCase{"1/1", {}}, DateCase{"01/01/2025/1", {}},
                                           DateCase{"aa/01/2025", {}},
                                           DateCase{"123/01/2025", {}}));

TEST(Dates, EmptyDateText)
{
    EXPECT_TRUE(core::isEmptyDateText(QStringLiteral("  /  /    ")));
    EXPECT_TRUE(core::isEmptyDateText(QStringLiteral("__/__/____")));
    EXPECT_TRUE(core::isEmptyDateText(QString()));
    // A single digit anywhere makes the text non-empty, even though the rest of the mask is blank.
    EXPECT_FALSE(core::isEmptyDateText(QStringLiteral(" 1/  /    ")));
}

TEST(Dates, Formats)
{
    EXPECT_EQ(core::formatDate(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    EXPECT_EQ(core::formatEditDate(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    // An invalid date formats to an empty string, not to a placeholder.
    EXPECT_EQ(core::formatDate(QDate()), QString());
    EXPECT_EQ(core::formatEditDate(QDate()), QString());
    EXPECT_EQ(core::parseDate(core::formatEditDate(QDate(2025, 12, 31))), QDate(2025, 12, 31));
    EXPECT_EQ(core::parseDate(core::formatDate(QDate(2025, 12, 31))), QDate(2025, 12, 31));
}

TEST(Dates, RecordYearComesFromTheDateValue)
{
    EXPECT_EQ(core::recordYear(QDate(2024, 12, 31)), 2024);
    EXPECT_EQ(core::recordYear(QDate(2025, 1, 1)), 2025);
}

TEST(Dates, WorkingYear)
{
    // The settings are shared state, so they are reset before the test to drop leftovers from
    // other tests, and again afterwards so later tests do not see "2025".
    core::resetState();
    core::ayar().YIL = QStringLiteral("2025");
    EXPECT_TRUE(core::inWorkingYear(QDate(2025, 1, 1)));
    EXPECT_TRUE(core::inWorkingYear(QDate(2025, 12, 31)));
    EXPECT_FALSE(core::inWorkingYear(QDate(2024, 12, 31)));
    EXPECT_FALSE(core::inWorkingYear(QDate()));
    core::ayar().YIL.clear();
    // With no working year set, no date counts as inside it.
    EXPECT_FALSE(core::inWorkingYear(QDate(2025, 1, 1)));
    core::resetState();
}

} // namespace
