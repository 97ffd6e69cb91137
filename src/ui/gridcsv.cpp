/*
 * Turns a GridModel's rows into a semicolon-separated file. writeCsv first makes the model read
 * every row. It then builds the whole text in memory: a heading of titles, then each row's display
 * text for the chosen columns, each line through csvLine and csvField. The text is written through
 * QSaveFile, so the target changes only on a complete commit. shownColumns supplies the columns
 * from a view's header, and openFailure turns a failed open into a reason.
 */
#include "ui/gridcsv.h"

#include "db/dberror.h"
#include "ui/gridmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <QTableView>

#include <exception>

namespace ui {

namespace {

QByteArray csvField(const QString &text)
{
    // Quoting depends only on the characters that would split a field or a line. "a;b" becomes
    // "\"a;b\"", and x"y becomes "x""y" with its quote doubled. Commas and spaces pass unchanged.
    const bool quote = text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text.toUtf8();
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

// Why a file could not be opened for writing, in the clerk's words where the cause is a common
// one; Qt's own text otherwise.
QString openFailure(const QString &path, const QString &qtReason)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // The checks go from the folder down, so the most basic cause is reported first: a missing
    // folder, then a folder with the file's name, then missing permission.
    if (!folder.exists() || !folder.isDir())
        return QStringLiteral("klasör bulunamadı");
    if (file.isDir())
        return QStringLiteral("bu adda bir klasör var");
    if ((file.exists() && !file.isWritable()) || !folder.isWritable())
        return QStringLiteral("yazma izni yok");
    return qtReason;
}

} // namespace

QByteArray csvLine(const QStringList &fields)
{
    QByteArray line;
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ';';
        line += csvField(fields[i]);
    }
    line += "\r\n";
    return line;
}

QList<int> shownColumns(const QTableView &view)
{
    QList<int> columns;
    const QHeaderView *header = view.horizontalHeader();
    // Visual positions are walked, not logical indexes, and each is turned into its logical
    // column.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical >= 0 && !view.isColumnHidden(logical))
            columns.append(logical);
    }
    return columns;
}

CsvResult writeCsv(GridModel &model, const QList<int> &columns, const QString &path)
{
    CsvResult result;
    try {
        model.readAllRows(); // every row, not only those the view has fetched
    } catch (const db::DbError &error) {
        result.error = error.userMessage();
        return result;
    } catch (const std::exception &error) {
        result.error = QString::fromUtf8(error.what());
        return result;
    }

    QSaveFile file(path);
    // A file that cannot be opened leaves any existing file untouched.
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = openFailure(path, file.errorString());
        return result;
    }
    QStringList fields;
    for (int column : columns)
        fields.append(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    // The byte order mark comes before the heading.
    QByteArray text = QByteArrayLiteral("\xEF\xBB\xBF") + csvLine(fields);
    for (int row = 0; row < model.rowCount(); ++row) {
        fields.clear();
        for (int column : columns)
            fields.append(model.data(model.index(row, column), Qt::DisplayRole).toString());
        text += csvLine(fields);
    }
    // A short write or a failed commit leaves the old file as it was, and QSaveFile's error text
    // is returned.
    if (file.write(text) != text.size() || !file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    // The count covers every row read above, not only the rows the view had fetched.
    result.rows = model.rowCount();
    return result;
}

} // namespace ui
