#pragma once

#include <QString>

#include <optional>

namespace core {

class Currency;

// Formats a number with a display mask as the screens and documents show it, always with
// Turkish separators ('.' for thousands, ',' for decimals) whatever the system locale.
//
// Mask language (FormatFloat style):
// - '0' a digit that is always shown, '#' a digit shown only when significant;
// - the first '.' marks the decimal point: as many decimals as there are placeholders after it,
//   of which the '0's are always shown ('#,0.00###' keeps 2 to 5 decimals);
// - a ',' anywhere before the point groups the integer digits by three;
// - text in quotes and any other character is copied as it stands (so 'E' gives no
//   scientific notation; no mask of the program uses it);
// - up to three sections 'positive;negative;zero'. A negative number without a section of its
//   own is shown with a leading '-'; a value that rounds to zero is shown without a sign.
// - an empty mask gives plain number text with up to 15 significant digits ("1250,5").
// The value is taken with 15 significant digits and rounded half away from zero (2,675 with
// '0.00' gives "2,68"), as printed amounts have always been rounded; money arithmetic itself
// rounds halves to even (see Currency).
QString formatFloat(const QString &mask, double value);

// The same for a fixed-point amount, taken at its exact four decimals.
QString formatFloat(const QString &mask, const Currency &value);

// Amounts in sentences and labels: formatFloat("#,0.00", value).
QString formatMoney(double value);
QString formatMoney(const Currency &value);

// Reads a number typed by the clerk or shown by formatFloat.
// With a ',' the text is Turkish: ',' is the decimal comma and '.' groups thousands, which must
// then be groups of three ("12.500,00", "12500,5"). Without a ',' a single '.' is a decimal
// point ("12500.5", "0.125"), while several dots in groups of three group thousands
// ("1.250.000"). A text that reads both ways ("12.500": 12,5 or 12500) is refused.
// Blanks around the text and a leading '+' or '-' are accepted. Empty or malformed text gives
// std::nullopt.
std::optional<double> parseNumber(const QString &text);

} // namespace core
