/*
 * Turns a QDate into day, month and year numbers with Turkish month and weekday names, and builds
 * the main window's date line from them. The name lookups give empty text for numbers out of
 * range.
 */
#include "core/tarihbul.h"

#include <array>

namespace core {

QString monthName(int month)
{
    static const std::array<QString, 12> names = {
        QStringLiteral("OCAK"),   QStringLiteral("ŞUBAT"),   QStringLiteral("MART"),
        QStringLiteral("NİSAN"),  QStringLiteral("MAYIS"),   QStringLiteral("HAZİRAN"),
        QStringLiteral("TEMMUZ"), QStringLiteral("AĞUSTOS"), QStringLiteral("EYLÜL"),
        QStringLiteral("EKİM"),   QStringLiteral("KASIM"),   QStringLiteral("ARALIK")};
    // The index is month - 1, so 1 gives OCAK and 12 gives ARALIK; 0 or 13 gives an empty string.
    return month >= 1 && month <= 12 ? names[std::size_t(month - 1)] : QString();
}

QString weekdayName(int dayOfWeek)
{
    // Qt counts the week from Monday (1) to Sunday (7).
    static const std::array<QString, 7> names = {
        QStringLiteral("PAZARTESİ"), QStringLiteral("SALI"), QStringLiteral("ÇARŞAMBA"),
        QStringLiteral("PERŞEMBE"),  QStringLiteral("CUMA"), QStringLiteral("CUMARTESİ"),
        QStringLiteral("PAZAR")};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? names[std::size_t(dayOfWeek - 1)] : QString();
}

TarihParcalari TARIHBUL(const QDate &date)
{
    TarihParcalari parts;
    if (!date.isValid())
        return parts;
    parts.day = date.day();
    parts.month = date.month();
    parts.year = date.year();
    parts.monthName = monthName(parts.month);
    parts.weekdayName = weekdayName(date.dayOfWeek());
    return parts;
}

QString dateLine(const QDate &date)
{
    const TarihParcalari parts = TARIHBUL(date);
    // Checked again because TARIHBUL's zero fields would otherwise print as "0-(0)-0".
    if (!date.isValid())
        return QString();
    // For 3 March 2025 this gives "3-MART(3)-2025".
    return QString::number(parts.day) + u'-' + parts.monthName + u'(' +
           QString::number(parts.month) + QStringLiteral(")-") + QString::number(parts.year);
}

} // namespace core
