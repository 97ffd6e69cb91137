#include "shell/releasenotes.h"

#include <QTcpSocket>

namespace shell {

namespace {

QString lineText(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

// Moves the complete lines received so far into `lines`; true once the "@" line arrived.
bool drainLines(QTcpSocket &socket, QStringList &lines)
{
    while (socket.canReadLine()) {
        const QString line = lineText(socket.readLine());
        if (line == u"@")
            return true;
        lines << line;
    }
    return false;
}

} // namespace

ReleaseNotes fetchReleaseNotes(const QString &host, quint16 port, const QString &productCode,
                               const QString &programVersion, int timeoutMs)
{
    ReleaseNotes notes;
    if (host.isEmpty() || port == 0)
        return notes;

    QTcpSocket socket;
    socket.connectToHost(host, port);
    if (!socket.waitForConnected(timeoutMs))
        return notes;

    const QString request = QStringLiteral("VER\r\n\r\n") + productCode + QStringLiteral("\r\n") +
                            programVersion + QStringLiteral("\r\n");
    socket.write(request.toUtf8());
    if (!socket.waitForBytesWritten(timeoutMs))
        return notes;

    for (;;) {
        if (drainLines(socket, notes.lines)) {
            socket.disconnectFromHost();
            notes.ok = true;
            return notes;
        }
        if (socket.state() != QAbstractSocket::ConnectedState ||
            !socket.waitForReadyRead(timeoutMs)) {
            // Closed by the service: the notes are complete, and the last line may lack its
            // line end. Anything else (no answer in time, a broken connection) is a failure.
            const bool closed = socket.state() != QAbstractSocket::ConnectedState ||
                                socket.error() == QAbstractSocket::RemoteHostClosedError;
            if (!closed)
                return notes;
            if (!drainLines(socket, notes.lines) && socket.bytesAvailable() > 0) {
                const QString last = lineText(socket.readAll());
                if (last != u"@")
                    notes.lines << last;
            }
            notes.ok = true;
            return notes;
        }
    }
}

} // namespace shell
