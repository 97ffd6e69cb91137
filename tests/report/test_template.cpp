// The template idiom: bands written top to bottom with a BandWriter, tables with grouped
// headings and totals under their columns, ruled grids of cells.

#include "report/bandwriter.h"
#include "report/grid.h"
#include "report/report.h"

#include "report_test_util.h"

#include <gtest/gtest.h>

using namespace report;
using reporttest::findRun;

namespace {

Unit rightEdge(const TextRun *run)
{
    return run->x + run->width;
}

// Offers: a numbered line per row, prices of two firms under one heading, their sum per row
// and in total.
Report offerList(std::shared_ptr<RowSource> rows)
{
    Report report(QStringLiteral("TEKLIF"));
    report.setRowSource(std::move(rows));
    BandWriter page(report.pageHeader(), 150);
    page.row({cell(label(QStringLiteral("FİYAT CETVELİ")).bold()),
              cell(label(QStringLiteral("Tarih : 01.07.2025")).right(), 50)})
        .space(2);
    const Table table =
        page.table(report.detail(),
                   {{QStringLiteral("NO"), 10, rowNumber().right()},
                    {QStringLiteral("MALZEME"), 0, field(QStringLiteral("AD")).wrap()},
                    {QStringLiteral("1"), 20,
                     field(QStringLiteral("F1")).mask(QStringLiteral("#,0.00")).right(),
                     QStringLiteral("Fiyatlar")},
                    {QStringLiteral("2"), 20,
                     field(QStringLiteral("F2")).mask(QStringLiteral("#,0.00")).right(),
                     QStringLiteral("Fiyatlar")},
                    {QStringLiteral("TOPLAM"), 25,
                     field(QStringLiteral("TOPLAM")).mask(QStringLiteral("#,0.00")).right()}});
    BandWriter end(report.summary(), 150);
    end.under(table, {{QStringLiteral("AD"), label(QStringLiteral("GENEL TOPLAM")).right()},
                      {QStringLiteral("TOPLAM"),
                       sum(QStringLiteral("TOPLAM")).mask(QStringLiteral("#,0.00")).right()}})
        .space(3)
        .line(label(QStringLiteral("son satır")));
    return report;
}

std::shared_ptr<ListRowSource> offers()
{
    auto rows = std::make_shared<ListRowSource>(
        QStringList{QStringLiteral("AD"), QStringLiteral("F1"), QStringLiteral("F2"),
                    QStringLiteral("TOPLAM")});
    rows->append({QStringLiteral("Kalem"), 10.0, 20.0, 30.0});
    rows->append({QStringLiteral("Uzun adlı büro malzemesi ve sarf malzemeleri"), 1000.0,
                  QVariant(), 1000.0});
    return rows;
}

TEST(ReportTemplate, AWrittenTemplateReadsLikeTheDocumentItPrints)
{
    const Document document = offerList(offers()).layout();
    ASSERT_EQ(document.pageCount(), 1);
    const QStringList lines = document.pageText(0).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 7) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("FİYAT CETVELİ Tarih : 01.07.2025"));
    // Headings: the group over its two columns, their own headings in a second row.
    EXPECT_EQ(lines[1], QStringLiteral("NO MALZEME Fiyatlar TOPLAM"));
    EXPECT_EQ(lines[2], QStringLiteral("1 2"));
    EXPECT_EQ(lines[3], QStringLiteral("1 Kalem 10,00 20,00 30,00"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("2 Uzun adlı büro"))) << lines[4].toStdString();
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(" 1.000,00 1.000,00")));
    // The wrapped name grew its row; the total follows below it.
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("GENEL TOPLAM 1.030,00"));
    EXPECT_EQ(lines.last(), QStringLiteral("son satır"));

    // Totals stand under their columns: right edges agree with the cells above them.
    EXPECT_EQ(rightEdge(findRun(document, 0, QStringLiteral("1.030,00"))),
              rightEdge(findRun(document, 0, QStringLiteral("30,00"))));
    // Columns of width 0 take what the others leave: MALZEME is 150 - 75 mm wide, so the
    // cells right of it start at 85 mm.
    const Unit left = document.page(0).setup.contentRect().left();
    EXPECT_EQ(rightEdge(findRun(document, 0, QStringLiteral("GENEL TOPLAM"))), left + 850 - 8);
    EXPECT_EQ(rightEdge(findRun(document, 0, QStringLiteral("Tarih : 01.07.2025"))), left + 1500);
}

