#pragma once

#include "core/currency.h"

#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace budget {

// A line's spending status, worked out from the accounting database's movements and entries.
struct Spending
{
    core::Currency AKTARMA; // transfers in - transfers out
    core::Currency DEV1;    // additions
    core::Currency IPTAL;   // cancellations
    core::Currency TOPLAM;  // ODENEK + AKTARMA + DEV1 - IPTAL
    core::Currency HARCAMA; // debits on "830" accounts charged to a line with the same codes
    core::Currency KALAN;   // TOPLAM - HARCAMA

    // The derived figures from the sums as the accounting database gives them.
    static Spending fromSums(double odenek, core::Currency transfersIn, core::Currency transfersOut,
                             core::Currency additions, core::Currency cancellations,
                             core::Currency spent);

    friend bool operator==(const Spending &, const Spending &) = default;
};

// One row of the expense budget list: the line, its economic code's name, the levels of its
// codes, its unit name and, when asked for, its spending status.
struct BudgetLine
{
    int KAYNO = 0;
    QString KKOD;
    QString FKOD;
    QString FTIP;
    QString EKOD;
    double ODENEK = 0;
    QString ACIK;
    // False when KKOD, FKOD or EKOD is NULL: such a line matches no entry by its codes.
    bool hasCodes = true;

    std::array<QString, 4> K; // levels 1-4 of KKOD
    std::array<QString, 4> F; // levels 1-4 of FKOD
    std::array<QString, 4> E; // levels 1-4 of EKOD
    QString BRMADI;
    std::optional<Spending> spending; // empty while "Harcama Durumu" is not ticked

    // Splits the three codes into their levels.
    void splitCodes();

    // A field by the name the grid and the report use (KAYNO, K1 ... E4, ODENEK, AKTARMA ...).
    // The amount fields are an invalid QVariant (blank) while the spending is not worked out;
    // money fields are doubles of their four-decimal values; unknown names give an invalid
    // QVariant.
    QVariant field(const QString &name) const;
};

// The warning shown when a reserve allowance (economic code "09") is picked; the pick still
// goes on, the warning is advice.
std::optional<QString> reserveWarning(const BudgetLine &line);

} // namespace budget
