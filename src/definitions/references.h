#pragma once

#include <QList>
#include <QString>
#include <QVariant>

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

// The same with "<column> LIKE :K" (account codes: a code and everything that starts with it).
int countReferencesLike(db::Transaction &transaction, const QList<Reference> &references,
                        const QString &pattern);

// True when the database has this column in this table.
bool columnExists(db::Transaction &transaction, const QString &table, const QString &column);

} // namespace definitions
