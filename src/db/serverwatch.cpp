/*
 * Watches calls that wait on a Firebird server. Once a call has waited past the limit, this
 * process's TCP connections to that server's port are shut down, so the call returns with a
 * connection error. Each thread gets one Waiting record, registered with the single Watch on first
 * use and removed at thread exit. ServerCall marks the outermost call of a thread by storing the
 * port and start time in that record. A detached thread, started by the first watched call, polls
 * every record and cuts connections by port; socket matching exists only on Linux, and elsewhere
 * cutting does nothing.
 */
#include "db/serverwatch.h"

#include "db/servercall_p.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace db {

namespace {

using Clock = std::chrono::steady_clock;

qint64 nowMs()
{
    // The steady clock is used, so changes to the wall clock neither fake nor hide a stall.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

// What one thread is waiting for: the server's port and since when (0: not waiting).
struct Waiting
{
    // The fields are atomic because the watch thread reads them while the owning thread writes
    // them.
    std::atomic<int> port{0};
    std::atomic<qint64> sinceMs{0};
    int depth = 0; // nesting, read and written by the owning thread only
};

// The threads' waits and the watch thread. Made once and never destroyed, so that the watch
// thread may run while the program ends.
class Watch
{
public:
    static Watch &instance()
    {
        static Watch *watch = new Watch;
        return *watch;
    }

    void add(Waiting *waiting)
    {
        std::lock_guard lock(m_mutex);
        m_waiting.push_back(waiting);
    }
    void remove(Waiting *waiting)
    {
        std::lock_guard lock(m_mutex);
        std::erase(m_waiting, waiting);
    }
    void ensureRunning()
    {
        // The thread starts at most once, on the first outermost watched call. It is detached and
        // loops forever.
        std::call_once(m_started, [this] { std::thread([this] { run(); }).detach(); });
    }

    std::atomic<qint64> limitMs{
        std::chrono::duration_cast<std::chrono::milliseconds>(kDefaultServerAnswerLimit).count()};

private:
    void run()
    {
        for (;;) {
            const qint64 limit = limitMs.load();
            // Polls at a quarter of the limit, clamped to 50 ms–1 s. The default 60 s limit polls
            // every second, and a 120 ms limit polls every 50 ms.
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::clamp<qint64>(limit / 4, 50, 1000)));
            // Ports are gathered under the lock and cut after it is released, so reading /proc
            // does not hold up threads registering or leaving.
            QSet<int> stalled;
            {
                std::lock_guard lock(m_mutex);
                const qint64 now = nowMs();
                for (Waiting *waiting : m_waiting) {
                    const qint64 since = waiting->sinceMs.load();
                    // A waiting call stays stalled until it returns and stores 0, so its port is
                    // cut again on every poll until then.
                    if (since != 0 && now - since >= limit)
                        stalled.insert(waiting->port.load());
                }
            }
            for (int port : stalled)
                cutConnectionsTo(port);
        }
    }

    static void cutConnectionsTo(int port);

    std::mutex m_mutex;
    std::vector<Waiting *> m_waiting;
    std::once_flag m_started;
};

#ifdef __linux__

// The inodes of this machine's TCP sockets connected (or connecting) to `port`, from
// /proc/net/tcp and tcp6: "sl local rem st tx:rx tr:when retrnsmt uid timeout inode ...".
QSet<QByteArray> socketsToPort(int port)
{
    QSet<QByteArray> inodes;
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(); // headings
        for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
            // After simplifying, field 2 is the remote address:port in hex, field 3 the state and
            // field 9 the inode.
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() < 10)
                continue;
            const QByteArray &remote = parts.at(2);
            const QByteArray &state = parts.at(3);
            bool ok = false;
            // The port after the last ':' is hexadecimal, e.g. 0BEA is 3050.
            const int remotePort = remote.mid(remote.lastIndexOf(':') + 1).toInt(&ok, 16);
            // 01 established, 02 connecting
            if (ok && remotePort == port && (state == "01" || state == "02"))
                inodes.insert(parts.at(9));
        }
    }
    return inodes;
}

