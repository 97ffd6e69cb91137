/*
 * Tests the version-information window, the about window and the application-wide error handler.
 * VersionWindowTest writes an installation file that points the release notes at a local port,
 * sets the product code and an optional update address, and makes it the active installation
 * settings. Clicking the menu's version label opens the window modally. The expected handler
 * checks the title and version, activates the window so it reads the notes, and returns Rejected.
 * The fake service then reports the four request lines it received: a command, an empty line, the
 * product code and the program version.
 */
#include "shell_fixture.h"

#include "shell/application.h"
#include "shell/clickablelabel.h"
#include "shell/frmabout.h"
#include "shell/frmmenu.h"
#include "shell/frmverbilgi.h"
#include "shell/installationsettings.h"
#include "shell/releasenotes.h"
#include "shell/updater.h"
#include "version_service.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

using shell::FrmVerBilgi;

class VersionWindowTest : public ShellTest
{
protected:
    void writeInstallation(quint16 port, const QString &updateUrl = {})
    {
        const QString ini = m_temp.filePath(QStringLiteral("korvelika.ini"));
        QSettings file(ini, QSettings::IniFormat);
        file.setValue(QStringLiteral("ReleaseNotes/Host"), QStringLiteral("127.0.0.1"));
        file.setValue(QStringLiteral("ReleaseNotes/Port"), port);
        file.setValue(QStringLiteral("Update/ProductCode"), QStringLiteral("KRV"));
        file.setValue(QStringLiteral("Update/Url"), updateUrl);
        file.setValue(QStringLiteral("About/WebAddress"), QStringLiteral("https://tavo.example"));
        file.sync();
        shell::InstallationSettings::setFilePath(ini);
    }
    QTemporaryDir m_temp;
};

TEST_F(VersionWindowTest, ClickOnTheVersionShowsTheReleaseNotes)
{
    // AnswerThenAt keeps the connection open after the answer, so the window must stop reading at
    // the "@" line and not wait for the stream to end.
    VersionService service(VersionService::Mode::AnswerThenAt,
                           QByteArray("24.002 yayında\r\nDüzeltmeler\r\n@\r\n"));
    writeInstallation(service.port());
    auto menu = createMenu();
    m_modal->expect(QStringLiteral("FRMVERBILGI"), [](QDialog &child) {
        auto &window = static_cast<FrmVerBilgi &>(child);
        EXPECT_EQ(window.windowTitle(), u"VERSİYON BİLGİSİ");
        EXPECT_EQ(window.LBLVER->text(), u"24.001");
        window.activate();
        // CRLF line ends come out as plain newlines, and the "@" terminator is not part of the
        // shown text.
        EXPECT_EQ(window.Memo1->toPlainText(), u"24.002 yayında\nDüzeltmeler");
        return int(QDialog::Rejected);
    });
    Q_EMIT menu->LVER->clicked();
    EXPECT_EQ(m_modal->opened(), QStringList{QStringLiteral("FRMVERBILGI")});
    EXPECT_TRUE(m_messages->texts().isEmpty());
    // The service thread finishes only after the client hangs up, and request() is complete only
    // then.
    service.wait(5000);
    EXPECT_EQ(service.request(), (QList<QByteArray>{"VER\r\n", "\r\n", "KRV\r\n", "24.001\r\n"}));
}

TEST_F(VersionWindowTest, UnreachableServiceIsReportedAndTheWindowCloses)
{
    quint16 closedPort = 0;
    {
        // Listening briefly and then destroying the server leaves a local port that is most likely
        // closed, so the window's connection is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    writeInstallation(closedPort);
    auto menu = createMenu();
    FrmVerBilgi &window = menu->frmVerBilgi();
    // Showing the window is enough to start the fetch. The failure is reported once and the notes
    // stay empty.
    window.show();
    EXPECT_EQ(m_messages->texts(), QStringList{shell::kReleaseNotesFailedMessage});
    EXPECT_TRUE(window.Memo1->toPlainText().isEmpty());
    window.close(); // the close box works on this window
    EXPECT_FALSE(window.isVisible());
}

TEST_F(VersionWindowTest, UpdateWithoutAFileToFetchReportsAndKeepsTheProgram)
{
    // Port 1 on the loopback address normally has no listener, so the update download fails
    // quickly.
    writeInstallation(1, QStringLiteral("http://127.0.0.1:1/yok"));
    auto menu = createMenu();
    FrmVerBilgi &window = menu->frmVerBilgi();
    window.show();
    m_messages->clear();
    window.guncelle(); // no question first
    EXPECT_EQ(m_messages->texts(), QStringList{shell::kUpdateDownloadFailedMessage});
    EXPECT_FALSE(window.isVisible());
    // From this window a failed update reports the error, closes the window and keeps the menu
    // running, unlike the start-up offer, which ends the program.
    EXPECT_FALSE(menu->programEnded());
}

TEST_F(VersionWindowTest, AboutWindowShowsTheAddressAndClosesOnThePicture)
{
    writeInstallation(1);
    auto menu = createMenu();
    shell::FrmAbout &about = menu->frmAbout();
    EXPECT_EQ(about.windowTitle(), u"TAVO Yazılım");
    EXPECT_EQ(about.address()->text(), u"https://tavo.example");
    about.show();
    // The about window closes when its picture label emits clicked.
    Q_EMIT about.picture()->clicked();
    EXPECT_FALSE(about.isVisible());
}

// An object whose events fail, like a slot that no screen guards.
class FailingObject : public QObject
{
protected:
    // Throws only for User events. Every other event goes to the base class, so the object
    // otherwise behaves normally.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::logic_error("beklenmeyen durum");
        return QObject::event(event);
    }
};

TEST_F(VersionWindowTest, ErrorHandlerReportsAndTheProgramGoesOn)
{
    ASSERT_NE(qobject_cast<shell::Application *>(QCoreApplication::instance()), nullptr);
    FailingObject object;
    QEvent event(QEvent::User);
    // sendEvent delivers the event synchronously through the application object. Its handler
    // catches the exception and reports the exception type and its message on two lines instead of
    // ending the program.
    QCoreApplication::sendEvent(&object, &event);
    EXPECT_EQ(m_messages->texts(),
              QStringList{QStringLiteral("BİR HATA OLUŞTU:std::logic_error\nbeklenmeyen durum")});
}

} // namespace
