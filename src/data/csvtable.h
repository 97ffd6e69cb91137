#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace data {

// A CSV text as the reference data files write it: ';' between fields, the first record
// names the columns, a field may be quoted with '"' ("" inside stands for one quote; line
// breaks are allowed inside quotes), and a line starting with '#' outside a record is a
// comment. Blank lines are skipped.
struct CsvTable
{
    QStringList header;
    QList<QStringList> rows;
    QList<int> lineNumbers; // line of the file where each row starts (for messages)

    int column(const QString &name) const { return int(header.indexOf(name)); }
};

// Throws db::DbError for an unterminated quote or a row whose field count differs from the
// header's; `fileName` names the file in the message.
CsvTable parseCsv(const QString &text, const QString &fileName);

} // namespace data
