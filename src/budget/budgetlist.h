#pragma once

#include "budget/accountingsettings.h"
#include "budget/budgetline.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Transaction;
}

namespace budget {

class SpendingSource;

// A code with its name, as the filter combos list them. A code without a name has an empty
// name (shown as an empty item).
struct CodeName
{
    QString code;
    QString name;
};

// The list's filters; an empty optional is "TÜMÜ".
struct BudgetFilter
{
    std::optional<QString> KKOD; // institutional code
    std::optional<QString> FKOD; // functional code
    std::optional<QString> EKOD; // economic code
    QString namePrefix;          // start of the economic code's name; letter case counts
};

// Reads the expense budget list and what belongs to it from the accounting database: the filter
// combos, the lines with their levels, unit names and spending, and the names of a code's levels.
// In layout "2" only the working year's rows count.
class BudgetList
{
public:
    BudgetList(db::Transaction &accounting, Layout layout, const QString &year);

    Layout layout() const { return m_layout; }
    const QString &year() const { return m_year; }

    // The filter combos' items after "TÜMÜ".
    QStringList institutionalCodes();
    QList<CodeName> functionalCodes();
    QList<CodeName> economicCodes();

    // The filter code for an item chosen in the functional or economic combo: the first code
    // whose name is the item's name, cut to 12 characters. A code without a name cannot be
    // found by its name; it filters by its own code.
    QString functionalFilterCode(const CodeName &item);
    QString economicFilterCode(const CodeName &item);

    // The lines that pass the filter, in code order, with their levels and unit names; with
    // `spending` also their spending status.
    std::vector<BudgetLine> lines(const BudgetFilter &filter, SpendingSource *spending = nullptr);

    // The unit name of a line: "Belde Belediyesi" when the third level of its institutional code
    // is "97", otherwise the accounting database's unit whose code is the fourth level (empty
    // when there is none).
    QString unitName(const BudgetLine &line);

    // One text per level of a functional or economic code: the level's own part, ":" and the
    // name of the code up to that level (empty when it has none). Level 1 is always listed,
    // later levels when they are not empty.
    QStringList functionalLevelNames(const QString &code);
    QStringList economicLevelNames(const QString &code);

private:
    QList<CodeName> codeNames(const QString &sql, const QString &codeField);
    QString filterCode(const QString &sql, const QString &codeField, const CodeName &item);
    QStringList levelNames(const QString &sql, const QString &code);

    db::Transaction &m_accounting;
    Layout m_layout;
    QString m_year;
    QHash<QString, QString> m_units; // unit names by unit code, read once per list
};

} // namespace budget
