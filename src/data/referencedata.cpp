/*
 * Fills reference tables of a new database from shipped CSV files. parseReferenceManifest turns
 * each manifest line into a table name, a file name and optional column names. loadReferenceTable
 * prepares one INSERT for a table and runs it for each distinct row of its file. loadReferenceData
 * does this for every manifest entry in manifest order, all in the caller's transaction. A bad
 * manifest line, a missing column or a refused row ends the load with a db::DbError.
 */
#include "data/referencedata.h"

#include "core/sifrele.h"
#include "data/csvtable.h"
#include "data/datafiles.h"
#include "db/dberror.h"
#include "db/query.h"

#include <QRegularExpression>
#include <QSet>

namespace data {

namespace {

const QString kManifest = QStringLiteral("reference-data.txt");

// Table and column names are pasted into SQL text unquoted, so only upper-case names of letters,
// digits and underscores that start with a letter pass; "GRUP" passes, "grup" or "1A" do not.
bool isIdentifier(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

} // namespace

QList<ReferenceTable> parseReferenceManifest(const QString &text)
{
    QList<ReferenceTable> tables;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Fields are split on any run of whitespace; the line was trimmed first, so no empty first
        // word appears.
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        auto fail = [&] {
            throw db::DbError(QStringLiteral("Veri dosyası hatalı: %1, satır %2: %3")
                                  .arg(kManifest)
                                  .arg(i + 1)
                                  .arg(line));
        };
        // A line needs at least a table and a file; a line with only those two words gives an
        // empty column list, which loadReferenceTable reads as every column of the file.
        if (words.size() < 2 || !isIdentifier(words.at(0)))
            fail();
        ReferenceTable table;
        table.table = words.at(0);
        table.fileName = words.at(1);
        for (qsizetype w = 2; w < words.size(); ++w) {
            ReferenceTable::Column column;
            QString word = words.at(w);
            // "NAME:SIFRELE" becomes column NAME with scramble set; chop(8) removes the eight
            // characters of the suffix.
            if (word.endsWith(QStringLiteral(":SIFRELE"))) {
                column.scramble = true;
                word.chop(8);
            }
            if (!isIdentifier(word))
                fail();
            column.name = word;
            table.columns.append(column);
        }
        tables.append(table);
    }
    return tables;
}

int loadReferenceTable(db::Transaction &transaction, const ReferenceTable &table)
{
    const CsvTable csv = parseCsv(readDataFile(table.fileName), table.fileName);

    QList<ReferenceTable::Column> columns = table.columns;
    if (columns.isEmpty()) {
        for (const QString &name : csv.header)
            columns.append({name, false});
    }
    QList<int> sourceIndex;
    QStringList names;
    QStringList parameters;
    for (const ReferenceTable::Column &column : columns) {
        const int index = csv.column(column.name);
        // The identifier check also covers names taken from the CSV header when the manifest lists
        // none, so such a header name that is not an identifier is refused here too.
        if (index < 0 || !isIdentifier(column.name))
            throw db::DbError(QStringLiteral("Veri dosyası hatalı: %1 dosyasında %2 sütunu yok.")
                                  .arg(table.fileName, column.name));
        sourceIndex.append(index);
        names.append(column.name);
        parameters.append(u':' + column.name);
    }

    db::Query insert(transaction, QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                                      .arg(table.table, names.join(u','), parameters.join(u',')));
    // Rows are compared on the chosen columns only. The values are joined with a control
    // character, so ["1","A"] and ["1A",""] give different keys, and only a second ["1","A"] row
    // is skipped.
    QSet<QString> seen;
    int inserted = 0;
    for (qsizetype r = 0; r < csv.rows.size(); ++r) {
        const QStringList &row = csv.rows.at(r);
        QStringList values;
        for (int index : sourceIndex)
            values.append(row.at(index));
        const QString key = values.join(QChar(0x1f));
        if (seen.contains(key))
            continue;
        seen.insert(key);
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString &value = values.at(c);
            // An empty field binds NULL before the scramble test, so an empty scrambled field is
            // stored as NULL too.
            if (value.isEmpty())
                insert.bind(columns.at(c).name, QVariant());
            else if (columns.at(c).scramble)
                insert.bind(columns.at(c).name, core::SIFRELE(QStringLiteral("1"), value));
            else
                insert.bind(columns.at(c).name, value);
        }
        try {
            insert.execute();
        } catch (const db::DbError &e) {
            // The error is rewrapped with the table, the file and the file's own line number. Only
            // its first GDS code and its SQLCODE carry over, so isUniqueViolation() and the like
            // see just that first code.
            throw db::DbError(QStringLiteral("%1 tablosuna %2 dosyasının %3. satırı yazılamadı: %4")
                                  .arg(table.table, table.fileName)
                                  .arg(csv.lineNumbers.at(r))
                                  .arg(e.message()),
                              e.gdsCode(), e.sqlCode());
        }
        // Counts only rows actually written; skipped repeats are not counted.
        ++inserted;
    }
    return inserted;
}

void loadReferenceData(db::Transaction &transaction)
{
    for (const ReferenceTable &table : parseReferenceManifest(readDataFile(kManifest)))
        loadReferenceTable(transaction, table);
}

} // namespace data
