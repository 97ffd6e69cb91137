#pragma once

#include "ui/tablecolumns.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <stdexcept>

namespace db {
class Transaction;
}

namespace ui {

// A record that bound editors read and write: a record card's row (TableRecord) or the current
// row of an editable grid. Field names are the column names, upper case as in the database.
//
// Values travel as Qt types, as db::Query returns them: QString for text and text blobs,
// QByteArray for binary blobs, QDate, int/qint64, double; NULL is an invalid QVariant.
//
// States: browsing (a record or none), editing a loaded record, inserting a new one.
// setValue() on a browsed record puts it into edit first; on an empty source it begins a new
// record. post() makes the edit final (how far depends on the source: written into the
// transaction or kept in a cache until the source is applied); cancel() restores the values
// from before the edit. Errors in post() are thrown: db::DbError from the database,
// ui::RecordError for a rule of the record (a required field left empty ...).
class RecordSource : public QObject
{
    Q_OBJECT

public:
    explicit RecordSource(QObject *parent = nullptr);

    virtual QStringList fieldNames() const = 0;
    bool hasField(const QString &field) const;

    // The field's value in the current record; an invalid QVariant for NULL or no record.
    virtual QVariant value(const QString &field) const = 0;

    // Sets a field from an editor or from code, after the field's validation; returns false
    // when validation refused the value (the old value stays; whoever refused it has told the
    // user why).
    bool setValue(const QString &field, const QVariant &value)
    {
        return writeValue(field, value, true);
    }
    // The same without the field's validation: a value chosen in a picker is taken as it is.
    bool setValueUnchecked(const QString &field, const QVariant &value)
    {
        return writeValue(field, value, false);
    }

    virtual bool isEditing() const = 0;   // editing or inserting
    virtual bool isInserting() const = 0; // a new record that was not posted yet
    virtual bool isEmpty() const = 0;     // no current record at all

    virtual void edit() = 0;
    virtual void post() = 0;
    virtual void cancel() = 0;

    // Most characters the field holds (the column's width); 0 when it has no such limit.
    virtual int maxLength(const QString &field) const = 0;
    // A field that editors show but never write (calculated, or locked by the screen).
    virtual bool isReadOnly(const QString &field) const;

    // Asks the bound editors to write what they hold and have not written yet (text typed into
    // a box that still has the focus). Every source's post() calls it first.
    void updateRecord() { Q_EMIT updateRequested(); }

Q_SIGNALS:
    // A field's value changed: typed, set from code, or recomputed.
    void fieldChanged(const QString &field);
    // The current record moved, was loaded again, or cancel() restored it: read every field.
    void recordChanged();
    // Editing, inserting or browsing changed.
    void stateChanged();
    // See updateRecord().
    void updateRequested();

protected:
    virtual bool writeValue(const QString &field, const QVariant &value, bool validate) = 0;
};

// Runs `handler` after `field` of `source` changed (a header field-change cascade). The
// connection lives as long as `context`. A screen that fills fields itself and must not
// cascade meanwhile keeps a switch of its own and tests it in the handler.
QMetaObject::Connection onFieldChanged(RecordSource *source, const QString &field, QObject *context,
                                       std::function<void()> handler);

// A rule of a record refused it; `message()` is the Turkish text for the user.
class RecordError : public std::runtime_error
{
public:
    explicit RecordError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The row of one table that a record card shows: load by key into a buffer, append a new row
// with defaults, edit, post as a parameterised INSERT or UPDATE in the given transaction,
// cancel. Column types, widths and NOT NULL come from the database's own description.
//
// Two ways to write, as the cards need:
// - Immediate (default): post() writes the row into the transaction at once.
// - Cached: post() only accepts the edit; applyUpdates() writes it, cancelUpdates() goes back
//   to the row as it was loaded. Either way committing is the caller's business.
class TableRecord : public RecordSource
{
    Q_OBJECT

public:
    enum class WriteMode { Immediate, Cached };

