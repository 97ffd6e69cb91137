/*
 * Shows an error box through messages() with text built by data::errorHandlerText; something
 * thrown that is not a std::exception is shown as class "Exception" with a fixed unknown-error
 * message.
 */
#include "ui/errorreport.h"

#include "data/errortext.h"
#include "ui/messages.h"

namespace ui {

void reportError(const std::exception &error)
{
    messages().error(data::errorHandlerText(error));
}

void reportUnknownError()
{
    messages().error(data::errorHandlerText(QStringLiteral("Exception"),
                                            QStringLiteral("Bilinmeyen bir hata oluştu.")));
}

} // namespace ui
