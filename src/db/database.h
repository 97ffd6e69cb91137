#pragma once

#include <QString>

#include <memory>

namespace db {

// Where and how to attach. `database` is a local file path (served by the embedded engine)
// or "host:path" / "host/port:path" for a Firebird server over TCP.
struct ConnectionParams
{
    QString database;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString charset = QStringLiteral("UTF8"); // connection character set; always UTF8 here
};

// One attachment. Move-only; detaches in its destructor (never throws there).
class Database
{
public:
    Database();
    ~Database();
    Database(Database &&) noexcept;
    Database &operator=(Database &&) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void attach(const ConnectionParams &params);
    // Creates a new database file with the given default character set and attaches to it.
    void create(const ConnectionParams &params,
                const QString &defaultCharset = QStringLiteral("WIN1254"), int pageSize = 8192);
    // Rolls back the transactions still active on this attachment (commit first what is to
    // stay), then detaches. A connection that broke is let go of and reported.
    void detach();
    // Detaches and deletes the database file (tests' throwaway databases).
    void drop();
    bool isAttached() const;
    const ConnectionParams &params() const;

    struct Impl;
    Impl *impl() const { return m_impl.get(); }

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace db
