#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QTableView;

namespace ui {

class GridModel;

// A grid's rows as a CSV file that a Turkish office suite opens as it is: UTF-8 with a byte
// order mark, ";" between fields, CRLF line ends, and the cells' texts exactly as the grid shows
// them (Turkish decimals "12.500,00", dates "dd.MM.yyyy", code words). A field holding ";", a
// quote or a line break is quoted, its quotes doubled.

// One line of fields, CRLF included.
QByteArray csvLine(const QStringList &fields);

// The columns the view shows, in the order the clerk sees them (moved columns included).
QList<int> shownColumns(const QTableView &view);

// What an export wrote, or why it wrote nothing.
struct CsvResult
{
    bool ok = false;
    int rows = 0;  // rows written, the heading not counted
    QString error; // the reason, in Turkish, when !ok
};

// Writes a heading of the columns' titles, then every row of the model (reading the rows not
// read yet) with the given columns. The file is replaced only when all of it was written.
CsvResult writeCsv(GridModel &model, const QList<int> &columns, const QString &path);

} // namespace ui
