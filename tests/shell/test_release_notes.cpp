#include "shell/releasenotes.h"

#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A version service on 127.0.0.1 in a thread of its own (the client reads synchronously on
// this thread). It accepts one connection, reads the four request lines and then plays its part.
class VersionService : public QThread
{
public:
    enum class Mode { AnswerAndClose, AnswerThenAt, NeverAnswer };

    VersionService(Mode mode, QByteArray answer) : m_mode(mode), m_answer(std::move(answer))
    {
        start();
        m_ready.acquire();
    }
    ~VersionService() override
    {
        m_stop.release();
        wait();
    }

    quint16 port() const { return m_port; }
    QList<QByteArray> request() const { return m_request; }

protected:
    void run() override
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        m_port = server.serverPort();
        m_ready.release();
        if (!server.waitForNewConnection(5000))
            return;
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        while (m_request.size() < 4 && socket->waitForReadyRead(5000))
            while (socket->canReadLine())
                m_request << socket->readLine();
        if (m_mode == Mode::NeverAnswer) {
            m_stop.tryAcquire(1, 10000);
            return;
        }
        socket->write(m_answer);
        socket->waitForBytesWritten(5000);
        if (m_mode == Mode::AnswerThenAt) {
            // Keeps the connection open: the client must stop at the "@" line by itself.
            socket->waitForDisconnected(5000);
            m_stop.tryAcquire(1, 10000);
            return;
        }
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(5000);
    }

private:
    Mode m_mode;
    QByteArray m_answer;
    quint16 m_port = 0;
    QSemaphore m_ready;
    QSemaphore m_stop;
    QList<QByteArray> m_request;
};

TEST(ReleaseNotes, LinesUntilTheServiceCloses)
{
    VersionService service(VersionService::Mode::AnswerAndClose,
                           QByteArray("24.002 sürümü\r\n- Taşınır fişi düzeltildi\r\nson satır"));
    const auto notes =
        shell::fetchReleaseNotes(QStringLiteral("127.0.0.1"), service.port(),
                                 QStringLiteral("KORVELIKA"), QStringLiteral("24.001"));
    service.wait(5000);
    ASSERT_TRUE(notes.ok);
    EXPECT_EQ(notes.lines, (QStringList{QStringLiteral("24.002 sürümü"),
                                        QStringLiteral("- Taşınır fişi düzeltildi"),
                                        QStringLiteral("son satır")}));
    EXPECT_EQ(service.request(),
              (QList<QByteArray>{"VER\r\n", "\r\n", "KORVELIKA\r\n", "24.001\r\n"}));
}

TEST(ReleaseNotes, AtLineEndsTheNotes)
{
    VersionService service(VersionService::Mode::AnswerThenAt,
                           QByteArray("birinci\r\nikinci\r\n@\r\nsonrası\r\n"));
    const auto notes =
        shell::fetchReleaseNotes(QStringLiteral("127.0.0.1"), service.port(),
                                 QStringLiteral("KORVELIKA"), QStringLiteral("24.001"));
    ASSERT_TRUE(notes.ok);
    EXPECT_EQ(notes.lines, (QStringList{QStringLiteral("birinci"), QStringLiteral("ikinci")}));
}

TEST(ReleaseNotes, AtAsFirstLineGivesNoNotesAndNoFailure)
{
    VersionService service(VersionService::Mode::AnswerThenAt, QByteArray("@\n"));
    const auto notes =
        shell::fetchReleaseNotes(QStringLiteral("127.0.0.1"), service.port(),
                                 QStringLiteral("KORVELIKA"), QStringLiteral("24.001"));
    EXPECT_TRUE(notes.ok);
    EXPECT_TRUE(notes.lines.isEmpty());
}

TEST(ReleaseNotes, RefusedConnectionFails)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const auto notes =
        shell::fetchReleaseNotes(QStringLiteral("127.0.0.1"), closedPort,
                                 QStringLiteral("KORVELIKA"), QStringLiteral("24.001"));
    EXPECT_FALSE(notes.ok);
}

TEST(ReleaseNotes, ServiceThatNeverAnswersFailsAfterTheTimeOut)
{
    VersionService service(VersionService::Mode::NeverAnswer, {});
    QElapsedTimer clock;
    clock.start();
    const auto notes =
        shell::fetchReleaseNotes(QStringLiteral("127.0.0.1"), service.port(),
                                 QStringLiteral("KORVELIKA"), QStringLiteral("24.001"), 300);
    EXPECT_FALSE(notes.ok);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(ReleaseNotes, NoServiceConfiguredFails)
{
    EXPECT_FALSE(
        shell::fetchReleaseNotes({}, 0, QStringLiteral("KORVELIKA"), QStringLiteral("24.001")).ok);
}

} // namespace
