/*
 * Implements TableRecord with three maps. m_values is the shown and edited buffer. m_beforeEdit is
 * what cancel() restores. m_loaded is the database's copy: it gives the key for UPDATE and is the
 * base that changed columns are compared with. load(), append(), edit(), writeValue(), post() and
 * cancel() move the record between Browse, Edit and Insert. post() either writes at once or marks
 * the edit pending for applyUpdates(), whose m_applied snapshot lets restoreApplied() undo that
 * bookkeeping after a rollback. Calculated fields are kept in m_values beside the columns and
 * recomputed after changes.
 */
#include "ui/tablerecord.h"

#include "ui/tablecolumns.h"

#include "db/query.h"
#include "db/transaction.h"

namespace ui {

namespace {

QString deletedElsewhere()
{
    return QStringLiteral("Kayıt başka bir kullanıcı tarafından silinmiş; değişiklik yazılamadı.");
}

} // namespace

TableRecord::TableRecord(db::Transaction &transaction, const QString &table,
                         const QStringList &keyFields, QObject *parent)
    : RecordSource(parent), m_transaction(&transaction), m_table(table.toUpper())
{
    for (const QString &key : keyFields)
        m_keyFields.append(key.toUpper());
    // The catalogue is read in the constructor, so a missing table throws RecordError here and the
    // transaction must already be usable.
    describeTable();
}

TableRecord::~TableRecord() = default;

void TableRecord::setTransaction(db::Transaction &transaction)
{
    // Only the pointer changes; the column descriptions read at construction are kept.
    m_transaction = &transaction;
}

void TableRecord::describeTable()
{
    for (const TableColumn &column : ui::describeTable(*m_transaction, m_table)) {
        // m_columnIndex maps a column name to its position in m_columns; m_columns grows only
        // here, so pointers from column() stay valid.
        m_columnIndex.insert(column.name, int(m_columns.size()));
        m_columns.append(column);
    }
}

const TableRecord::Column *TableRecord::column(const QString &field) const
{
    const auto it = m_columnIndex.constFind(field.toUpper());
    // Calculated and unknown names give nullptr, which callers use to tell stored columns apart.
    return it == m_columnIndex.cend() ? nullptr : &m_columns.at(*it);
}

QStringList TableRecord::fieldNames() const
{
    QStringList names;
    for (const Column &column : m_columns)
        names.append(column.name);
    // Calculated fields follow the stored columns, in the order they were added.
    for (const auto &calculated : m_calculated)
        names.append(calculated.first);
    return names;
}

QVariant TableRecord::value(const QString &field) const
{
    // An unknown field gives an invalid QVariant, which isNullValue() counts as NULL.
    return m_values.value(field.toUpper());
}

int TableRecord::maxLength(const QString &field) const
{
    const Column *c = column(field);
    if (!c || (c->type != TableColumn::Char && c->type != TableColumn::Varchar))
        return 0;
    return c->length;
}

bool TableRecord::isReadOnly(const QString &field) const
{
    const QString name = field.toUpper();
    if (m_readOnly.contains(name))
        return true;
    // A name that is not a stored column but that hasField() accepts is treated as a calculated
    // field.
    return !column(name) && hasField(name); // calculated
}

void TableRecord::setReadOnly(const QString &field, bool readOnly)
{
    if (readOnly)
        m_readOnly.insert(field.toUpper());
    else
        m_readOnly.remove(field.toUpper());
}

void TableRecord::setRequired(const QString &field, const QString &caption)
{
    m_required.insert(field.toUpper(), caption.isEmpty() ? field.toUpper() : caption);
}

void TableRecord::setValidator(const QString &field, Validator validator)
{
    m_validators.insert(field.toUpper(), std::move(validator));
}

void TableRecord::addCalculatedField(const QString &field, Calculator calculator)
{
    m_calculated.append({field.toUpper(), std::move(calculator)});
    // The field gets its value for the current record at once, without fieldChanged signals.
    recalculate(false);
}

void TableRecord::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

QVariantMap TableRecord::readRow(const QVariantList &key, bool lock) const
{
    // The key must have one value per key field, in keyFields order.
    if (key.size() != m_keyFields.size())
        throw RecordError(QStringLiteral("%1 tablosunun anahtarı %2 değer ister.")
                              .arg(m_table)
                              .arg(m_keyFields.size()));
    QStringList names;
    for (const Column &column : m_columns)
        names.append(column.name);
    QStringList conditions;
    for (int i = 0; i < m_keyFields.size(); ++i)
        conditions.append(QStringLiteral("%1 = :K%2").arg(m_keyFields.at(i)).arg(i));
    // The select list follows m_columns, so query.field(i) belongs to m_columns.at(i). Only names
    // are put into the SQL; key values are bound. WITH LOCK is added for the guard's check.
    db::Query query(*m_transaction, QStringLiteral("SELECT %1 FROM %2 WHERE %3%4")
                                        .arg(names.join(QStringLiteral(", ")), m_table,
                                             conditions.join(QStringLiteral(" AND ")),
                                             lock ? QStringLiteral(" WITH LOCK") : QString()));
    for (int i = 0; i < key.size(); ++i)
        query.bind(QStringLiteral("K%1").arg(i), key.at(i));
    query.open();
    QVariantMap row;
    // A missing row gives an empty map, which callers read as "not found".
    if (!query.eof()) {
        for (int i = 0; i < m_columns.size(); ++i)
            row.insert(m_columns.at(i).name, query.field(i).value());
    }
    return row;
}

QVariantList TableRecord::loadedKey() const
{
    // The key comes from m_loaded, so an edited key field still addresses the row as stored.
    QVariantList key;
    for (const QString &field : m_keyFields)
        key.append(m_loaded.value(field));
    return key;
}

QString TableRecord::changedElsewhereMessage()
{
    return QStringLiteral(
        "DİKKAT! Bu kayıt siz açtıktan sonra başka bir kullanıcı tarafından değiştirilmiş.");
}

bool TableRecord::load(const QVariantList &key)
{
    // The row is read before any state is touched, so a failing query leaves the record as it was.
    const QVariantMap row = readRow(key, false);
    m_pending = Pending::None;
    m_applied.reset();
    m_changedElsewhere = false;
    m_values = row;
    m_hasRecord = !row.isEmpty();
    // m_loaded is copied before recalculate(), so it holds stored columns only.
    m_loaded = m_values;
    m_loadedExists = m_hasRecord;
    m_beforeEdit.clear();
    recalculate(false);
    setState(State::Browse);
    Q_EMIT recordChanged();
    return m_hasRecord;
}

bool TableRecord::reload()
{
    if (!m_hasRecord)
        return false;
    // The key comes from the current buffer: if KAYNO was typed as 7, the row with KAYNO 7 is
    // read.
    QVariantList key;
    for (const QString &field : m_keyFields)
        key.append(m_values.value(field));
    return load(key);
}

bool TableRecord::reloadStored()
{
    if (!m_loadedExists)
        return false;
    return load(loadedKey());
}

void TableRecord::clear()
{
    m_changedElsewhere = false;
    m_values.clear();
    m_loaded.clear();
    m_loadedExists = false;
    m_beforeEdit.clear();
    m_hasRecord = false;
    m_pending = Pending::None;
    m_applied.reset();
    recalculate(false);
    setState(State::Browse);
    Q_EMIT recordChanged();
}

void TableRecord::append(const QVariantMap &defaults)
{
    m_applied.reset();
    m_changedElsewhere = false;
    // The current buffer and its has-record flag are kept so that cancel() can return to them.
    m_beforeEdit = m_values;
    m_hasRecordBeforeEdit = m_hasRecord;
    m_values.clear();
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        const Column *c = column(it.key());
        if (!c)
            throw RecordError(QStringLiteral("%1 tablosunda %2 alanı yok.").arg(m_table, it.key()));
        // Defaults are converted with EmptyText::Empty, so an empty text default stays "".
        m_values.insert(c->name, columnValue(*c, it.value(), EmptyText::Empty));
    }
    m_hasRecord = true;
    recalculate(false);
    setState(State::Insert);
    Q_EMIT recordChanged();
}

