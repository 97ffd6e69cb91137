#pragma once

#include "ui/gridcolumn.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace core {
class Currency;
}

namespace ui {

class GridModel;
class GridRowSource;

// One row of a grid model as the screens' callbacks see it (calculated fields, colours,
// filters, hooks). Reading a calculated field computes it.
class GridRow
{
public:
    GridRow(const GridModel &model, int row) : m_model(&model), m_row(row) {}

    int index() const { return m_row; }
    const GridModel &model() const { return *m_model; }
    QVariant value(const QString &field) const;
    QString text(const QString &field) const;  // "" for NULL
    double number(const QString &field) const; // 0 for NULL

private:
    const GridModel *m_model;
    int m_row;
};

// What the grids have in common, read-only or editable: the column list and how a cell shows
// its value (masks, code words, lookups), calculated fields computed lazily for the rows that
// are shown, coloured cells, and the current row (the dataset's cursor) with its after-scroll
// signal. QueryModel and LineModel hold the rows.
//
// A cell's text and alignment are worked out once, the first time the cell is shown, and kept
// until its row changes: a row read again, a field written, a line posted, cancelled, inserted
// or removed, the rows reset or reordered, dataChanged() for the row, new columns or a new cell
// styler. Lookup columns are the exception: their names are looked up at every paint, because
// the list behind them may be read again without the model knowing.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Calculator = std::function<QVariant(const GridRow &row)>;
    using Styler = std::function<CellStyle(const GridRow &row, const QString &field)>;

    explicit GridModel(QObject *parent = nullptr);
    ~GridModel() override;

    // Columns.
    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return m_columns; }
    const GridColumn &column(int index) const { return m_columns.at(index); }
    int columnOf(const QString &field) const; // -1 when no column shows the field
    // Headings taken from data and columns hidden at run time (the view follows).
    void setColumnTitle(const QString &field, const QString &title);
    void setColumnHidden(const QString &field, bool hidden);

    // Fields: those the rows hold, then the calculated ones, then the lookups' names.
    QStringList fieldNames() const;
    // The fields the rows hold (upper case), in row order.
    const QStringList &storedFields() const { return m_storedFields; }
    bool hasField(const QString &field) const;
    // A calculated field or a lookup's name: shown, never written.
    bool isComputedField(const QString &field) const;
    QVariant value(int row, const QString &field) const;
    QVariant value(const QString &field) const { return value(m_current, field); }
    // The cell's text as the grid shows it.
    QString displayText(int row, const QString &field) const;

    // Reads every row not read yet (an export of the whole list). Unlike the reading for views,
    // totals and locate, a failure is thrown (db::DbError) instead of being signalled, so that
    // a partial list is never taken for the whole one.
    void readAllRows() { readRemainingRows(); }

    // A field computed from its row on first read (it may run SQL). Values are kept until the
    // rows are read again or invalidateCalculated() is called; returning an invalid QVariant
    // shows an empty cell ("not computed").
    void addCalculatedField(const QString &field, Calculator calculator);
    void invalidateCalculated();
    // Colours (and mask) per cell; asked once per cell and kept like calculated values.
    void setCellStyler(Styler styler);
    bool hasCellStyler() const { return bool(m_styler); }

    // The current row: -1 when there are no rows.
    int currentRow() const { return m_current; }
    // Moves the cursor; false when the row being left refused (an editable grid's post failed
    // a rule). Emits currentRowChanged().
    bool setCurrentRow(int row);
    // The first row whose field equals value (text comparison), reading further rows as
    // needed; -1 when none.
    int locate(const QString &field, const QVariant &value);
    int findFirst(const std::function<bool(const GridRow &)> &predicate);
    // locate() and make the row current; false (cursor unchanged) when not found.
    bool reselect(const QString &field, const QVariant &value);

    // Sum of a field over every row, in currency arithmetic (4 decimals). Reads all rows; the
    // current row and the views do not move, and no after-scroll is emitted.
    core::Currency total(const QString &field);
    // Visits every row without moving the cursor (totals, checks before a save).
    void forEachRow(const std::function<void(const GridRow &)> &visit);

    // The current row as a record that editors and labels outside the grid follow (read-only
    // here; an editable grid's lines can be written through it).
    GridRowSource *currentRecord();

    // QAbstractItemModel
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // What the grid paints in a cell, in one call: what data() answers for the display,
    // alignment, foreground, background and font roles, without a QVariant for each.
    struct CellLook
    {
        QString text;
        int alignment = 0;
        QColor foreground; // invalid: the palette's
        QColor background; // invalid: none
        bool bold = false;
    };
    CellLook look(int row, int column) const;

    // The column's type for this value (Auto resolved).
    ColumnType typeOf(const GridColumn &column, const QVariant &value) const;
    // The text an editor starts from: edit mask for numbers, dd/MM/yyyy for dates, the word or
    // name for codes and lookups.
    QString editText(int row, int column) const;

