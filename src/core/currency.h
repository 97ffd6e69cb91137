#pragma once

#include <QtGlobal>

#include <compare>
#include <iosfwd>

namespace core {

// Fixed-point money and quantity value: ten-thousandths held in a 64-bit integer.
//
// Every conversion from a double and every product or quotient is rounded to four decimals,
// halves to even. A double is taken at its shortest decimal text that reads back as the same
// double, so fromDouble(0.00005) is the exact half 0.00005 and gives 0.0000 (0 is even), and
// fromDouble(1.00015) gives 1.0002, whatever tiny error the binary value carries.
// A result outside the 64-bit range, a NaN or an infinity throws std::overflow_error; a division
// by zero throws std::domain_error (both with a Turkish message). Nothing is silently clamped.
class Currency
{
public:
    constexpr Currency() = default;

    static Currency fromDouble(double value);
    static constexpr Currency fromRaw(qint64 raw)
    {
        Currency c;
        c.m_raw = raw;
        return c;
    }

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const;
    constexpr bool isZero() const { return m_raw == 0; }

    // Rounded to the given number of decimals (0 to 4; below 0 rounds to tens, hundreds ...),
    // halves to even. VAT amounts are stored as amount.roundedTo(2).
    Currency roundedTo(int decimals) const;

    Currency &operator+=(Currency other);
    Currency &operator-=(Currency other);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator-(Currency a);
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator*(Currency a, double factor);
    friend Currency operator*(double factor, Currency a) { return a * factor; }
    friend Currency operator/(Currency a, qint64 divisor);

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) = default;

private:
    qint64 m_raw = 0;
};

// Shows a value as its decimal text in test failure messages.
void PrintTo(const Currency &value, std::ostream *os);

} // namespace core
