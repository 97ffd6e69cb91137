#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace core {

// Reads a date typed in a date box (edit mask '!99/99/0000'): day, month and a four-digit year,
// separated by '/', '.' or '-' (the workstation's separator), a one-digit day or month allowed,
// blanks left by the mask ignored. "31/02/2025", a two-digit year or any other text gives
// std::nullopt.
std::optional<QDate> parseDate(const QString &text);

// True when a date box holds no digits at all (only the mask's separators and blanks).
bool isEmptyDateText(const QString &text);

// "dd.MM.yyyy", as dates are printed; empty for an invalid date.
QString formatDate(const QDate &date);

// "dd/MM/yyyy", as a date box shows a date; empty for an invalid date.
QString formatEditDate(const QDate &date);

// The year a record belongs to, taken from the date value itself (never from its text, which
// depends on the workstation's date format).
int recordYear(const QDate &date);

// True when the date lies in the working year AYAR.YIL. Slips and requests refuse other dates
// with "Fiş tarihi Çalışma Yılından farklı olamaz".
bool inWorkingYear(const QDate &date);

} // namespace core
