/*
 * Holds in memory the lines of one table that belong to a master record and lets a grid edit them.
 * Each posted line is either written at once or, when buffered, its inserts, changes and deletes
 * are applied in order later. open() reads the lines through the assigned transaction into Line
 * records that keep current and original values. edit(), post(), cancel() and remove() move the
 * state between Browse, Edit and Insert and emit stateChanged(). applyUpdates() writes buffered
 * changes in the order they were made; then commitUpdates() makes them the new baseline, or
 * cancelUpdates() goes back to the lines read or last committed.
 */
#include "ui/linemodel.h"

#include "core/dates.h"
#include "core/format.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"
#include "ui/gridlookup.h"
#include "ui/gridrowsource.h"
#include "ui/recordsource.h"
#include "ui/tablecolumns.h"

#include <algorithm>

namespace ui {

namespace {

// The field that holds a line's database key (RDB$DB_KEY) in the lines read.
const QString kDbKeyField = QStringLiteral("DB_KEY");

// Text, empty text and NULL count as empty.
bool isEmptyValue(const QVariant &value)
{
    // Whitespace-only text counts as empty, so a required field holding only spaces still discards
    // the line in finishPending().
    return isNullValue(value) || value.toString().trimmed().isEmpty();
}

} // namespace

LineModel::LineModel(QObject *parent) : GridModel(parent) {}

LineModel::~LineModel() = default;

void LineModel::setTransaction(db::Transaction &transaction)
{
    m_transaction = &transaction;
    // The table description is cached per table and transaction, so a new transaction forces it to
    // be read again.
    m_tableColumns.clear();
}

void LineModel::setTable(const QString &table, const QStringList &keyFields)
{
    m_table = table.toUpper();
    m_keyFields.clear();
    for (const QString &key : keyFields)
        m_keyFields.append(key.toUpper());
    // Lines are keyed by the database key only when it is the sole key field; then the select adds
    // it as a column and inserts return it.
    m_byDbKey = m_keyFields == QStringList{dbKey()};
    m_tableColumns.clear();
}

void LineModel::setSql(const QString &sql)
{
    m_sql = sql;
}

bool LineModel::setMaster(const QVariantMap &values)
{
    // When the pending line cannot be finished, the old master values are kept too, so the lines
    // shown still match them.
    if (m_open && !finishPending())
        return false; // the typed line is not lost: it stays in edit
    m_master.clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_master.insert(it.key().toUpper(), it.value());
    // An open model reads its lines again for the new master; a closed one only keeps the values
    // for the next open().
    if (m_open)
        open();
    return true;
}

QString LineModel::selectSql() const
{
    // A query given with setSql() is used as it stands, without the master conditions.
    if (!m_sql.isEmpty())
        return m_sql;
    QString sql =
        m_byDbKey
            ? QStringLiteral("SELECT T.RDB$DB_KEY AS %1, T.* FROM %2 T").arg(kDbKeyField, m_table)
            : QStringLiteral("SELECT * FROM ") + m_table;
    QStringList conditions;
    // Each master value becomes an equality on the field of the same name, with a parameter of
    // that name: master {"id": 7} over table LINES gives SELECT * FROM LINES WHERE ID=:ID.
    for (auto it = m_master.cbegin(); it != m_master.cend(); ++it)
        conditions.append(it.key() + QStringLiteral("=:") + it.key());
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return sql;
}

void LineModel::describeTable()
{
    // Already described; setTransaction() and setTable() empty this cache.
    if (!m_tableColumns.isEmpty())
        return;
    for (const TableColumn &column : ui::describeTable(*m_transaction, m_table))
        m_tableColumns.insert(column.name, column);
}

void LineModel::open()
{
    if (!m_transaction)
        throw RecordError(QStringLiteral("Satırlara bir işlem (transaction) atanmadı."));
    describeTable();
    db::Query query(*m_transaction, selectSql());
    const QStringList parameters = query.parameterNames();
    // Parameters are matched to master values by upper-case name; a parameter with no master value
    // is bound to an invalid QVariant.
    for (const QString &name : parameters)
        query.bind(name, m_master.value(name.toUpper()));

    // Every line is read before beginResetModel(), so a failing query throws with the old lines
    // still in place.
    std::vector<std::unique_ptr<Line>> lines;
    QStringList fields;
    query.open();
    for (int i = 0; i < query.fieldCount(); ++i)
        fields.append(query.fieldName(i).toUpper());
    for (; !query.eof(); query.next()) {
        auto line = std::make_unique<Line>();
        line->values = query.row();
        line->original = line->values;
        lines.push_back(std::move(line));
    }

    beginResetModel();
    setStoredFields(fields);
    m_lines = std::move(lines);
    m_deleted.clear();
    // cancelUpdates() returns to this snapshot until commitUpdates() takes a new one.
    m_snapshot.clear();
    for (const auto &line : m_lines)
        m_snapshot.push_back(line->values);
    m_state = State::Browse;
    m_modified = false;
    m_open = true;
    clearCalculated();
    endResetModel();
    Q_EMIT stateChanged();
    // stateChanged() comes before the after-scroll, so listeners already see Browse when the
    // cursor lands.
    placeCursorAfterReset();
}

void LineModel::close()
{
    beginResetModel();
    m_lines.clear();
    m_deleted.clear();
    m_snapshot.clear();
    m_state = State::Browse;
    m_modified = false;
    m_open = false;
    clearCalculated();
    endResetModel();
    Q_EMIT stateChanged();
    placeCursorAfterReset();
}

int LineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LineModel::storedValue(int row, int fieldIndex) const
{
    // Rows and fields out of range read as an invalid QVariant instead of failing.
    if (row < 0 || row >= int(m_lines.size()))
        return {};
    const QVariantList &values = m_lines[size_t(row)]->values;
    return fieldIndex >= 0 && fieldIndex < values.size() ? values[fieldIndex] : QVariant();
}

const TableColumn *LineModel::tableColumn(int fieldIndex) const
{
    if (fieldIndex < 0 || fieldIndex >= storedFields().size())
        return nullptr;
    const auto it = m_tableColumns.constFind(storedFields()[fieldIndex]);
    // Only fields that are columns of the described table have an entry; other fields in the
    // select get null and are neither written nor typed from the table.
    return it == m_tableColumns.cend() ? nullptr : &*it;
}

bool LineModel::isWritable(int fieldIndex) const
{
    // A stored field is written back only when it is a column of the table.
    return tableColumn(fieldIndex) != nullptr;
}

ColumnType LineModel::storedFieldType(int fieldIndex) const
{
    const TableColumn *column = tableColumn(fieldIndex);
    if (!column)
        return ColumnType::Auto;
    switch (column->type) {
    case TableColumn::SmallInt:
    case TableColumn::Integer:
    case TableColumn::BigInt:
        // An integer column with a scale holds a fixed-point decimal, so it is treated as a
        // number, not an integer.
        return column->scale == 0 ? ColumnType::Integer : ColumnType::Number;
    case TableColumn::Float:
    case TableColumn::Double:
        return ColumnType::Number;
    case TableColumn::Date:
    case TableColumn::Timestamp:
        return ColumnType::Date;
    case TableColumn::Char:
    case TableColumn::Varchar:
        return ColumnType::Text;
    default:
        return ColumnType::Auto;
    }
}

ColumnType LineModel::fieldType(const QString &field) const
{
    const FieldRef ref = resolve(field);
    return ref.kind == FieldRef::Stored ? storedFieldType(ref.index) : ColumnType::Auto;
}

int LineModel::maxLength(const QString &field) const
{
    const FieldRef ref = resolve(field);
    if (ref.kind != FieldRef::Stored)
        return 0;
    const TableColumn *column = tableColumn(ref.index);
    // Only character columns have a length limit; 0 means none.
    return column && (column->type == TableColumn::Char || column->type == TableColumn::Varchar)
               ? column->length
               : 0;
}

void LineModel::setState(State state)
{
    // Emits only on an actual change, so setting Browse twice signals once.
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

bool LineModel::runHook(const Hook &hook)
{
    // A missing hook lets the step go ahead; a refusing hook emits refused() with an empty
    // message.
    if (!hook)
        return true;
    if (hook(*this))
        return true;
    Q_EMIT refused(QString());
    return false;
}

void LineModel::emitRowChanged(int row)
{
    // Rows out of range and grids without columns are ignored, since they would give an invalid
    // index range.
    if (row < 0 || row >= rowCount() || columnCount() == 0)
        return;
    // The row's calculated values are dropped first, so the repaint computes them from the new
    // values.
    clearCalculated(row);
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

bool LineModel::edit()
{
    const int row = currentRow();
    // With no current row, editing begins a new line.
    if (row < 0)
        return append(); // editing an empty set of lines begins the first one
    if (m_state != State::Browse)
        return true;
    if (!runHook(m_beforeEdit))
        return false;
    // Kept for cancel(), which puts these values back.
    m_beforeEditValues = m_lines[size_t(row)]->values;
    m_modified = false;
    setState(State::Edit);
    return true;
}

bool LineModel::addLine(int position)
{
    if (!m_open)
        return false;
    // A line still being edited is posted first; if its post is refused, no line is added.
    if (m_state != State::Browse && !post())
        return false;
    auto line = std::make_unique<Line>();
    for (int i = 0; i < storedFields().size(); ++i)
        line->values.append(m_master.value(storedFields()[i]));
    // Out-of-range positions are clamped: -3 becomes 0, and 99 on 4 lines becomes 4, an append.
    position = std::clamp(position, 0, rowCount());
    beginInsertRows({}, position, position);
    m_lines.insert(m_lines.begin() + position, std::move(line));
    clearCalculated();
    endInsertRows();
    setCurrentRowQuietly(position);
    m_state = State::Insert;
    Q_EMIT stateChanged();
    // The cursor is set quietly because the old row was already posted above; the after-scroll
    // follows the Insert state, so listeners see the new line as inserting.
    emitCurrentRowChanged();
    if (m_onNewLine)
        m_onNewLine(*this);
    // Reset after the new-line hook, so a line holding only defaults still counts as untouched and
    // is dropped when left.
    m_modified = false; // defaults alone do not make the line worth keeping
    return true;
}

bool LineModel::append()
{
    return addLine(rowCount());
}

bool LineModel::insert()
{
    return addLine(currentRow() < 0 ? 0 : currentRow());
}

void LineModel::markChanged(Line &line, Line::Status status)
{
    // Only the first change sets a line's status and order, so a buffered insert edited later
    // stays an insert and keeps its place in the apply order.
    if (line.status == Line::Clean) {
        line.status = status;
        line.sequence = ++m_sequence;
    }
}

bool LineModel::post()
{
    const int row = currentRow();
    if (m_state == State::Browse || row < 0)
        return true;
    // An edit that changed nothing ends without hooks or database access.
    if (m_state == State::Edit && !m_modified) {
        setState(State::Browse); // nothing changed: nothing to write
        return true;
    }
    if (!runHook(m_beforePost))
        return false;
    Line &line = *m_lines[size_t(row)];
    if (m_buffering == Buffering::Immediate) {
        // An inserted line is marked Inserted only so that writeLine() chooses INSERT; an edited
        // line stays Clean and gets an UPDATE.
        if (m_state == State::Insert)
            line.status = Line::Inserted;
        // On a unique-key clash, the clash handler may change the line and ask for another try.
        // writeLine() runs at most five times; after that, or when the handler declines, the error
        // is rethrown.
        for (int attempt = 1;; ++attempt) {
            try {
                writeLine(line); // throws; the line stays in edit
                break;
            } catch (const db::DbError &error) {
                if (!error.isUniqueViolation() || !m_onKeyClash || attempt >= 5 ||
                    !m_onKeyClash(*this))
                    throw;
            }
        }
        // The written values become the originals that later updates compare with and find the
        // line by.
        line.original = line.values;
        line.status = Line::Clean;
    } else {
        // In buffered mode the change and its order are recorded for applyUpdates() instead.
        markChanged(line, m_state == State::Insert ? Line::Inserted : Line::Modified);
    }
    m_modified = false;
    setState(State::Browse);
    emitRowChanged(row);
    return true;
}

void LineModel::cancel()
{
    const int row = currentRow();
    if (m_state == State::Browse || row < 0)
        return;
    // A line being inserted exists only in memory, so cancelling removes it. The cursor goes to
    // the row that took its place or the one before: dropping row 4 of 5 leaves it on 3, and on -1
    // when no lines remain.
    if (m_state == State::Insert) {
        beginRemoveRows({}, row, row);
        m_lines.erase(m_lines.begin() + row);
        clearCalculated();
        endRemoveRows();
        m_modified = false;
        setCurrentRowQuietly(std::min(row, rowCount() - 1));
        setState(State::Browse);
        emitCurrentRowChanged();
        return;
    }
    // An edit is undone by restoring the values saved by edit().
    m_lines[size_t(row)]->values = m_beforeEditValues;
    m_modified = false;
    setState(State::Browse);
    emitRowChanged(row);
    Q_EMIT lineRestored(); // bound editors read the line again
}

bool LineModel::remove()
{
    const int row = currentRow();
    if (row < 0)
        return false;
    if (m_state == State::Insert) {
        cancel();
        return true;
    }
    // An edit in progress is discarded first, so the line is deleted by its original values.
    if (m_state == State::Edit)
        cancel();
    if (!runHook(m_beforeDelete))
        return false;
    Line &line = *m_lines[size_t(row)];
    if (m_buffering == Buffering::Immediate) {
        // In immediate mode the row is deleted by its original key straight away.
        writeDelete(line.original);
    } else if (line.status != Line::Inserted) {
        m_deleted.push_back({line.original, ++m_sequence});
    }
    beginRemoveRows({}, row, row);
    m_lines.erase(m_lines.begin() + row);
    clearCalculated();
    endRemoveRows();
    setCurrentRowQuietly(std::min(row, rowCount() - 1));
    emitCurrentRowChanged();
    return true;
}

bool LineModel::leaveCurrentRow(int &target)
{
    if (m_state == State::Insert && !m_modified) {
        const int row = currentRow();
        cancel(); // a new line nobody touched is dropped, not written
        // Rows after the dropped line move up by one: a target of 5 past a dropped row 2 becomes
        // 4.
        if (target > row)
            --target;
        return true;
    }
    return post();
}

bool LineModel::setValue(const QString &field, const QVariant &value)
{
    return writeValue(field, value, true);
}

bool LineModel::setValueUnchecked(const QString &field, const QVariant &value)
{
    return writeValue(field, value, false);
}

bool LineModel::writeValue(const QString &field, const QVariant &value, bool validate)
{
    const FieldRef ref = resolve(field);
    if (ref.kind == FieldRef::Lookup) {
        const GridColumn &col = column(ref.index);
        // A lookup's name is written as the code the lookup gives for it, into the lookup's key
        // field.
        return writeValue(col.lookupKey, col.lookup->code(value.toString()), validate);
    }
    if (ref.kind != FieldRef::Stored)
        throw RecordError(QStringLiteral("%1 alanına değer yazılamaz.").arg(field));
    // A field that is not a column of the table is kept as given.
    const TableColumn *column = tableColumn(ref.index);
    // The value is converted to the table column's type, with empty text stored as NULL.
    const QVariant converted = column ? columnValue(*column, value, EmptyText::Null) : value;
    // Writing in Browse first starts an edit, which runs the before-edit hook and may refuse.
    if (m_state == State::Browse && !edit())
        return false;
    const int row = currentRow();
    Line &line = *m_lines[size_t(row)];
    // Writing the same value again leaves the line unmodified and emits nothing.
    if (sameValue(line.values[ref.index], converted))
        return true;
    const QString name = storedFields()[ref.index];
    if (validate) {
        const auto validator = m_validators.constFind(name);
        if (validator != m_validators.cend() && !(*validator)(*this, converted)) {
            Q_EMIT refused(QString());
            emitRowChanged(row); // an editor shows the old value again
            return false;
        }
    }
    line.values[ref.index] = converted;
    m_modified = true;
    emitRowChanged(row);
    Q_EMIT fieldChanged(name);
    // Change handlers run only while change events are on, after fieldChanged(), and they may
    // write other fields.
    if (m_changeEvents) {
        const auto handler = m_changeHandlers.constFind(name);
        if (handler != m_changeHandlers.cend())
            (*handler)(*this);
    }
    return true;
}

bool LineModel::finishPending(const QString &requiredField)
{
    if (m_state == State::Browse)
        return true;
    // A line whose required field is empty is discarded instead of posted; in Edit this restores
    // the values from before the edit.
    if (!requiredField.isEmpty() && isEmptyValue(value(requiredField))) {
        cancel();
        return true;
    }
    // A new line nobody typed into is dropped.
    if (m_state == State::Insert && !m_modified) {
        cancel();
        return true;
    }
    return post();
}

void LineModel::setValidator(const QString &field, Validator validator)
{
    m_validators.insert(field.toUpper(), std::move(validator));
}

void LineModel::setChangeHandler(const QString &field, ChangeHandler handler)
{
    m_changeHandlers.insert(field.toUpper(), std::move(handler));
}

void LineModel::setCellLock(CellLock lock)
{
    m_cellLock = std::move(lock);
    refreshCellLocks();
}

void LineModel::refreshCellLocks()
{
    // A whole-grid dataChanged makes views ask flags() again, since the lock and editability
    // decide which cells can be edited.
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                           {Qt::DisplayRole});
}

void LineModel::setEllipsisHandler(const QString &field, EllipsisHandler handler)
{
    m_ellipsis.insert(field.toUpper(), std::move(handler));
}

bool LineModel::hasEllipsis(int column) const
{
    // The button needs both the column's ellipsis flag and a handler registered for its field.
    return column >= 0 && column < columnCount() && this->column(column).ellipsis &&
           m_ellipsis.contains(this->column(column).field.toUpper());
}

bool LineModel::pressEllipsis(int row, const QString &field)
{
    const auto handler = m_ellipsis.constFind(field.toUpper());
    if (handler == m_ellipsis.cend() || row < 0 || row >= rowCount())
        return false;
    // Moving to the row may post the row being left; a refusal stops here.
    if (!setCurrentRow(row))
        return false;
    const std::optional<QVariant> chosen = (*handler)(*this);
    // An empty optional means the handler chose nothing.
    if (!chosen)
        return false;
    if (!edit())
        return false;
    // The chosen value bypasses the field's validator.
    return setValueUnchecked(field, *chosen);
}

void LineModel::setEditable(bool editable)
{
    m_editable = editable;
    refreshCellLocks();
}

bool LineModel::isCellReadOnly(int row, int col) const
{
    if (!m_editable || col < 0 || col >= columnCount())
        return true;
    const GridColumn &c = column(col);
    if (c.readOnly)
        return true;
    const FieldRef ref = resolve(c.field);
    if (ref.kind == FieldRef::Calculated || ref.kind == FieldRef::None)
        return true;
    // A lookup column is editable only when its key, the field that receives the code, is a stored
    // field.
    if (ref.kind == FieldRef::Lookup && resolve(c.lookupKey).kind != FieldRef::Stored)
        return true;
    // The lock is asked last, per row and field, only for cells that are otherwise writable.
    return m_cellLock && row >= 0 && row < rowCount() && m_cellLock(GridRow(*this, row), c.field);
}

bool LineModel::setEditText(int row, int col, const QString &text)
{
    if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount())
        return false;
    const GridColumn &c = column(col);
    if (row != currentRow() && !setCurrentRow(row))
        return false;
    // Code columns map shown words back to stored letters. When several pairs share a word the
    // last one wins, and an unknown word writes an invalid value.
    if (!c.codes.isEmpty()) {
        QVariant letter;
        for (const auto &pair : c.codes) {
            if (pair.second == text)
                letter = pair.first;
        }
        return setValue(c.field, letter);
    }
    // An empty lookup name clears the key instead of looking up a code.
    if (!c.lookupKey.isEmpty() && c.lookup)
        return setValue(c.lookupKey, text.isEmpty() ? QVariant() : c.lookup->code(text));
    if (editText(row, col) == text)
        return true; // the editor was opened and left as it was
    // An explicit column type wins over the type of the table column.
    const ColumnType type = c.type != ColumnType::Auto ? c.type : fieldType(c.field);
    if (type == ColumnType::Date || type == ColumnType::Number || type == ColumnType::Integer) {
        // Parsed here so that a column typed explicitly works on a field of another type too.
        const FieldRef ref = resolve(c.field);
        // For stored table columns, columnValue() in writeValue() does the parsing.
        if (ref.kind == FieldRef::Stored && tableColumn(ref.index))
            return setValue(c.field, text); // parsed by the column's own type
        if (type == ColumnType::Date) {
            if (core::isEmptyDateText(text))
                return setValue(c.field, QVariant());
            const std::optional<QDate> date = core::parseDate(text);
            if (!date)
                throw RecordError(QStringLiteral("'%1' geçerli bir tarih değil.").arg(text));
            return setValue(c.field, *date);
        }
        // Blank number text writes an invalid value.
        if (text.trimmed().isEmpty())
            return setValue(c.field, QVariant());
        const std::optional<double> number = core::parseNumber(text);
        if (!number)
            throw RecordError(QStringLiteral("'%1' geçerli bir sayı değil.").arg(text));
        return setValue(c.field, *number);
    }
    return setValue(c.field, text);
}

Qt::ItemFlags LineModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && !isCellReadOnly(index.row(), index.column()))
        result |= Qt::ItemIsEditable;
    return result;
}

