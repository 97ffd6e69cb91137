#include "core/currency.h"

#include "core/decimaldigits.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace core {

namespace {

using Wide = __int128;

constexpr int kScale = 4;
constexpr qint64 kUnit = 10000;
constexpr int kMaxPower = 38; // 10^38 still fits in a signed 128-bit integer

[[noreturn]] void throwOverflow()
{
    throw std::overflow_error("Tutar hesaplanamayacak kadar büyük.");
}

Wide powerOfTen(int exponent)
{
    Wide result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// value / divisor rounded to a whole number, halves to even (divisor > 0).
Wide divideHalfEven(Wide value, Wide divisor)
{
    Wide quotient = value / divisor;
    Wide remainder = value % divisor;
    if (remainder < 0)
        remainder = -remainder;
    const Wide twice = remainder * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
        quotient += value < 0 ? -1 : 1;
    return quotient;
}

qint64 checked(Wide value)
{
    if (value > std::numeric_limits<qint64>::max() || value < std::numeric_limits<qint64>::min())
        throwOverflow();
    return qint64(value);
}

// A finite double as an exact integer mantissa and power of ten: value = mantissa × 10^power,
// taken at its shortest round-trip decimal text.
struct ScaledDouble
{
    Wide mantissa = 0;
    int power = 0;
};

ScaledDouble scaled(double value)
{
    if (!std::isfinite(value))
        throwOverflow();
    const DecimalDigits digits = decimalDigits(value, 0);
    ScaledDouble result;
    for (char d : digits.digits)
        result.mantissa = result.mantissa * 10 + (d - '0'); // at most 17 digits
    if (digits.negative)
        result.mantissa = -result.mantissa;
    result.power = digits.exponent - int(digits.digits.size());
    return result;
}

// mantissa × 10^power rounded to a whole number, halves to even. |mantissa| < 2^121.
qint64 roundScaled(Wide mantissa, int power)
{
    if (mantissa == 0)
        return 0;
    if (power >= 0) {
        // Checked before multiplying: |mantissa| < 2^63 and 10^19 < 2^64 keep it in range.
        const Wide limit = Wide(1) << 63;
        if (power > 19 || mantissa >= limit || mantissa <= -limit)
            throwOverflow();
        return checked(mantissa * powerOfTen(power));
    }
    if (-power > kMaxPower)
        return 0; // |mantissa| < 10^37 so the quotient is far below one half
    return checked(divideHalfEven(mantissa, powerOfTen(-power)));
}

} // namespace

Currency Currency::fromDouble(double value)
{
    const ScaledDouble s = scaled(value);
    return fromRaw(roundScaled(s.mantissa, s.power + kScale));
}

double Currency::toDouble() const
{
    // One correctly rounded division: raw 1000 gives the double nearest to 0.1.
    return double(m_raw) / double(kUnit);
}

Currency Currency::roundedTo(int decimals) const
{
    if (decimals >= kScale)
        return *this;
    if (decimals < kScale - 18)
        return {};
    const Wide divisor = powerOfTen(kScale - decimals);
    return fromRaw(checked(divideHalfEven(m_raw, divisor) * divisor));
}

Currency &Currency::operator+=(Currency other)
{
    if (__builtin_add_overflow(m_raw, other.m_raw, &m_raw))
        throwOverflow();
    return *this;
}

Currency &Currency::operator-=(Currency other)
{
    if (__builtin_sub_overflow(m_raw, other.m_raw, &m_raw))
        throwOverflow();
    return *this;
}

Currency operator-(Currency a)
{
    return Currency::fromRaw(checked(-Wide(a.m_raw)));
}

Currency operator*(Currency a, Currency b)
{
    return Currency::fromRaw(checked(divideHalfEven(Wide(a.m_raw) * Wide(b.m_raw), kUnit)));
}

Currency operator*(Currency a, double factor)
{
    const ScaledDouble s = scaled(factor);
    // |raw| < 2^63 and |mantissa| < 10^17 < 2^57, so the product fits.
    return Currency::fromRaw(roundScaled(Wide(a.m_raw) * s.mantissa, s.power));
}

Currency operator/(Currency a, qint64 divisor)
{
    if (divisor == 0)
        throw std::domain_error("Sıfıra bölme hatası.");
    Wide value = a.m_raw;
    Wide by = divisor;
    if (by < 0) {
        value = -value;
        by = -by;
    }
    return Currency::fromRaw(checked(divideHalfEven(value, by)));
}

void PrintTo(const Currency &value, std::ostream *os)
{
    const qint64 whole = value.raw() / kUnit;
    const qint64 fraction = value.raw() % kUnit;
    *os << (value.raw() < 0 && whole == 0 ? "-" : "") << whole << '.';
    const qint64 digits = fraction < 0 ? -fraction : fraction;
    *os << char('0' + digits / 1000) << char('0' + digits / 100 % 10)
        << char('0' + digits / 10 % 10) << char('0' + digits % 10);
}

} // namespace core
