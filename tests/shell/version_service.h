#pragma once

#include <QByteArray>
#include <QList>
#include <QSemaphore>
#include <QThread>

// A version service on 127.0.0.1 in a thread of its own (the program reads it synchronously on
// the user-interface thread). It accepts one connection, reads the four request lines and then
// plays its part: answers and closes, answers and keeps the connection open (the answer must
// end with the "@" line), or never answers.
class VersionService : public QThread
{
public:
    enum class Mode { AnswerAndClose, AnswerThenAt, NeverAnswer };

    VersionService(Mode mode, QByteArray answer);
    ~VersionService() override;

    quint16 port() const { return m_port; }
    // The request lines as received (after the service has finished).
    QList<QByteArray> request() const { return m_request; }

protected:
    void run() override;

private:
    Mode m_mode;
    QByteArray m_answer;
    quint16 m_port = 0;
    QSemaphore m_ready;
    QSemaphore m_stop;
    QList<QByteArray> m_request;
};
