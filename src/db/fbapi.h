#pragma once

// Internal to src/db: access to the Firebird OO API and turning its status into DbError.

#include "db/dberror.h"

#include <firebird/Interface.h>

#include <utility>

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

// Owns one reference to an OO API object (attachment, transaction, statement, cursor, blob,
// metadata ...) and releases it when it goes. Move-only. The calls that end such an object
// (detach, commit, rollback, close, free) drop the reference themselves when they succeed:
// see endOrRelease().
template <typename T> class FbRef
{
public:
    FbRef() = default;
    explicit FbRef(T *object) : m_object(object) {}
    ~FbRef() { reset(); }
    FbRef(FbRef &&other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    FbRef &operator=(FbRef &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }
    FbRef(const FbRef &) = delete;
    FbRef &operator=(const FbRef &) = delete;

    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    void reset(T *object = nullptr)
    {
        if (m_object)
            m_object->release();
        m_object = object;
    }
    // The object released itself (a successful commit, close, free, detach ...).
    void forget() { m_object = nullptr; }

private:
    T *m_object = nullptr;
};

// Runs an ending call such as close() or rollback(). On success the object is gone; on
// failure (a lost connection) the reference is released all the same. Returns false on
// failure, leaving the status clean.
template <typename T, typename Ending>
bool endOrRelease(FbRef<T> &ref, FbStatus &status, Ending ending)
{
    if (!ref)
        return true;
    ending(ref.get(), status.get());
    if (status.failed()) {
        status.clear();
        ref.reset();
        return false;
    }
    ref.forget();
    return true;
}

// Throws a DbError raised by this layer (gdsCode = the first of `codes`).
[[noreturn]] void throwOwnError(const QString &message, std::vector<long> codes = {});

} // namespace db
