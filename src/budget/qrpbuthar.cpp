/*
 * Builds the landscape budget movements report and the row source that feeds it. QRPBUTHAR lays
 * out a title band holding the heading label and the table's column headings, a shaded detail band
 * for the table's cells, and a summary band whose totals sit under the same table columns.
 * budgetReportRows turns BudgetLine objects into rows whose fields follow kReportFields. The Table
 * returned when the headings are written links the bands, so it must exist before the summary is
 * built.
 */
#include "budget/qrpbuthar.h"

#include "report/bandwriter.h"
#include "report/makerline.h"

namespace budget {

namespace {

// Field order of every row: budgetReportRows reads each BudgetLine field by these names in this
// order, and the report's elements refer to the same names.
const QStringList kReportFields = {
    QStringLiteral("K1"),      QStringLiteral("K2"),   QStringLiteral("K3"),
    QStringLiteral("K4"),      QStringLiteral("F1"),   QStringLiteral("F2"),
    QStringLiteral("F3"),      QStringLiteral("F4"),   QStringLiteral("FTIP"),
    QStringLiteral("E1"),      QStringLiteral("E2"),   QStringLiteral("E3"),
    QStringLiteral("E4"),      QStringLiteral("ACIK"), QStringLiteral("ODENEK"),
    QStringLiteral("HARCAMA"), QStringLiteral("KALAN")};

constexpr qreal kLevelWidth = 7; // one level of a code
constexpr qreal kFtipWidth = 10;
constexpr qreal kAmountWidth = 29;
const QString kMoney = QStringLiteral("#,0.00");

// The four levels of a code ("K1" ... "K4"), a narrow column each under the code's heading.
void addLevels(std::vector<report::Column> &columns, const QString &heading, const QString &code)
{
    for (int level = 1; level <= 4; ++level) {
        // Names are the code letter plus the level, so code "F" gives F1 to F4; the columns have
        // no title of their own and carry the heading as their fourth member.
        columns.push_back({QString(), kLevelWidth,
                           report::field(code + QString::number(level)).centre(), heading});
    }
}

report::Element total(const QString &amount)
{
    // A running sum named after its amount, e.g. SUM_KALAN for KALAN, printed with the same money
    // mask as the detail cells.
    return report::sum(amount)
        .named(QStringLiteral("SUM_") + amount)
        .mask(kMoney)
        .size(8)
        .bold()
        .right();
}

} // namespace

report::Report QRPBUTHAR(std::shared_ptr<report::RowSource> rows)
{
    using namespace report;
    Report report(QStringLiteral("QRPBUTHAR"), PageSetup::landscape());
    report.setRowSource(std::move(rows));
    const qreal width = report.contentWidth();

    // Once, on the first page: the title and the column headings.
    BandWriter title(report.title(), width);
    title
        .line(label(QStringLiteral("BÜTÇE HAREKETLERİ LİSTESİ"))
                  .named(QStringLiteral("BASLIK"))
                  .height(7)
                  .size(12)
                  .bold()
                  .centre())
        .space(2);
    std::vector<Column> columns;
    addLevels(columns, QStringLiteral("Kurumsal Kod"), QStringLiteral("K"));
    addLevels(columns, QStringLiteral("Fonksiyonel Kod"), QStringLiteral("F"));
    // Fixed widths add up to 12 level columns of 7, FTIP's 10 and three amounts of 29, that is 84
    // + 10 + 87 = 181; Açıklama alone is given 0.
    columns.push_back(
        {QStringLiteral("Fins. Kodu"), kFtipWidth, field(QStringLiteral("FTIP")).centre()});
    addLevels(columns, QStringLiteral("Hesabın Ekonomik Ayrıntı Kodu"), QStringLiteral("E"));
    columns.push_back({QStringLiteral("Açıklama"), 0, field(QStringLiteral("ACIK"))});
    columns.push_back({QStringLiteral("Ödenek Toplamı"), kAmountWidth,
                       field(QStringLiteral("ODENEK")).mask(kMoney).right()});
    columns.push_back({QStringLiteral("Harcama Toplamı"), kAmountWidth,
                       field(QStringLiteral("HARCAMA")).mask(kMoney).right()});
    columns.push_back({QStringLiteral("Kalan Ödenek"), kAmountWidth,
                       field(QStringLiteral("KALAN")).mask(kMoney).right()});
    TableLayout layout;
    layout.headingHeight = 10;
    layout.rowHeight = 4.5;
    layout.headingPadding = 0.5;
    layout.cellPadding = QMarginsF(1, 0.5, 1, 0.5);
    layout.headingAlignment = Qt::AlignCenter;
    layout.headingFont = Font{8, true};
    layout.cellFont = Font{8};
    layout.ruledRows = false;
    // The headings are written into the title band while the cells go to the detail band; the
    // returned Table keeps the column positions that under() uses below.
    const Table table = title.table(report.detail(), columns, layout);

    // One line per budget line, white and light grey in turn.
    report.detail().setShading(QColor(0xE6, 0xE6, 0xE6));

    // After the last line: the totals under their amounts, then the maker line.
    BandWriter end(report.summary().setHeight(12), width);
    // Each pair places its element under the table column of the named field, so TOPLAM lines up
    // with Açıklama and each sum with its amount.
    end.space(0.5)
        .line(rule())
        .space(1)
        .under(table, {{QStringLiteral("ACIK"), label(QStringLiteral("TOPLAM"))
                                                    .named(QStringLiteral("TOPLAM"))
                                                    .size(8)
                                                    .bold()
                                                    .right()},
                       {QStringLiteral("ODENEK"), total(QStringLiteral("ODENEK"))},
                       {QStringLiteral("HARCAMA"), total(QStringLiteral("HARCAMA"))},
                       {QStringLiteral("KALAN"), total(QStringLiteral("KALAN"))}})
        .space(2.2)
        .line(makerLine().right());
    return report;
}

std::shared_ptr<report::RowSource> budgetReportRows(const std::vector<BudgetLine> &lines)
{
    // An empty lines vector yields a source with the field names and no rows; otherwise position i
    // of each row holds BudgetLine::field for kReportFields[i].
    auto rows = std::make_shared<report::ListRowSource>(kReportFields);
    for (const BudgetLine &line : lines) {
        QVariantList values;
        values.reserve(kReportFields.size());
        for (const QString &name : kReportFields)
            values << line.field(name);
        rows->append(values);
    }
    return rows;
}

} // namespace budget
