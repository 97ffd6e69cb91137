/*
 * Serves one fixed HTTP response on the loopback interface. Each socket's incoming bytes are
 * gathered in a socket property until the header block ends. Then one response with Connection:
 * close is written and the socket is closed.
 */
#include "http_file_server.h"

#include <QTcpSocket>

HttpFileServer::HttpFileServer(QByteArray body, int status)
    : m_body(std::move(body)), m_status(status)
{
    // No port is given, so the system picks a free one; url() reads it back.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // Takes every pending connection, not just one per signal.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString HttpFileServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_server.serverPort()) + path;
}

void HttpFileServer::answer(QTcpSocket *socket)
{
    // A request may arrive over several readyRead calls, so bytes are kept on the socket between
    // calls.
    const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    // Nothing is sent until the blank line ending the headers; a request body is never read.
    if (!received.contains("\r\n\r\n"))
        return;
    ++m_requests;
    // Any status other than 200 gets this fixed body and the reason "Not Found".
    const QByteArray body = m_status == 200 ? m_body : QByteArray("bulunamadı");
    const QByteArray reason = m_status == 200 ? "OK" : "Not Found";
    socket->write("HTTP/1.1 " + QByteArray::number(m_status) + ' ' + reason +
                  "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
