/*
 * Keeps a query's rows for a read-only grid model. ensureQuery() creates the db::Query in the set
 * transaction and replays the remembered bindings. open() resets the model and reads the first
 * batch, and fetchBatch() reads later batches through readRows() and announces them as inserted
 * rows. Values lie in one row-major array indexed by row times field count. m_cursorOpen tells
 * whether rows remain to be read, and m_open whether the query ran.
 */
#include "ui/querymodel.h"

#include "db/dberror.h"
#include "db/query.h"

#include <exception>

namespace ui {

QueryModel::QueryModel(QObject *parent) : GridModel(parent) {}

QueryModel::~QueryModel() = default;

// A different transaction closes the rows and drops the prepared statement, which belongs to the
// old transaction, so the next bind() or open() prepares it anew there; the same transaction again
// changes nothing.
void QueryModel::setTransaction(db::Transaction &transaction)
{
    if (m_transaction == &transaction)
        return;
    close();
    m_query.reset();
    m_transaction = &transaction;
}

void QueryModel::setSql(const QString &sql)
{
    // The reading ends; the rows read so far stay until open() replaces them, so that a list
    // run again resets its views and moves its cursor once, not twice.
    m_open = false;
    m_cursorOpen = false;
    m_bindings.clear();
    if (m_query) {
        // The same statement again (a search run at each keystroke) stays prepared; only its
        // values are forgotten.
        if (sql == m_sql) {
            m_query->close();
            m_query->clearBindings();
        } else {
            m_query->setSql(sql);
        }
    }
    m_sql = sql;
}

void QueryModel::ensureQuery()
{
    if (!m_transaction)
        throw db::DbError(QStringLiteral("Sorguya bir işlem (transaction) atanmadı."));
    // Bindings are replayed only here, when the statement is created anew; an existing query keeps
    // the values bind() gave it directly.
    if (!m_query) {
        m_query = std::make_unique<db::Query>(*m_transaction, m_sql);
        for (auto it = m_bindings.cbegin(); it != m_bindings.cend(); ++it)
            m_query->bind(it.key(), it.value());
    }
}

void QueryModel::bind(const QString &name, const QVariant &value)
{
    ensureQuery();
    m_query->bind(name, value);
    // Stored upper case, so boundValue() finds a name given in any case.
    m_bindings.insert(name.toUpper(), value);
}

QVariant QueryModel::boundValue(const QString &name) const
{
    return m_bindings.value(name.toUpper());
}

void QueryModel::setRowFilter(RowFilter filter)
{
    m_filter = std::move(filter);
}

void QueryModel::open()
{
    ensureQuery();
    beginResetModel();
    m_values.clear();
    m_rowCount = 0;
    m_open = false;
    m_cursorOpen = false;
    clearCalculated();
    try {
        m_query->open();
        QStringList fields;
        m_fieldCount = m_query->fieldCount();
        for (int i = 0; i < m_fieldCount; ++i)
            fields.append(m_query->fieldName(i));
        setStoredFields(fields);
        m_open = true;
        // An empty result leaves the cursor closed, so canFetchMore() is false from the start.
        m_cursorOpen = !m_query->eof();
        readRows(m_batchSize);
    } catch (...) {
        m_open = false;
        m_cursorOpen = false;
        m_values.clear();
        m_rowCount = 0;
        endResetModel();
        placeCursorAfterReset();
        throw;
    }
    endResetModel();
    placeCursorAfterReset();
}

void QueryModel::close()
{
    // Already closed and empty: no reset is signalled, so the views and the cursor stay as they
    // are.
    if (!m_open && m_rowCount == 0)
        return;
    beginResetModel();
    if (m_query)
        m_query->close();
    m_values.clear();
    m_values.shrink_to_fit();
    m_rowCount = 0;
    m_open = false;
    m_cursorOpen = false;
    clearCalculated();
    endResetModel();
    placeCursorAfterReset();
}

bool QueryModel::requery(const QString &keyField)
{
    // The key is read before open() replaces the rows; with no current row, reselect() is not
    // tried and false is returned.
    const QVariant key = value(keyField);
    const bool hadRow = currentRow() >= 0;
    open();
    return hadRow && reselect(keyField, key);
}

int QueryModel::readRows(int count)
{
    int read = 0;
    // `read` counts kept rows only, so a filter that drops rows makes the loop read on until
    // `count` rows are kept or the cursor ends.
    while (read < count && m_cursorOpen) {
        if (m_query->eof()) {
            m_cursorOpen = false;
            break;
        }
        const size_t start = size_t(m_rowCount) * size_t(m_fieldCount);
        m_values.resize(start); // drops what a failed read may have left
        for (int i = 0; i < m_fieldCount; ++i)
            m_values.push_back(m_query->field(i).value());
        bool keep = true;
        // The row is counted for a moment so that storedValue() accepts its index, and calculated
        // values left at that index by an earlier dropped row are cleared first.
        if (m_filter) {
            // The filter reads the row through the model, calculated fields included.
            const int row = m_rowCount++;
            clearCalculated(row);
            try {
                keep = m_filter(GridRow(*this, row));
            } catch (...) {
                m_rowCount = row;
                clearCalculated(row);
                m_values.resize(start);
                throw;
            }
            // Back to the count of kept rows; a dropped row's calculated values are cleared so the
            // next row read into the same index starts clean.
            m_rowCount = row;
            if (!keep)
                clearCalculated(row);
        }
        if (keep) {
            ++m_rowCount;
            ++read;
        } else {
            m_values.resize(start);
        }
        if (!m_query->next())
            m_cursorOpen = false;
    }
    return read;
}

void QueryModel::fetchBatch(int count, bool rethrow)
{
    if (!m_cursorOpen)
        return;
    // The rows are read first and announced afterwards, when their number is known.
    const int first = m_rowCount;
    QString failure;
    std::exception_ptr thrown;
    try {
        readRows(count);
    } catch (const db::DbError &error) {
        m_cursorOpen = false;
        failure = error.userMessage();
        thrown = std::current_exception();
    } catch (const std::exception &error) {
        m_cursorOpen = false;
        failure = QString::fromUtf8(error.what());
        thrown = std::current_exception();
    }
    const int last = m_rowCount;
    // m_rowCount is set back so the views see the count from before the insert, then restored;
    // with first 256 and last 512, rows 256 to 511 are announced.
    if (last > first) {
        m_rowCount = first;
        beginInsertRows({}, first, last - 1);
        m_rowCount = last;
        endInsertRows();
        // With no current row yet, the first row becomes current, set quietly and then announced
        // once.
        if (currentRow() < 0) {
            setCurrentRowQuietly(0);
            emitCurrentRowChanged();
        }
    }
    // The rows read before the failure are already announced, whether the failure is thrown or
    // signalled.
    if (thrown && rethrow)
        std::rethrow_exception(thrown);
    if (!failure.isEmpty())
        Q_EMIT fetchFailed(failure);
}

bool QueryModel::fetchSomeRows()
{
    if (!m_cursorOpen)
        return false;
    fetchBatch(m_batchSize);
    return true;
}

void QueryModel::fetchAll()
{
    // A failure ends the loop, because fetchBatch() closes the cursor, and is signalled;
    // readRemainingRows() throws it instead.
    while (m_cursorOpen)
        fetchBatch(4096);
}

void QueryModel::readRemainingRows()
{
    while (m_cursorOpen)
        fetchBatch(4096, true);
}

int QueryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

bool QueryModel::canFetchMore(const QModelIndex &parent) const
{
    // The query must also still be open; a closed query yields no further rows even though the
    // cursor flag is still set.
    return !parent.isValid() && m_cursorOpen && m_query && m_query->isOpen();
}

void QueryModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        fetchBatch(m_batchSize);
}

QVariant QueryModel::storedValue(int row, int fieldIndex) const
{
    if (row < 0 || row >= m_rowCount || fieldIndex < 0 || fieldIndex >= m_fieldCount)
        return {};
    // With 3 fields, row 2, field 1 is element 2*3+1 = 7.
    return m_values[size_t(row) * size_t(m_fieldCount) + size_t(fieldIndex)];
}

} // namespace ui
