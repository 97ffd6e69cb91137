#include "db/dberror.h"

#include <ibase.h>
#include <iberror.h>

#include <algorithm>
#include <initializer_list>

namespace db {

DbError::DbError(const QString &message, long gdsCode, int sqlCode)
    : std::runtime_error(message.toStdString()), m_message(message), m_gdsCode(gdsCode),
      m_sqlCode(sqlCode)
{
    if (gdsCode != 0)
        m_codes.push_back(gdsCode);
}

DbError DbError::lockConflict(const QString &message)
{
    return DbError(message, isc_lock_conflict);
}

bool DbError::hasCode(long code) const
{
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

namespace {

bool hasAny(const DbError &error, std::initializer_list<long> codes)
{
    return std::any_of(codes.begin(), codes.end(), [&](long c) { return error.hasCode(c); });
}

} // namespace

bool DbError::isUniqueViolation() const
{
    return hasAny(*this, {isc_unique_key_violation, isc_no_dup});
}

bool DbError::isLockConflict() const
{
    return hasAny(*this, {isc_lock_conflict, isc_update_conflict, isc_deadlock, isc_lock_timeout});
}

bool DbError::isStringTruncation() const
{
    // "arithmetic exception, numeric overflow, or string truncation" is followed by
    // "string right truncation" when a text was the cause.
    return hasAny(*this, {isc_string_truncation, isc_trunc_limits});
}

bool DbError::isConversionError() const
{
    return hasAny(*this,
                  {isc_convert_error, isc_date_range_exceeded, isc_invalid_date_val,
                   isc_numeric_out_of_range, isc_transliteration_failed, isc_malformed_string});
}

bool DbError::isConnectionError() const
{
    return hasAny(*this, {isc_io_error, isc_io_open_err, isc_network_error, isc_net_connect_err,
                          isc_net_lookup_err, isc_net_read_err, isc_net_write_err, isc_conn_lost,
                          isc_connect_reject, isc_lost_db_connection, isc_login, isc_bad_db_format,
                          isc_unavailable, isc_shutdown, isc_att_shutdown, isc_bad_db_handle,
                          isc_wrong_ods});
}

QString DbError::userMessage() const
{
    QString sentence;
    if (isConnectionError())
        sentence = QStringLiteral("Veritabanına bağlanılamadı.");
    else if (isLockConflict())
        sentence = QStringLiteral("Kayıt başka bir kullanıcı tarafından kullanılıyor. "
                                  "Lütfen biraz sonra tekrar deneyiniz.");
    else if (isUniqueViolation())
        sentence = QStringLiteral("Bu kayıt zaten var.");
    else if (isStringTruncation())
        sentence = QStringLiteral("Girilen metin alan uzunluğundan uzun.");
    else if (isConversionError())
        sentence = QStringLiteral("Girilen değer alanın türüne uygun değil.");
    else
        sentence = QStringLiteral("Veritabanı işlemi yapılamadı.");
    if (m_message.isEmpty())
        return sentence;
    return sentence + u'\n' + m_message;
}

} // namespace db
