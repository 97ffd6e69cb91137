#include "core/kodcoz.h"

namespace core {

QStringList KODCOZ(const QString &text)
{
    constexpr qsizetype kParts = 5;
    QStringList parts = text.split(u'.');
    // Text after the fifth dot belongs to no part.
    if (parts.size() > kParts)
        parts.resize(kParts);
    while (parts.size() < kParts)
        parts.append(QString());
    return parts;
}

} // namespace core
