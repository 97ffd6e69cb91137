/*
 * Converts the QVariant held by a Field into the requested Qt type, giving an empty or zero value
 * for NULL. The date, time and date-time getters also accept the neighbouring temporal type, and
 * text can be read out as UTF-8 bytes.
 */
#include "db/query.h"

namespace db {

QString Field::toString() const
{
    return isNull() ? QString() : m_value.toString();
}

int Field::toInt() const
{
    return isNull() ? 0 : m_value.toInt();
}

qint64 Field::toInt64() const
{
    return isNull() ? 0 : m_value.toLongLong();
}

double Field::toDouble() const
{
    return isNull() ? 0.0 : m_value.toDouble();
}

QDate Field::toDate() const
{
    if (isNull())
        return {};
    if (m_value.typeId() == QMetaType::QDateTime)
        return m_value.toDateTime().date();
    return m_value.toDate();
}

QTime Field::toTime() const
{
    if (isNull())
        return {};
    if (m_value.typeId() == QMetaType::QDateTime)
        return m_value.toDateTime().time();
    return m_value.toTime();
}

QDateTime Field::toDateTime() const
{
    if (isNull())
        return {};
    // A QDate read as a date-time becomes that day at midnight, 00:00.
    if (m_value.typeId() == QMetaType::QDate)
        return QDateTime(m_value.toDate(), QTime(0, 0));
    return m_value.toDateTime();
}

QByteArray Field::toBytes() const
{
    if (isNull())
        return {};
    // Text is encoded as UTF-8 here rather than left to QVariant's own byte-array conversion.
    if (m_value.typeId() == QMetaType::QString)
        return m_value.toString().toUtf8();
    return m_value.toByteArray();
}

} // namespace db
