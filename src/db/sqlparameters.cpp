/*
 * Rewrites SQL that uses :NAME parameters into the '?' form the server takes, recording each
 * distinct name once and, for each '?', which name fills it. The text is scanned left to right;
 * string literals, quoted identifiers and comments are copied untouched, so a ':' inside them
 * stays. The statement's first words decide how far parameters are looked for: DDL keeps its whole
 * text, EXECUTE BLOCK is scanned only up to AS, and anything else is scanned throughout. A bare
 * '?' in the text is refused with an own error.
 */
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
        // Any other opening character closes itself, e.g. q'!...!'.
        return open;
    }
}

// The first words of a statement, upper-cased, past blanks and comments.
QStringList leadingWords(const QString &sql, int count)
{
    QStringList words;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Stops at the first character that is not a blank, comment or name start, so "(SELECT ..."
    // yields no words.
    while (i < n && words.size() < count) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            // An unclosed comment runs to the end of the text.
            i = end < 0 ? n : end + 1;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (isNameStart(c)) {
            qsizetype end = i + 1;
            while (end < n && isNamePart(sql.at(end)))
                ++end;
            words.append(sql.mid(i, end - i).toUpper());
            i = end;
        } else {
            break;
        }
    }
    return words;
}

enum class StatementKind {
    Dml,          // parameters anywhere
    Ddl,          // no parameters at all; ":name" in a PSQL body is a variable
    ExecuteBlock, // parameters in the declaration, variables after AS
};

StatementKind kindOf(const QString &sql)
{
    const QStringList words = leadingWords(sql, 2);
    // Empty text, or text that starts with no word, counts as DML.
    if (words.isEmpty())
        return StatementKind::Dml;
    static const QStringList ddl = {QStringLiteral("CREATE"),   QStringLiteral("ALTER"),
                                    QStringLiteral("RECREATE"), QStringLiteral("DROP"),
                                    QStringLiteral("DECLARE"),  QStringLiteral("COMMENT"),
                                    QStringLiteral("GRANT"),    QStringLiteral("REVOKE")};
    // Only the first word is checked, so "CREATE PROCEDURE P AS ... :V" keeps :V as it is.
    if (ddl.contains(words.first()))
        return StatementKind::Ddl;
    if (words.size() == 2 && words.at(0) == u"EXECUTE" && words.at(1) == u"BLOCK")
        return StatementKind::ExecuteBlock;
    return StatementKind::Dml;
}

} // namespace

PositionalSql toPositionalSql(const QString &sql)
{
    PositionalSql result;
    const StatementKind kind = kindOf(sql);
    // DDL gets no names and no markers, so the prepared statement is expected to have no inputs.
    if (kind == StatementKind::Ddl) {
        result.sql = sql;
        return result;
    }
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

        // A q counts only where it is not the tail of a name. The character after the quote picks
        // the terminator, e.g. q'{it's}' ends at }'.
        if ((c == u'q' || c == u'Q') && next == u'\'' && i + 2 < n &&
            (i == 0 || !isNamePart(sql.at(i - 1)))) {
            const QString terminator = QString(closingQuoteDelimiter(sql.at(i + 2))) + u'\'';
            const qsizetype end = sql.indexOf(terminator, i + 3);
            copyTo(end < 0 ? n : end + 2);
        } else if (c == u'\'' || c == u'"') {
            // A doubled quote inside is an escaped quote: it simply starts the next run.
            qsizetype end = sql.indexOf(c, i + 1);
            // An unclosed quote copies the rest of the text unchanged.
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
            // Names are matched case-insensitively, and the first spelling is kept: ":a = :B or
            // :A" gives names {a, B}, markers {0, 1, 0} and three '?'.
            qsizetype index = 0;
            while (index < result.names.size() &&
                   result.names.at(index).compare(name, Qt::CaseInsensitive) != 0)
                ++index;
            if (index == result.names.size())
                result.names.append(name);
            result.markers.push_back(static_cast<int>(index));
            result.sql.append(u'?');
            i = end;
        } else if (isNameStart(c) && (i == 0 || !isNamePart(sql.at(i - 1)))) {
            qsizetype end = i + 1;
            while (end < n && isNamePart(sql.at(end)))
                ++end;
            // In EXECUTE BLOCK the first standalone AS ends the scan. The rest of the text is
            // copied as it stands, so the body's :variables remain.
            const bool bodyStarts =
                kind == StatementKind::ExecuteBlock && end - i == 2 &&
                QStringView(sql).mid(i, 2).compare(u"AS", Qt::CaseInsensitive) == 0;
            copyTo(bodyStarts ? n : end); // the block's body keeps its variables
        } else if (c == u'?') {
            throwOwnError(QStringLiteral("SQL içinde '?' kullanılamaz; parametreler :AD "
                                         "biçiminde yazılır."));
        } else {
            // Anything else, including a ':' not followed by a name start, is copied as it stands.
            result.sql.append(c);
            ++i;
        }
    }
    return result;
}

} // namespace db
