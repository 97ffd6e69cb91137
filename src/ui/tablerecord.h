#pragma once

#include "ui/recordsource.h"
#include "ui/tablecolumns.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QVariantMap>

#include <optional>

namespace db {
class Transaction;
}

namespace ui {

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

    // Changes made elsewhere. While on, writing a change to a stored row first locks the row
    // (waiting as the transaction waits for a lock) and compares it with the values as they
    // were read. When another workstation has changed it since, nothing is written: RecordError
    // with changedElsewhereMessage() is thrown, and changedElsewhere() is true until the row is
    // read again. The record cards turn it on.
    void setGuardAgainstChangesElsewhere(bool on) { m_guard = on; }
    bool changedElsewhere() const { return m_changedElsewhere; }
    static QString changedElsewhereMessage();

    // Reads the row with this key (values in keyFields order; one value for a single key).
    // Returns false and leaves the source empty when there is no such row.
    bool load(const QVariantList &key);
    bool load(const QVariant &key) { return load(QVariantList{key}); }
    // Reads the current row again from the database (after a picker or another screen wrote).
    bool reload();
    // Reads the row again by the key it was read with (not a key typed since), dropping the
    // edit; false when the database no longer has it.
    bool reloadStored();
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
    // The transaction was rolled back to a point before the last applyUpdates() (a save of
    // several parts failed after this one was written): what it wrote is pending again, so
    // the next applyUpdates() writes it again, and cancelUpdates() goes back to the row as the
    // database still holds it. Does nothing when nothing was written since the record was
    // loaded, appended or cancelled.
    void restoreApplied();

    // The record's value at load time (the key that identifies it in an UPDATE).
    QVariant loadedValue(const QString &field) const { return m_loaded.value(field); }

protected:
    bool writeValue(const QString &field, const QVariant &value, bool validate) override;

private:
    enum class State { Browse, Edit, Insert };
    enum class Pending { None, Insert, Update };
    using Column = TableColumn;

    void describeTable();
    // The stored row with this key, column by column as load() reads it; empty when there is
    // none. `lock` locks it for this transaction's update.
    QVariantMap readRow(const QVariantList &key, bool lock) const;
    QVariantList loadedKey() const;
    void checkUnchangedElsewhere();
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
    bool m_guard = false;
    bool m_changedElsewhere = false;
    struct Applied
    {
        Pending pending;
        QVariantMap loaded;
        bool loadedExists;
    };
    std::optional<Applied> m_applied; // what the last applyUpdates() wrote over
};

} // namespace ui
