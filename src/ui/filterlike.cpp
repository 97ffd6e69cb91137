#include "ui/filterlike.h"

#include <algorithm>

namespace ui {

namespace {

// Wider than any text column of the program. Typed text beyond kLongestText characters could
// not be found in such a column anyway, so it is cut there and its escaped pattern always fits.
constexpr int kParameterWidth = 1000;
constexpr int kLongestText = 400;

} // namespace

QString likePattern(const QString &text, LikeMatch match)
{
    const QString cut = text.left(kLongestText);
    QString escaped;
    escaped.reserve(cut.size() + 2);
    for (const QChar c : cut) {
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
    return QStringLiteral("%1 LIKE CAST(:%2 AS VARCHAR(%3)) ESCAPE '\\'")
        .arg(field, parameter)
        .arg(kParameterWidth);
}

} // namespace ui
