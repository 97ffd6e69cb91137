#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Transaction;
}

namespace data {

// One line of the manifest "reference-data.txt": which table is filled from which CSV file.
struct ReferenceTable
{
    struct Column
    {
        QString name;          // CSV column and table column of the same name
        bool scramble = false; // stored through core::SIFRELE (passwords)
    };
    QString table;
    QString fileName;
    QList<Column> columns; // empty: every column of the file
};

// Reads the manifest text. Throws db::DbError for a malformed line.
QList<ReferenceTable> parseReferenceManifest(const QString &text);

// Inserts the rows of one table from its CSV file; rows that repeat the values of the chosen
// columns are inserted once; an empty field is NULL. Returns the number of rows inserted.
int loadReferenceTable(db::Transaction &transaction, const ReferenceTable &table);

// Inserts every reference row that a new yearly database comes with, as "reference-data.txt"
// lists them. The caller commits.
void loadReferenceData(db::Transaction &transaction);

} // namespace data
