#include "db/sqlparameters.h"

#include "db/fbapi.h"

namespace db {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Closing delimiter of Firebird's alternative string literal q'<open> ... <close>'.
QChar closingQuoteDelimiter(QChar open)
{
    switch (open.unicode()) {
    case u'(':
        return u')';
    case u'[':
        return u']';
    case u'{':
        return u'}';
    case u'<':
        return u'>';
    default:
        return open;
    }
}

} // namespace

PositionalSql toPositionalSql(const QString &sql)
{
    PositionalSql result;
    result.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;

    // Copies sql[i, end) unchanged and moves on.
    auto copyTo = [&](qsizetype end) {
        result.sql.append(QStringView(sql).mid(i, end - i));
        i = end;
    };

    while (i < n) {
        const QChar c = sql.at(i);
        const QChar next = i + 1 < n ? sql.at(i + 1) : QChar();

        if ((c == u'q' || c == u'Q') && next == u'\'' && i + 2 < n &&
            (i == 0 || !isNamePart(sql.at(i - 1)))) {
            const QString terminator = QString(closingQuoteDelimiter(sql.at(i + 2))) + u'\'';
            const qsizetype end = sql.indexOf(terminator, i + 3);
            copyTo(end < 0 ? n : end + 2);
        } else if (c == u'\'' || c == u'"') {
            // A doubled quote inside is an escaped quote: it simply starts the next run.
            qsizetype end = sql.indexOf(c, i + 1);
            copyTo(end < 0 ? n : end + 1);
        } else if (c == u'-' && next == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i + 2);
            copyTo(end < 0 ? n : end + 1);
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            copyTo(end < 0 ? n : end + 2);
        } else if (c == u':' && isNameStart(next)) {
            qsizetype end = i + 2;
            while (end < n && isNamePart(sql.at(end)))
                ++end;
            const QString name = sql.mid(i + 1, end - i - 1);
            qsizetype index = 0;
            while (index < result.names.size() &&
                   result.names.at(index).compare(name, Qt::CaseInsensitive) != 0)
                ++index;
            if (index == result.names.size())
                result.names.append(name);
            result.markers.push_back(static_cast<int>(index));
            result.sql.append(u'?');
            i = end;
        } else if (c == u'?') {
            throwOwnError(QStringLiteral("SQL içinde '?' kullanılamaz; parametreler :AD "
                                         "biçiminde yazılır."));
        } else {
            result.sql.append(c);
            ++i;
        }
    }
    return result;
}

} // namespace db
