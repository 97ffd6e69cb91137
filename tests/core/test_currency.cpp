/*
 * Tests core::Currency, a fixed-point amount held as a qint64 count of ten-thousandths, where raw
 * 10000 is 1.0. fromDouble goes by the double's shortest decimal text and rounds halves to even at
 * four decimals. Products, division and roundedTo round halves to even in the same way, while
 * sums, differences and negation are exact. Results outside the qint64 range throw
 * std::overflow_error instead of wrapping, and division by zero throws std::domain_error. A
 * PrintTo overload gives gtest a readable decimal form.
 */
#include "core/currency.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <stdexcept>

namespace {

using core::Currency;

struct FromDoubleCase
{
    double value;
    qint64 raw;
};

class CurrencyFromDouble : public ::testing::TestWithParam<FromDoubleCase>
{
};

TEST_P(CurrencyFromDouble, RoundsToFourDecimalsHalvesToEven)
{
    EXPECT_EQ(Currency::fromDouble(GetParam().value).raw(), GetParam().raw);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyFromDouble,
    ::testing::Values(FromDoubleCase{0.0, 0}, FromDoubleCase{1.0, 10000},
                      FromDoubleCase{12500.5, 125005000}, FromDoubleCase{0.1, 1000},
                      FromDoubleCase{0.00005, 0},     // exact half, 0 is even
                      FromDoubleCase{0.00015, 2},     // half, up to even 2
                      FromDoubleCase{0.00025, 2},     // half, down to even 2
                      FromDoubleCase{0.000250001, 3}, // above the half
                      FromDoubleCase{1.00005, 10000}, // the double is below the half,
                      FromDoubleCase{1.00015, 10002}, // the decimal text is what counts
                      FromDoubleCase{-0.00015, -2}, FromDoubleCase{-0.00025, -2},
                      FromDoubleCase{-2.5, -25000}, FromDoubleCase{0.1 + 0.2, 3000},
                      FromDoubleCase{1e-30, 0}, FromDoubleCase{123456789012.3456, 1234567890123456},
                      FromDoubleCase{900000000000000.0, 9000000000000000000}));

TEST(Currency, ToDoubleGivesTheNearestDouble)
{
    // Each raw value converts to the nearest double, so it compares equal to the same decimal
    // literal.
    EXPECT_EQ(Currency::fromRaw(1000).toDouble(), 0.1);
    EXPECT_EQ(Currency::fromRaw(12345).toDouble(), 1.2345);
    EXPECT_EQ(Currency::fromRaw(-125005000).toDouble(), -12500.5);
}

TEST(Currency, ProductsRoundToFourDecimalsHalvesToEven)
{
    const auto c = [](double v) { return Currency::fromDouble(v); };
    // 0.0005 × 0.5 = 0.00025 → 0.0002; 0.0015 × 0.5 = 0.00075 → 0.0008
    EXPECT_EQ(c(0.0005) * c(0.5), Currency::fromRaw(2));
    EXPECT_EQ(c(0.0015) * c(0.5), Currency::fromRaw(8));
    EXPECT_EQ(c(-0.0005) * c(0.5), Currency::fromRaw(-2));
    // quantity × unit price, the line amount of a slip
    EXPECT_EQ(c(3) * c(12.3457), c(37.0371));
    EXPECT_EQ(c(2.5) * c(1.3333), c(3.3332)); // 3.33325 → 3.3332
    EXPECT_EQ(c(2.5) * c(1.3331), c(3.3328)); // 3.33275 → 3.3328
}

TEST(Currency, ProductWithDoubleUsesTheDecimalText)
{
    const Currency price = Currency::fromRaw(5); // 0.0005
    // The double factor is read as its decimal text: 0.0005 × 0.5 = 0.00025, giving raw 2. The
    // operand order does not matter, as the 0.18 cases show.
    EXPECT_EQ(price * 0.5, Currency::fromRaw(2));
    EXPECT_EQ(price * 0.1, Currency::fromRaw(0)); // 0.00005 → 0 (even), not 0.0001
    EXPECT_EQ(Currency::fromDouble(1000) * 0.18, Currency::fromDouble(180));
    EXPECT_EQ(0.18 * Currency::fromDouble(1000), Currency::fromDouble(180));
    EXPECT_EQ(Currency::fromDouble(7.5) * -2.0, Currency::fromDouble(-15));
}

TEST(Currency, DivisionRoundsHalvesToEven)
{
    // Raw quotients round halves to even, with the sign applied symmetrically: 7 / −2 is −3.5,
    // giving −4.
    EXPECT_EQ(Currency::fromRaw(5) / 2, Currency::fromRaw(2)); // 2.5 → 2
    EXPECT_EQ(Currency::fromRaw(7) / 2, Currency::fromRaw(4)); // 3.5 → 4
    EXPECT_EQ(Currency::fromRaw(-7) / 2, Currency::fromRaw(-4));
    EXPECT_EQ(Currency::fromRaw(7) / -2, Currency::fromRaw(-4));
    // 100 / 3 = 33.3333… is cut to four decimals; 200 / 3 = 66.66666… rounds up to 66.6667.
    EXPECT_EQ(Currency::fromDouble(100) / 3, Currency::fromDouble(33.3333));
    EXPECT_EQ(Currency::fromDouble(200) / 3, Currency::fromDouble(66.6667));
    EXPECT_THROW(Currency::fromDouble(1) / 0, std::domain_error);
}

TEST(Currency, VatIsStoredRoundedToTwoDecimalsHalvesToEven)
{
    // KDV = MIKTAR × BFIYAT × KDVOR / 100, four decimals first, then two.
    const auto vat = [](double quantity, double price, double rate) {
        return (Currency::fromDouble(quantity) * Currency::fromDouble(price) *
                Currency::fromDouble(rate) / 100)
            .roundedTo(2);
    };
    EXPECT_EQ(vat(1, 12.5, 18), Currency::fromDouble(2.25));
    EXPECT_EQ(vat(1, 0.125, 100), Currency::fromDouble(0.12)); // 0.125 → 0.12
    EXPECT_EQ(vat(1, 0.375, 100), Currency::fromDouble(0.38)); // 0.375 → 0.38
    EXPECT_EQ(vat(3, 33.3333, 18), Currency::fromDouble(18.00));
}

TEST(Currency, RoundedTo)
{
    const Currency value = Currency::fromDouble(2.5);
    EXPECT_EQ(value.roundedTo(0), Currency::fromDouble(2));
    EXPECT_EQ(Currency::fromDouble(3.5).roundedTo(0), Currency::fromDouble(4));
    EXPECT_EQ(Currency::fromDouble(-3.5).roundedTo(0), Currency::fromDouble(-4));
    EXPECT_EQ(Currency::fromDouble(1.2351).roundedTo(2), Currency::fromDouble(1.24));
    EXPECT_EQ(Currency::fromDouble(1.2345).roundedTo(4), Currency::fromDouble(1.2345));
    // A negative digit count rounds to tens or hundreds: 1250 is 12.5 hundreds, which goes to the
    // even 12, giving 1200.
    EXPECT_EQ(Currency::fromDouble(1250).roundedTo(-2), Currency::fromDouble(1200));
}

TEST(Currency, SumsAndComparisons)
{
    Currency total;
    for (int i = 0; i < 10; ++i)
        total += Currency::fromDouble(0.1);
    // Ten additions of raw 1000 give exactly raw 10000, where ten doubles of 0.1 would not sum to
    // 1.0.
    EXPECT_EQ(total, Currency::fromDouble(1.0)); // no drift as with doubles
    total -= Currency::fromDouble(0.3);
    EXPECT_EQ(total.raw(), 7000);
    EXPECT_LT(Currency::fromDouble(-1), Currency());
    EXPECT_GT(Currency::fromDouble(0.0001), Currency());
    EXPECT_EQ(-Currency::fromDouble(2), Currency::fromDouble(-2));
    EXPECT_TRUE(Currency().isZero());
}

TEST(Currency, OutOfRangeThrowsInsteadOfWrapping)
{
    const Currency largest = Currency::fromRaw(std::numeric_limits<qint64>::max());
    EXPECT_THROW(Currency::fromDouble(1e16), std::overflow_error);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()),
                 std::overflow_error);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::infinity()),
                 std::overflow_error);
    EXPECT_THROW(largest + Currency::fromRaw(1), std::overflow_error);
    // The negated maximum minus 2 falls below the qint64 minimum, which is the negated maximum
    // minus 1.
    EXPECT_THROW(-largest - Currency::fromRaw(2), std::overflow_error);
    EXPECT_THROW(largest * Currency::fromDouble(2), std::overflow_error);
    // The double multiplier is converted too, and a product beyond range throws instead of
    // becoming garbage.
    EXPECT_THROW(largest * 1e20, std::overflow_error);
}

} // namespace

namespace {

TEST(Currency, PrintsAsDecimalText)
{
    const auto print = [](qint64 raw) {
        std::ostringstream os;
        core::PrintTo(core::Currency::fromRaw(raw), &os);
        return os.str();
    };
    // The output always has four decimals. A negative amount below one keeps its sign before the
    // leading zero, as "-0.0050" shows.
    EXPECT_EQ(print(125005000), "12500.5000");
    EXPECT_EQ(print(-50), "-0.0050");
    EXPECT_EQ(print(-12345), "-1.2345");
}

} // namespace