bool LineModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only EditRole writes, and read-only cells refuse even when a view calls setData() directly.
    if (role != Qt::EditRole || !index.isValid())
        return false;
    if (isCellReadOnly(index.row(), index.column()))
        return false;
    return setEditText(index.row(), index.column(), value.toString());
}

bool LineModel::hasPendingChanges() const
{
    // Queued deletes alone already count as pending.
    if (!m_deleted.empty())
        return true;
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [](const auto &line) { return line->status != Line::Clean; });
}

void LineModel::writeLine(Line &line)
{
    QStringList names;
    QStringList params;
    QVariantMap values;
    const QStringList &fields = storedFields();
    // An insert lists only writable, non-null fields, so columns left null get their database
    // defaults; a line with no such field is not written.
    if (line.status == Line::Inserted) {
        for (int i = 0; i < fields.size(); ++i) {
            if (!isWritable(i) || isNullValue(line.values[i]))
                continue; // left out, so the column's default applies
            names.append(fields[i]);
            params.append(QStringLiteral(":V_") + fields[i]);
            values.insert(QStringLiteral("V_") + fields[i], line.values[i]);
        }
        if (names.isEmpty())
            return;
        QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(m_table, names.join(QLatin1Char(',')), params.join(QLatin1Char(',')));
        const int keyIndex = m_byDbKey ? int(fields.indexOf(kDbKeyField)) : -1;
        if (keyIndex >= 0)
            sql += QStringLiteral(" RETURNING RDB$DB_KEY"); // the new line's key, for later edits
        db::Query insert(*m_transaction, sql);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            insert.bind(it.key(), it.value());
        insert.execute();
        // The returned key is stored so that later updates and deletes of this line can find it.
        if (keyIndex >= 0)
            line.values[keyIndex] = insert.field(0).value();
        return;
    }
    QStringList sets;
    for (int i = 0; i < fields.size(); ++i) {
        // An update sets only writable fields whose value differs from the original.
        if (!isWritable(i) || sameValue(line.values[i], line.original.value(i)))
            continue;
        sets.append(fields[i] + QStringLiteral("=:V_") + fields[i]);
        values.insert(QStringLiteral("V_") + fields[i], line.values[i]);
    }
    if (sets.isEmpty())
        return;
    // The key comes from the original values, so a line whose key fields were edited is still
    // found.
    const QString where = keyCondition(line.original, values);
    const int updated = db::exec(
        *m_transaction,
        QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(m_table, sets.join(u','), where), values);
    // No row matched the original key.
    if (updated == 0)
        throw RecordError(QStringLiteral("DİKKAT! Satır veritabanında bulunamadı; başka bir "
                                         "kullanıcı silmiş olabilir."));
}

