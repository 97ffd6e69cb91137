/*
 * Drives the main menu window, FrmMenu, through its life: creation against the fixture's database,
 * activation, menu items and shortcuts, the settings written back at exit, and whole runs through
 * runProgram. Each test builds the window by hand with FrmMenu::Options or through the fixture's
 * createMenu. The window expects create (take the single-instance lock, connect, read the
 * institution row) to come before activateMenu (date line, version check, login). The tests share
 * the fixture's state: the workstation settings, the data module m_dm, core::ayar(), and the
 * m_messages and m_modal recorders, whose expectations answer dialogs in place of a clerk.
 */
#include "shell_fixture.h"

#include "core/state.h"
#include "data/dm.h"
#include "db/query.h"
#include "movable/movablescreens.h"
#include "procurement/procurementscreens.h"
#include "shell/clickablelabel.h"
#include "shell/frmmenu.h"
#include "shell/frmpsswd.h"
#include "shell/frmsplash.h"
#include "shell/frmsystem.h"
#include "shell/program.h"
#include "shell/programversion.h"
#include "shell/sectionscreens.h"
#include "shell/singleinstance.h"
#include "shell/userscreens.h"
#include "shell/workstationsettings.h"
#include "ui/screen.h"
#include "ui/screenclock.h"
#include "ui/style.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyleFactory>
#include <QTimer>

#include <csignal>

