#pragma once

#include "ui/tablecolumns.h"

#include "ui/gridmodel.h"

#include <QHash>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

namespace db {
class Transaction;
}

namespace ui {

class GridRowSource;

// The lines of an editable grid: the rows of one table (often the detail of a master row by
// KAYNO, or by a pair of keys), all read into memory, edited with the row lifecycle of a
// dataset and written with parameterised INSERT, UPDATE and DELETE statements.
//
// The current row is a cursor with a state: browsing, editing or inserting. Leaving an edited
// row posts it; leaving a new row nobody touched drops it. Two ways to write:
// - Immediate: post() and remove() write into the transaction at once.
// - Cached: post() and remove() only record the change; applyUpdates() writes every recorded
//   change in the order it was made (inside a savepoint: all or nothing) and keeps the record
//   until commitUpdates(), so a save that fails later and rolls back can apply again;
//   cancelUpdates() goes back to the lines as last read or committed.
// Committing the transaction is always the caller's business.
//
// Screens hook in where a dataset has events: defaults of a new line, before-edit, before-post
// and before-delete refusals, per-field validation that keeps the old value, per-field change
// handlers (with a switch that silences them), per-row read-only cells, calculated fields and
// the ellipsis button of a cell. A hook that refuses returns false after telling the user why,
// or throws ui::RecordError with the text to show.
class LineModel : public GridModel
{
    Q_OBJECT

public:
    enum class Buffering { Immediate, Cached };
    enum class State { Browse, Edit, Insert };

    using Hook = std::function<bool(LineModel &lines)>;
    using NewLineHook = std::function<void(LineModel &lines)>;
    using Validator = std::function<bool(LineModel &lines, const QVariant &newValue)>;
    using ChangeHandler = std::function<void(LineModel &lines)>;
    using CellLock = std::function<bool(const GridRow &row, const QString &field)>;
    // Opens a picker for the current line; a returned value is put into the field without its
    // validation (the line goes into edit first). Return nothing when no choice was made or
    // when the handler set the fields itself.
    using EllipsisHandler = std::function<std::optional<QVariant>(LineModel &lines)>;

    explicit LineModel(QObject *parent = nullptr);
    ~LineModel() override;

    void setTransaction(db::Transaction &transaction);
    db::Transaction *transaction() const { return m_transaction; }
    // The table the lines are written to and the fields that identify one line. A table
    // without a key of its own passes {LineModel::dbKey()}: each line is then read with the
    // database's key of its row (the field DB_KEY, never shown or written) and updated and
    // deleted by it, so two lines with the same values stay two lines.
    void setTable(const QString &table, const QStringList &keyFields);
    static QString dbKey() { return QStringLiteral("RDB$DB_KEY"); }
    QString table() const { return m_table; }
    // The query that reads the lines. Default: every column of the table, restricted to the
    // master's fields ("SELECT * FROM T WHERE KAYNO=:KAYNO"). Its parameters are the master's.
    void setSql(const QString &sql);
    // Master-detail: the master's key fields and values. They are the query's parameters and
    // every new line takes them. When the model is open, the line being edited is finished
    // first (posted, or dropped when untouched) and the lines are read again; false, with the
    // old master kept, when that line refused to be posted. Cached changes not yet applied
    // must be applied before: they are not carried to another master.
    bool setMaster(const QVariantMap &values);
    QVariantMap master() const { return m_master; }
    void setBuffering(Buffering buffering) { m_buffering = buffering; }
    Buffering buffering() const { return m_buffering; }

    // Reads the lines (pending changes are dropped). Throws db::DbError.
    void open();
    void close();
    bool isOpen() const { return m_open; }

    // The current line.
    State state() const { return m_state; }
    bool isEditing() const { return m_state != State::Browse; }
    bool isInserting() const { return m_state == State::Insert; }
    bool isModified() const { return m_modified; } // the edit changed a field
    bool edit();                                   // before-edit may refuse
    bool append(); // posts the current line, adds one at the end with its defaults
    bool insert(); // the same, before the current line
    bool post();   // before-post may refuse; Immediate writes; throws db::DbError
    void cancel(); // restores the line, or drops a new one
    bool remove(); // before-delete may refuse; Immediate deletes at once
    // Sets a field of the current line (puts it into edit first). setValue validates and
    // returns false when refused (the old value stays); both run the field's change handler.
    bool setValue(const QString &field, const QVariant &value);
    bool setValueUnchecked(const QString &field, const QVariant &value);
    using GridModel::value;
    // Before a save: posts the line being edited, or cancels it when `requiredField` is given
    // and empty on that line. False when a rule refused the post.
    bool finishPending(const QString &requiredField = {});