QString LineModel::keyCondition(const QVariantList &original, QVariantMap &values) const
{
    QStringList where;
    for (const QString &key : m_keyFields) {
        // When keyed by the database key, the parameter takes the DB_KEY field read with the line.
        // The K_ prefix keeps key parameters apart from the V_ values of the same statement.
        const QString field = m_byDbKey ? kDbKeyField : key;
        where.append(key + QStringLiteral("=:K_") + field);
        values.insert(QStringLiteral("K_") + field, original.value(storedFields().indexOf(field)));
    }
    return where.join(QStringLiteral(" AND "));
}

void LineModel::writeDelete(const QVariantList &original)
{
    QVariantMap values;
    const QString where = keyCondition(original, values);
    db::exec(*m_transaction, QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_table, where), values);
}

bool LineModel::applyUpdates()
{
    // A line still in edit is finished first; a refused post stops the apply with nothing written.
    if (m_state != State::Browse && !finishPending())
        return false;
    struct Step
    {
        qint64 sequence;
        Line *line;
        const DeletedLine *deleted;
    };
    std::vector<Step> steps;
    for (const auto &line : m_lines) {
        if (line->status != Line::Clean)
            steps.push_back({line->sequence, line.get(), nullptr});
    }
    for (const DeletedLine &deleted : m_deleted)
        steps.push_back({deleted.sequence, nullptr, &deleted});
    // Sorting by the sequence given at first change replays inserts, updates and deletes in the
    // order they were made: deleting line A (2) runs before inserting B (3) with the same key.
    std::sort(steps.begin(), steps.end(),
              [](const Step &a, const Step &b) { return a.sequence < b.sequence; });
    if (steps.empty())
        return true;
    // release() is reached only when every step succeeded, because an exception from a write
    // leaves the loop before it. Line statuses stay as they are until commitUpdates().
    db::Savepoint savepoint(*m_transaction);
    for (const Step &step : steps) {
        if (step.line)
            writeLine(*step.line);
        else
            writeDelete(step.deleted->original);
    }
    savepoint.release();
    return true;
}

void LineModel::commitUpdates()
{
    // The applied values become the originals and the new snapshot, and every line is marked
    // Clean, so nothing is pending afterwards.
    for (const auto &line : m_lines) {
        line->original = line->values;
        line->status = Line::Clean;
        line->sequence = 0;
    }
    m_deleted.clear();
    m_snapshot.clear();
    for (const auto &line : m_lines)
        m_snapshot.push_back(line->values);
}

void LineModel::cancelUpdates()
{
    beginResetModel();
    m_lines.clear();
    // The lines are rebuilt from the snapshot taken at open() or at the last commitUpdates(),
    // dropping every buffered change.
    for (const QVariantList &values : m_snapshot) {
        auto line = std::make_unique<Line>();
        line->values = values;
        line->original = values;
        m_lines.push_back(std::move(line));
    }
    m_deleted.clear();
    m_state = State::Browse;
    m_modified = false;
    clearCalculated();
    endResetModel();
    Q_EMIT stateChanged();
    placeCursorAfterReset();
}

GridRowSource *LineModel::createRowSource()
{
    // Built with the LineModel constructor, so editors outside the grid can write the current
    // line; the model is its parent.
    return new GridRowSource(this, this);
}

} // namespace ui