Q_SIGNALS:
    // After-scroll: the current row moved, or the rows were read again (row may be -1).
    void currentRowChanged(int row);
    // Titles, widths or hidden columns changed; views apply them again.
    void columnsChanged();
    // A calculated field or a cell style could not be computed (a database error while the
    // grid painted); the cell shows empty.
    void calculationFailed(const QString &message);

protected:
    // The fields the rows hold, in row order.
    void setStoredFields(const QStringList &fields);
    int storedFieldIndex(const QString &field) const;
    virtual QVariant storedValue(int row, int fieldIndex) const = 0;
    // Asked before the cursor leaves the current row for `target`; an editable grid posts the
    // row here (and moves `target` when it drops an untouched new row).
    virtual bool leaveCurrentRow(int &target) { return true; }
    // Reads rows that are not fetched yet (locate, totals); none by default.
    virtual void fetchAllRows() {}
    virtual bool fetchSomeRows() { return false; }
    virtual void readRemainingRows() {}
    // Type of a stored field where the value cannot tell (editable grids know the table).
    virtual ColumnType storedFieldType(int fieldIndex) const;
    virtual GridRowSource *createRowSource();

    // After the rows were read again: cursor on the first row (or none), after-scroll.
    void placeCursorAfterReset();
    void setCurrentRowQuietly(int row) { m_current = row; }
    void emitCurrentRowChanged() { Q_EMIT currentRowChanged(m_current); }
    void clearCalculated();
    void clearCalculated(int row);

    struct FieldRef
    {
        enum Kind { None, Stored, Calculated, Lookup } kind = None;
        int index = -1;
    };
    FieldRef resolve(const QString &field) const;

private:
    // What data() answers for a cell, worked out on its first showing.
    struct ShownCell
    {
        enum : quint8 { Text = 1, Alignment = 2 };
        QString text;
        int alignment = 0;
        quint8 known = 0;
    };

    QVariant valueOf(int row, const FieldRef &ref) const;
    ColumnType typeOf(const GridColumn &column, const FieldRef &ref, const QVariant &value) const;
    QVariant calculated(int row, int index) const;
    CellStyle style(int row, int column) const;
    const FieldRef &columnRef(int column) const;
    ShownCell &shownCell(int row, int column) const;
    QString shownText(int row, int column) const;
    int shownAlignment(int row, int column) const;
    QString formatText(int row, int column) const;
    int alignmentOf(int row, int column) const;
    // Forgets the shown texts of rows from `first` to `last` (-1: to the end).
    void forgetShown(int first, int last = -1);

    QList<GridColumn> m_columns;
    QStringList m_storedFields;
    QHash<QString, int> m_storedIndex; // upper-case name → index
    QList<std::pair<QString, Calculator>> m_calculators;
    Styler m_styler;
    mutable QHash<quint64, QVariant> m_calcCache;   // (row, calculator) → value
    mutable QHash<quint64, CellStyle> m_styleCache; // (row, column) → style
    mutable std::vector<FieldRef> m_columnRefs;     // what each column's field is; empty: unknown
    mutable std::vector<std::vector<ShownCell>> m_shown; // per row; empty until the row is shown
    int m_current = -1;
    GridRowSource *m_rowSource = nullptr;
};

} // namespace ui
