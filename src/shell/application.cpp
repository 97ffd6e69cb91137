#include "shell/application.h"

#include "ui/errorreport.h"
#include "ui/messages.h"

namespace shell {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The window system names a window without a title after the application (the executable's
    // name by default): it is the program's name instead.
    setApplicationName(ui::programName());
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ui::reportError(error);
    } catch (...) {
        ui::reportUnknownError();
    }
    return false;
}

} // namespace shell
