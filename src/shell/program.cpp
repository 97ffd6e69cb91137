#include "shell/program.h"

#include "shell/frmmenu.h"
#include "shell/frmsplash.h"
#include "shell/sectionscreens.h"
#include "ui/style.h"

#include <QApplication>
#include <QTimer>

namespace shell {

int runProgram(QApplication &app, const QStringList &arguments, const StartOptions &options)
{
    FrmMenu::Options menuOptions;
    menuOptions.arguments = arguments;
    menuOptions.lockFolder = options.lockFolder;
    FrmMenu menu(menuOptions);
    // A second copy ends before it shows anything or touches the database; the first starts
    // attaching its database at once, while the windows are made.
    if (!menu.acquireInstance())
        return 1;
    menu.prefetchConnection();

    ui::applyStyle(ui::ownStyleName());
    auto splash = std::make_unique<FrmSplash>();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    menu.setSplash(splash.get());
    if (!menu.create())
        return 1;
    const std::unique_ptr<SectionScreens> screens = attachScreens(menu);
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
