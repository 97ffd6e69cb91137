/*
 * Checks how Report takes its rows. A ModelRowSource reads an item model in the model's own row
 * order and leaves its selection untouched. A ListRowSource is read afresh each time the report is
 * laid out.
 */
#include "report/report.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace report;

namespace {

TEST(ReportRowSource, ModelRowsPrintAsTheScreenHoldsThemAndTheScreenStaysPut)
{
    QStandardItemModel model(0, 2);
    for (const auto &[sayi, tutar] :
         {std::pair{QStringLiteral("12"), 100.0}, std::pair{QStringLiteral("7"), 2.5},
          std::pair{QStringLiteral("30"), 40.0}}) {
        // The number and the amount are stored under EditRole; the amount is a double so the mask
        // can format it.
        auto *number = new QStandardItem;
        number->setData(sayi, Qt::EditRole);
        auto *amount = new QStandardItem;
        amount->setData(tutar, Qt::EditRole);
        model.appendRow({number, amount});
    }
    QItemSelectionModel selection(&model);
    // The current row is set before layout, so the test can check that layout does not move it.
    selection.setCurrentIndex(model.index(1, 0), QItemSelectionModel::SelectCurrent);
    int rowsChanged = 0;
    // Counts every change of the current index; zero after layout means reading the rows never
    // moved the selection.
    QObject::connect(&selection, &QItemSelectionModel::currentChanged, [&] { ++rowsChanged; });

    Report report(QStringLiteral("MODEL"));
    // The names are given in column order: SAYI reads column 0 and TUTAR column 1.
    report.setRowSource(std::make_shared<ModelRowSource>(
        &model, QStringList{QStringLiteral("SAYI"), QStringLiteral("TUTAR")}));
    report.detail().add(field(QStringLiteral("SAYI")).at(0, 0, 20));
    report.detail().add(
        field(QStringLiteral("TUTAR")).mask(QStringLiteral("#,0.00")).at(30, 0, 30));
    report.summary().add(sum(QStringLiteral("TUTAR")).mask(QStringLiteral("#,0.00")).at(30, 0, 30));

    // Rows print in model order, one per line. The total is 100 + 2.5 + 40 = 142.5, printed by
    // "#,0.00" as "142,50".
    EXPECT_EQ(report.layout().pageText(0), QStringLiteral("12 100,00\n7 2,50\n30 40,00\n142,50"));
    EXPECT_EQ(selection.currentIndex(), model.index(1, 0));
    EXPECT_EQ(rowsChanged, 0);
}

TEST(ReportRowSource, ListRowsAreReadAgainAtEveryLayout)
{
    auto rows = std::make_shared<ListRowSource>(QStringList{QStringLiteral("AD")});
    rows->append({QStringLiteral("bir")});
    Report report(QStringLiteral("LISTE"));
    report.setRowSource(rows);
    report.detail().add(field(QStringLiteral("ad")).at(0, 0, 20)); // names are case-insensitive
    EXPECT_EQ(report.layout().pageText(0), QStringLiteral("bir"));
    rows->append({QStringLiteral("iki")});
    // The row appended after the first layout shows up here, so the source is not copied when it
    // is set on the report.
    EXPECT_EQ(report.layout().pageText(0), QStringLiteral("bir\niki"));
}

} // namespace
