/*
 * Splits a budget line's codes into levels, works out its spending figures, and answers field
 * lookups by the names the grid and the report use. field() checks the code-level names first,
 * then the plain columns, and only then the amounts, which need the spending figures.
 */
#include "budget/budgetline.h"

#include "core/kodcoz.h"

namespace budget {

namespace {

std::array<QString, 4> levels(const QString &code)
{
    const QStringList parts = core::KODCOZ(code);
    // The first four parts that KODCOZ returns become levels 1 to 4.
    return {parts.at(0), parts.at(1), parts.at(2), parts.at(3)};
}

} // namespace

Spending Spending::fromSums(double odenek, core::Currency transfersIn, core::Currency transfersOut,
                            core::Currency additions, core::Currency cancellations,
                            core::Currency spent)
{
    Spending s;
    s.AKTARMA = transfersIn - transfersOut;
    s.DEV1 = additions;
    s.IPTAL = cancellations;
    // Example: odenek 1000, 300 in, 100 out, 50 added and 20 cancelled give AKTARMA 200 and TOPLAM
    // 1230; with 400 spent, KALAN is 830.
    s.TOPLAM = core::Currency::fromDouble(odenek) + s.AKTARMA + s.DEV1 - s.IPTAL;
    s.HARCAMA = spent;
    s.KALAN = s.TOPLAM - s.HARCAMA;
    return s;
}

void BudgetLine::splitCodes()
{
    K = levels(KKOD);
    F = levels(FKOD);
    E = levels(EKOD);
}

QVariant BudgetLine::field(const QString &name) const
{
    static const QString groups = QStringLiteral("KFE");
    // Only the names K1 to K4, F1 to F4 and E1 to E4 match here. For instance, "E3" gives digit 3,
    // so index 2 of E.
    if (name.size() == 2 && groups.contains(name.at(0)) && name.at(1) >= u'1' &&
        name.at(1) <= u'4') {
        const int level = name.at(1).digitValue() - 1;
        const std::array<QString, 4> &parts = name.at(0) == u'K' ? K : name.at(0) == u'F' ? F : E;
        return parts.at(level);
    }
    if (name == u"KAYNO")
        return KAYNO;
    if (name == u"KKOD")
        return KKOD;
    if (name == u"FKOD")
        return FKOD;
    if (name == u"FTIP")
        return FTIP;
    if (name == u"EKOD")
        return EKOD;
    if (name == u"ODENEK")
        return ODENEK;
    if (name == u"ACIK")
        return ACIK;
    if (name == u"BRMADI")
        return BRMADI;
    // The code and text fields above are answered whether or not spending has been worked out;
    // only the amounts below turn blank without it.
    if (!spending)
        return {};
    // Each amount name is paired with a pointer to its Spending member, so one loop serves all six
    // and returns the four-decimal value as a double.
    const std::pair<const char16_t *, core::Currency Spending::*> amounts[] = {
        {u"AKTARMA", &Spending::AKTARMA}, {u"DEV1", &Spending::DEV1},
        {u"IPTAL", &Spending::IPTAL},     {u"TOPLAM", &Spending::TOPLAM},
        {u"HARCAMA", &Spending::HARCAMA}, {u"KALAN", &Spending::KALAN}};
    for (const auto &[amountName, member] : amounts) {
        if (name == amountName)
            return ((*spending).*member).toDouble();
    }
    return {};
}

std::optional<QString> reserveWarning(const BudgetLine &line)
{
    // Only the first level of the economic code is compared; an empty E[0] gives no warning.
    if (line.E[0] != u"09")
        return std::nullopt;
    return QStringLiteral("DİKKAT! Yedek Ödenekler Harcama İçin Kullanılamaz....");
}

} // namespace budget
