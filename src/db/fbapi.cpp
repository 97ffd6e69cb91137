/*
 * Gives access to Firebird's master and utility interfaces and turns a status vector into a
 * db::DbError. FbStatus owns one status object; check() raises its failure as an exception and
 * resets the status for the next call.
 */
#include "db/fbapi.h"

#include <ibase.h>

#include <vector>

namespace db {

Firebird::IMaster *fbMaster()
{
    // Fetched once, on first use, and shared by every caller.
    static Firebird::IMaster *const master = Firebird::fb_get_master_interface();
    return master;
}

Firebird::IUtil *fbUtil()
{
    static Firebird::IUtil *const util = fbMaster()->getUtilInterface();
    return util;
}

DbError StatusReader::toError(const Firebird::IStatus *status)
{
    const intptr_t *vector = status->getErrors();

    std::vector<long> codes;
    // The vector is a run of kinds, each followed by its arguments, ending with isc_arg_end.
    // isc_arg_cstring takes two slots (a length and the text), the others one. Every GDS code is
    // kept in order, and the first one becomes gdsCode().
    for (const intptr_t *p = vector; *p != isc_arg_end;) {
        const intptr_t kind = *p++;
        switch (kind) {
        case isc_arg_gds:
            codes.push_back(static_cast<long>(*p++));
            break;
        case isc_arg_cstring:
            p += 2;
            break;
        default: // isc_arg_string, isc_arg_number, isc_arg_interpreted, isc_arg_sql_state ...
            ++p;
            break;
        }
    }

    // formatStatus takes a non-const status; it only reads it.
    char buffer[2048];
    const unsigned length =
        fbUtil()->formatStatus(buffer, sizeof buffer, const_cast<Firebird::IStatus *>(status));
    // The length is capped to the buffer size, so the text read never passes the buffer's end.
    QString message = QString::fromUtf8(buffer, qMin<qsizetype>(length, sizeof buffer)).trimmed();
    const int sqlCode = static_cast<int>(isc_sqlcode(reinterpret_cast<const ISC_STATUS *>(vector)));

    DbError error(message, codes.empty() ? 0 : codes.front(), sqlCode);
    error.m_codes = std::move(codes);
    return error;
}

DbError StatusReader::ownError(const QString &message, std::vector<long> codes)
{
    DbError error(message, codes.empty() ? 0 : codes.front(), 0);
    error.m_codes = std::move(codes);
    return error;
}

void throwOwnError(const QString &message, std::vector<long> codes)
{
    throw StatusReader::ownError(message, std::move(codes));
}

FbStatus::FbStatus() : m_status(fbMaster()->getStatus()), m_wrapper(m_status) {}

FbStatus::~FbStatus()
{
    m_status->dispose();
}

void FbStatus::check()
{
    if (!failed())
        return;
    DbError error = StatusReader::toError(&m_wrapper);
    // The status is reset before the throw, so the next call through this FbStatus starts without
    // the old error.
    m_wrapper.init();
    throw error;
}

} // namespace db
