#include "shell/program.h"

#include "data/connection.h"
#include "data/dm.h"
#include "shell/connectionprefetch.h"
#include "shell/frmmenu.h"
#include "shell/frmsplash.h"
#include "shell/installationsettings.h"
#include "shell/sectionscreens.h"
#include "shell/singleinstance.h"
#include "shell/terminationsignals.h"
#include "shell/workstationsettings.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/style.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTimer>

namespace shell {

namespace {

// The database that the workstation settings name, as the connection routine will ask for it.
db::ConnectionParams startConnectionParams()
{
    const auto store = openWorkstationSettings();
    const WorkstationSettings s =
        peekWorkstationSettings(*store, defaultDatabaseFolder(), QDate::currentDate());
    return data::connectionParams({s.SRV, s.YOL, s.YIL}, databasePassword());
}

// Ending asked for from outside (the session ends, the machine shuts down): the windows over
// the main window are closed first, as with Esc (nothing in them is saved), one after the
// other as each returns to the one below; then the program ends as through its exit item.
// The program's own screens refuse Esc and the close box; they are left as their cancel
// command leaves them (Tag 0), and the main window starts nothing more meanwhile.
void endOnRequest(FrmMenu &menu)
{
    menu.endRequested();
    if (QWidget *top = QApplication::activeModalWidget()) {
        if (auto *screen = qobject_cast<ui::Screen *>(top)) {
            screen->Tag = 0;
            screen->closeWith(QDialog::Rejected);
        } else if (auto *dialog = qobject_cast<QDialog *>(top)) {
            dialog->reject();
        } else {
            top->close();
        }
        QTimer::singleShot(0, &menu, [&menu] { endOnRequest(menu); });
        return;
    }
    menu.programSonu();
}

} // namespace

ProgramStart::ProgramStart(const QString &lockFolder) : m_instance(lockFolder)
{
    // Before the first thread is started, so that every thread inherits the block.
    holdTerminationSignals();
    // A second copy touches no database; the first starts attaching its own at once.
    m_firstCopy = m_instance.tryAcquire();
    if (m_firstCopy)
        m_prefetch = std::make_unique<ConnectionPrefetch>(data::dm(), startConnectionParams());
}

ProgramStart::~ProgramStart() = default;

std::unique_ptr<ConnectionPrefetch> ProgramStart::takeConnectionPrefetch()
{
    return std::move(m_prefetch);
}

int runProgram(QApplication &app, const QStringList &arguments, ProgramStart &start,
               const StartOptions &options)
{
    // The program's look first: the second copy's message looks like every other box.
    ui::applyStyle(ui::ownStyleName());
    // A second copy ends before it shows anything else.
    if (!start.isFirstCopy()) {
        ui::messages().warning(SingleInstance::alreadyRunningMessage());
        return 1;
    }

    auto splash = std::make_unique<FrmSplash>();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    FrmMenu::Options menuOptions;
    menuOptions.arguments = arguments;
    menuOptions.instance = &start.instance();
    FrmMenu menu(menuOptions, splash.get());
    menu.setConnectionPrefetch(start.takeConnectionPrefetch());
    // The sections' screens are made on first use; attaching them needs no database.
    const std::unique_ptr<SectionScreens> screens = attachScreens(menu);
    if (!menu.create())
        return 1;
    splash.reset();
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::requested, &menu,
                     [&menu] { endOnRequest(menu); });

    QObject::connect(
        &menu, &FrmMenu::activationCompleted, &menu,
        [&menu, &options] {
            if (options.onStarted)
                options.onStarted();
            if (options.quitAfterStart)
                menu.programSonu();
        },
        Qt::SingleShotConnection);
    menu.show();
    // The first activation runs inside the message loop, so that a close it decides on (exit
    // from the login, a refused version) ends the loop.
    QTimer::singleShot(0, &menu, [&menu] { menu.activateMenu(); });
    app.setQuitOnLastWindowClosed(true);
    const int code = app.exec();
    return code;
}

} // namespace shell
