#include "shell/program.h"

#include "shell/frmmenu.h"
#include "shell/frmsplash.h"
#include "ui/style.h"

#include <QApplication>
#include <QTimer>

namespace shell {

int runProgram(QApplication &app, const QStringList &arguments, const StartOptions &options)
{
    ui::applyStyle(ui::ownStyleName());

    auto splash = std::make_unique<FrmSplash>();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    FrmMenu::Options menuOptions;
    menuOptions.arguments = arguments;
    menuOptions.lockFolder = options.lockFolder;
    FrmMenu menu(menuOptions, splash.get());
    if (!menu.create())
        return 1;
    attachScreens(menu);
    splash->repaint();
    splash.reset();

    if (options.quitAfterStart) {
        QObject::connect(&menu, &FrmMenu::activationCompleted, &menu,
                         [&menu] { menu.programSonu(); });
    }
    menu.show();
    // The first activation runs inside the message loop, so that a close it decides on (exit
    // from the login, a refused version) ends the loop.
    QTimer::singleShot(0, &menu, [&menu] { menu.activateMenu(); });
    app.setQuitOnLastWindowClosed(true);
    const int code = app.exec();
    return code;
}

} // namespace shell
