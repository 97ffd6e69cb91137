/*
 * Produces the digit form of DecimalDigits from a double or a scaled integer and rounds it. Each
 * path ends in normalise, so equal values share one representation. The double path goes through
 * std::to_chars in scientific notation; the integer path peels digits off by repeated division.
 */
#include "core/decimaldigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core {

namespace {

// Strips leading zeros, lowering the exponent by one per zero so the value stays the same ("0012",
// exponent 4 becomes "12", exponent 2), then trailing zeros, which do not move the point. All
// zeros reset to the canonical unsigned zero.
void normalise(DecimalDigits &number)
{
    const auto first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.exponent = 0;
        number.negative = false;
        return;
    }
    number.digits.erase(0, first);
    number.exponent -= int(first);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

} // namespace

DecimalDigits decimalDigits(double value, int significant)
{
    DecimalDigits number;
    if (!std::isfinite(value) || value == 0.0)
        return number;
    // Scientific notation "d.ddde±xx" in the C locale, whatever the system locale.
    char buffer[64];
    // With precision significant - 1, to_chars writes exactly that many significant digits; with
    // no precision it writes the shortest text that reads back as the same double.
    const auto result = significant > 0
                            ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                            std::chars_format::scientific, significant - 1)
                            : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                            std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            number.digits.push_back(text[i]);
    }
    // to_chars gives d.ddd × 10^x while DecimalDigits holds 0.dddd × 10^exponent, hence the + 1:
    // "1.25e+03" becomes digits 125, exponent 4.
    number.exponent = std::atoi(text.c_str() + e + 1) + 1;
    number.negative = value < 0;
    normalise(number);
    return number;
}

DecimalDigits decimalDigits(qint64 raw, int scale)
{
    DecimalDigits number;
    if (raw == 0)
        return number;
    number.negative = raw < 0;
    // Through the unsigned magnitude, so that the lowest qint64 has digits too.
    quint64 magnitude = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    std::string reversed;
    while (magnitude > 0) {
        reversed.push_back(char('0' + magnitude % 10));
        magnitude /= 10;
    }
    number.digits.assign(reversed.rbegin(), reversed.rend());
    // raw 12345 with scale 4 is 1.2345: five digits, exponent 5 - 4 = 1.
    number.exponent = int(number.digits.size()) - scale;
    normalise(number);
    return number;
}

void roundHalfAwayFromZero(DecimalDigits &number, int decimals)
{
    if (number.isZero())
        return;
    // Digits 2675, exponent 1 (2.675), decimals 2 give keep 3; the cut digit 5 rounds up to 268.
    const int keep = number.exponent + decimals; // digits before the cut
    if (keep >= int(number.digits.size()))
        return;
    // keep < 0 means the value is below a tenth of the last kept unit, so it rounds to zero, with
    // no sign.
    if (keep < 0) {
        number = {};
        return;
    }
    const bool up = number.digits[std::size_t(keep)] >= '5';
    number.digits.resize(std::size_t(keep));
    if (up) {
        int i = keep - 1;
        // Carries through trailing nines. When every digit is 9 (999 to 1000), a leading 1 is
        // inserted and the exponent rises; normalise then drops the zeros.
        while (i >= 0 && number.digits[std::size_t(i)] == '9') {
            number.digits[std::size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++number.digits[std::size_t(i)];
        } else {
            number.digits.insert(number.digits.begin(), '1');
            ++number.exponent;
        }
    }
    normalise(number);
}

} // namespace core
