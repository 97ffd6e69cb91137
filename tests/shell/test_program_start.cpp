// The start as a clerk meets it: no database yet, a database that cannot be opened, the
// program asked to end while the connection settings are up, and the look of its messages.
#include "shell_fixture.h"

#include "core/state.h"
#include "shell/connectionfailure.h"
#include "shell/connectionprefetch.h"
#include "shell/frmmenu.h"
#include "shell/frmsystem.h"
#include "shell/program.h"
#include "shell/singleinstance.h"
#include "shell/updater.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/style.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <csignal>
#include <functional>

namespace {

using shell::FrmMenu;
using shell::FrmSystem;

// The clerk leaves the connection settings with F6.
int leaveSettings(QDialog &dialog)
{
    auto &system = static_cast<FrmSystem &>(dialog);
    system.activate();
    system.vazgec();
    return system.result();
}

TEST_F(ShellTest, StartWithoutADatabaseSaysWhyAndOffersToMakeFolderAndDatabase)
{
    const QString data = QDir(folder()).filePath(QStringLiteral("DATA")); // not there yet
    setSetting(QStringLiteral("YOL"), data);
    setSetting(QStringLiteral("YIL"), QStringLiteral("2026"));
    auto menu = createMenu();
    ASSERT_TRUE(menu->connectionFailed());

    m_modal->expect(QStringLiteral("FRMSYSTEM"), [this](QDialog &dialog) {
        auto &system = static_cast<FrmSystem &>(dialog);
        EXPECT_EQ(m_messages->texts().size(), 1) << "told why before the settings open";
        system.activate();
        m_messages->answer(true);
        system.kayit();
        return system.result();
    });
    menu->activateMenu();

    const QString file = QDir(data).filePath(QStringLiteral("TSNR2026.GDB"));
    ASSERT_EQ(m_messages->texts().size(), 3);
    EXPECT_EQ(m_messages->texts().at(0), shell::kConnectionFailedMessage + u'\n' + file + u'\n' +
                                             shell::kFolderNotFoundReason + u'\n' +
                                             shell::kCheckSettingsMessage);
    EXPECT_EQ(m_messages->texts().at(1),
              shell::kFolderMissingMessage + u'\n' + shell::kCreateFolderAndDatabaseQuestion);
    EXPECT_EQ(m_messages->texts().at(2), shell::kDatabaseCreatedMessage);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(menu->connectionFailed());
    EXPECT_TRUE(menu->versionAccepted());
    EXPECT_EQ(menu->LBLYIL->text(), u"2026");
    EXPECT_FALSE(menu->programEnded());
}

TEST_F(ShellTest, ReadOnlyDatabaseFileGetsTheConnectionMessageWithItsReason)
{
    QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    auto menu = createMenu();
    ASSERT_TRUE(menu->connectionFailed());
    m_modal->expect(QStringLiteral("FRMSYSTEM"), leaveSettings);
    menu->activateMenu();
    EXPECT_TRUE(menu->programEnded()); // F6 at start still ends the program
    ASSERT_EQ(m_messages->texts().size(), 1);
    const QString text = m_messages->texts().first();
    EXPECT_TRUE(text.startsWith(shell::kConnectionFailedMessage + u'\n' + databasePath() + u'\n' +
                                shell::kReadOnlyReason + u'\n'))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(shell::kCheckSettingsMessage));
}

