#pragma once

#include <QtGlobal>

#include <string>

namespace core {

// A finite number as decimal digits: value = ±0.d1d2...dn × 10^exponent, with no leading or
// trailing zero digit; no digits at all means zero. Shared by the money type and the formats,
// so that both read a double the same way.
struct DecimalDigits
{
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

// The digits of a finite double. significant = 0 takes the shortest text that reads back as the
// same double; otherwise the double is rounded to that many significant digits.
DecimalDigits decimalDigits(double value, int significant);

// The exact digits of raw / 10^scale.
DecimalDigits decimalDigits(qint64 raw, int scale);

// Rounds to the given number of decimals (may be negative), halves away from zero.
void roundHalfAwayFromZero(DecimalDigits &number, int decimals);

} // namespace core