    // `keyFields` identify the row (usually one: "KAYNO", "BKOD" ...).
    TableRecord(db::Transaction &transaction, const QString &table, const QStringList &keyFields,
                QObject *parent = nullptr);
    ~TableRecord() override;

    QString table() const { return m_table; }
    QStringList keyFields() const { return m_keyFields; }
    void setTransaction(db::Transaction &transaction);
    db::Transaction &transaction() const { return *m_transaction; }

    void setWriteMode(WriteMode mode) { m_writeMode = mode; }
    WriteMode writeMode() const { return m_writeMode; }

    // Reads the row with this key (values in keyFields order; one value for a single key).
    // Returns false and leaves the source empty when there is no such row.
    bool load(const QVariantList &key);
    bool load(const QVariant &key) { return load(QVariantList{key}); }
    // Reads the current row again from the database (after a picker or another screen wrote).
    bool reload();
    // Empties the buffer (no record, browsing).
    void clear();

    // Begins a new row: every field NULL, then `defaults` (field → value).
    void append(const QVariantMap &defaults = {});

    // Fields that must not be empty on post; `caption` names the field in the message
    // ("<caption> alanı boş bırakılamaz."), the field name when none is given.
    void setRequired(const QString &field, const QString &caption = {});

    // A refusal check run by setValue(): return false to refuse (after telling the user why).
    using Validator = std::function<bool(const QVariant &newValue)>;
    void setValidator(const QString &field, Validator validator);

    // A field that is not a column: computed from the record whenever it is loaded, appended,
    // cancelled or one of its columns changes. Editors show it read-only.
    using Calculator = std::function<QVariant(const TableRecord &record)>;
    void addCalculatedField(const QString &field, Calculator calculator);

    // Fields the card shows but never writes (besides calculated ones).
    void setReadOnly(const QString &field, bool readOnly = true);

    // RecordSource
    QStringList fieldNames() const override;
    QVariant value(const QString &field) const override;
    bool isEditing() const override { return m_state != State::Browse; }
    bool isInserting() const override { return m_state == State::Insert; }
    bool isEmpty() const override { return !m_hasRecord; }
    void edit() override;
    void post() override;
    void cancel() override;
    int maxLength(const QString &field) const override;
    bool isReadOnly(const QString &field) const override;

    // Cached mode: a posted edit waiting to be written.
    bool hasPendingUpdate() const { return m_pending != Pending::None; }
    void applyUpdates();
    void cancelUpdates();

    // The record's value at load time (the key that identifies it in an UPDATE).
    QVariant loadedValue(const QString &field) const { return m_loaded.value(field); }

protected:
    bool writeValue(const QString &field, const QVariant &value, bool validate) override;

private:
    enum class State { Browse, Edit, Insert };
    enum class Pending { None, Insert, Update };
    using Column = TableColumn;

    void describeTable();
    const Column *column(const QString &field) const;
    void checkRequired() const;
    void write(bool insert);
    void recalculate(bool notify);
    void setState(State state);

    db::Transaction *m_transaction;
    QString m_table;
    QStringList m_keyFields;
    WriteMode m_writeMode = WriteMode::Immediate;
    QList<Column> m_columns;
    QHash<QString, int> m_columnIndex;
    QVariantMap m_values;     // the buffer being shown and edited
    QVariantMap m_beforeEdit; // restored by cancel()
    QVariantMap m_loaded;     // as read from (or last written to) the database
    QList<std::pair<QString, Calculator>> m_calculated;
    QHash<QString, QString> m_required; // field → caption
    QHash<QString, Validator> m_validators;
    QSet<QString> m_readOnly;
    State m_state = State::Browse;
    Pending m_pending = Pending::None;
    bool m_hasRecord = false;
    bool m_hasRecordBeforeEdit = false;
    bool m_loadedExists = false; // m_loaded holds a row of the database
};

} // namespace ui
