/*
 * Checks fetchReleaseNotes against a local VersionService: the request it sends, how the reply is
 * split into lines, where the notes stop, and the failures that set ok to false. Each test starts
 * the service in one mode, fetches from its port and then reads the result's ok flag and lines.
 */
#include "shell/releasenotes.h"

#include "version_service.h"

#include <QElapsedTimer>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

TEST(ReleaseNotes, LinesUntilTheServiceCloses)
{
    // The reply uses CRLF line ends. The last line has no end, and it is still kept when the
    // service closes.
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
    // The request is four CRLF-ended lines: "VER", an empty line, the program name and its
    // version.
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
    // "@" as the first line, here ended by a bare LF, gives ok with no lines.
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
        // The probe's port is free once the probe goes out of scope, so nothing listens there and
        // the connection is refused.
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
    // An empty host with port 0 gives ok false.
    EXPECT_FALSE(
        shell::fetchReleaseNotes({}, 0, QStringLiteral("KORVELIKA"), QStringLiteral("24.001")).ok);
}

} // namespace