void TableRecord::edit()
{
    if (m_state != State::Browse)
        return;
    // Editing an empty source starts a new row instead.
    if (!m_hasRecord) {
        append();
        return;
    }
    m_beforeEdit = m_values;
    m_hasRecordBeforeEdit = true;
    setState(State::Edit);
}

bool TableRecord::writeValue(const QString &field, const QVariant &value, bool validate)
{
    const QString name = field.toUpper();
    const Column *c = column(name);
    if (!c)
        throw RecordError(
            QStringLiteral("%1 tablosunda yazılabilir %2 alanı yok.").arg(m_table, name));
    // Bad input throws here, before the record leaves Browse.
    const QVariant converted = columnValue(*c, value, EmptyText::Empty);
    if (m_state == State::Browse)
        edit();
    if (validate) {
        const auto validator = m_validators.constFind(name);
        // The validator sees the converted value; a refusal returns false without storing it.
        if (validator != m_validators.cend() && !(*validator)(converted))
            return false;
    }
    // An unchanged value, such as NULL over NULL, emits nothing and skips recalculation.
    if (sameValue(m_values.value(name), converted))
        return true;
    m_values.insert(name, converted);
    Q_EMIT fieldChanged(name);
    recalculate(true);
    return true;
}

void TableRecord::checkRequired() const
{
    for (const Column &column : m_columns) {
        const QVariant v = m_values.value(column.name);
        // For required fields, whitespace-only text counts as empty. The NOT NULL check below
        // refuses only a real NULL, so "" passes it.
        const bool empty = isNullValue(v) ||
                           (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
        if (!empty)
            continue;
        const auto required = m_required.constFind(column.name);
        if (required != m_required.cend())
            throw RecordError(QStringLiteral("%1 alanı boş bırakılamaz.").arg(*required));
        if (column.notNull && isNullValue(v))
            throw RecordError(QStringLiteral("%1 alanı boş bırakılamaz.").arg(column.name));
    }
}

void TableRecord::post()
{
    // updateRecord() runs before the Browse check.
    updateRecord();
    if (m_state == State::Browse)
        return;
    checkRequired();
    const bool inserting = m_state == State::Insert;
    if (m_writeMode == WriteMode::Immediate) {
        // If write() throws, the state stays Edit or Insert, so the user can correct the values
        // and post again.
        write(inserting);
    } else if (m_pending == Pending::None) {
        m_pending = inserting ? Pending::Insert : Pending::Update;
    }
    m_beforeEdit.clear();
    setState(State::Browse);
}

void TableRecord::cancel()
{
    if (m_state == State::Browse)
        return;
    m_values = m_beforeEdit;
    // Cancelling an insert into an empty source brings back the no-record state.
    m_hasRecord = m_hasRecordBeforeEdit;
    m_beforeEdit.clear();
    recalculate(false);
    setState(State::Browse);
    Q_EMIT recordChanged();
}

void TableRecord::applyUpdates()
{
    m_applied.reset();
    post();
    if (m_pending == Pending::None)
        return;
    // m_loaded is saved before write() overwrites it. m_applied is set only if write() succeeds;
    // if it throws, the edit stays pending.
    const Applied before{m_pending, m_loaded, m_loadedExists};
    write(m_pending == Pending::Insert);
    m_applied = before;
    m_pending = Pending::None;
}

void TableRecord::restoreApplied()
{
    if (!m_applied)
        return;
    m_pending = m_applied->pending;
    m_loaded = m_applied->loaded;
    m_loadedExists = m_applied->loadedExists;
    m_applied.reset();
}

void TableRecord::cancelUpdates()
{
    if (m_state != State::Browse) {
        m_beforeEdit.clear();
        setState(State::Browse);
    }
    m_pending = Pending::None;
    m_applied.reset();
    // The buffer returns to the database's copy, and calculated fields are recomputed from it.
    m_values = m_loaded;
    m_hasRecord = m_loadedExists;
    recalculate(false);
    Q_EMIT recordChanged();
}

void TableRecord::write(bool insert)
{
    QStringList names;
    QStringList params;
    QVariantList values;
    if (insert) {
        for (const Column &column : m_columns) {
            const QVariant v = m_values.value(column.name);
            // Columns left NULL are not named, so the database fills in their defaults.
            if (isNullValue(v))
                continue; // leaves the column's default to the database
            names.append(column.name);
            // Parameters are numbered by written value: with A NULL and B, C set, B is :P0 and C
            // is :P1.
            params.append(QStringLiteral(":P%1").arg(values.size()));
            values.append(v);
        }
        if (names.isEmpty())
            throw RecordError(QStringLiteral("Boş bir kayıt yazılamaz."));
        db::Query query(*m_transaction, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(m_table, names.join(QStringLiteral(", ")),
                                                 params.join(QStringLiteral(", "))));
        for (int i = 0; i < values.size(); ++i)
            query.bind(QStringLiteral("P%1").arg(i), values.at(i));
        query.execute();
    } else {
        QStringList assignments;
        for (const Column &column : m_columns) {
            const QVariant v = m_values.value(column.name);
            // Only columns that differ from m_loaded are set. With none, no statement runs, but
            // m_loaded is still refreshed below.
            if (sameValue(v, m_loaded.value(column.name)))
                continue;
            assignments.append(QStringLiteral("%1 = :P%2").arg(column.name).arg(values.size()));
            values.append(v);
        }
        if (!assignments.isEmpty()) {
            // The guard's locked re-read happens only when there is something to write.
            if (m_guard)
                checkUnchangedElsewhere();
            QStringList conditions;
            for (int i = 0; i < m_keyFields.size(); ++i)
                conditions.append(QStringLiteral("%1 = :K%2").arg(m_keyFields.at(i)).arg(i));
            db::Query query(*m_transaction,
                            QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                .arg(m_table, assignments.join(QStringLiteral(", ")),
                                     conditions.join(QStringLiteral(" AND "))));
            for (int i = 0; i < values.size(); ++i)
                query.bind(QStringLiteral("P%1").arg(i), values.at(i));
            for (int i = 0; i < m_keyFields.size(); ++i)
                query.bind(QStringLiteral("K%1").arg(i), m_loaded.value(m_keyFields.at(i)));
            // Zero affected rows means the row is gone.
            if (query.execute() == 0)
                throw RecordError(deletedElsewhere());
        }
    }
    m_loaded = m_values;
    m_loadedExists = true;
    if (m_guard) {
        // The next write is compared with the row as the database stores it (a float column
        // rounds, a fixed-width one pads).
        const QVariantMap stored = readRow(loadedKey(), false);
        if (!stored.isEmpty())
            m_loaded = stored;
    }
}

void TableRecord::checkUnchangedElsewhere()
{
    // The re-read locks the row. Any column differing from m_loaded sets m_changedElsewhere, which
    // load(), clear() and append() reset.
    const QVariantMap current = readRow(loadedKey(), true);
    if (current.isEmpty())
        throw RecordError(deletedElsewhere());
    for (const Column &column : m_columns) {
        if (!sameValue(current.value(column.name), m_loaded.value(column.name))) {
            m_changedElsewhere = true;
            throw RecordError(changedElsewhereMessage());
        }
    }
}

void TableRecord::recalculate(bool notify)
{
    for (const auto &[field, calculator] : m_calculated) {
        // Without a record every calculated field is NULL. A calculator sees fields computed
        // earlier in this loop with their new values.
        const QVariant value = m_hasRecord ? calculator(*this) : QVariant();
        const bool changed = !sameValue(m_values.value(field), value);
        m_values.insert(field, value);
        if (notify && changed)
            Q_EMIT fieldChanged(field);
    }
}

} // namespace ui
