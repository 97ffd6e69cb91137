/*
 * Counts how many rows of other tables hold a definition's key, and deletes a definition while
 * turning the database's refusal into the definition's own message. The two count functions share
 * countWith and differ only in using an equality or a LIKE condition. Missing tables or columns
 * count as zero. removeDefinition runs its delete through ui::writeAllOrNothing and commits.
 */
#include "definitions/references.h"

#include "db/dberror.h"
#include "db/query.h"
#include "ui/allornothing.h"
#include "ui/filterlike.h"

namespace definitions {

namespace {

int countWith(db::Transaction &transaction, const QList<Reference> &references,
              const QVariant &value, bool like)
{
    int total = 0;
    for (const Reference &reference : references) {
        if (!columnExists(transaction, reference.table, reference.column))
            continue;
        // Table and column names come from the program's own lists, never from input.
        const QString condition = like ? ui::likeCondition(reference.column, QStringLiteral("K"))
                                       : reference.column + QStringLiteral("=:K");
        const QString sql =
            QStringLiteral("select COUNT(*) SAY from %1 WHERE %2").arg(reference.table, condition);
        // The counts of all references are summed: two uses in one table and one in another give
        // 3.
        total += db::scalar(transaction, sql, {{QStringLiteral("K"), value}}).toInt();
    }
    return total;
}

} // namespace

bool columnExists(db::Transaction &transaction, const QString &table, const QString &column)
{
    // Table and column names are upper-cased before they are compared with the system table, which
    // holds unquoted identifiers in upper case.
    return db::scalar(
               transaction,
               QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                              "WHERE RDB$RELATION_NAME=:T AND RDB$FIELD_NAME=:C"),
               {{QStringLiteral("T"), table.toUpper()}, {QStringLiteral("C"), column.toUpper()}})
               .toInt() > 0;
}

int countReferences(db::Transaction &transaction, const QList<Reference> &references,
                    const QVariant &value)
{
    return countWith(transaction, references, value, false);
}

int countReferencesLike(db::Transaction &transaction, const QList<Reference> &references,
                        const QString &pattern)
{
    return countWith(transaction, references, pattern, true);
}

ui::Outcome removeDefinition(db::Transaction &transaction, const QString &sql,
                             const QVariantMap &params, const QString &inUse)
{
    QString message;
    ui::Outcome outcome = ui::writeAllOrNothing(transaction, ui::Commit::Now, [&] {
        try {
            db::exec(transaction, sql, params);
        } catch (const db::DbError &error) {
            // Checked first: a row still held elsewhere is a lock, whatever else is reported.
            if (error.isLockConflict())
                message = error.sentence();
            else if (error.isForeignKeyViolation())
                message = inUse;
            // The error is rethrown so writeAllOrNothing still undoes the delete; only the message
            // is replaced afterwards.
            throw;
        }
    });
    // A chosen message replaces the whole refusal, which then names no field to focus.
    if (outcome && !message.isEmpty())
        outcome = ui::refuse(message);
    return outcome;
}

} // namespace definitions
