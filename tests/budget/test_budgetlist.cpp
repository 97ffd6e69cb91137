// The expense budget list read from a real accounting database in both layouts: filters, code
// names, units and the spending figures.

#include "budget/budgetlist.h"
#include "budget/spending.h"
#include "budget_sample.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <map>

using budget::BudgetFilter;
using budget::BudgetLine;
using budget::BudgetList;
using budget::Layout;
using core::Currency;
using namespace Qt::StringLiterals;

namespace {

// Converts through Currency so that figures compare exactly at currency precision, not as doubles.
Currency money(double value)
{
    return Currency::fromDouble(value);
}

// Keeps the list's order so that tests check the order as well as membership.
std::vector<int> numbers(const std::vector<BudgetLine> &lines)
{
    std::vector<int> result;
    for (const BudgetLine &line : lines)
        result.push_back(line.KAYNO);
    return result;
}

// Throws rather than return a dangling reference when the line is missing, which fails the test.
const BudgetLine &byNumber(const std::vector<BudgetLine> &lines, int kayno)
{
    for (const BudgetLine &line : lines) {
        if (line.KAYNO == kayno)
            return line;
    }
    throw std::runtime_error("line not listed");
}

class BudgetListTest : public ::testing::TestWithParam<Layout>
{
protected:
    // sample is declared first, so its transaction exists when list is built on it.
    BudgetListTest() : sample(GetParam()), list(sample.transaction(), GetParam(), kSampleYear) {}

