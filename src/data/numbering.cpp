#include "data/numbering.h"

#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"

namespace data {

namespace {

constexpr int kAttempts = 5;

int countWithNumber(db::Transaction &transaction, const QString &table, const QString &column,
                    qint64 number)
{
    return db::scalar(transaction,
                      QStringLiteral("SELECT COUNT(*) SAY FROM %1 WHERE %2=:N").arg(table, column),
                      {{QStringLiteral("N"), number}})
        .toInt();
}

} // namespace

qint64 nextHighestNumber(db::Transaction &transaction, const QString &table, const QString &column)
{
    const QVariant highest =
        db::scalar(transaction, QStringLiteral("SELECT MAX(%1) YENINO FROM %2").arg(column, table));
    return highest.isNull() ? 1 : highest.toLongLong() + 1;
}

qint64 nextGeneratorNumber(db::Transaction &transaction, const QString &generator)
{
    return db::nextGeneratorValue(transaction, generator) + 1;
}

qint64 insertWithHighestNumber(db::Transaction &transaction, const QString &table,
                               const QString &column,
                               const std::function<void(qint64 number)> &insert)
{
    for (int attempt = 1;; ++attempt) {
        const qint64 number = nextHighestNumber(transaction, table, column);
        db::Savepoint savepoint(transaction);
        try {
            insert(number);
            if (countWithNumber(transaction, table, column, number) == 1) {
                savepoint.release();
                return number;
            }
        } catch (const db::DbError &error) {
            if (!error.isUniqueViolation() || attempt >= kAttempts)
                throw;
            continue; // the savepoint's destructor undoes the row
        }
        if (attempt >= kAttempts)
            throw db::DbError(
                QStringLiteral("%1 için boş bir numara bulunamadı; lütfen tekrar deneyiniz.")
                    .arg(table));
    }
}

} // namespace data