// Closes both directions of this process's connections to the server: the waiting call reads
// the end of the connection at once and fails with a connection error.
void Watch::cutConnectionsTo(int port)
{
    // The tables list sockets of the whole machine. Only those whose inode shows up among this
    // process's descriptors are shut down.
    const QSet<QByteArray> inodes = socketsToPort(port);
    if (inodes.isEmpty())
        return;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &name : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QByteArray link = QFile::encodeName(fds.filePath(name));
        char buffer[64] = {};
        // readlink adds no terminator. The length it returns bounds the text taken below.
        const ssize_t length = ::readlink(link.constData(), buffer, sizeof buffer - 1);
        if (length <= 0)
            continue;
        const QByteArray text(buffer, length); // "socket:[12345]"
        if (!text.startsWith("socket:[") || !text.endsWith(']'))
            continue;
        // mid(8, size - 9) strips the 8-character prefix and the closing bracket, leaving the
        // inode.
        if (inodes.contains(text.mid(8, text.size() - 9)))
            ::shutdown(name.toInt(), SHUT_RDWR);
    }
}

#else

void Watch::cutConnectionsTo(int) {}

#endif

// The record is created on a thread's first watched call. At thread exit it is unregistered under
// the Watch mutex before deletion, so the watch thread never reads it after it is freed.
thread_local struct ThreadWaiting
{
    Waiting *waiting = nullptr;
    ~ThreadWaiting()
    {
        if (waiting) {
            Watch::instance().remove(waiting);
            delete waiting;
        }
    }
    Waiting &get()
    {
        if (!waiting) {
            waiting = new Waiting;
            Watch::instance().add(waiting);
        }
        return *waiting;
    }
} threadWaiting;

} // namespace

ServerCall::ServerCall(int port)
{
    if (port == 0)
        return;
    Waiting &waiting = threadWaiting.get();
    // Only the outermost call stores the port and the start time. Nested calls only raise depth.
    if (waiting.depth++ > 0)
        return;
    m_outermost = true;
    waiting.port.store(port);
    waiting.sinceMs.store(nowMs());
    Watch::instance().ensureRunning();
}

ServerCall::~ServerCall()
{
    if (!m_outermost && !threadWaiting.waiting)
        return;
    Waiting &waiting = *threadWaiting.waiting;
    // Storing 0 ends the wait as far as the watch thread can see.
    if (m_outermost)
        waiting.sinceMs.store(0);
    --waiting.depth;
}

void setServerAnswerLimit(std::chrono::milliseconds limit)
{
    // Takes effect on the next round, since run() reads the limit once per loop.
    Watch::instance().limitMs.store(limit.count());
}

std::chrono::milliseconds serverAnswerLimit()
{
    return std::chrono::milliseconds(Watch::instance().limitMs.load());
}

int serverPort(const char *database)
{
    const QString name = QString::fromLocal8Bit(database).trimmed();
    constexpr int kDefaultPort = 3050;
    const auto portOf = [](const QString &text) {
        bool ok = false;
        const int port = text.toInt(&ok);
        return ok && port > 0 ? port : kDefaultPort; // a service name ("gds_db") is 3050
    };
    // inet://host[:port]/path
    const int scheme = name.indexOf(QLatin1String("://"));
    if (scheme > 0) {
        const QString rest = name.mid(scheme + 3);
        if (!name.startsWith(QLatin1String("inet"), Qt::CaseInsensitive))
            return 0; // xnet://, wnet://: not over TCP
        const QString authority = rest.left(rest.indexOf(u'/'));
        const int bracket = authority.lastIndexOf(u']');
        const int colon = authority.lastIndexOf(u':');
        return colon > bracket ? portOf(authority.mid(colon + 1)) : kDefaultPort;
    }
    if (name.startsWith(u'/') || name.startsWith(u'.'))
        return 0; // a local path
    // [ipv6]/port:path, host/port:path, host:path
    int hostEnd = 0;
    // For a bracketed IPv6 host, the colon search starts at ']', so the address's own colons are
    // skipped. An unclosed bracket counts as local.
    if (name.startsWith(u'[')) {
        hostEnd = name.indexOf(u']');
        if (hostEnd < 0)
            return 0;
    }
    const int colon = name.indexOf(u':', hostEnd);
    // No colon, or one at position 0, means there is no host.
    if (colon <= 0)
        return 0;
    if (colon == 1 && name.at(0).isLetter())
        return 0; // a drive letter: C:\DATA\...
    const QString host = name.left(colon);
    // A '/' in the host part carries the port: "srv/3051:/db" gives 3051 and "srv:/db" gives 3050.
    const int slash = host.indexOf(u'/', hostEnd);
    return slash >= 0 ? portOf(host.mid(slash + 1)) : kDefaultPort;
}

} // namespace db
