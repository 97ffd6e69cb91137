#include "shell/application.h"

#include "shell/errortext.h"
#include "ui/messages.h"

namespace shell {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportError(error);
    } catch (...) {
        reportUnknownError();
    }
    return false;
}

void reportError(const std::exception &error)
{
    ui::messages().error(errorHandlerText(error));
}

void reportUnknownError()
{
    ui::messages().error(errorHandlerText(QStringLiteral("Exception"),
                                          QStringLiteral("Bilinmeyen bir hata oluştu.")));
}

} // namespace shell
