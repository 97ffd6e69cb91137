/*
 * Turns a DecimalDigits value into display text under a FormatFloat-style mask and reads typed
 * numbers back. formatDigits picks the mask section by sign, rounds the digits to that section's
 * decimals, and switches to the zero section when nothing is left. It then hands the result to
 * applySection, which walks the parsed MaskItems and fills integer placeholders right-aligned
 * against the decimal point. Both formatFloat overloads funnel into formatDigits: a double at 15
 * significant digits and a Currency at its exact four decimals. parseNumber works apart, rewriting
 * Turkish or plain text into C-locale form before QLocale::c() converts it.
 */
#include "core/format.h"

#include "core/currency.h"
#include "core/decimaldigits.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace core {

namespace {

// Fifteen significant digits drop the noise of a binary double: 0.1 + 0.2 shows as "0,3".
constexpr int kSignificantDigits = 15;
const QChar kThousands = u'.';
const QChar kDecimal = u',';

// One section of a mask, split into what is printed in order.
struct MaskItem
{
    enum Kind { IntegerDigit, Point, FractionDigit, Literal } kind;
    QChar placeholder; // '0' or '#' for digits
    QString text;      // for literals
};

// minIntegerDigits counts the placeholders from the first '0' onward ('#,#00' forces two digits).
// maxDecimals counts every placeholder after the point, and minDecimals is the position of the
// last '0' there, so '0.#0' still forces two decimals.
struct Section
{
    QList<MaskItem> items;
    bool thousands = false;
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;
    int maxDecimals = 0;
    int minDecimals = 0;
};

// Splits a mask at ';' outside quotes.
QStringList splitSections(const QString &mask)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : mask) {
        // Quote characters stay in the section text for parseSection to read, and a ';' inside
        // quotes is kept as text.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    // A mask without ';' gives one section, so sections.at(0) always exists.
    sections.append(current);
    return sections;
}

Section parseSection(const QString &mask)
{
    Section section;
    bool afterPoint = false;
    int firstZero = -1;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == u'0' || c == u'#') {
            if (afterPoint) {
                section.items.append({MaskItem::FractionDigit, c, {}});
                ++section.maxDecimals;
                if (c == u'0')
                    section.minDecimals = section.maxDecimals;
            } else {
                if (c == u'0' && firstZero < 0)
                    firstZero = section.integerPlaceholders;
                section.items.append({MaskItem::IntegerDigit, c, {}});
                ++section.integerPlaceholders;
            }
        } else if (c == u'.') {
            // A second '.' is dropped.
            if (!afterPoint) {
                afterPoint = true;
                section.items.append({MaskItem::Point, c, {}});
            }
        } else if (c == u',') {
            // ',' only sets the flag and prints nothing, so its position does not matter.
            section.thousands = true;
        } else if (c == u'\'' || c == u'"') {
            // An unclosed quote runs to the end of the mask. i jumps to the closing quote so the
            // loop resumes after it.
            const qsizetype end = mask.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? mask.size() : end;
            section.items.append({MaskItem::Literal, {}, mask.mid(i + 1, stop - i - 1)});
            i = stop;
        } else {
            section.items.append({MaskItem::Literal, {}, QString(c)});
        }
    }
    if (firstZero >= 0)
        section.minIntegerDigits = section.integerPlaceholders - firstZero;
    return section;
}

// Digits before and after the decimal point of a number already rounded.
void splitDigits(const DecimalDigits &number, QString &integerDigits, QString &fractionDigits)
{
    integerDigits.clear();
    fractionDigits.clear();
    const int count = int(number.digits.size());
    // Positions past the stored digits become zeros: digits 125 with exponent 5 give "12500". A
    // negative exponent pads the fraction in front: digits 5 with exponent -1 give fraction "05".
    for (int i = 0; i < number.exponent; ++i)
        integerDigits.append(i < count ? QLatin1Char(number.digits[std::size_t(i)]) : QChar(u'0'));
    for (int i = number.exponent; i < count; ++i)
        fractionDigits.append(i < 0 ? QChar(u'0') : QLatin1Char(number.digits[std::size_t(i)]));
}

