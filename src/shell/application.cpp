#include "shell/application.h"

#include "ui/errorreport.h"

namespace shell {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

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
