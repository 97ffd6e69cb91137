#pragma once

#include "shell/singleinstance.h"

#include <QDate>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace core {
struct Ayar;
}
namespace db {
struct ConnectionParams;
}

class QAction;
class QComboBox;
class QLabel;
class QMenu;

namespace ui {
class ScreenClock;
}

namespace shell {

class ClickableLabel;
class ConnectionPrefetch;
class FrmAbout;
class FrmPsswd;
class FrmSplash;
class FrmSystem;
class FrmVerBilgi;

// What a menu item hands to the screen it opens and reads back after it closed: the screen's
// Tag (FRMBUTBUL gets 0) and a text (FRMPASDEG gets the user name, FRMGENTAN gives back its
// working year).
struct MenuCall
{
    int Tag = 0;
    QString text;
};
// Opens a screen modally (through ui::modal()) and fills in what it hands back.
using ScreenOpener = std::function<void(MenuCall &call)>;

// The program's main window: the institution's header, working year, user, date, clock and
// version, the main menu, and the activation sequence (institution settings, login, rights,
// database version check) that runs at start and again whenever one of the program's screens
// opened from here closes. It closes only through "&Program Sonu" and then stores the
// workstation settings.
//
// Its code is split by job: the window and its end (frmmenu.cpp), the connection
// (frmmenuconnection.cpp), the activation with the login (frmmenulogin.cpp) and the menu
// (frmmenuitems.cpp).
class FrmMenu final : public QMainWindow
{
    Q_OBJECT

public:
    struct Options
    {
        QStringList arguments; // command line after the program name: user, password
        QString lockFolder;    // folder of the single-instance lock (the user's runtime folder)
        // The program's lock when the start has taken it already (else the window's own).
        SingleInstance *instance = nullptr;
        std::function<QDate()> today = [] { return QDate::currentDate(); };
    };

    explicit FrmMenu(Options options, FrmSplash *splash = nullptr, QWidget *parent = nullptr);
    ~FrmMenu() override;

    // The single-instance test: false when another copy runs (its message has been shown), and
    // the process must end at once. The creation step makes it first; the start of the program
    // makes it earlier, before anything is shown.
    bool acquireInstance();
    // A connection attempt started before the window was made (see ConnectionPrefetch), which
    // IBASEAC takes over when it asks for the same database.
    void setConnectionPrefetch(std::unique_ptr<ConnectionPrefetch> prefetch);
    // The creation step: the single-instance test, the splash's version line and IBASEAC.
    // False when another copy runs (its message has been shown): the process must end at once.
    bool create();

    // IBASEAC: reads the workstation settings, applies window state and style, fills the style
    // list, (re)opens the yearly database and reads the institution settings.
    void IBASEAC();
    // TANIMOKU: the institution settings into AYAR and the header.
    void TANIMOKU();
    // The header's institution name and logo from AYAR.
    void showInstitution();
    // The activation sequence.
    void activateMenu();
    bool connectionFailed() const { return m_connectionFailed; }
    // The connection's parameter lines as the last IBASEAC set them.
    QStringList connectionParameterLines() const { return m_connectionLines; }
    bool versionAccepted() const { return m_versionAccepted; }

    // "&Program Sonu": permits closing and closes the window.
    void programSonu();
    // Ends the program from within a command: permits closing and closes the window.
    void endProgram();
    bool programEnded() const { return m_ended; }
    // Ending was asked for from outside (the session ends): the activation starts nothing
    // more, and a screen it waits on counts as left.
    void endRequested() { m_endRequested = true; }

    // The menu item that opens the screen `screenName` ("FRMONYLST", "FRMGENTAN" ...). Every
    // item is there and enabled from the start; an item whose screen has no opener attached yet
    // tells the clerk so in an information box and does nothing else.
    QAction *menuAction(const QString &screenName) const;
    void setScreenOpener(const QString &screenName, ScreenOpener opener);
    // Runs a menu item as the clerk's click would (what the item does before and after).
    void runMenuItem(const QString &screenName);

    // The working year stored for the next start ("" when unchanged).
    QString nextYear() const { return m_nextYear; }

    // Screens of the shell, created on first use and kept until the program ends.
    FrmSystem &frmSystem();
    FrmPsswd &frmPsswd();
    FrmVerBilgi &frmVerBilgi();
    FrmAbout &frmAbout();

    // Controls.
    QLabel *KURUM = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *LBRM = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *LBLYIL = nullptr;
    QLabel *LUSR = nullptr;
    QLabel *LUSRACK = nullptr;
    QLabel *LBLTARIH = nullptr;
    QLabel *LBLGUN = nullptr;
    ui::ScreenClock *STSAAT = nullptr; // the clock, refreshed every 60 seconds
    ClickableLabel *LVER = nullptr;
    QLabel *LGUNC = nullptr;
    QLabel *LSRV = nullptr;
    QComboBox *CBStil = nullptr;
    ClickableLabel *Image1 = nullptr;

Q_SIGNALS:
    // An activation sequence ran to its end with the version accepted.
    void activationCompleted();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct MenuItem
    {
        QAction *action = nullptr;
        ScreenOpener opener;
    };

    // The window (frmmenu.cpp).
    void buildWindow();
    void fillStyleList();
    void styleChosen(int index);
    void showDateLine();
    // The connection (frmmenuconnection.cpp).
    void openSystemFromMenu();
    // Opens the yearly database, taking the start's attempt over when it attached the same;
    // then returns the institution settings that attempt read, if any. Throws when it fails.
    std::optional<core::Ayar> openYearDatabase(const db::ConnectionParams &params);
    // The login (frmmenulogin.cpp).
    bool login();
    // The menu (frmmenuitems.cpp).
    void buildMenu();
    QAction *addItem(QMenu *menu, const QString &caption, const QString &screenName);
    void openVersionWindow();
    void openAboutWindow();
    void afterGeneralDefinitions(const QString &year);
    // Runs a screen of the main window and then the re-activation.
    void runScreen(const std::function<void()> &show);

    Options m_options;
    FrmSplash *m_splash = nullptr;
    SingleInstance m_ownInstance;
    SingleInstance *m_instance;
    bool m_connectionFailed = false;
    bool m_versionAccepted = false;
    bool m_activating = false;
    bool m_ended = false;
    bool m_endRequested = false;
    QString m_connectionFailure; // why IBASEAC could not open the database (connectionfailure.h)
    QString m_nextYear;
    QStringList m_connectionLines;
    std::unique_ptr<ConnectionPrefetch> m_prefetch;
    std::map<QString, MenuItem> m_items;

    // Children of the main window: they live as long as it does.
    FrmSystem *m_frmSystem = nullptr;
    FrmPsswd *m_frmPsswd = nullptr;
    FrmVerBilgi *m_frmVerBilgi = nullptr;
    FrmAbout *m_frmAbout = nullptr;
};

} // namespace shell
