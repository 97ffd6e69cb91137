/*
 * Classifies Firebird failures by the GDS codes they carry and turns them into Turkish sentences
 * for the user. Each is*() test asks hasCode about a set of codes from iberror.h. sentence() tries
 * the tests in a fixed order, and userMessage() puts Firebird's own text under the sentence.
 */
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
    // A code of 0, an error of this layer, is not recorded. So hasCode(0) is false, and no test
    // matches such an error unless StatusReader fills the code list.
    if (gdsCode != 0)
        m_codes.push_back(gdsCode);
}

DbError DbError::lockConflict(const QString &message)
{
    // isc_lock_conflict makes isLockConflict() true, so sentence() gives the lock message.
    return DbError(message, isc_lock_conflict);
}

bool DbError::hasCode(long code) const
{
    // Searches every recorded code, so a code that comes after the first in the status vector
    // still counts.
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
    // isc_lock_timeout is included, so a wait that timed out on another transaction's row also
    // reads as a lock conflict.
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

bool DbError::isForeignKeyViolation() const
{
    return hasAny(*this, {isc_foreign_key, isc_foreign_key_target_doesnt_exist,
                          isc_foreign_key_references_present});
}

bool DbError::isConnectionError() const
{
    return hasAny(*this, {isc_io_error, isc_io_open_err, isc_network_error, isc_net_connect_err,
                          isc_net_lookup_err, isc_net_read_err, isc_net_write_err, isc_conn_lost,
                          isc_connect_reject, isc_lost_db_connection, isc_login, isc_bad_db_format,
                          isc_unavailable, isc_shutdown, isc_att_shutdown, isc_bad_db_handle,
                          isc_wrong_ods});
}

QString DbError::sentence() const
{
    // The order decides when several tests match. A connection error wins over all the others.
    // isc_foreign_key_references_present is tried before the general foreign-key test, so an error
    // holding both isc_foreign_key and that code gives the cannot-delete sentence.
    if (isConnectionError())
        return QStringLiteral("Veritabanına bağlanılamadı.");
    if (isLockConflict())
        return QStringLiteral("Kayıt başka bir kullanıcı tarafından kullanılıyor. "
                              "Lütfen biraz sonra tekrar deneyiniz.");
    if (isUniqueViolation())
        return QStringLiteral("Bu kayıt zaten var.");
    if (hasCode(isc_foreign_key_references_present))
        return QStringLiteral("Kayıt başka kayıtlarda kullanıldığından silinemez, kodu "
                              "değiştirilemez.");
    if (isForeignKeyViolation())
        return QStringLiteral("Seçilen tanım (birim, firma veya malzeme) bulunamadı; başka bir "
                              "kullanıcı silmiş olabilir.");
    if (isStringTruncation())
        return QStringLiteral("Girilen metin alan uzunluğundan uzun.");
    if (isConversionError())
        return QStringLiteral("Girilen değer alanın türüne uygun değil.");
    return QStringLiteral("Veritabanı işlemi yapılamadı.");
}

QString DbError::userMessage() const
{
    // With no database text only the sentence is returned, without a trailing empty line.
    if (m_message.isEmpty())
        return sentence();
    return sentence() + u'\n' + m_message;
}

} // namespace db
