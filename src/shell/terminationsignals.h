#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace shell {

// Turns the signals that ask a process to end (SIGTERM from a session that logs out or a
// machine that shuts down, SIGINT, SIGHUP) into the `requested` signal of the message loop, so
// that the program can end as its own exit does: settings written back, the database closed.
// The database client's own handlers would otherwise keep the program running until it is
// killed. The previous handlers come back when the object is destroyed; one object at a time.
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

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace shell
