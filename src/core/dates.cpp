/*
 * Turns date-box text into a QDate and back, and checks a date against the working year. parseDate
 * cuts the text at every separator, reads each of the three pieces with readNumber and lets QDate
 * reject impossible days. The two formatters differ only in their separator. inWorkingYear calls
 * ayar() on each call to read AYAR.YIL.
 */
#include "core/dates.h"

#include "core/state.h"

#include <QStringList>

namespace core {

namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'.' || c == u'-';
}

// A run of one to maxDigits digits, blanks of the mask around it ignored.
std::optional<int> readNumber(const QString &part, int minDigits, int maxDigits)
{
    const QString digits = part.trimmed();
    // The length check runs on the trimmed piece, so " 5" counts as one digit, while an empty
    // piece always fails because minDigits is at least one.
    if (digits.size() < minDigits || digits.size() > maxDigits)
        return std::nullopt;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // toInt cannot fail here since only ASCII digits remain, and four digits cap a year at 9999.
    return digits.toInt();
}

} // namespace

std::optional<QDate> parseDate(const QString &text)
{
    QStringList parts;
    QString current;
    for (QChar c : text) {
        if (isSeparator(c)) {
            parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    parts.append(current);
    // Exactly two separators are needed: "1/2" or "1/2/2025/9" fail here, and a leading or
    // trailing separator leaves an empty piece that readNumber refuses.
    if (parts.size() != 3)
        return std::nullopt;
    const auto day = readNumber(parts.at(0), 1, 2);
    const auto month = readNumber(parts.at(1), 1, 2);
    const auto year = readNumber(parts.at(2), 4, 4);
    if (!day || !month || !year)
        return std::nullopt;
    // QDate becomes invalid for 31/02 or month 13 instead of rolling over, so no range check of
    // its own is needed.
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool isEmptyDateText(const QString &text)
{
    for (QChar c : text) {
        if (!isSeparator(c) && !c.isSpace() && c != u'_')
            return false;
    }
    return true;
}

QString formatDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString formatEditDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

int recordYear(const QDate &date)
{
    return date.year();
}

bool inWorkingYear(const QDate &date)
{
    bool ok = false;
    const int year = ayar().YIL.toInt(&ok);
    // A YIL that is not a number puts every date outside the working year.
    return ok && date.isValid() && recordYear(date) == year;
}

} // namespace core