TEST(ReportTemplate, TableHeadingsAreRuledCellsThatSpanTheirGroup)
{
    const Document document = offerList(offers()).layout();
    const Page &page = document.page(0);
    const Unit left = page.setup.contentRect().left();
    const TextRun *group = findRun(document, 0, QStringLiteral("Fiyatlar"));
    ASSERT_TRUE(group);
    QList<QRect> boxes;
    for (const RectItem &rect : page.rects)
        boxes.append(rect.rect.translated(-left, -group->y + 8));
    // NO, MALZEME and TOPLAM span both heading rows (2 x 6 mm); the group covers 1 and 2.
    EXPECT_TRUE(boxes.contains(QRect(0, 0, 100, 120)));
    EXPECT_TRUE(boxes.contains(QRect(100, 0, 750, 120)));
    EXPECT_TRUE(boxes.contains(QRect(850, 0, 400, 60)));
    EXPECT_TRUE(boxes.contains(QRect(850, 60, 200, 60)));
    EXPECT_TRUE(boxes.contains(QRect(1050, 60, 200, 60)));
    EXPECT_TRUE(boxes.contains(QRect(1250, 0, 250, 120)));
    EXPECT_EQ(boxes.size(), 6);
    // The group's heading is centred over its two columns.
    EXPECT_NEAR(group->x + group->width / 2.0, left + 1050, 1.0);
}

TEST(ReportTemplate, GridCellsAreRuledSpannedAndHoldTheirTextAligned)
{
    Report form(QStringLiteral("FORM"));
    Grid grid({30, 0, 40}, {6, 6, 6}, 150);
    grid.padding(1)
        .cell(0, 0, label(QStringLiteral("FİŞ NO")).bold())
        .cell(0, 1, label(QStringLiteral("145")).right(), {.rows = 1, .columns = 2})
        .cell(1, 0, label(QStringLiteral("ADI")).vcentre(), {.rows = 2, .columns = 1})
        .cell(1, 1, label(QStringLiteral("Yazı İşleri")).centre())
        .cell(1, 2)
        .cell(2, 1, label(QStringLiteral("KODU")).centre(), {.rows = 1, .columns = 2});
    EXPECT_EQ(grid.width(), 150);
    EXPECT_EQ(grid.height(), 18);
    EXPECT_THROW(grid.cell(2, 2, {.rows = 1, .columns = 2}), std::out_of_range);
    BandWriter writer(form.detail(), 150);
    writer.line(label(QStringLiteral("üst"))).grid(grid).line(label(QStringLiteral("alt")));
    const Document document = form.layout();

    // "ADI" is centred over two rows: it reads between them.
    EXPECT_EQ(document.texts(0),
              (QStringList{QStringLiteral("üst"), QStringLiteral("FİŞ NO"), QStringLiteral("145"),
                           QStringLiteral("Yazı İşleri"), QStringLiteral("ADI"),
                           QStringLiteral("KODU"), QStringLiteral("alt")}));
    const Page &page = document.page(0);
    const QRect content = page.setup.contentRect();
    const Unit top = findRun(document, 0, QStringLiteral("FİŞ NO"))->y - 10;
    QList<QRect> boxes;
    for (const RectItem &rect : page.rects)
        boxes.append(rect.rect.translated(-content.left(), -top));
    EXPECT_EQ(boxes, (QList<QRect>{QRect(0, 0, 300, 60), QRect(300, 0, 1200, 60),
                                   QRect(0, 60, 300, 120), QRect(300, 60, 800, 60),
                                   QRect(1100, 60, 400, 60), QRect(300, 120, 1200, 60)}));
    // Texts inside the padding: right-aligned at the right rule less 1 mm, centred in the
    // cell, vertically centred over two rows.
    EXPECT_EQ(rightEdge(findRun(document, 0, QStringLiteral("145"))), content.left() + 1500 - 10);
    const TextRun *unit = findRun(document, 0, QStringLiteral("Yazı İşleri"));
    EXPECT_NEAR(unit->x + unit->width / 2.0, content.left() + 700, 1.0);
    const TextRun *name = findRun(document, 0, QStringLiteral("ADI"));
    EXPECT_NEAR(name->y + name->height / 2.0, top + 120, 1.0);
    // What is written after the grid starts below it.
    EXPECT_EQ(findRun(document, 0, QStringLiteral("alt"))->y, top + 180);
}

} // namespace
