#pragma once

#include "budget/accountingsettings.h"
#include "budget/budgetline.h"

#include <QHash>
#include <QString>

#include <memory>

namespace db {
class Query;
class Transaction;
} // namespace db

namespace budget {

// Works out the spending status of the list's lines from the accounting database.
class SpendingSource
{
public:
    virtual ~SpendingSource() = default;
    virtual Spending figuresFor(const BudgetLine &line) = 0;
};

// The five sums of a line, each read by its own statement: transfers in and out, additions,
// cancellations and the "830" debits. Simple, but five round trips per line.
class PerLineSpending final : public SpendingSource
{
public:
    PerLineSpending(db::Transaction &accounting, Layout layout, const QString &year);
    ~PerLineSpending() override;

    Spending figuresFor(const BudgetLine &line) override;

private:
    core::Currency sum(db::Query &query);

    std::unique_ptr<db::Query> m_in;
    std::unique_ptr<db::Query> m_out;
    std::unique_ptr<db::Query> m_additions;
    std::unique_ptr<db::Query> m_cancellations;
    std::unique_ptr<db::Query> m_spent;
};

// The same figures for every line at once, read when constructed: transfers in by receiving
// line, the other movements by giving line and kind, and the "830" debits by line, added up
// by the lines' codes; each line is then a lookup by its KAYNO and codes. Each table is read
// once instead of once per line, and the figures are identical to PerLineSpending's (the
// amounts are exact four-decimal numbers, so adding per-line sums changes nothing).
class GroupedSpending final : public SpendingSource
{
public:
    GroupedSpending(db::Transaction &accounting, Layout layout, const QString &year);

    Spending figuresFor(const BudgetLine &line) override;

private:
    QHash<int, core::Currency> m_in;
    QHash<int, core::Currency> m_out;
    QHash<int, core::Currency> m_additions;
    QHash<int, core::Currency> m_cancellations;
    QHash<QString, core::Currency> m_spent; // by KKOD, FKOD, EKOD
};

// How the spending figures are worked out: grouped for the screen, per line for comparison.
enum class SpendingMethod { Grouped, PerLine };

std::unique_ptr<SpendingSource> makeSpendingSource(SpendingMethod method,
                                                   db::Transaction &accounting, Layout layout,
                                                   const QString &year);

} // namespace budget
