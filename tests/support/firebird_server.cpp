/*
 * Runs a private Firebird server as a child process for tests, listening only on 127.0.0.1.
 * start() checks for the server program, makes a temporary folder, and lays out the server's files
 * there. createSecurityDatabase() then uses isql's embedded engine to create security3.fdb with
 * SYSDBA and this object's random password. launch() picks a free port, writes it into
 * firebird.conf, starts the process and polls until a TCP connect succeeds. The server and isql
 * both get serverEnvironment(), so both read the private folder and not the machine's own files.
 * Every failing step leaves its reason in m_error, and stop() ends the process.
 */
#include "support/firebird_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Debian's layout: messages, character sets and plugins of Firebird 3 live in
// /usr/lib/<multiarch triplet>/firebird/3.0.
QString findFirebirdRoot()
{
    // Tries x86_64-linux-gnu first, then every folder under /usr/lib, and takes the first one that
    // holds the character set library.
    const QDir lib(QStringLiteral("/usr/lib"));
    QStringList candidates = {QStringLiteral("x86_64-linux-gnu")};
    candidates += lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &triplet : candidates) {
        const QString root = lib.filePath(triplet + QStringLiteral("/firebird/3.0"));
        if (QFile::exists(root + QStringLiteral("/intl/libfbintl.so")))
            return root;
    }
    // When no folder matches, the default path is still returned, so the copy in
    // writeConfiguration() fails and its error names the missing file.
    return lib.filePath(QStringLiteral("x86_64-linux-gnu/firebird/3.0"));
}

// Worked out once, when the program's statics are initialised, and shared by every server in the
// process.
const QString firebirdRoot = findFirebirdRoot();
const QString serverProgram = QStringLiteral("/usr/sbin/firebird");
// Given without a folder, so QProcess finds it through PATH.
const QString isqlProgram = QStringLiteral("isql-fb");

// Uses $KORVELIKA_TEST_TMP, or the system temporary folder when that is unset or empty, and
// creates the folder if it is absent.
QString testFolder()
{
    QString folder = qEnvironmentVariable("KORVELIKA_TEST_TMP");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

// A port that nobody listens on right now (the kernel picks it).
quint16 freePort()
{
    // Binding to port 0 makes the kernel choose a port. The socket is closed before returning, so
    // the port is only known to be free at that moment. Any failure gives 0, which launch()
    // reports as an error.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    quint16 port = 0;
    socklen_t length = sizeof address;
    // getsockname reads back the port the kernel chose. It is in network byte order, hence ntohs.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// Serves as the readiness probe: a successful connect on loopback, closed again at once.
bool acceptsConnections(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // False when the file cannot be opened or the write reports an error. The text is written as
    // UTF-8.
    return file.write(text.toUtf8()) >= 0;
}

QString tail(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The last 2000 bytes of the server's log, used in error messages. Empty when the log cannot
    // be read.
    return QString::fromLocal8Bit(file.readAll().right(2000));
}

} // namespace

FirebirdServer::FirebirdServer()
{
    // "Krv" followed by an 8-digit number, drawn anew for each instance, so no two servers share a
    // SYSDBA password.
    m_password =
        QStringLiteral("Krv%1").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
}

FirebirdServer::~FirebirdServer()
{
    // Members are destroyed after this call, so the process is gone before the temporary folder
    // and its files are removed.
    stop();
}

QProcessEnvironment FirebirdServer::serverEnvironment() const
{
    // FIREBIRD and FIREBIRD_MSG point at the private folder, so its firebird.conf, databases.conf,
    // plugins.conf and message file are used. Lock and temporary files also stay inside it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), m_dir->path());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), m_dir->filePath(QStringLiteral("lock")));
    env.insert(QStringLiteral("FIREBIRD_TMP"), m_dir->filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("FIREBIRD_MSG"), m_dir->path());
    // Credentials inherited from the caller's environment are kept away from the child processes.
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));
    return env;
}

