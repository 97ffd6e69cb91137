/*
 * Parses the reference data CSV by hand in one pass. It tracks the file line so each row and each
 * error can name where its record starts. The first non-comment record becomes the trimmed header,
 * and every later record must have the same field count.
 */
#include "data/csvtable.h"

#include "db/dberror.h"

namespace data {

CsvTable parseCsv(const QString &text, const QString &fileName)
{
    CsvTable table;
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    auto fail = [&](const QString &what, int atLine) {
        throw db::DbError(QStringLiteral("Veri dosyası hatalı: %1, satır %2: %3")
                              .arg(fileName)
                              .arg(atLine)
                              .arg(what));
    };

    while (i < n) {
        // At the start of a line: comments and blank lines.
        if (text.at(i) == u'#' || text.at(i) == u'\n' || text.at(i) == u'\r') {
            while (i < n && text.at(i) != u'\n')
                ++i;
            // Steps past the '\n'. At the end of the text i may go beyond n, which still ends the
            // outer loop.
            ++i;
            ++line;
            continue;
        }
        const int recordLine = line;
        QStringList fields;
        QString field;
        bool endOfRecord = false;
        while (!endOfRecord) {
            if (i < n && text.at(i) == u'"') { // quoted field
                ++i;
                bool closed = false;
                while (i < n) {
                    const QChar c = text.at(i++);
                    if (c == u'"') {
                        if (i < n && text.at(i) == u'"') {
                            field.append(u'"');
                            ++i;
                        } else {
                            closed = true;
                            break;
                        }
                    } else if (c != u'\r') {
                        if (c == u'\n')
                            ++line;
                        field.append(c);
                    }
                }
                if (!closed)
                    fail(QStringLiteral("tırnak kapanmamış"), recordLine);
            }
            // Text after a closing quote joins the same field, so "ab"cd reads as abcd. Unquoted
            // fields keep their spaces.
            while (i < n && text.at(i) != u';' && text.at(i) != u'\n') {
                if (text.at(i) != u'\r')
                    field.append(text.at(i));
                ++i;
            }
            fields.append(field);
            field.clear();
            if (i < n && text.at(i) == u';') {
                ++i;
            } else {
                endOfRecord = true;
                // At the end of the text this also ends the record, so a last line without a
                // newline still counts.
                ++i; // past '\n' (or the end)
                ++line;
            }
        }
        // Header names are trimmed; data fields are not.
        if (table.header.isEmpty()) {
            for (QString &name : fields)
                name = name.trimmed();
            table.header = fields;
            continue;
        }
        // For example, header A;B;C and row 1;2 fails with "3 alan bekleniyordu, 2 alan var".
        if (fields.size() != table.header.size())
            fail(QStringLiteral("%1 alan bekleniyordu, %2 alan var")
                     .arg(table.header.size())
                     .arg(fields.size()),
                 recordLine);
        table.rows.append(fields);
        table.lineNumbers.append(recordLine);
    }
    // An empty or comment-only text has no header and fails here.
    if (table.header.isEmpty())
        fail(QStringLiteral("başlık satırı yok"), line);
    return table;
}

} // namespace data
