#pragma once

#include <QDate>
#include <QString>

namespace core {

struct TarihParcalari
{
    int day = 0;
    int month = 0;
    int year = 0;
    QString monthName;   // "OCAK" .. "ARALIK"
    QString weekdayName; // "PAZAR" .. "CUMARTESİ"
};

// Splits a date into its numbers and Turkish names; the weekday is the one of the given date.
// An invalid date gives zeros and empty names.
TarihParcalari TARIHBUL(const QDate &date);

// The main window's date line: day, "-", month name, "(", month, ")-", year, for example
// "1-OCAK(1)-2025"; empty for an invalid date.
QString dateLine(const QDate &date);

// Turkish month name (1 to 12) and weekday name (Qt's 1 = Monday to 7 = Sunday); "" otherwise.
QString monthName(int month);
QString weekdayName(int dayOfWeek);

} // namespace core