bool FirebirdServer::start()
{
    // Calling it while the server runs does nothing and returns true. The previous error is kept
    // in that case.
    if (isRunning())
        return true;
    m_error.clear();
    if (!QFileInfo(serverProgram).isExecutable()) {
        m_error = QStringLiteral("Firebird sunucusu bulunamadı: %1 (firebird3.0-server paketi "
                                 "kurulu olmalı; scripts/install-deps.sh)")
                      .arg(serverProgram);
        return false;
    }
    // Each start makes a new folder and drops the previous one with its databases. A restart after
    // stop() therefore gets a fresh security database, though the password stays the same.
    m_dir = std::make_unique<QTemporaryDir>(
        QDir(testFolder()).filePath(QStringLiteral("fbserver-XXXXXX")));
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("Sunucu klasörü oluşturulamadı: %1").arg(m_dir->errorString());
        return false;
    }
    // The configuration and security database are prepared once per start. Each launch attempt
    // only rewrites firebird.conf with its port.
    if (!writeConfiguration() || !createSecurityDatabase())
        return false;
    // The port is free when chosen but another process may take it before the server binds
    // it; then the server exits and another port is tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (launch())
            return true;
    }
    return false;
}

bool FirebirdServer::writeConfiguration()
{
    const QDir dir(m_dir->path());
    for (const QString &folder : {QStringLiteral("lock"), QStringLiteral("tmp")}) {
        if (!dir.mkpath(folder)) {
            m_error = QStringLiteral("Klasör oluşturulamadı: %1").arg(dir.filePath(folder));
            return false;
        }
    }
    // The server finds its message file and its character set library relative to $FIREBIRD.
    // The library must be a real file there: loaded through a symbolic link, its character
    // sets (WIN1254 among them) are reported as not installed.
    const QString messages = QDir(firebirdRoot).filePath(QStringLiteral("firebird.msg"));
    const QString intl = QDir(firebirdRoot).filePath(QStringLiteral("intl/libfbintl.so"));
    if (!QFile::link(messages, dir.filePath(QStringLiteral("firebird.msg"))) ||
        !dir.mkpath(QStringLiteral("intl")) ||
        !QFile::copy(intl, dir.filePath(QStringLiteral("intl/libfbintl.so")))) {
        m_error = QStringLiteral("Firebird dosyaları hazırlanamadı (%1, %2).").arg(messages, intl);
        return false;
    }
    const QString security = dir.filePath(QStringLiteral("security3.fdb"));
    // Port 0 leaves RemoteServicePort out; this first file serves isql's embedded run.
    // databases.conf points the security.db alias at the private file.
    const bool written = writeServerConfiguration(0) &&
                         writeFile(dir.filePath(QStringLiteral("databases.conf")),
                                   QStringLiteral("security.db = %1\n").arg(security)) &&
                         QFile::copy(QDir(firebirdRoot).filePath(QStringLiteral("plugins.conf")),
                                     dir.filePath(QStringLiteral("plugins.conf")));
    if (!written)
        m_error = QStringLiteral("Sunucu ayarları yazılamadı: %1").arg(dir.path());
    return written;
}

bool FirebirdServer::writeServerConfiguration(quint16 port)
{
    const QString security = m_dir->filePath(QStringLiteral("security3.fdb"));
    // The loopback bind keeps the server local. The Srp settings match the CREATE USER ... USING
    // PLUGIN Srp in createSecurityDatabase().
    QString text = QStringLiteral("RemoteBindAddress = 127.0.0.1\n"
                                  "SecurityDatabase = %1\n"
                                  "ServerMode = Super\n"
                                  "AuthServer = Srp\n"
                                  "AuthClient = Srp\n"
                                  "UserManager = Srp\n"
                                  "WireCrypt = Enabled\n"
                                  "UdfAccess = None\n")
                       .arg(security);
    if (port != 0)
        text += QStringLiteral("RemoteServicePort = %1\n").arg(port);
    return writeFile(m_dir->filePath(QStringLiteral("firebird.conf")), text);
}