TEST_F(ShellTest, DatabaseThatIsNoDatabaseSaysWhatTheEngineSaid)
{
    {
        QFile file(databasePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(8192, 'x'));
    }
    auto menu = createMenu();
    ASSERT_TRUE(menu->connectionFailed());
    m_modal->expect(QStringLiteral("FRMSYSTEM"), leaveSettings);
    menu->activateMenu();
    ASSERT_EQ(m_messages->texts().size(), 1);
    const QStringList lines = m_messages->texts().first().split(u'\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.at(0), shell::kConnectionFailedMessage);
    EXPECT_EQ(lines.at(1), databasePath());
    EXPECT_FALSE(lines.at(2).trimmed().isEmpty()) << "the engine's own words";
    EXPECT_EQ(lines.constLast(), shell::kCheckSettingsMessage);
}

// The attempt started with the program failed (here: the file came a moment later, as after a
// copy, a mount or an engine that was still busy); the main window does not take that for the
// last word, but tries once more itself.
TEST_F(ShellTest, AttachThatFailedOnItsThreadIsTriedAgainBeforeTheSettingsOpen)
{
    const QString later = QDir(folder()).filePath(QStringLiteral("later.GDB"));
    ASSERT_TRUE(QFile::rename(databasePath(), later));
    db::ConnectionParams params;
    params.database = databasePath();
    auto prefetch = std::make_unique<shell::ConnectionPrefetch>(m_dm, params);
    prefetch->wait();
    ASSERT_FALSE(m_dm.isOpen());
    ASSERT_TRUE(QFile::rename(later, databasePath()));

    FrmMenu::Options options;
    options.lockFolder = lockFolder();
    FrmMenu menu(options);
    menu.setConnectionPrefetch(std::move(prefetch));
    ASSERT_TRUE(menu.create());
    EXPECT_FALSE(menu.connectionFailed());
    EXPECT_TRUE(m_dm.isOpen());
    EXPECT_EQ(menu.LBLYIL->text(), u"2025");
    EXPECT_EQ(menu.KURUM->text(), u"ÖRNEK KURUM");
    EXPECT_TRUE(m_messages->texts().isEmpty());
}

// SIGTERM (the session ends) while the connection settings wait at a start without a database:
// the program ends, it does not spin on a dialog that refuses to close.
TEST_F(ShellTest, TerminationWhileTheStartsConnectionSettingsAreUpEndsTheProgram)
{
    setSetting(QStringLiteral("YOL"), QDir(folder()).filePath(QStringLiteral("yok")));
    ui::installModal(nullptr); // the real dialog, in its own event loop
    bool raised = false;
    std::function<void()> raiseWhenUp = [&] {
        QWidget *top = QApplication::activeModalWidget();
        if (top && top->objectName() == u"FRMSYSTEM") {
            raised = true;
            std::raise(SIGTERM);
            return;
        }
        QTimer::singleShot(10, raiseWhenUp);
    };
    QTimer::singleShot(0, raiseWhenUp);
    // Should the program not end, the watchdog leaves the settings as F6 would.
    bool hung = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        hung = true;
        if (auto *system = qobject_cast<FrmSystem *>(QApplication::activeModalWidget()))
            system->vazgec();
    });
    watchdog.start(15000);

    shell::ProgramStart start(lockFolder());
    EXPECT_EQ(shell::runProgram(*qApp, {}, start), 0);
    EXPECT_TRUE(raised);
    EXPECT_FALSE(hung);
    EXPECT_FALSE(m_dm.isOpen());
}

// Every box carries the title its screen gives, the program's name when it gives none, and
// looks alike, the second copy's message too.
TEST_F(ShellTest, MessageBoxesCarryTheProgramsNameOrTheTitleGiven)
{
    ui::installMessages(nullptr); // the boxes the clerk sees
    QStringList titles;
    auto closeNextBox = [&titles] {
        QTimer::singleShot(0, [&titles] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                titles << box->windowTitle();
                box->close();
            }
        });
    };
    closeNextBox();
    ui::messages().warning(shell::kFolderMissingMessage);
    closeNextBox();
    ui::messages().yesNo(shell::kCreateDatabaseQuestion);
    closeNextBox();
    ui::messages().yesNo(shell::kUpdateQuestion, QString()); // its title is empty
    closeNextBox();
    ui::messages().information(QStringLiteral("x"), QStringLiteral("SİSTEM TANIMLARI"));
    EXPECT_EQ(titles, (QStringList{QStringLiteral("KORVELIKA"), QStringLiteral("KORVELIKA"),
                                   QStringLiteral(" "), QStringLiteral("SİSTEM TANIMLARI")}));
    // A window without a title of its own is named after the program, not the executable.
    EXPECT_EQ(QCoreApplication::applicationName(), u"KORVELIKA");
}

TEST_F(ShellTest, SecondCopysMessageHasTheProgramsLook)
{
    ui::applyStyle(QStringLiteral("Fusion"));
    QString styleShown;
    std::function<void()> watch = [&] {
        if (QApplication::activeModalWidget()) {
            styleShown = ui::activeStyle();
            QApplication::activeModalWidget()->close();
            return;
        }
        QTimer::singleShot(10, watch);
    };
    ui::installMessages(nullptr);
    QTimer::singleShot(0, watch);
    shell::SingleInstance first(lockFolder());
    ASSERT_TRUE(first.tryAcquire());
    shell::ProgramStart start(lockFolder());
    EXPECT_EQ(shell::runProgram(*qApp, {}, start), 1);
    EXPECT_EQ(styleShown, ui::ownStyleName());
}

} // namespace