    SampleAccounting sample;
    BudgetList list;
};

TEST_P(BudgetListTest, ListsTheWorkingYearsLinesOfTheListedEconomicCodesInCodeOrder)
{
    const std::vector<BudgetLine> lines = list.lines({});
    // 5 (a "09" reserve) is not listed; in layout "2" neither are the year before's lines.
    EXPECT_EQ(numbers(lines), (std::vector<int>{1, 4, 2, 6, 3}));

    const BudgetLine &first = byNumber(lines, 1);
    EXPECT_EQ(first.KKOD, u"46.01.31.01");
    EXPECT_EQ(first.FTIP, u"2");
    EXPECT_DOUBLE_EQ(first.ODENEK, 10000);
    EXPECT_EQ(first.ACIK, u"Kırtasiye Alımları");
    // Each code is split at its dots into four level parts.
    EXPECT_EQ(first.K, (std::array<QString, 4>{u"46"_s, u"01"_s, u"31"_s, u"01"_s}));
    EXPECT_EQ(first.F, (std::array<QString, 4>{u"01"_s, u"3"_s, u"9"_s, u"00"_s}));
    EXPECT_EQ(first.E, (std::array<QString, 4>{u"03"_s, u"2"_s, u"1"_s, u"01"_s}));
    // Without a spending source no figures are computed, and the figure fields read as invalid.
    EXPECT_FALSE(first.spending.has_value());
    EXPECT_FALSE(first.field(QStringLiteral("HARCAMA")).isValid());
    EXPECT_FALSE(first.field(QStringLiteral("IPTAL")).isValid());
}

TEST_P(BudgetListTest, UnitNameIsTheWorkingYearsUnitOrBeldeBelediyesiForA97Code)
{
    const std::vector<BudgetLine> lines = list.lines({});
    EXPECT_EQ(byNumber(lines, 1).BRMADI, u"MALİ HİZMETLER MÜDÜRLÜĞÜ");
    // Third level "97": no lookup, whatever the fourth level.
    EXPECT_EQ(byNumber(lines, 3).BRMADI, u"Belde Belediyesi");
    // Unit 02 exists only in the year before (layout "2") or not at all (layout "1").
    EXPECT_EQ(byNumber(lines, 6).BRMADI, QString());
}

// One row of expected figures per listed line, in list order.
struct ExpectedFigures
{
    int kayno;
    double aktarma, dev1, iptal, toplam, harcama, kalan;
};

TEST_P(BudgetListTest, SpendingFiguresPerLineAndInTotalAreTheSameByBothMethods)
{
    const std::vector<ExpectedFigures> expected = {
        // in 1500 + 250,25, out 100; addition 400; cancellation 300; 830 debits of lines 1
        // and 2 (same codes, other FTIP) 2000 + 500,1234 + 700
        {1, 1650.25, 400, 300, 11750.25, 3200.1234, 8550.1266},
        {4, 0, 0, 0, 3000, 0, 3000},
        {2, 0, 0, 0, 5000, 3200.1234, 1799.8766},
        {6, -1500, 0, 50.5, 5950.05, 0, 5950.05},
        {3, -150.25, 0, 0, 19849.75, 1234.5, 18615.25},
    };
    // Both spending methods must produce the same figures for every line and the same totals.
    for (const auto method : {budget::SpendingMethod::Grouped, budget::SpendingMethod::PerLine}) {
        SCOPED_TRACE(method == budget::SpendingMethod::Grouped ? "grouped" : "per line");
        auto spending =
            budget::makeSpendingSource(method, sample.transaction(), GetParam(), kSampleYear);
        const std::vector<BudgetLine> lines = list.lines({}, spending.get());
        ASSERT_EQ(lines.size(), expected.size());
        Currency odenek, harcama, kalan;
        for (const ExpectedFigures &e : expected) {
            SCOPED_TRACE(e.kayno);
            const BudgetLine &line = byNumber(lines, e.kayno);
            ASSERT_TRUE(line.spending.has_value());
            const budget::Spending &s = *line.spending;
            EXPECT_EQ(s.AKTARMA, money(e.aktarma));
            EXPECT_EQ(s.DEV1, money(e.dev1));
            EXPECT_EQ(s.IPTAL, money(e.iptal));
            EXPECT_EQ(s.TOPLAM, money(e.toplam));
            EXPECT_EQ(s.HARCAMA, money(e.harcama));
            EXPECT_EQ(s.KALAN, money(e.kalan));
            odenek += money(line.ODENEK);
            harcama += s.HARCAMA;
            kalan += s.KALAN;
        }
        // Totals: ODENEK 10 000 + 3 000 + 5 000 + 7 500,55 + 20 000 = 45 500,55; HARCAMA 2 × 3
        // 200,1234 + 1 234,5 = 7 634,7468; KALAN is their difference, 37 915,3032.
        EXPECT_EQ(odenek, money(45500.55));
        EXPECT_EQ(harcama, money(7634.7468));
        EXPECT_EQ(kalan, money(37915.3032));
    }
}

TEST_P(BudgetListTest, SpendingCountsOnlyDebitsOn830Accounts)
{
    // A credit-only entry (no BORC) and a debit on a 831 account change nothing for line 4;
    // an 830 debit does.
    const bool allYears = GetParam() == Layout::AllYears;
    // Layout "2" needs the year column, so the statement becomes "INSERT INTO
    // MUHHAR(YIL,BKAYNO,HKOD,BORC) VALUES(2025, 4,'831.01',77)"; in layout "1" it is
    // "(BKAYNO,HKOD,BORC) VALUES( 4,'831.01',77)".
    const QString year = allYears ? QStringLiteral("YIL,") : QString();
    const QString yearValue = allYears ? kSampleYear + u',' : QString();
    sample.exec(QStringLiteral("INSERT INTO MUHHAR(%1BKAYNO,HKOD,BORC) VALUES(%2 4,'831.01',77)")
                    .arg(year, yearValue));
    sample.exec(QStringLiteral("INSERT INTO MUHHAR(%1BKAYNO,HKOD,BORC) VALUES(%2 4,'830.01',NULL)")
                    .arg(year, yearValue));
    // exec commits retaining on the same transaction, so a source made now sees both inserts.
    auto spending = budget::makeSpendingSource(budget::SpendingMethod::Grouped,
                                               sample.transaction(), GetParam(), kSampleYear);
    // Currency() is zero: neither the 831 debit nor the NULL 830 debit counted.
    EXPECT_EQ(byNumber(list.lines({}, spending.get()), 4).spending->HARCAMA, Currency());

    sample.exec(QStringLiteral("INSERT INTO MUHHAR(%1BKAYNO,HKOD,BORC) VALUES(%2 4,'830.01',12)")
                    .arg(year, yearValue));
    for (const auto method : {budget::SpendingMethod::Grouped, budget::SpendingMethod::PerLine}) {
        auto again =
            budget::makeSpendingSource(method, sample.transaction(), GetParam(), kSampleYear);
        // Only the 12 on 830.01 counts, by either method.
        EXPECT_EQ(byNumber(list.lines({}, again.get()), 4).spending->HARCAMA, money(12));
    }
}

TEST_P(BudgetListTest, FilterCombosListTheWorkingYearsCodes)
{
    QStringList institutional = list.institutionalCodes();
    institutional.sort();
    EXPECT_EQ(institutional, (QStringList{u"46.01.31.01"_s, u"46.01.31.02"_s, u"46.01.97.02"_s}));

    std::map<QString, QString> functional;
    for (const budget::CodeName &item : list.functionalCodes())
        functional[item.code] = item.name;
    EXPECT_EQ(functional,
              (std::map<QString, QString>{{u"01.1.1.00"_s, QString()},
                                          {u"01.3.9.00"_s, u"Diğer Genel Hizmetler"_s}}));

    std::map<QString, QString> economic;
    for (const budget::CodeName &item : list.economicCodes())
        economic[item.code] = item.name;
    EXPECT_EQ(economic,
              (std::map<QString, QString>{{u"03.2.1.01"_s, u"Kırtasiye Alımları"_s},
                                          {u"03.5.1.01"_s, u"abonelik Giderleri"_s},
                                          {u"05.3.1.01"_s, u"Görev Zararları"_s},
                                          {u"06.1.2.01"_s, u"Büro Mefruşatı Alımları"_s}}));
}

TEST_P(BudgetListTest, FiltersNarrowTheList)
{
    BudgetFilter byUnit;
    byUnit.KKOD = QStringLiteral("46.01.31.01");
    // KKOD is matched exactly, and the list keeps its code order.
    EXPECT_EQ(numbers(list.lines(byUnit)), (std::vector<int>{1, 4, 2}));

    BudgetFilter byFunction;
    // The combo item, a code with its name, maps back to the code used in the filter.
    byFunction.FKOD = list.functionalFilterCode({u"01.3.9.00"_s, u"Diğer Genel Hizmetler"_s});
    EXPECT_EQ(*byFunction.FKOD, u"01.3.9.00");
    EXPECT_EQ(numbers(list.lines(byFunction)), (std::vector<int>{1, 4, 2, 3}));

    // A code without a name is found by its own code.
    byFunction.FKOD = list.functionalFilterCode({u"01.1.1.00"_s, QString()});
    EXPECT_EQ(numbers(list.lines(byFunction)), (std::vector<int>{6}));

    BudgetFilter byEconomic;
    byEconomic.EKOD = list.economicFilterCode({u"06.1.2.01"_s, u"Büro Mefruşatı Alımları"_s});
    EXPECT_EQ(numbers(list.lines(byEconomic)), (std::vector<int>{3}));

    // Set filters combine, so only lines matching all three remain: here 1 and 2.
    BudgetFilter all;
    all.KKOD = QStringLiteral("46.01.31.01");
    all.EKOD = QStringLiteral("03.2.1.01");
    all.namePrefix = QStringLiteral("Kırt");
    EXPECT_EQ(numbers(list.lines(all)), (std::vector<int>{1, 2}));
}

TEST_P(BudgetListTest, NameFilterIsACaseSensitivePrefix)
{
    // The prefix is matched case-sensitively at the start of the economic name: "Alımları" occurs
    // in the name but not at its start, and "B" matches only "Büro Mefruşatı Alımları".
    const std::vector<std::pair<QString, std::vector<int>>> cases = {
        {u"Kır"_s, {1, 2}}, {u"kır"_s, {}},      {u"KIR"_s, {}}, {u"ab"_s, {6}},
        {u"AB"_s, {}},      {u"Alımları"_s, {}}, {u"B"_s, {3}},  {u"abonelik G"_s, {6}},
    };
    for (const auto &[prefix, expected] : cases) {
        SCOPED_TRACE(prefix.toStdString());
        BudgetFilter filter;
        filter.namePrefix = prefix;
        EXPECT_EQ(numbers(list.lines(filter)), expected);
    }
}

TEST_P(BudgetListTest, NameFilterFindsPercentAndUnderscoreAsTyped)
{
    // The new names make "_" and "%" literal: "A_B" must not match "AXB", and "%" or "_" alone
    // match no name.
    sample.exec(QStringLiteral("UPDATE EKNKOD SET ACIK='A_B Büro' WHERE EKOD='06.1.2.01'"));
    sample.exec(QStringLiteral("UPDATE EKNKOD SET ACIK='AXB Abonelik' WHERE EKOD='03.5.1.01'"));
    const std::vector<std::pair<QString, std::vector<int>>> cases = {
        {u"A_B"_s, {3}}, {u"AXB"_s, {6}}, {u"A_"_s, {3}}, {u"%"_s, {}}, {u"_"_s, {}}};
    for (const auto &[prefix, expected] : cases) {
        SCOPED_TRACE(prefix.toStdString());
        BudgetFilter filter;
        filter.namePrefix = prefix;
        EXPECT_EQ(numbers(list.lines(filter)), expected);
    }
}

TEST_P(BudgetListTest, NameSharedByTwoCodesFiltersByTheFirstCodeFound)
{
    sample.exec(
        QStringLiteral("UPDATE EKNKOD SET ACIK='Kırtasiye Alımları' WHERE EKOD='06.1.2.01'"));
    const QString code = list.economicFilterCode({u"06.1.2.01"_s, u"Kırtasiye Alımları"_s});
    EXPECT_TRUE(code == u"03.2.1.01" || code == u"06.1.2.01");
    BudgetFilter filter;
    filter.EKOD = code;
    EXPECT_EQ(list.lines(filter).size(), code == u"03.2.1.01" ? 2u : 1u);
}

TEST_P(BudgetListTest, LevelNamesOfAFunctionalAndAnEconomicCode)
{
    // Each entry is the level's own part, a colon, and the name of the code up to that level.
    EXPECT_EQ(
        list.economicLevelNames(QStringLiteral("03.2.1.01")),
        (QStringList{u"03:MAL VE HİZMET ALIM GİDERLERİ"_s,
                     u"2:TÜKETİME YÖNELİK MAL VE MALZEME ALIMLARI"_s,
                     u"1:Kırtasiye ve Büro Malzemesi Alımları"_s, u"01:Kırtasiye Alımları"_s}));
    // Levels without a name show the level only; empty later levels are left out.
    EXPECT_EQ(list.functionalLevelNames(QStringLiteral("01.3.9.00")),
              (QStringList{u"01:GENEL KAMU HİZMETLERİ"_s, u"3:GENEL HİZMETLER"_s, u"9:"_s,
                           u"00:Diğer Genel Hizmetler"_s}));
    // A two-level code gives only two entries.
    EXPECT_EQ(list.functionalLevelNames(QStringLiteral("01.3")),
              (QStringList{u"01:GENEL KAMU HİZMETLERİ"_s, u"3:GENEL HİZMETLER"_s}));
    // An empty code still gives one entry, with an empty level and an empty name.
    EXPECT_EQ(list.economicLevelNames(QString()), QStringList{u":"_s});
}

INSTANTIATE_TEST_SUITE_P(Layouts, BudgetListTest,
                         ::testing::Values(Layout::PerYear, Layout::AllYears),
                         [](const auto &info) {
                             return info.param == Layout::PerYear ? "OneFilePerYear"
                                                                  : "OneFileForAllYears";
                         });

// Checks field lookup by name on a line built by hand, without a database.
TEST(BudgetLineTest, FieldsByNameForTheGridAndTheReport)
{
    BudgetLine line;
    line.KAYNO = 9;
    line.KKOD = QStringLiteral("46.01.31.01");
    line.FKOD = QStringLiteral("01.3");
    line.EKOD = QStringLiteral("03.2.1.01");
    line.ODENEK = 100;
    // splitCodes fills K, F and E, which field("K3") and the like read.
    line.splitCodes();
    EXPECT_EQ(line.field(QStringLiteral("K3")).toString(), u"31");
    // FKOD has only two levels, so its third part is empty.
    EXPECT_EQ(line.field(QStringLiteral("F3")).toString(), QString());
    EXPECT_EQ(line.field(QStringLiteral("E4")).toString(), u"01");
    EXPECT_FALSE(line.field(QStringLiteral("KALAN")).isValid());
    line.spending =
        budget::Spending::fromSums(100, money(10), money(4), money(2), money(1), money(50.5));
    EXPECT_DOUBLE_EQ(line.field(QStringLiteral("AKTARMA")).toDouble(), 6);
    EXPECT_DOUBLE_EQ(line.field(QStringLiteral("TOPLAM")).toDouble(), 107);
    EXPECT_DOUBLE_EQ(line.field(QStringLiteral("KALAN")).toDouble(), 56.5);
    // An unknown field name gives an invalid QVariant.
    EXPECT_FALSE(line.field(QStringLiteral("NOPE")).isValid());
}

} // namespace
