/*
 * Builds the error's text by quoting the style name before the fixed sentence, then converts it to
 * UTF-8 for std::runtime_error.
 */
#include "shell/stylenotfound.h"

namespace shell {

StyleNotFound::StyleNotFound(const QString &name)
    : std::runtime_error(
          (u'"' + name + QStringLiteral("\" adlı ekran stili bulunamadı.")).toUtf8().toStdString())
{
}

} // namespace shell
