/*
 * Tests core::formatFloat, which renders a number through a mask made of #, 0, comma, point,
 * quoted literals and up to three ;-separated sections. It always uses dot thousands and comma
 * decimals, whatever QLocale's default is. Halves round away from zero, judged by the decimal text
 * of the value. An empty mask gives the shortest text and switches to E notation for very small or
 * very large values. formatMoney is the "#,0.00" form for Currency or double. parseNumber reads
 * Turkish or plain text back and refuses text it cannot read one way only.
 */
#include "core/currency.h"
#include "core/format.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct MaskCase
{
    const char *mask;
    double value;
    const char *expected;
};

// Prints mask, input and expected text so a failing case can be identified.
void PrintTo(const MaskCase &c, std::ostream *os)
{
    *os << "'" << c.mask << "' " << c.value << " -> \"" << c.expected << "\"";
}

class FormatFloatMasks : public ::testing::TestWithParam<MaskCase>
{
};

TEST_P(FormatFloatMasks, GivesTurkishText)
{
    const MaskCase &c = GetParam();
    EXPECT_EQ(core::formatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    MoneyMask, FormatFloatMasks,
    ::testing::Values(MaskCase{"#,0.00", 12500, "12.500,00"}, MaskCase{"#,0.00", 0, "0,00"},
                      MaskCase{"#,0.00", -12500.5, "-12.500,50"}, MaskCase{"#,0.00", 0.5, "0,50"},
                      MaskCase{"#,0.00", 999.995, "1.000,00"},
                      MaskCase{"#,0.00", 1234567890123.45, "1.234.567.890.123,45"},
                      MaskCase{"#,0.00", 2.675, "2,68"}, // half away from zero
                      MaskCase{"#,0.00", -2.675, "-2,68"},
                      MaskCase{"#,0.00", 1.005, "1,01"}, // the double is 1.00499999...
                      MaskCase{"#,0.00", 1250.4999999999998, "1.250,50"},
                      MaskCase{"#,0.00", -0.004, "0,00"}, // rounds to zero: no sign
                      MaskCase{"#,0.00", 100, "100,00"}, MaskCase{"#,0.00", 1000, "1.000,00"}));

INSTANTIATE_TEST_SUITE_P(PriceMask, FormatFloatMasks,
                         ::testing::Values(MaskCase{"#,0.00###", 12500, "12.500,00"},
                                           MaskCase{"#,0.00###", 1.5, "1,50"},
                                           MaskCase{"#,0.00###", 1.2345, "1,2345"},
                                           MaskCase{"#,0.00###", 1.123456, "1,12346"},
                                           MaskCase{"#,0.00###", -0.00001, "-0,00001"},
                                           MaskCase{"#,0.00###", 0, "0,00"},
                                           MaskCase{"0.00###", 1234.5, "1234,50"}));

INSTANTIATE_TEST_SUITE_P(
    OtherMasks, FormatFloatMasks,
    ::testing::Values(MaskCase{"0.00", 12500, "12500,00"}, MaskCase{"0.00", -3.14159, "-3,14"},
                      MaskCase{"0.00", 0, "0,00"}, MaskCase{"0.00", 0.125, "0,13"},
                      MaskCase{"#,0", 1234.5, "1.235"}, MaskCase{"#,0", -1234.4, "-1.234"},
                      MaskCase{"#,0", 0, "0"}, MaskCase{"#,0", 1234567, "1.234.567"},
                      MaskCase{"###,###,###,0.00", 1234567.891, "1.234.567,89"},
                      MaskCase{"###,###,###,0.00", 0, "0,00"},
                      MaskCase{"###,###,###,0.00", -12, "-12,00"},
                      MaskCase{"###,###,###,0.00", 12345678901234.5, "12.345.678.901.234,50"},
                      MaskCase{"0", 2.5, "3"}, MaskCase{"0", -2.5, "-3"}, MaskCase{"0", 0, "0"},
                      MaskCase{"0", 123456789, "123456789"},
                      MaskCase{"#,##0.00", 1234.5, "1.234,50"}, MaskCase{"#,##0.00", 0, "0,00"},
                      MaskCase{"#,##0.00", -1234567.125, "-1.234.567,13"}, MaskCase{"00", 5, "05"},
                      MaskCase{"#", 0, ""}, MaskCase{"0.##", 1, "1"}, MaskCase{"0.##", 1.5, "1,5"},
                      MaskCase{"#,0.00\".TL\"", 12500, "12.500,00.TL"},
                      MaskCase{"#,0.00 'TL'", -5, "-5,00 TL"}));

INSTANTIATE_TEST_SUITE_P(Sections, FormatFloatMasks,
                         ::testing::Values(MaskCase{"#,0.00;(#,0.00)", -1234.5, "(1.234,50)"},
                                           MaskCase{"#,0.00;(#,0.00)", 1234.5, "1.234,50"},
                                           MaskCase{"#,0.00;(#,0.00);\"-\"", 0, "-"},
                                           MaskCase{"#,0.00;;\"yok\"", -5, "-5,00"},
                                           MaskCase{"#,0.00;;\"yok\"", 0.001, "yok"},
                                           MaskCase{"#,0.00;(#,0.00)", -0.001, "0,00"}));

INSTANTIATE_TEST_SUITE_P(
    EmptyMask, FormatFloatMasks,
    ::testing::Values(MaskCase{"", 1250.5, "1250,5"}, MaskCase{"", 12500, "12500"},
                      MaskCase{"", 0, "0"}, MaskCase{"", -0.25, "-0,25"},
                      MaskCase{"", 1250.4999999999998, "1250,5"}, MaskCase{"", 0.1 + 0.2, "0,3"},
                      MaskCase{"", 0.0001, "0,0001"}, MaskCase{"", 0.00001, "1E-5"},
                      MaskCase{"", 1e20, "1E20"},
                      MaskCase{"", 123456789012345, "123456789012345"}));

TEST(FormatFloat, IgnoresTheSystemLocale)
{
    // The default locale is saved and restored around the loop, so the other tests are not
    // affected by the locales tried here.
    const QLocale saved;
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::French, QLocale::France), QLocale::c()}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(core::formatFloat(QStringLiteral("#,0.00"), 12500), QStringLiteral("12.500,00"));
        EXPECT_EQ(core::formatFloat(QString(), 1250.5), QStringLiteral("1250,5"));
        EXPECT_EQ(core::parseNumber(QStringLiteral("12.500,00")), 12500.0);
    }
    QLocale::setDefault(saved);
}