QString applySection(const Section &section, const DecimalDigits &rounded)
{
    QString integerDigits;
    QString fractionDigits;
    splitDigits(rounded, integerDigits, fractionDigits);
    while (integerDigits.size() < section.minIntegerDigits)
        integerDigits.prepend(u'0');
    while (fractionDigits.size() < section.minDecimals)
        fractionDigits.append(u'0');

    const int length = int(integerDigits.size());
    QString out;
    // Writes the integer digit at position p (counted from the point, 1-based) and the
    // thousands separator that follows it.
    auto putDigit = [&](int p) {
        // Position 4 of "1234" with grouping writes '1' and then '.', giving "1.234".
        out.append(integerDigits.at(length - p));
        if (section.thousands && p > 1 && (p - 1) % 3 == 0)
            out.append(kThousands);
    };
    // Digits beyond the placeholders go before the first placeholder (or before the point
    // when the mask has no integer placeholder at all).
    bool leadingDone = false;
    auto putLeading = [&]() {
        if (leadingDone)
            return;
        leadingDone = true;
        // 12345 under '#,#0' (two placeholders): this loop writes positions 5, 4 and 3 as "12.3",
        // then the placeholders add "4" and "5".
        for (int p = length; p > section.integerPlaceholders; --p)
            putDigit(p);
    };

    int integerIndex = 0;
    int fractionIndex = 0;
    for (const MaskItem &item : section.items) {
        switch (item.kind) {
        case MaskItem::IntegerDigit: {
            putLeading();
            const int p = section.integerPlaceholders - integerIndex++;
            // A placeholder beyond the value's digits prints nothing, which is how '#' suppresses
            // leading zeros; a '0' prints because minIntegerDigits already padded the digits.
            if (p <= length)
                putDigit(p);
            break;
        }
        case MaskItem::Point:
            putLeading();
            // The comma appears only when fraction digits remain: 12 under '#.##' prints "12".
            if (!fractionDigits.isEmpty())
                out.append(kDecimal);
            break;
        case MaskItem::FractionDigit:
            // Placeholders past the remaining digits print nothing. 2,5 under '0.00###' pads to
            // "50" and the '#'s add nothing.
            if (fractionIndex < fractionDigits.size())
                out.append(fractionDigits.at(fractionIndex));
            ++fractionIndex;
            break;
        case MaskItem::Literal:
            out.append(item.text);
            break;
        }
    }
    return out;
}

// Plain number text: up to 15 significant digits, fixed notation unless the number is very
// large or very small.
QString generalText(DecimalDigits number)
{
    if (number.isZero())
        return QStringLiteral("0");
    QString out;
    if (number.negative)
        out.append(u'-');
    const int count = int(number.digits.size());
    // Scientific form is used past 15 integer digits or when the first digit lies more than three
    // places after the point. 0.00012 has exponent -3 and stays "0,00012"; 0.000012 has -4 and
    // prints "1,2E-5".
    if (number.exponent > kSignificantDigits || number.exponent < -3) {
        out.append(QLatin1Char(number.digits[0]));
        if (count > 1) {
            out.append(kDecimal);
            out.append(QString::fromLatin1(number.digits.substr(1)));
        }
        out.append(u'E');
        out.append(QString::number(number.exponent - 1));
        return out;
    }
    QString integerDigits;
    QString fractionDigits;
    splitDigits(number, integerDigits, fractionDigits);
    out.append(integerDigits.isEmpty() ? QStringLiteral("0") : integerDigits);
    if (!fractionDigits.isEmpty()) {
        out.append(kDecimal);
        out.append(fractionDigits);
    }
    return out;
}

