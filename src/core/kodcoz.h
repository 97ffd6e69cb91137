#pragma once

#include <QString>
#include <QStringList>

namespace core {

// Splits a dotted text ("19.002", "03.2.1.01") into exactly five parts: part n is the text
// between dot n-1 and dot n (the rest of the text when there is no n-th dot); parts that do not
// occur are empty. Text after a fifth dot is not part of any part.
QStringList KODCOZ(const QString &text);

} // namespace core