    // Cached buffering.
    bool hasPendingChanges() const;
    // Writes the recorded changes, after posting the line being edited; false when a rule
    // refused that post. Throws db::DbError (nothing of it stays written then).
    bool applyUpdates();
    void commitUpdates(); // the applied changes are now the lines as read
    void cancelUpdates();

    // Hooks.
    void setNewLineHook(NewLineHook hook) { m_onNewLine = std::move(hook); }
    void setBeforeEdit(Hook hook) { m_beforeEdit = std::move(hook); }
    void setBeforePost(Hook hook) { m_beforePost = std::move(hook); }
    void setBeforeDelete(Hook hook) { m_beforeDelete = std::move(hook); }
    // Immediate buffering: when writing a line hits a unique key (another workstation took the
    // same highest + 1 number), the hook may give the line a new key and return true to write
    // it again (at most a few times); otherwise the error goes to the caller.
    void setKeyClashHandler(Hook hook) { m_onKeyClash = std::move(hook); }
    void setValidator(const QString &field, Validator validator);
    void setChangeHandler(const QString &field, ChangeHandler handler);
    // The switch a screen turns off while it fills fields itself.
    void setChangeEventsEnabled(bool enabled) { m_changeEvents = enabled; }
    bool changeEventsEnabled() const { return m_changeEvents; }
    void setCellLock(CellLock lock);
    // Call after what the lock depends on changed outside the model (the views repaint).
    void refreshCellLocks();
    void setEllipsisHandler(const QString &field, EllipsisHandler handler);
    bool hasEllipsis(int column) const;
    // Runs the ellipsis of the field on the given line (making it current first).
    bool pressEllipsis(int row, const QString &field);

    // No editing from the grid at all (a concluded file); code may still write.
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    bool isCellReadOnly(int row, int column) const;
    int maxLength(const QString &field) const;
    ColumnType fieldType(const QString &field) const;

    // Takes the text typed into a cell: parsed by the column's type (a bad number or date is
    // refused with a message), a word or a lookup name turned into its code, then setValue().
    bool setEditText(int row, int column, const QString &text);

    // QAbstractItemModel
    int rowCount(const QModelIndex &parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

Q_SIGNALS:
    void stateChanged();
    // A field of the current line changed (typed, set from code, or restored by cancel()).
    void fieldChanged(const QString &field);
    // cancel() restored the line being edited: read every field again.
    void lineRestored();
    // A hook refused something; the text has been shown (or is empty when the hook showed its
    // own message).
    void refused(const QString &message);

protected:
    QVariant storedValue(int row, int fieldIndex) const override;
    bool leaveCurrentRow(int &target) override;
    ColumnType storedFieldType(int fieldIndex) const override;
    GridRowSource *createRowSource() override;

private:
    struct Line
    {
        QVariantList values;
        QVariantList original;
        enum Status { Clean, Inserted, Modified } status = Clean;
        qint64 sequence = 0;
    };
    struct DeletedLine
    {
        QVariantList original;
        qint64 sequence = 0;
    };

    void describeTable();
    QString selectSql() const;
    bool addLine(int position);
    bool writeValue(const QString &field, const QVariant &value, bool validate);
    void setState(State state);
    bool runHook(const Hook &hook);
    void writeLine(Line &line);
    void writeDelete(const QVariantList &original);
    // "K1=:K_K1 AND ..." for the line as read, its values added to `values`.
    QString keyCondition(const QVariantList &original, QVariantMap &values) const;
    void markChanged(Line &line, Line::Status status);
    void emitRowChanged(int row);
    const TableColumn *tableColumn(int fieldIndex) const;
    bool isWritable(int fieldIndex) const;

    db::Transaction *m_transaction = nullptr;
    QString m_table;
    QStringList m_keyFields;
    bool m_byDbKey = false;
    QString m_sql;
    QVariantMap m_master;
    Buffering m_buffering = Buffering::Immediate;
    bool m_open = false;
    bool m_editable = true;

    QHash<QString, TableColumn> m_tableColumns; // upper-case column name → description
    std::vector<std::unique_ptr<Line>> m_lines;
    std::vector<DeletedLine> m_deleted;
    std::vector<QVariantList> m_snapshot; // lines as read or committed (cancelUpdates)
    qint64 m_sequence = 0;

    State m_state = State::Browse;
    bool m_modified = false;
    QVariantList m_beforeEditValues;

    NewLineHook m_onNewLine;
    Hook m_beforeEdit;
    Hook m_beforePost;
    Hook m_beforeDelete;
    Hook m_onKeyClash;
    QHash<QString, Validator> m_validators;
    QHash<QString, ChangeHandler> m_changeHandlers;
    QHash<QString, EllipsisHandler> m_ellipsis;
    CellLock m_cellLock;
    bool m_changeEvents = true;
};

} // namespace ui
