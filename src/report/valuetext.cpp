/*
 * Turns a row value into the text a label prints, then decorates that text with the element's word
 * table, prefix and suffix.
 */
#include "report/valuetext.h"

#include "core/dates.h"
#include "core/format.h"

namespace report {

namespace {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

QString valueText(const QVariant &value, const QString &mask)
{
    if (!value.isValid() || value.isNull())
        return {};
    // Every numeric type is formatted through the mask as a double.
    if (isNumber(value))
        return core::formatFloat(mask, value.toDouble());
    switch (value.typeId()) {
    case QMetaType::QDate:
        return core::formatDate(value.toDate());
    case QMetaType::QDateTime:
        // A date-time prints only its date part.
        return core::formatDate(value.toDateTime().date());
    case QMetaType::QByteArray:
        return {}; // a binary blob has no text
    default:
        return value.toString();
    }
}

QString decorated(const Element &element, QString text)
{
    if (const Words *words = element.wordTable()) {
        for (const auto &[letter, word] : *words) {
            // The first entry whose letter equals the whole text replaces it; text matching no
            // entry stays as it is.
            if (letter == text) {
                text = word;
                break;
            }
        }
    }
    // Empty text stays empty, so prefix and suffix never print around a NULL value.
    if (text.isEmpty())
        return text;
    return element.prefixText() + text + element.suffixText();
}

} // namespace report
