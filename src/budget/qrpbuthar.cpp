#include "budget/qrpbuthar.h"

#include "report/documentparts.h"

namespace budget {

namespace {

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
constexpr qreal kTitleHeight = 9;
constexpr qreal kHeadingHeight = 10;
constexpr qreal kRowHeight = 4.5;
constexpr qreal kFontSize = 8;
const QString kMoney = QStringLiteral("#,0.00");

struct Heading
{
    QString text;
    qreal x;
    qreal width;
};

} // namespace

report::Report QRPBUTHAR(std::shared_ptr<report::RowSource> rows)
{
    using namespace report;
    Report report(QStringLiteral("QRPBUTHAR"), PageSetup::landscape());
    report.setRowSource(std::move(rows));
    const qreal width = report.contentWidth();
    const qreal codesWidth = 12 * kLevelWidth + kFtipWidth;
    const qreal acikWidth = width - codesWidth - 3 * kAmountWidth;

    // Where each column starts.
    const qreal kkodX = 0;
    const qreal fkodX = kkodX + 4 * kLevelWidth;
    const qreal ftipX = fkodX + 4 * kLevelWidth;
    const qreal ekodX = ftipX + kFtipWidth;
    const qreal acikX = ekodX + 4 * kLevelWidth;
    const qreal odenekX = acikX + acikWidth;
    const qreal harcamaX = odenekX + kAmountWidth;
    const qreal kalanX = harcamaX + kAmountWidth;

    Band &title = report.title();
    title.setHeight(kTitleHeight + kHeadingHeight);
    title.add(label(QStringLiteral("BÜTÇE HAREKETLERİ LİSTESİ"))
                  .named(QStringLiteral("BASLIK"))
                  .at(0, 0, width, kTitleHeight - 2)
                  .size(12)
                  .bold()
                  .centre());
    const std::vector<Heading> headings = {
        {QStringLiteral("Kurumsal Kod"), kkodX, 4 * kLevelWidth},
        {QStringLiteral("Fonksiyonel Kod"), fkodX, 4 * kLevelWidth},
        {QStringLiteral("Fins. Kodu"), ftipX, kFtipWidth},
        {QStringLiteral("Hesabın Ekonomik Ayrıntı Kodu"), ekodX, 4 * kLevelWidth},
        {QStringLiteral("Açıklama"), acikX, acikWidth},
        {QStringLiteral("Ödenek Toplamı"), odenekX, kAmountWidth},
        {QStringLiteral("Harcama Toplamı"), harcamaX, kAmountWidth},
        {QStringLiteral("Kalan Ödenek"), kalanX, kAmountWidth},
    };
    for (const Heading &heading : headings) {
        title.add(box(heading.x, kTitleHeight, heading.width, kHeadingHeight));
        title.add(
            label(heading.text)
                .at(heading.x + 0.5, kTitleHeight + 0.5, heading.width - 1, kHeadingHeight - 1)
                .size(kFontSize)
                .bold()
                .wrap()
                .centre()
                .vcentre());
    }

    Band &detail = report.detail();
    detail.setHeight(kRowHeight);
    detail.setShading(QColor(0xE6, 0xE6, 0xE6));
    auto levels = [&detail](const QString &group, qreal x) {
        for (int level = 1; level <= 4; ++level) {
            detail.add(field(group + QString::number(level))
                           .at(x + (level - 1) * kLevelWidth, 0.5, kLevelWidth)
                           .size(kFontSize)
                           .centre());
        }
    };
    levels(QStringLiteral("K"), kkodX);
    levels(QStringLiteral("F"), fkodX);
    detail.add(field(QStringLiteral("FTIP")).at(ftipX, 0.5, kFtipWidth).size(kFontSize).centre());
    levels(QStringLiteral("E"), ekodX);
    detail.add(field(QStringLiteral("ACIK")).at(acikX + 1, 0.5, acikWidth - 2).size(kFontSize));
    const std::vector<std::pair<QString, qreal>> amounts = {{QStringLiteral("ODENEK"), odenekX},
                                                            {QStringLiteral("HARCAMA"), harcamaX},
                                                            {QStringLiteral("KALAN"), kalanX}};
    for (const auto &[name, x] : amounts)
        detail.add(field(name).mask(kMoney).at(x, 0.5, kAmountWidth - 1).size(kFontSize).right());

    Band &summary = report.summary();
    summary.setHeight(12);
    summary.add(hline(0, 0.5, width));
    summary.add(label(QStringLiteral("TOPLAM"))
                    .named(QStringLiteral("TOPLAM"))
                    .at(acikX + 1, 1.5, acikWidth - 2)
                    .size(kFontSize)
                    .bold()
                    .right());
    for (const auto &[name, x] : amounts) {
        summary.add(sum(name)
                        .named(QStringLiteral("SUM_") + name)
                        .mask(kMoney)
                        .at(x, 1.5, kAmountWidth - 1)
                        .size(kFontSize)
                        .bold()
                        .right());
    }
    summary.add(makerLine().at(width - 120, 7, 120).right());
    return report;
}

std::shared_ptr<report::RowSource> budgetReportRows(const std::vector<BudgetLine> &lines)
{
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
