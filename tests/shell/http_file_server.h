#pragma once

#include <QByteArray>
#include <QTcpServer>

// A tiny HTTP server on 127.0.0.1 for download tests: answers every GET with one body (or with
// 404 when it has none). Runs on the thread's event loop, which a synchronous download spins.
class HttpFileServer : public QObject
{
public:
    explicit HttpFileServer(QByteArray body, int status = 200);
    QString url(const QString &path = QStringLiteral("/guncelle")) const;
    int requests() const { return m_requests; }

private:
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QByteArray m_body;
    int m_status;
    int m_requests = 0;
};
