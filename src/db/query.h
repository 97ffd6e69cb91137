#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <memory>

namespace db {

class Transaction;

// One field of the current row. Values travel as Qt types: QString (VARCHAR, CHAR with its
// trailing blanks removed, BLOB SUB_TYPE TEXT), QByteArray (binary blob), qint64 / int
// (SMALLINT, INTEGER, BIGINT), double (DOUBLE PRECISION, and NUMERIC/DECIMAL with scale),
// QDate, QTime, QDateTime; NULL is an invalid QVariant.
class Field
{
public:
    explicit Field(QVariant value = {}) : m_value(std::move(value)) {}
    bool isNull() const { return !m_value.isValid() || m_value.isNull(); }
    const QVariant &value() const { return m_value; }
    QString toString() const; // NULL → ""
    int toInt() const;        // NULL → 0
    qint64 toInt64() const;   // NULL → 0
    double toDouble() const;  // NULL → 0
    QDate toDate() const;     // NULL → invalid date
    QTime toTime() const;
    QDateTime toDateTime() const;
    QByteArray toBytes() const;

private:
    QVariant m_value;
};

// A statement with `:NAME` parameters (a name may occur several times; text inside string
// literals, quoted identifiers and comments is not a parameter). Every value is bound as a
// parameter, never spliced into the SQL.
//
// Dataset-style reading: open() executes and stands on the first row (eof() when there is
// none); next() moves on. Typical use:
//   Query q(tr, "SELECT SKOD, STOKADI FROM STOK WHERE GKOD=:G");
//   q.bind("G", 3);
//   for (q.open(); !q.eof(); q.next()) use(q.field("STOKADI").toString());
class Query
{
public:
    explicit Query(Transaction &transaction, const QString &sql = {});
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    void setSql(const QString &sql); // closes the query; parameters are cleared
    QString sql() const;
    QStringList parameterNames() const; // distinct names in order of first use

    // Binds by name (case-insensitive). An unknown name is an error (DbError).
    Query &bind(const QString &name, const QVariant &value);
    void clearBindings(); // all parameters back to NULL

    // Runs a statement that returns no rows (or a single row for EXECUTE PROCEDURE /
    // INSERT ... RETURNING). Returns the number of rows inserted, updated or deleted.
    // A SELECT given to execute() is opened as by open() and returns 0.
    int execute();

    void open();
    bool eof() const;
    bool next(); // false once past the last row
    void close();
    bool isOpen() const;

    int fieldCount() const;
    QString fieldName(int index) const;        // alias as the statement returns it
    int fieldIndex(const QString &name) const; // case-insensitive; -1 when absent
    Field field(const QString &name) const;    // DbError when absent
    Field field(int index) const;
    QVariantList row() const; // the whole current row

    Transaction &transaction() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

// Convenience: runs a one-row query and returns its first field (NULL when no row).
QVariant scalar(Transaction &transaction, const QString &sql, const QVariantMap &params = {});
// Convenience: runs a statement with parameters; returns the rows affected.
int exec(Transaction &transaction, const QString &sql, const QVariantMap &params = {});
// The next value of a generator: "SELECT GEN_ID(<name>,1) YENINO FROM RDB$DATABASE".
qint64 nextGeneratorValue(Transaction &transaction, const QString &generatorName);

} // namespace db
