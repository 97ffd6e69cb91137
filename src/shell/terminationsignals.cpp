/*
 * Blocks SIGTERM, SIGINT and SIGHUP thread by thread and reads them from a signalfd watched by a
 * QSocketNotifier, so they arrive as a Qt signal in the message loop. The block must be in place
 * before the descriptor is made, because signalfd only receives signals that are blocked.
 * TerminationSignalsReleased lifts the block only for as long as it lives, then blocks again.
 */
#include "shell/terminationsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <stdexcept>

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace shell {

namespace {

// Every block, unblock and signalfd call builds the same three-signal set here, so they all cover
// exactly the same signals.
sigset_t terminationSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, signal);
    return signals;
}

} // namespace

void holdTerminationSignals()
{
    const sigset_t signals = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

TerminationSignalsReleased::TerminationSignalsReleased()
{
    const sigset_t signals = terminationSignals();
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

TerminationSignalsReleased::~TerminationSignalsReleased()
{
    holdTerminationSignals();
}

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    // Blocks again in this thread too, so that a signal cannot reach its default action here
    // instead of going to the descriptor.
    holdTerminationSignals();
    const sigset_t signals = terminationSignals();
    // Non-blocking, so the read loop in readPending ends when the queue is empty instead of
    // waiting. Close-on-exec keeps the descriptor out of any process the program starts.
    m_descriptor = ::signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_descriptor < 0)
        throw std::runtime_error("signalfd failed");
    m_notifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::readPending);
}

TerminationSignals::~TerminationSignals()
{
    // The notifier is destroyed first, so it never watches a descriptor that is already closed.
    m_notifier.reset();
    ::close(m_descriptor);
}

void TerminationSignals::readPending()
{
    signalfd_siginfo info;
    bool any = false;
    // Reads until nothing is left. However many signals were queued, one emission covers them, and
    // no leftover data wakes the notifier again.
    while (::read(m_descriptor, &info, sizeof info) == sizeof info)
        any = true;
    if (any)
        Q_EMIT requested();
}

} // namespace shell
