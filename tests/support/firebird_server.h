#pragma once

#include "db/database.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// A real Firebird server (Debian's /usr/sbin/firebird) run as a child process on 127.0.0.1
// and a free port, with its own configuration, lock folder and security database whose
// SYSDBA password this class sets. Stopped in the destructor.
//
//   FirebirdServer server;
//   ASSERT_TRUE(server.start()) << server.errorString().toStdString();
//   db::Database a; a.create(server.connectionParams(server.databasePath("x.fdb")));
class FirebirdServer
{
public:
    FirebirdServer();
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer &) = delete;
    FirebirdServer &operator=(const FirebirdServer &) = delete;

    // Prepares the private configuration and starts the server; false (and errorString())
    // when it could not. Waits until the server accepts connections.
    bool start();
    void stop();
    bool isRunning() const;
    // Stops the server process where it stands (SIGSTOP) and lets it go on (SIGCONT): a server
    // that no longer answers while its connections stay open.
    bool suspend();
    bool resume();
    QString errorString() const { return m_error; }

    quint16 port() const { return m_port; }
    QString user() const { return QStringLiteral("SYSDBA"); }
    QString password() const { return m_password; }
    // "127.0.0.1/<port>:<path>": a database file reached through this server.
    QString dsn(const QString &path) const;
    // A path for a database file in the server's own folder (removed with the server).
    QString databasePath(const QString &fileName) const;
    db::ConnectionParams connectionParams(const QString &path) const;

private:
    bool writeConfiguration();
    bool writeServerConfiguration(quint16 port);
    bool createSecurityDatabase();
    bool launch();
    QProcessEnvironment serverEnvironment() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_password;
    QString m_error;
};

} // namespace testsupport
