/*
 * Runs the yearly attach and the main window's first reads on a std::async thread. takeOver claims
 * or drains that result, and wait only blocks. The destructor drains whatever is left, so the
 * thread never outlives the object.
 */
#include "shell/connectionprefetch.h"

#include "core/state.h"
#include "data/dm.h"
#include "shell/institutionsettings.h"
#include "shell/versioncheck.h"

namespace shell {

ConnectionPrefetch::ConnectionPrefetch(data::DM &dm, db::ConnectionParams params)
    : m_params(std::move(params))
{
    // params is captured as a copy. The thread's only member access is the write to m_institution,
    // which the main thread reads only after get() has joined.
    m_attempt = std::async(std::launch::async, [this, &dm, params = m_params] {
        dm.open(params);
        // Errors of these reads are left to the main window's own reads, which run again.
        try {
            core::Ayar read;
            readInstitutionSettings(dm.IBTransaction1(), read);
            // Set before the version read, so a version read that throws still leaves the settings
            // in place.
            m_institution = std::move(read);
            readDatabaseVersion(dm.IBTransaction1());
        } catch (const std::exception &) {
        }
    });
}

ConnectionPrefetch::~ConnectionPrefetch()
{
    if (!m_attempt.valid())
        return;
    try {
        m_attempt.get();
    } catch (const std::exception &) {
    }
}

void ConnectionPrefetch::wait() const
{
    if (m_attempt.valid())
        m_attempt.wait();
}

bool ConnectionPrefetch::takeOver(const db::ConnectionParams &params)
{
    if (!m_attempt.valid())
        return false;
    // Moving the future out leaves m_attempt invalid, so a second takeOver returns false and the
    // destructor does not wait again.
    std::future<void> attempt = std::move(m_attempt);
    const bool same = m_params.database == params.database && m_params.user == params.user &&
                      m_params.password == params.password && m_params.charset == params.charset;
    if (same) {
        attempt.get(); // a failure is the connection's failure
        return true;
    }
    try {
        attempt.get();
    } catch (const std::exception &) {
    }
    return false;
}

} // namespace shell