bool FirebirdServer::createSecurityDatabase()
{
    // The embedded engine of isql, pointed at the private configuration, creates the security
    // database and SYSDBA in it; the machine's own security database is never touched.
    const QString security = m_dir->filePath(QStringLiteral("security3.fdb"));
    // The password is "Krv" plus digits, so it needs no quoting inside the SQL string.
    const QString script = QStringLiteral("CREATE DATABASE '%1';\n"
                                          "CREATE USER SYSDBA PASSWORD '%2' USING PLUGIN Srp;\n"
                                          "COMMIT;\n")
                               .arg(security, m_password);
    QProcess isql;
    isql.setProcessEnvironment(serverEnvironment());
    // The server environment is read back and extended with ISC_USER=SYSDBA, under which the
    // embedded engine creates the database and user.
    QProcessEnvironment env = isql.processEnvironment();
    env.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
    isql.setProcessEnvironment(env);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    // -bail makes isql stop at the first failing statement instead of running the rest of the
    // script.
    isql.start(isqlProgram, {QStringLiteral("-q"), QStringLiteral("-bail")});
    if (!isql.waitForStarted(10000)) {
        m_error = QStringLiteral("isql-fb çalıştırılamadı (firebird3.0-utils): %1")
                      .arg(isql.errorString());
        return false;
    }
    isql.write(script.toUtf8());
    // Closing stdin marks the end of the script, so isql exits after COMMIT.
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60000)) {
        // On a 60-second hang, isql is killed and given 5 seconds to go.
        isql.kill();
        isql.waitForFinished(5000);
        m_error = QStringLiteral("isql-fb güvenlik veritabanını oluştururken takıldı.");
        return false;
    }
    const QString output = QString::fromLocal8Bit(isql.readAll());
    // Success needs a normal exit, exit code 0, and the file actually present on disk.
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0 ||
        !QFile::exists(security)) {
        m_error = QStringLiteral("Güvenlik veritabanı oluşturulamadı:\n%1").arg(output);
        return false;
    }
    return true;
}

bool FirebirdServer::suspend()
{
    // The process keeps its Running state while stopped, so isRunning() stays true. False when no
    // server runs or the signal cannot be sent.
    return isRunning() && ::kill(pid_t(m_process->processId()), SIGSTOP) == 0;
}

bool FirebirdServer::resume()
{
    return isRunning() && ::kill(pid_t(m_process->processId()), SIGCONT) == 0;
}

bool FirebirdServer::launch()
{
    // A new port is chosen on each attempt, since a failed attempt usually means the last one was
    // taken.
    m_port = freePort();
    if (m_port == 0) {
        m_error = QStringLiteral("Boş bir TCP kapısı bulunamadı.");
        return false;
    }
    if (!writeServerConfiguration(m_port)) {
        m_error = QStringLiteral("Sunucu ayarları yazılamadı: %1").arg(m_dir->path());
        return false;
    }

    const QString logPath = m_dir->filePath(QStringLiteral("server.out"));
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(serverEnvironment());
    m_process->setWorkingDirectory(m_dir->path());
    // stdout and stderr share server.out, with stderr appended, so tail() shows both.
    m_process->setStandardOutputFile(logPath);
    m_process->setStandardErrorFile(logPath, QIODevice::Append);
    m_process->start(serverProgram, {});
    if (!m_process->waitForStarted(10000)) {
        m_error =
            QStringLiteral("Firebird sunucusu başlatılamadı: %1").arg(m_process->errorString());
        m_process.reset();
        return false;
    }
    // Waits up to 20 seconds. waitForFinished(100) sleeps at most 100 ms and returns early if the
    // child exits, so an exit is seen on the next pass.
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        // A server that has exited, for example because its port was taken, yields false with the
        // log tail; start() then tries another port.
        if (m_process->state() != QProcess::Running) {
            m_error = QStringLiteral("Firebird sunucusu kapandı (çıkış kodu %1):\n%2")
                          .arg(m_process->exitCode())
                          .arg(tail(logPath));
            m_process.reset();
            return false;
        }
        if (acceptsConnections(m_port))
            return true;
        m_process->waitForFinished(100); // sleeps while watching the child
    }
    // On timeout the process is stopped and false returned, and start() may try again, up to 3
    // attempts in all.
    m_error = QStringLiteral("Firebird sunucusu 127.0.0.1:%1 kapısını açmadı:\n%2")
                  .arg(m_port)
                  .arg(tail(logPath));
    stop();
    return false;
}

void FirebirdServer::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        // Now and then an orderly shutdown sits out Firebird's own ten-second shutdown timeout
        // although no connection is left; the files are thrown away, so do not wait that long.
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
}

bool FirebirdServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString FirebirdServer::dsn(const QString &path) const
{
    return QStringLiteral("127.0.0.1/%1:%2").arg(m_port).arg(path);
}

QString FirebirdServer::databasePath(const QString &fileName) const
{
    // Before start() there is no private folder, so the path falls in the test folder and is not
    // removed with the server.
    return m_dir ? m_dir->filePath(fileName) : QDir(testFolder()).filePath(fileName);
}

db::ConnectionParams FirebirdServer::connectionParams(const QString &path) const
{
    db::ConnectionParams params;
    params.database = dsn(path);
    params.user = user();
    params.password = password();
    return params;
}

} // namespace testsupport
