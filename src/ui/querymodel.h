#pragma once

#include "ui/gridmodel.h"

#include <QVariantMap>

#include <memory>
#include <vector>

namespace db {
class Query;
class Transaction;
} // namespace db

namespace ui {

// The rows of a query for a read-only grid. The query stays open and rows are read in batches
// as the view scrolls (canFetchMore/fetchMore), kept compactly in one flat array; locate() and
// total() read on as far as they need. Never one query per row.
//
//   QueryModel model;
//   model.setTransaction(dm.IBTransaction1());
//   model.setSql(u"SELECT BKOD, BIRIM FROM BIRIM WHERE BIRIM LIKE :B ORDER BY BKOD"_s);
//   model.bind(u"B"_s, pattern);
//   model.open();
class QueryModel : public GridModel
{
    Q_OBJECT

public:
    using RowFilter = std::function<bool(const GridRow &row)>;

    explicit QueryModel(QObject *parent = nullptr);
    ~QueryModel() override;

    // The transaction (and so the connection) the query runs in; may change at run time, e.g.
    // to another database's transaction and back. Closes the rows.
    void setTransaction(db::Transaction &transaction);
    db::Transaction *transaction() const { return m_transaction; }

    // New SQL ends the reading and forgets the parameters; the rows read so far stay shown
    // until open() reads the new ones (close() empties them). The same SQL again keeps the
    // statement prepared.
    void setSql(const QString &sql);
    QString sql() const { return m_sql; }
    // Binds a parameter by name; kept for every later open(). An unknown name throws DbError.
    void bind(const QString &name, const QVariant &value);
    QVariant boundValue(const QString &name) const;

    // Runs the query (again), reads the first batch and puts the cursor on the first row.
    // Calculated values and cell styles are forgotten. Throws db::DbError.
    void open();
    void close();
    bool isOpen() const { return m_open; }
    // Runs the query again and selects the row whose keyField holds the key the current row
    // held (or the first row when it is gone). Returns true when the key was found again.
    bool requery(const QString &keyField);

    // Rows for which the filter returns false are left out (it may read calculated fields).
    void setRowFilter(RowFilter filter);
    // Rows read per batch while the view scrolls.
    void setBatchSize(int rows) { m_batchSize = rows > 0 ? rows : 1; }
    // Reads every remaining row.
    void fetchAll();
    bool allFetched() const { return !m_cursorOpen; }

    // QAbstractItemModel
    int rowCount(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

Q_SIGNALS:
    // Reading further rows failed (the connection was lost ...); the rows read so far stay.
    void fetchFailed(const QString &message);

protected:
    QVariant storedValue(int row, int fieldIndex) const override;
    void fetchAllRows() override { fetchAll(); }
    bool fetchSomeRows() override;
    void readRemainingRows() override;

private:
    void ensureQuery();
    // Reads up to `count` rows from the cursor into the array (without model signals).
    int readRows(int count);
    // Reads and announces a batch. A failure closes the cursor and is signalled (fetchFailed),
    // or thrown when `rethrow` is set; the rows read before it stay either way.
    void fetchBatch(int count, bool rethrow = false);

    db::Transaction *m_transaction = nullptr;
    std::unique_ptr<db::Query> m_query;
    QString m_sql;
    QVariantMap m_bindings;
    RowFilter m_filter;
    std::vector<QVariant> m_values; // row-major, fieldCount values per row
    int m_fieldCount = 0;
    int m_rowCount = 0;
    int m_batchSize = 256;
    bool m_open = false;
    bool m_cursorOpen = false;
};

} // namespace ui
