/*
 * Splits a shipped SQL script into statements with a small character scanner and runs them one by
 * one in the caller's transaction, so a failing statement stops the script with a db::DbError
 * naming the file and the statement.
 */
#include "data/sqlscript.h"

#include "data/datafiles.h"
#include "db/dberror.h"
#include "db/query.h"

namespace data {

QStringList splitSqlScript(const QString &script)
{
    QStringList statements;
    QString current;
    const qsizetype n = script.size();
    auto flush = [&] {
        const QString statement = current.trimmed();
        if (!statement.isEmpty())
            statements.append(statement);
        current.clear();
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < n ? script.at(i + 1) : QChar();
        // The loop stops on the newline and the for step skips it, so the appended '\n' stands in
        // for it.
        if (c == u'-' && next == u'-') { // line comment
            while (i < n && script.at(i) != u'\n')
                ++i;
            current.append(u'\n');
        } else if (c == u'/' && next == u'*') { // block comment
            i += 2;
            while (i + 1 < n && !(script.at(i) == u'*' && script.at(i + 1) == u'/'))
                ++i;
            ++i;
            current.append(u' ');
        } else if (c == u'\'' || c == u'"') { // literal or quoted identifier, kept as written
            current.append(c);
            for (++i; i < n; ++i) {
                current.append(script.at(i));
                if (script.at(i) == c) {
                    // 'it''s' is copied whole: the doubled quote is kept and does not close the
                    // literal. An unclosed literal swallows the rest of the script, semicolons
                    // included.
                    if (i + 1 < n && script.at(i + 1) == c) { // doubled quote inside
                        current.append(c);
                        ++i;
                    } else {
                        break;
                    }
                }
            }
        } else if (c == u';') {
            flush();
        } else {
            current.append(c);
        }
    }
    // The last statement needs no closing ';'.
    flush();
    return statements;
}

void runSqlScript(db::Transaction &transaction, const QString &fileName)
{
    const QStringList statements = splitSqlScript(readDataFile(fileName));
    db::Query query(transaction);
    for (const QString &statement : statements) {
        // One query object is reused, its SQL replaced for each statement.
        query.setSql(statement);
        try {
            query.execute();
        } catch (const db::DbError &e) {
            // Only the first 200 characters of the statement go into the message.
            throw db::DbError(QStringLiteral("%1 dosyasındaki komut çalıştırılamadı:\n%2\n%3")
                                  .arg(fileName, statement.left(200), e.message()),
                              e.gdsCode(), e.sqlCode());
        }
    }
}

} // namespace data