namespace {

using shell::FrmMenu;

TEST_F(ShellTest, StartOnLocalDatabaseReadsInstitutionAndShowsDateLine)
{
    // The splash is handed to the menu so that create can write the version line onto it.
    shell::FrmSplash splash;
    shell::FrmMenu::Options options;
    options.lockFolder = lockFolder();
    // The injected day fixes the year and the date labels, so the expectations do not depend on
    // the clock.
    options.today = [] { return QDate(2025, 1, 1); };
    FrmMenu menu(options, &splash);
    ASSERT_TRUE(menu.create());
    // Without an update, the splash shows only the "Ver:" prefix and the program version.
    EXPECT_EQ(splash.versionLine(), u"Ver:24.001");

    EXPECT_FALSE(menu.connectionFailed());
    const QStringList lines = menu.connectionParameterLines();
    // An empty server setting gives a local connection: only the driver and a plain Database path,
    // with no Server or Protocol line.
    EXPECT_EQ(lines.value(0), u"DriverID=IB");
    EXPECT_EQ(lines.value(1), QStringLiteral("Database=") + databasePath());
    EXPECT_FALSE(lines.join(u'|').contains(u"Server="));
    EXPECT_FALSE(lines.join(u'|').contains(u"Protocol="));
    EXPECT_TRUE(lines.contains(QStringLiteral("User_Name=SYSDBA")));
    EXPECT_TRUE(lines.contains(QStringLiteral("CharacterSet=WIN1254")));

    // The working year and the institution's name are filled only when the connection succeeds.
    // After a failure the year label keeps its design text, as the server test shows.
    EXPECT_EQ(menu.LBLYIL->text(), u"2025");
    EXPECT_EQ(menu.KURUM->text(), u"ÖRNEK KURUM");
    // The province and district fields of the institution row are copied into the shared settings,
    // core::ayar(), where other screens read them.
    EXPECT_EQ(core::ayar().ILKOD, u"06");
    EXPECT_EQ(core::ayar().ILADI, u"Ankara");
    EXPECT_EQ(core::ayar().ILCE, u"Çankaya");
    EXPECT_EQ(core::ayar().ILCEKD, u"06007");
    EXPECT_EQ(menu.LUSR->text(), u"TAVO");

    menu.activateMenu();
    EXPECT_TRUE(menu.versionAccepted());
    EXPECT_FALSE(menu.programEnded());
    // activateMenu builds the date line from the injected day: day, month name with its number in
    // brackets, and year. The weekday goes into LBLGUN, and the day and month numbers go into
    // core::ayar().
    EXPECT_EQ(menu.LBLTARIH->text(), u"1-OCAK(1)-2025");
    EXPECT_EQ(menu.LBLGUN->text(), u"ÇARŞAMBA");
    EXPECT_EQ(core::ayar().GUN, u"1");
    EXPECT_EQ(core::ayar().AY, u"1");
    // Only the length of the clock label is checked, because its value changes while the test
    // runs.
    EXPECT_EQ(menu.STSAAT->text().size(), 5);
    EXPECT_EQ(core::ayar().HNO, 0); // no login required
    EXPECT_TRUE(m_messages->texts().isEmpty());
}

TEST_F(ShellTest, UpdateSuffixShowsOnTheSplash)
{
    // The last argument adds kUpdateSuffix after the version, joined by ".Günc.".
    EXPECT_EQ(shell::splashVersionLine(shell::kProgramVersion, shell::kUpdateSuffix, true),
              u"Ver:24.001.Günc.1");
}

TEST_F(ShellTest, ServerPathGivesServerLinesAndAFailedConnectionIsRemembered)
{
    // With a server setting, the Database line becomes server, a colon, the folder and TSNR plus
    // the year plus .GDB. The Server and Protocol=TCPIP lines are added, and core::ayar().YOL
    // takes the joined server:folder form. Nothing listens at that address, so the connection
    // fails without any message at create time.
    setSetting(QStringLiteral("SRV"), QStringLiteral("127.0.0.1/1"));
    setSetting(QStringLiteral("YOL"), QStringLiteral("/data"));
    auto menu = createMenu();
    const QStringList lines = menu->connectionParameterLines();
    EXPECT_EQ(lines.value(1), u"Database=127.0.0.1/1:/data/TSNR2025.GDB");
    EXPECT_EQ(lines.value(2), u"Server=127.0.0.1/1");
    EXPECT_EQ(lines.value(3), u"Protocol=TCPIP");
    EXPECT_EQ(core::ayar().YOL, u"127.0.0.1/1:/data");
    EXPECT_TRUE(menu->connectionFailed());
    EXPECT_EQ(menu->LBLYIL->text(), u"0000"); // keeps its design text
    EXPECT_TRUE(m_messages->texts().isEmpty());
}

TEST_F(ShellTest, LeavingTheConnectionSettingsAfterAFailedStartEndsTheProgram)
{
    // A folder that does not exist makes create fail to connect. The connection settings then open
    // at activation.
    setSetting(QStringLiteral("YOL"), folder() + QStringLiteral("/yok"));
    auto menu = createMenu();
    ASSERT_TRUE(menu->connectionFailed());
    m_modal->expect(QStringLiteral("FRMSYSTEM"), [](QDialog &dialog) {
        auto &system = static_cast<shell::FrmSystem &>(dialog);
        // At a failed start the settings screen is opened with Tag 1. Rejecting it then ends the
        // program instead of going on.
        EXPECT_EQ(system.Tag, 1);
        system.Tag = 0;
        return int(QDialog::Rejected);
    });
    menu->activateMenu();
    EXPECT_TRUE(menu->programEnded());
}

TEST_F(ShellTest, SavedConnectionSettingsAfterAFailedStartConnectAndGoOn)
{
    setSetting(QStringLiteral("YOL"), folder() + QStringLiteral("/yok"));
    auto menu = createMenu();
    ASSERT_TRUE(menu->connectionFailed());
    m_modal->expect(QStringLiteral("FRMSYSTEM"), [this](QDialog &dialog) {
        auto &system = static_cast<shell::FrmSystem &>(dialog);
        // The dialog is driven as a clerk would drive it. Pointing Edit2 at the real folder and
        // saving with kayit lets activateMenu reconnect, check the version and store the new
        // folder in YOL.
        system.activate();
        system.Edit2->setText(folder());
        system.kayit();
        return system.result();
    });
    menu->activateMenu();
    EXPECT_FALSE(menu->programEnded());
    EXPECT_FALSE(menu->connectionFailed());
    EXPECT_TRUE(menu->versionAccepted());
    EXPECT_EQ(setting(QStringLiteral("YOL")), folder());
}

TEST_F(ShellTest, WindowStateFromBform)
{
    // BFORM "1" opens the window maximised, while "3" keeps its designed geometry and is kept in
    // core::ayar().
    setSetting(QStringLiteral("BFORM"), QStringLiteral("1"));
    EXPECT_TRUE(createMenu()->windowState() & Qt::WindowMaximized);
    // The database is closed and the state reset so that the second createMenu starts as fresh as
    // the first one did.
    m_dm.close();
    core::resetState();
    setSetting(QStringLiteral("BFORM"), QStringLiteral("3"));
    auto designed = createMenu();
    EXPECT_FALSE(designed->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(core::ayar().BFORM, u"3");
}

TEST_F(ShellTest, SecondCopyIsRefusedBeforeTouchingAnything)
{
    // The first copy holds the lock in lockFolder. The second create must give up with the
    // already-running message, before the database is opened and without taking the first copy's
    // lock.
    shell::SingleInstance first(lockFolder());
    ASSERT_TRUE(first.tryAcquire());
    FrmMenu::Options options;
    options.lockFolder = lockFolder();
    FrmMenu second(options);
    EXPECT_FALSE(second.create());
    EXPECT_EQ(m_messages->texts(), QStringList{shell::SingleInstance::alreadyRunningMessage()});
    EXPECT_FALSE(m_dm.isOpen());
    EXPECT_TRUE(first.isHeld());
}

TEST_F(ShellTest, StyleListHoldsQtStylesAndTheProgramsOwn)
{
    auto menu = createMenu();
    QStringList names;
    for (int i = 0; i < menu->CBStil->count(); ++i)
        names << menu->CBStil->itemText(i);
    // The style list holds Qt's own style keys in order, followed by the program's own style. The
    // stored choice, Fusion, is selected.
    QStringList expected = QStyleFactory::keys();
    expected << QStringLiteral("Zovodovo");
    EXPECT_EQ(names, expected);
    EXPECT_EQ(menu->CBStil->currentText(), u"Fusion");

    const int index = menu->CBStil->findText(QStringLiteral("Zovodovo"));
    menu->CBStil->setCurrentIndex(index);
    // Qt emits activated only on user interaction and not on setCurrentIndex, so the signal is
    // emitted by hand to apply the style.
    Q_EMIT menu->CBStil->activated(index);
    EXPECT_EQ(ui::activeStyle(), u"Zovodovo");
}

TEST_F(ShellTest, UnknownStyleIsReportedAndTheConnectionIsMadeAllTheSame)
{
    setSetting(QStringLiteral("ASitil"), QStringLiteral("Yok Böyle Stil"));
    auto menu = createMenu();
    ASSERT_EQ(m_messages->texts().size(), 1);
    // A style name that is not found is reported as an error message carrying the exception's type
    // name. create still goes on to connect and read the institution.
    EXPECT_TRUE(m_messages->texts().first().startsWith(u"BİR HATA OLUŞTU:shell::StyleNotFound\n"));
    EXPECT_FALSE(menu->connectionFailed());
    EXPECT_EQ(menu->KURUM->text(), u"ÖRNEK KURUM");
}

TEST_F(ShellTest, CloseBoxDoesNothingProgramSonuWritesTheSettings)
{
    auto menu = createMenu();
    menu->activateMenu();
    menu->show();
    // The close box is ignored, so the window stays visible and the program runs on. Only
    // programSonu ends it.
    menu->close();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(menu->programEnded());

    // showNormal makes the stored window state "2". programSonu then writes the year, the window
    // state, the user label and the chosen style back to the settings and closes the database.
    menu->showNormal();
    menu->CBStil->setCurrentIndex(menu->CBStil->findText(QStringLiteral("Windows")));
    menu->LUSR->setText(QStringLiteral("AHMET"));
    menu->programSonu();
    EXPECT_TRUE(menu->programEnded());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(m_dm.isOpen());
    EXPECT_EQ(setting(QStringLiteral("YIL")), u"2025");
    EXPECT_EQ(setting(QStringLiteral("BFORM")), u"2");
    EXPECT_EQ(setting(QStringLiteral("USR")), u"AHMET");
    EXPECT_EQ(setting(QStringLiteral("ASitil")), u"Windows");
}

// What an item whose screen is not in the program yet answers.
QString notYet(const QString &caption)
{
    // The caption appears in double quotes, followed by a fixed sentence. This is the whole answer
    // of an item that has no screen opener.
    return u'"' + caption + QStringLiteral("\" ekranı henüz programa eklenmedi.");
}

TEST_F(ShellTest, MenuItemsWithoutScreensSayTheScreenIsNotThereYet)
{
    execSql(QStringLiteral("UPDATE TANIM SET UDUR='1'")); // the users' items work
    auto menu = createMenu();
    // Each pair is an action's object name and the caption its menu item must carry.
    const QList<std::pair<const char *, QString>> items = {
        {"FRMONYLST", QStringLiteral("Alım İşlemleri")},
        {"FRMSIPLST", QStringLiteral("Sipariş (Veresiye) İşlemleri")},
        {"FRMISTEKLST", QStringLiteral("Talepler")},
        {"FRMTSNRLST", QStringLiteral("Taşınır Hareketleri")},
        {"FRMGENTAN", QStringLiteral("Genel Tanımlar")},
        {"FRMMLZLST", QStringLiteral("Malzeme Tanımları")},
        {"FRMCARLST", QStringLiteral("Firma Tanımları")},
        {"FRMHESKOD", QStringLiteral("Taşınır Hesap Kodları")},
        {"FRMBIRLST", QStringLiteral("Birim Tanımları")},
        {"FRMUSERSTAN", QStringLiteral("Kullanıcı Tanımları")},
        {"FRMBUTBUL", QStringLiteral("Bütçe Tanımları")},
        {"FRMPASDEG", QStringLiteral("Şifre Değiştir")},
        {"FRMIZLEM", QStringLiteral("İşlem İzleme")}};
    QStringList expected;
    for (const auto &[name, caption] : items) {
        QAction *action = menu->menuAction(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), caption);
        const bool shown = qstrcmp(name, "FRMIZLEM") != 0; // the audit trail's item is hidden
        EXPECT_EQ(action->isVisible(), shown) << name;
        EXPECT_EQ(action->isEnabled(), shown) << name; // Qt disables what it hides
        // Without an opener, triggering an item only shows the information message. No modal
        // screen is opened and the menu is not re-activated.
        action->trigger();
        expected << notYet(caption);
    }
    EXPECT_EQ(m_messages->texts(), expected);
    for (const ui::ScriptedMessages::Entry &entry : m_messages->entries())
        EXPECT_EQ(entry.kind, ui::Messages::Kind::Information);
    // The message is all: no screen, no re-activation (which would log in and check the
    // version).
    EXPECT_TRUE(m_modal->opened().isEmpty());
    EXPECT_FALSE(menu->versionAccepted());
    EXPECT_FALSE(menu->programEnded());
    // The connection settings item stays enabled while the unattached items are being used.
    EXPECT_TRUE(menu->menuAction(QStringLiteral("FRMSYSTEM"))->isEnabled());

    // A screen that lands takes its item over.
    m_messages->clear();
    int opened = 0;
    // setScreenOpener replaces the message for that item. The opener gets a MenuCall whose Tag is
    // 0.
    menu->setScreenOpener(QStringLiteral("FRMBUTBUL"), [&](shell::MenuCall &call) {
        EXPECT_EQ(call.Tag, 0);
        ++opened;
    });
    // Once a real screen closes, the menu is re-activated, which asks for a login. The scripted
    // dialog fills in a user and password and presses the login button.
    m_modal->expect(QStringLiteral("FRMPSSWD"), [](QDialog &dialog) {
        auto &login = static_cast<shell::FrmPsswd &>(dialog);
        login.Edit1->setText(QStringLiteral("TAVO"));
        login.Edit2->setText(QStringLiteral("1234"));
        login.BitBtn2->click();
        return int(QDialog::Accepted);
    });
    menu->menuAction(QStringLiteral("FRMBUTBUL"))->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(m_messages->texts().isEmpty());
    EXPECT_TRUE(menu->versionAccepted()); // the re-activation ran after the screen closed
}

TEST_F(ShellTest, SectionScreensAreAttachedToTheMenu)
{
    auto menu = createMenu();
    menu->activateMenu();
    // attachScreens returns the object that holds the section screens, and it is kept for the rest
    // of the test. Each attached item then opens its screen modally, and rejecting it returns to
    // the menu.
    const auto screens = shell::attachScreens(*menu);

    m_modal->expect(QStringLiteral("FRMBUTBUL"), [](QDialog &dialog) {
        EXPECT_EQ(static_cast<ui::Screen &>(dialog).Tag, 0); // definitions mode
        return int(QDialog::Rejected);
    });
    menu->menuAction(QStringLiteral("FRMBUTBUL"))->trigger();
    m_modal->expect(QStringLiteral("FRMMLZLST"), [](QDialog &) { return int(QDialog::Rejected); });
    menu->menuAction(QStringLiteral("FRMMLZLST"))->trigger();
    m_modal->expect(QStringLiteral("FRMGENTAN"), [](QDialog &) { return int(QDialog::Rejected); });
    menu->menuAction(QStringLiteral("FRMGENTAN"))->trigger();
    for (const char *name : {"FRMCARLST", "FRMHESKOD", "FRMBIRLST"}) {
        m_modal->expect(QString::fromLatin1(name),
                        [](QDialog &) { return int(QDialog::Rejected); });
        menu->menuAction(QString::fromLatin1(name))->trigger();
    }
    EXPECT_EQ(m_modal->opened(),
              (QStringList{QStringLiteral("FRMBUTBUL"), QStringLiteral("FRMMLZLST"),
                           QStringLiteral("FRMGENTAN"), QStringLiteral("FRMCARLST"),
                           QStringLiteral("FRMHESKOD"), QStringLiteral("FRMBIRLST")}));
    EXPECT_EQ(menu->LBLYIL->text(), u"2025");
    EXPECT_FALSE(menu->programEnded());

    // The procurement and movable-property screens are not in the program yet.
    for (const char *name : {"FRMONYLST", "FRMSIPLST", "FRMISTEKLST", "FRMTSNRLST"})
        menu->menuAction(QString::fromLatin1(name))->trigger();
    EXPECT_EQ(m_messages->texts(),
              (QStringList{notYet(QStringLiteral("Alım İşlemleri")),
                           notYet(QStringLiteral("Sipariş (Veresiye) İşlemleri")),
                           notYet(QStringLiteral("Talepler")),
                           notYet(QStringLiteral("Taşınır Hareketleri"))}));
    // The procurement and movable-property items added messages only, so six screens were opened
    // in all.
    EXPECT_EQ(m_modal->opened().size(), 6);

    // Each section's screens are made once, on first use, over the main window.
    procurement::ProcurementScreens &procurement = screens->procurement();
    // Asking twice gives the same object, so each section's screens are made once. The procurement
    // screens are parented to the main window.
    EXPECT_EQ(&screens->procurement(), &procurement);
    EXPECT_EQ(procurement.mainWindow(), menu.get());
    EXPECT_EQ(&screens->movable(), &screens->movable());
    // The user screens work on the fixture's data module and not on one of their own.
    EXPECT_EQ(&screens->users().dm(), &m_dm);
}

TEST_F(ShellTest, HiddenShortcutsOpenTheConnectionSettingsAndTheAboutWindow)
{
    auto menu = createMenu();
    menu->activateMenu();
    // The hidden action is found by its object name. From the shortcut it opens the settings with
    // Tag 2, unlike the Tag 1 of a failed start, and leaving them keeps the database open.
    QAction *system = menu->findChild<QAction *>(QStringLiteral("SYSTEM"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    m_modal->expect(QStringLiteral("FRMSYSTEM"), [](QDialog &dialog) {
        EXPECT_EQ(static_cast<ui::Screen &>(dialog).Tag, 2);
        static_cast<ui::Screen &>(dialog).Tag = 0;
        return int(QDialog::Rejected);
    });
    system->trigger();
    m_modal->expect(QStringLiteral("FRMABOUT"), [](QDialog &) { return int(QDialog::Rejected); });
    // Image1 is a clickable label, and its clicked signal opens the about window.
    Q_EMIT menu->Image1->clicked();
    EXPECT_EQ(m_modal->opened(),
              (QStringList{QStringLiteral("FRMSYSTEM"), QStringLiteral("FRMABOUT")}));
    EXPECT_TRUE(m_dm.isOpen());
    EXPECT_TRUE(menu->versionAccepted());
}

TEST_F(ShellTest, FirstStartWithoutSettingsStoresTheDefaults)
{
    // With all workstation settings cleared, create stores the defaults: the injected day's year,
    // an empty server, the default database folder and the default user name.
    shell::openWorkstationSettings()->clear();
    auto menu = createMenu({}, QDate(2031, 5, 2));
    EXPECT_EQ(setting(QStringLiteral("YIL")), u"2031");
    EXPECT_EQ(setting(QStringLiteral("SRV")), u"");
    EXPECT_EQ(setting(QStringLiteral("YOL")), shell::defaultDatabaseFolder());
    EXPECT_EQ(setting(QStringLiteral("USR")), u"TAVO");
    EXPECT_EQ(menu->LUSR->text(), u"TAVO");
    EXPECT_TRUE(menu->connectionFailed()); // no TSNR2031.GDB in the current folder's DATA
}

TEST_F(ShellTest, UserItemsDoNothingWithoutLogin)
{
    auto menu = createMenu();
    // Not even the message that their screens are missing.
    menu->runMenuItem(QStringLiteral("FRMUSERSTAN"));
    menu->runMenuItem(QStringLiteral("FRMPASDEG"));
    EXPECT_TRUE(m_messages->texts().isEmpty());
    int opened = 0;
    menu->setScreenOpener(QStringLiteral("FRMUSERSTAN"), [&](shell::MenuCall &) { ++opened; });
    menu->setScreenOpener(QStringLiteral("FRMPASDEG"), [&](shell::MenuCall &) { ++opened; });
    menu->runMenuItem(QStringLiteral("FRMUSERSTAN"));
    menu->runMenuItem(QStringLiteral("FRMPASDEG"));
    EXPECT_EQ(opened, 0);
}

TEST_F(ShellTest, WorkingYearFromGeneralDefinitionsWaitsForTheNextStart)
{
    auto menu = createMenu();
    menu->activateMenu();
    // The opener hands back the chosen working year in call.text. The label shows it at once, but
    // the open database's year stays in core::ayar(). nextYear keeps the value until programSonu
    // writes it to YIL.
    menu->setScreenOpener(QStringLiteral("FRMGENTAN"),
                          [](shell::MenuCall &call) { call.text = QStringLiteral("2026"); });
    menu->runMenuItem(QStringLiteral("FRMGENTAN"));
    EXPECT_EQ(menu->LBLYIL->text(), u"2026");
    EXPECT_EQ(core::ayar().YIL, u"2025"); // the open database's year until restart
    EXPECT_EQ(menu->nextYear(), u"2026");
    EXPECT_TRUE(m_dm.isOpen());

    menu->programSonu();
    EXPECT_EQ(setting(QStringLiteral("YIL")), u"2026");
}

TEST_F(ShellTest, WorkingYearThatIsNotFourDigitsIsNotTaken)
{
    auto menu = createMenu();
    menu->activateMenu();
    menu->setScreenOpener(QStringLiteral("FRMGENTAN"),
                          [](shell::MenuCall &call) { call.text = QStringLiteral("20x6"); });
    menu->runMenuItem(QStringLiteral("FRMGENTAN"));
    EXPECT_EQ(menu->LBLYIL->text(), u"2025");
    EXPECT_TRUE(menu->nextYear().isEmpty());
}

TEST_F(ShellTest, ActivationErrorBeforeTheVersionCheckEndsTheProgram)
{
    // Dropping the LOGO column makes the institution read fail. create still returns true after
    // reporting the error. The error raised during activation, before the version check, ends the
    // program with a message carrying the db::DbError type name.
    execSql(QStringLiteral("ALTER TABLE TANIM DROP LOGO"));
    FrmMenu::Options options;
    options.lockFolder = lockFolder();
    FrmMenu menu(options);
    ASSERT_TRUE(menu.create()); // the error of the connection routine is reported
    m_messages->clear();
    menu.activateMenu();
    EXPECT_TRUE(menu.programEnded());
    ASSERT_EQ(m_messages->texts().size(), 1);
    EXPECT_TRUE(m_messages->texts().first().startsWith(u"BİR HATA OLUŞTU:db::DbError\n"));
}

TEST_F(ShellTest, UnreadableLogoIsTakenAsNoLogo)
{
    // Bytes that do not form an image leave LOGO empty, and the start goes on as if there were no
    // logo.
    execSql(QStringLiteral("UPDATE TANIM SET LOGO=:L"),
            {{QStringLiteral("L"), QByteArray("bu bir resim değil")}});
    auto menu = createMenu();
    menu->activateMenu();
    EXPECT_TRUE(core::ayar().LOGO.isEmpty());
    EXPECT_TRUE(menu->versionAccepted());
}

TEST_F(ShellTest, NoInstitutionRowGivesEmptySettings)
{
    execSql(QStringLiteral("DELETE FROM TANIM"));
    auto menu = createMenu();
    EXPECT_EQ(menu->KURUM->text(), u"");
    EXPECT_EQ(core::ayar().ILADI, u"");
    menu->activateMenu(); // and no version: refused as too old
    EXPECT_TRUE(menu->programEnded());
}

TEST_F(ShellTest, ProgramStartsUpToTheMainWindowAndEndsThroughItsExit)
{
    // ProgramStart takes the lock, and quitAfterStart ends the run right after onStarted. The exit
    // path returns 0 and writes the window state and user back, the same as programSonu.
    shell::ProgramStart start(lockFolder());
    shell::StartOptions options;
    options.quitAfterStart = true;
    bool started = false;
    options.onStarted = [&] {
        started = true;
        EXPECT_TRUE(m_dm.isOpen());
        EXPECT_EQ(ui::activeStyle(), u"Fusion"); // the stored style over the program's own
    };
    EXPECT_EQ(shell::runProgram(*qApp, {}, start, options), 0);
    EXPECT_TRUE(started);
    EXPECT_FALSE(m_dm.isOpen());
    EXPECT_EQ(setting(QStringLiteral("BFORM")), u"2");
    EXPECT_EQ(setting(QStringLiteral("USR")), u"TAVO");
    EXPECT_TRUE(m_messages->texts().isEmpty());
}

// The session ending or the machine shutting down: the open dialog is closed and the program
// ends as through its exit item, with the settings written back and the database closed.
TEST_F(ShellTest, TerminationSignalsEndTheProgramAsItsExitDoes)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // BFORM is blanked before each run, so its value of "2" afterwards proves the settings
        // were written at the end.
        setSetting(QStringLiteral("BFORM"), QString()); // written back at the end
        shell::ProgramStart start(lockFolder());
        shell::StartOptions options;
        bool dialogReturned = false;
        options.onStarted = [&] {
            // The signal is raised from inside the dialog's own event loop. The program closes
            // that dialog, so exec returns, and then ends through its exit path.
            QTimer::singleShot(0, [signal] { std::raise(signal); });
            QDialog dialog;
            dialog.exec();
            dialogReturned = true;
        };
        EXPECT_EQ(shell::runProgram(*qApp, {}, start, options), 0);
        EXPECT_TRUE(dialogReturned);
        EXPECT_FALSE(m_dm.isOpen());
        EXPECT_EQ(setting(QStringLiteral("BFORM")), u"2");
        EXPECT_TRUE(m_messages->texts().isEmpty());
    }

    // One that comes while the program starts waits for its message loop.
    shell::ProgramStart start(lockFolder());
    // A signal raised before runProgram is held until the message loop runs, and it still ends the
    // run with 0 and a closed database.
    std::raise(SIGTERM);
    EXPECT_EQ(shell::runProgram(*qApp, {}, start), 0);
    EXPECT_FALSE(m_dm.isOpen());
}

TEST_F(ShellTest, SecondProgramEndsWithTheMessage)
{
    shell::SingleInstance first(lockFolder());
    ASSERT_TRUE(first.tryAcquire());
    shell::ProgramStart start(lockFolder());
    EXPECT_FALSE(start.isFirstCopy());
    // A second copy returns 1 with the already-running message, without opening the database.
    EXPECT_EQ(shell::runProgram(*qApp, {}, start), 1);
    EXPECT_EQ(m_messages->texts(), QStringList{shell::SingleInstance::alreadyRunningMessage()});
    EXPECT_FALSE(m_dm.isOpen());
}

} // namespace
