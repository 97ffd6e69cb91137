#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace shell {

// The signals that ask the process to end: SIGTERM (the session logs out, the machine shuts
// down), SIGINT and SIGHUP. The program takes them in its message loop and ends as its own exit
// does: settings written back, the database closed.
//
// They must never interrupt a thread: the database client installs handlers of its own, and a
// signal handled by any thread leaves its engine unable to close the database afterwards. So
// they are blocked in every thread, from the start, and read from a signal file descriptor.
//
//   holdTerminationSignals();          // first thing in main(), before any thread exists
//   TerminationSignals signals;        // later, in the message loop's thread
//   connect(&signals, &TerminationSignals::requested, ...);

// Blocks the signals in the calling thread; every thread it starts from now on inherits the
// block. A signal that arrives meanwhile waits until a TerminationSignals object reads it.
void holdTerminationSignals();

// Unblocks the signals in the calling thread for its lifetime, so that a child process started
// meanwhile (which inherits the signal mask) can be ended as usual.
class TerminationSignalsReleased
{
public:
    TerminationSignalsReleased();
    ~TerminationSignalsReleased();
    TerminationSignalsReleased(const TerminationSignalsReleased &) = delete;
    TerminationSignalsReleased &operator=(const TerminationSignalsReleased &) = delete;
};

// Emits `requested` in the message loop for every signal held, also for one that arrived
// before the object was made.
class TerminationSignals final : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void requested();

private:
    void readPending();

    int m_descriptor = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace shell