QString formatDigits(const QString &mask, const DecimalDigits &number)
{
    if (mask.isEmpty())
        return generalText(number);

    const QStringList sections = splitSections(mask);
    // The negative section is used only when present and non-empty. It then carries its own sign,
    // so no '-' is prepended.
    const bool ownNegative = number.negative && sections.size() > 1 && !sections.at(1).isEmpty();
    Section section = parseSection(sections.at(ownNegative ? 1 : 0));
    DecimalDigits rounded = number;
    // Rounding follows the chosen section's decimals, so the positive and negative sections may
    // round differently.
    roundHalfAwayFromZero(rounded, section.maxDecimals);

    if (rounded.isZero()) {
        // A value that rounds to zero shows without a sign, in the zero section when there is one.
        const bool ownZero = sections.size() > 2 && !sections.at(2).isEmpty();
        // The zero section is parsed afresh; rounded is already zero, so its own decimal count
        // does not matter.
        section = parseSection(sections.at(ownZero ? 2 : 0));
        return applySection(section, rounded);
    }
    QString text = applySection(section, rounded);
    if (rounded.negative && !ownNegative)
        text.prepend(u'-');
    return text;
}

// Groups of three digits after the first group of one to three.
bool validGrouping(const QString &integerPart)
{
    // "1.250" and "12.500.000" pass; ".250", "1234.567" and "12.50" fail.
    const QStringList groups = integerPart.split(u'.');
    if (groups.first().isEmpty() || groups.first().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups.at(i).size() != 3)
            return false;
    }
    return true;
}

} // namespace

QString formatFloat(const QString &mask, double value)
{
    // NaN and infinities are caught here because decimalDigits would return zero for them.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return formatDigits(mask, decimalDigits(value, kSignificantDigits));
}

QString formatFloat(const QString &mask, const Currency &value)
{
    // The raw value is already in ten-thousandths, so its digits are exact and not cut to 15
    // significant digits.
    return formatDigits(mask, decimalDigits(value.raw(), 4));
}

QString formatMoney(double value)
{
    return formatFloat(QStringLiteral("#,0.00"), value);
}

QString formatMoney(const Currency &value)
{
    return formatFloat(QStringLiteral("#,0.00"), value);
}

std::optional<double> parseNumber(const QString &text)
{
    QString body = text.trimmed();
    QString sign;
    if (body.startsWith(u'-') || body.startsWith(u'+')) {
        if (body.startsWith(u'-'))
            sign = QStringLiteral("-");
        body = body.mid(1);
    }
    bool anyDigit = false;
    // Any character other than a digit, '.' or ',' refuses the text, including an inner blank or a
    // second sign.
    for (QChar c : body) {
        if (c >= u'0' && c <= u'9')
            anyDigit = true;
        else if (c != u'.' && c != u',')
            return std::nullopt;
    }
    if (!anyDigit)
        return std::nullopt;

    QString integerPart;
    QString fractionPart;
    const qsizetype commas = body.count(u',');
    const qsizetype dots = body.count(u'.');
    if (commas > 1) {
        return std::nullopt;
    } else if (commas == 1) {
        const qsizetype comma = body.indexOf(u',');
        integerPart = body.left(comma);
        fractionPart = body.mid(comma + 1);
        // A '.' after the comma refuses the text: "1,5.0".
        if (fractionPart.contains(u'.'))
            return std::nullopt;
        if (dots > 0) {
            if (!validGrouping(integerPart))
                return std::nullopt;
            integerPart.remove(u'.');
        }
    } else if (dots == 1) {
        const qsizetype dot = body.indexOf(u'.');
        integerPart = body.left(dot);
        fractionPart = body.mid(dot + 1);
        // "12.500" may be twelve and a half or twelve thousand five hundred: refused rather
        // than guessed. "0.125" and "12500.5" are plain decimals.
        if (fractionPart.size() == 3 && !integerPart.isEmpty() && integerPart.size() <= 3 &&
            !integerPart.startsWith(u'0'))
            return std::nullopt;
    } else {
        // Several dots with no comma must group thousands: "1.250.000" gives 1250000, "1.25.0" is
        // refused. With no dot the digits pass through unchanged.
        if (dots > 1 && !validGrouping(body))
            return std::nullopt;
        integerPart = body;
        integerPart.remove(u'.');
    }
    // Empty parts become 0, so ",5" reads as 0.5 and "5," as 5. The C-locale text is then read by
    // QLocale::c(), whatever the system locale.
    const QString plain = sign + (integerPart.isEmpty() ? QStringLiteral("0") : integerPart) +
                          u'.' + (fractionPart.isEmpty() ? QStringLiteral("0") : fractionPart);
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace core
