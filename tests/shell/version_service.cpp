/*
 * Runs the fake version service on a thread of its own. The constructor starts the thread and
 * blocks on m_ready until run() knows the listening port, and the destructor releases m_stop and
 * joins. run() accepts one connection, collects up to four request lines and then answers
 * according to the mode.
 */
#include "version_service.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

VersionService::VersionService(Mode mode, QByteArray answer)
    : m_mode(mode), m_answer(std::move(answer))
{
    start();
    m_ready.acquire();
}

VersionService::~VersionService()
{
    m_stop.release();
    wait();
}

void VersionService::run()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    m_port = server.serverPort();
    m_ready.release();
    if (!server.waitForNewConnection(5000))
        return;
    std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
    // Reads until four lines have arrived or no data comes for five seconds. One read can bring
    // several lines, so the inner loop takes every complete line.
    while (m_request.size() < 4 && socket->waitForReadyRead(5000))
        while (socket->canReadLine())
            m_request << socket->readLine();
    if (m_mode == Mode::NeverAnswer) {
        // NeverAnswer holds the connection until the destructor releases m_stop or ten seconds
        // pass.
        m_stop.tryAcquire(1, 10000);
        return;
    }
    socket->write(m_answer);
    socket->waitForBytesWritten(5000);
    if (m_mode == Mode::AnswerThenAt) {
        // The connection stays open: the client must stop at the "@" line and hang up.
        socket->waitForDisconnected(5000);
        return;
    }
    socket->disconnectFromHost();
    if (socket->state() != QAbstractSocket::UnconnectedState)
        socket->waitForDisconnected(5000);
}