TEST(FormatFloat, NotANumber)
{
    // NaN and infinities give fixed uppercase words rather than digits.
    EXPECT_EQ(core::formatFloat(QStringLiteral("#,0.00"), std::nan("")), QStringLiteral("NAN"));
    EXPECT_EQ(core::formatFloat(QStringLiteral("#,0.00"), -HUGE_VAL), QStringLiteral("-INF"));
}

TEST(FormatFloat, CurrencyUsesItsExactDecimals)
{
    using core::Currency;
    EXPECT_EQ(core::formatMoney(Currency::fromDouble(12500)), QStringLiteral("12.500,00"));
    // −0.005 is an exact half and goes away from zero to −0,01. The qint64 maximum,
    // 922337203685477.5807, shows as …,58.
    EXPECT_EQ(core::formatMoney(Currency::fromRaw(-50)), QStringLiteral("-0,01")); // -0.005
    EXPECT_EQ(core::formatFloat(QStringLiteral("#,0.00###"), Currency::fromRaw(12345)),
              QStringLiteral("1,2345"));
    EXPECT_EQ(core::formatFloat(QString(), Currency::fromDouble(1250.5)), QStringLiteral("1250,5"));
    EXPECT_EQ(core::formatMoney(Currency::fromRaw(std::numeric_limits<qint64>::max())),
              QStringLiteral("922.337.203.685.477,58"));
    EXPECT_EQ(core::formatMoney(12500.0), QStringLiteral("12.500,00"));
}

// expected is nullopt when the text must be refused.
struct ParseCase
{
    const char *text;
    std::optional<double> expected;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << "\"" << c.text << "\"";
}

class ParseNumber : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseNumber, ReadsTurkishAndPlainText)
{
    EXPECT_EQ(core::parseNumber(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseNumber,
    ::testing::Values(ParseCase{"12.500,00", 12500.0}, ParseCase{"12500,5", 12500.5},
                      ParseCase{"12500.5", 12500.5}, ParseCase{"1.234.567,891", 1234567.891},
                      ParseCase{"1.250.000", 1250000.0}, ParseCase{"  -3,25 ", -3.25},
                      ParseCase{"+7", 7.0}, ParseCase{"0", 0.0}, ParseCase{",5", 0.5},
                      ParseCase{"5,", 5.0}, ParseCase{"1.5", 1.5}, ParseCase{"-1.234,5", -1234.5},
                      ParseCase{"0.125", 0.125}, ParseCase{"1.2500", 1.25},
                      ParseCase{"1234.500", 1234.5}));

INSTANTIATE_TEST_SUITE_P(
    Refused, ParseNumber,
    ::testing::Values(ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt},
                      ParseCase{"abc", std::nullopt}, ParseCase{"12a", std::nullopt},
                      ParseCase{"1,2,3", std::nullopt}, ParseCase{"12.50,0", std::nullopt},
                      ParseCase{"1,250.00", std::nullopt}, ParseCase{"1.25.000", std::nullopt},
                      ParseCase{"-", std::nullopt}, ParseCase{",", std::nullopt},
                      ParseCase{"1e5", std::nullopt}, ParseCase{"--5", std::nullopt},
                      ParseCase{"12 500", std::nullopt},
                      ParseCase{"12.500", std::nullopt}, // 12,5 or 12500?
                      ParseCase{"1.250", std::nullopt}));

TEST(ParseNumber, ReadsBackWhatFormatFloatShows)
{
    // Every value has at most two decimals, so formatMoney shows it fully and parseNumber must
    // return exactly the same double.
    for (double value : {0.0, 1.5, -12500.25, 1234567.89, 0.01}) {
        const QString text = core::formatMoney(value);
        EXPECT_EQ(core::parseNumber(text), value) << text.toStdString();
    }
}

} // namespace
