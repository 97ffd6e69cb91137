#pragma once

// Internal to src/db: access to the Firebird OO API and turning its status into DbError.

#include "db/dberror.h"

#include <firebird/Interface.h>

namespace db {

Firebird::IMaster *fbMaster();
Firebird::IUtil *fbUtil();

// Builds a DbError from a failed status vector.
class StatusReader
{
public:
    static DbError toError(const Firebird::IStatus *status);
    // An error raised by this layer itself, with Firebird-style codes so that the
    // classification helpers (isConversionError ...) work on it too.
    static DbError ownError(const QString &message, std::vector<long> codes);
};

// One reusable status object. Owns the IStatus it wraps; check() throws the pending error.
class FbStatus
{
public:
    FbStatus();
    ~FbStatus();
    FbStatus(const FbStatus &) = delete;
    FbStatus &operator=(const FbStatus &) = delete;

    Firebird::CheckStatusWrapper *get() { return &m_wrapper; }
    bool failed() const { return m_wrapper.getState() & Firebird::IStatus::STATE_ERRORS; }
    void clear() { m_wrapper.init(); }
    // Throws DbError when the last call failed, leaving the status clean for the next call.
    void check();

private:
    Firebird::IStatus *m_status;
    Firebird::CheckStatusWrapper m_wrapper;
};

// Throws a DbError raised by this layer (gdsCode = the first of `codes`).
[[noreturn]] void throwOwnError(const QString &message, std::vector<long> codes = {});

} // namespace db
