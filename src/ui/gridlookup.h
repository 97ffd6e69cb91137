#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <utility>

namespace db {
class Transaction;
}

namespace ui {

// The list behind a lookup column: codes with their names, read from a query ("SELECT OLCU,
// OLCADI FROM OLCU ORDER BY OLCU"). The cell shows the name of the row's code; choosing a name
// stores its code. Codes compare by their text, so 7 and "7" are one code.
class GridLookup
{
public:
    GridLookup() = default;

    // Reads the list: the query's first field is the code and its second the name, unless the
    // fields are named. Throws db::DbError.
    void load(db::Transaction &transaction, const QString &sql, const QVariantMap &params = {},
              const QString &codeField = {}, const QString &nameField = {});
    void setItems(const QList<std::pair<QVariant, QString>> &items);

    QString name(const QVariant &code) const; // "" for an unknown or empty code
    QVariant code(const QString &name) const; // invalid for an unknown name
    QStringList names() const;
    int size() const { return int(m_items.size()); }

private:
    QList<std::pair<QVariant, QString>> m_items;
    QHash<QString, int> m_byCode;
    QHash<QString, int> m_byName;
};

} // namespace ui
