#include "shell/program.h"

#include "data/connection.h"
#include "data/dm.h"
#include "shell/connectionprefetch.h"
#include "shell/frmmenu.h"
#include "shell/frmsplash.h"
#include "shell/installationsettings.h"
#include "shell/sectionscreens.h"
#include "shell/singleinstance.h"
#include "shell/workstationsettings.h"
#include "ui/messages.h"
#include "ui/style.h"

#include <QApplication>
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

} // namespace

int runProgram(QApplication &app, const QStringList &arguments, const StartOptions &options)
{
    // A second copy ends before it shows anything or touches the database; the first starts
    // attaching its database at once, while the windows are made.
    SingleInstance instance(options.lockFolder);
    if (!instance.tryAcquire()) {
        ui::messages().warning(SingleInstance::alreadyRunningMessage());
        return 1;
    }
    auto prefetch = std::make_unique<ConnectionPrefetch>(data::dm(), startConnectionParams());

    ui::applyStyle(ui::ownStyleName());
    auto splash = std::make_unique<FrmSplash>();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    FrmMenu::Options menuOptions;
    menuOptions.arguments = arguments;
    menuOptions.lockFolder = options.lockFolder;
    menuOptions.instance = &instance;
    FrmMenu menu(menuOptions, splash.get());
    menu.setConnectionPrefetch(std::move(prefetch));
    // The sections' screens are made on first use; attaching them needs no database.
    const std::unique_ptr<SectionScreens> screens = attachScreens(menu);
    if (!menu.create())
        return 1;
    splash->repaint();
    splash.reset();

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
