#pragma once

#include "core/state.h"
#include "db/database.h"

#include <future>
#include <memory>
#include <optional>

namespace data {
class DM;
}

namespace shell {

// The yearly database attached on a thread of its own while the program builds and shows its
// windows, so that the start does not wait for the database engine twice over. The attempt
// also runs the first reads of the main window (the institution settings and the version),
// which load the tables' descriptions and the character set once for the connection.
//
// The connection routine then takes the connection over when it asks for the same database;
// otherwise it lets the attempt finish and opens the data module itself.
//
// The thread touches nothing but the data module and this object: nothing of Qt's that the
// application object sets up (pictures, plugins), and nothing the main thread reads before
// takeOver() has waited for the attempt.
class ConnectionPrefetch
{
public:
    // Starts attaching the data module `dm` with `params`.
    ConnectionPrefetch(data::DM &dm, db::ConnectionParams params);
    // Waits for an attempt that is still running.
    ~ConnectionPrefetch();
    ConnectionPrefetch(const ConnectionPrefetch &) = delete;
    ConnectionPrefetch &operator=(const ConnectionPrefetch &) = delete;

    // Waits for the attempt. True when it attached the database that `params` name: the data
    // module is open. Throws its error (a db::DbError, or whatever else stopped the attach)
    // when it failed on that database. False, with the attempt's outcome left aside, when
    // `params` name another database or login.
    bool takeOver(const db::ConnectionParams &params);
    // Waits until the attempt has ended, attached or failed, without taking it over.
    void wait() const;
    // After a takeOver() that returned true: the institution settings the attempt read
    // (readInstitutionSettings), when it could read them.
    const std::optional<core::Ayar> &institutionSettings() const { return m_institution; }

private:
    db::ConnectionParams m_params;
    std::optional<core::Ayar> m_institution;
    std::future<void> m_attempt;
};

} // namespace shell
