#include "data/numbering.h"

#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"

#include <algorithm>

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
    // Numbers below `past` are known to be taken: committed meanwhile, or posted and not yet
    // committed by another workstation, which MAX cannot see. The next attempt goes past them
    // instead of trying the same number again.
    qint64 past = 0;
    bool waitedForLock = false;
    for (int attempt = 1;; ++attempt) {
        const qint64 number = std::max(nextHighestNumber(transaction, table, column), past);
        {
            db::Savepoint savepoint(transaction);
            try {
                insert(number);
                if (countWithNumber(transaction, table, column, number) == 1) {
                    savepoint.release();
                    return number;
                }
            } catch (const db::DbError &error) {
                if (!error.isUniqueViolation())
                    throw;
            }
        } // the savepoint undoes the row
        // A clash with a row this transaction cannot see: another workstation holds the number
        // uncommitted, and the insert has waited the lock time-out for it. That wait is paid
        // once; a second one ends in the lock message, never in "already exists".
        if (countWithNumber(transaction, table, column, number) == 0) {
            if (waitedForLock)
                throw db::DbError::lockConflict(
                    QStringLiteral("%1 tablosunda %2 numarası başka bir kullanıcının henüz "
                                   "kaydetmediği bir kayıtta.")
                        .arg(table)
                        .arg(number));
            waitedForLock = true;
        }
        past = number + 1;
        if (attempt >= kAttempts)
            throw db::DbError(
                QStringLiteral("%1 için boş bir numara bulunamadı; lütfen tekrar deneyiniz.")
                    .arg(table));
    }
}

} // namespace data
