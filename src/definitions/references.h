#pragma once

#include "ui/commandoutcome.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace db {
class Transaction;
}

namespace definitions {

// A column of another table that holds a definition's key (ONAY.BKOD holds a unit code).
struct Reference
{
    QString table;
    QString column;
};

// How many rows of the referring tables hold `value`. Each table is counted with
// "select COUNT(*) SAY from <table> WHERE <column>=:K". A table or column that this database
// does not have (an older or newer yearly database) refers to nothing and is skipped.
int countReferences(db::Transaction &transaction, const QList<Reference> &references,
                    const QVariant &value);

// The same with ui::likeCondition(<column>, "K"), `pattern` made by ui::likePattern() (account
// codes: a code and everything that starts with it).
int countReferencesLike(db::Transaction &transaction, const QList<Reference> &references,
                        const QString &pattern);

// Deletes a definition with `sql`, all or nothing, and commits. A new database refuses the
// delete while a row of another table names the definition, also one that another workstation
// has not committed yet (which no count can see): that ends with `inUse`, the definition's own
// "in use" message, or with the lock message while the other workstation still holds the row
// (after the lock time-out); never with the database's own text.
ui::Outcome removeDefinition(db::Transaction &transaction, const QString &sql,
                             const QVariantMap &params, const QString &inUse);

// True when the database has this column in this table.
bool columnExists(db::Transaction &transaction, const QString &table, const QString &column);

} // namespace definitions
