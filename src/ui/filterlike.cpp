#include "ui/filterlike.h"

#include <algorithm>

namespace ui {

QString likePattern(const QString &text, LikeMatch match)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    switch (match) {
    case LikeMatch::Contains:
        return u'%' + escaped + u'%';
    case LikeMatch::StartsWith:
        return escaped + u'%';
    case LikeMatch::EndsWith:
        return u'%' + escaped;
    case LikeMatch::Exact:
        break;
    }
    return escaped;
}

QString likeCondition(const QString &field, const QString &parameter)
{
    return field + QStringLiteral(" LIKE :") + parameter + QStringLiteral(" ESCAPE '\\'");
}

QString likeCondition(const QString &field, const QString &parameter, int textLength)
{
    // Every character escaped, and a '%' on each side.
    const int patternLength = 2 * std::max(textLength, 1) + 2;
    return QStringLiteral("%1 LIKE CAST(:%2 AS VARCHAR(%3)) ESCAPE '\\'")
        .arg(field, parameter)
        .arg(patternLength);
}

} // namespace ui
