/*
 * Tests Report::layout end to end: each test builds a Report or CompositeReport from bands,
 * elements and a row source, lays it out into a Document, and checks each page's texts, runs,
 * rects and lines. Most tests reuse listReport, and read pages through countRuns, numbersOnPage
 * and findRun. Element positions are given in millimetres, but Document coordinates come back in
 * tenths of a millimetre, so a 6 mm detail row shows up as 60. The tests cover page breaking,
 * summaries, filler rows, wrapping, disabled and child bands, groups, hooks, masks, named labels,
 * footers, shrinking text and memory use.
 */
#include "report/bandprint.h"
#include "report/report.h"

#include "report_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace report;
using reporttest::findRun;
using reporttest::numberedRows;

namespace {

// Tests compare this against the first text of every page, so it must stay the first element of
// the page header.
const QString kHeading = QStringLiteral("SATIR LİSTESİ");

// A list over NO, AD, TUTAR: page header with the page number, column header, one detail
// line per row, a summary with the total.
Report listReport(std::shared_ptr<RowSource> rows)
{
    Report report(QStringLiteral("LISTE"));
    report.setRowSource(std::move(rows));
    report.pageHeader().add(label(kHeading).at(0, 0, 100).bold());
    // The format takes the current page and the page count, so page p of n reads "Sayfa p / n";
    // numbersOnPage skips it because it does not parse as a whole number.
    report.pageHeader().add(pageNumber(QStringLiteral("Sayfa %1 / %2"))
                                .at(140, 0, 45)
                                .right()
                                .named(QStringLiteral("SAYFA")));
    report.pageHeader().setHeight(8);
    report.columnHeader().add(label(QStringLiteral("SIRA")).at(0, 0, 15));
    report.columnHeader().add(label(QStringLiteral("ADI")).at(20, 0, 60));
    report.columnHeader().setHeight(6);
    // Prints the running 1-based row count; these bare integers are what numbersOnPage collects to
    // check that no row is lost or repeated across pages.
    report.detail().add(rowNumber().at(0, 0, 15).named(QStringLiteral("SIRA")));
    report.detail().add(field(QStringLiteral("AD")).at(20, 0, 60));
    // With this mask a value prints with dot thousands and a comma decimal, e.g. 1.5 as "1,50" and
    // 30150 as "30.150,00".
    report.detail().add(
        field(QStringLiteral("TUTAR")).mask(QStringLiteral("#,0.00")).at(100, 0, 30).right());
    report.detail().setHeight(6);
    report.summary().add(label(QStringLiteral("TOPLAM")).at(0, 2, 20));
    // Sums TUTAR over every printed detail row; with no rows it prints "0,00".
    report.summary().add(
        sum(QStringLiteral("TUTAR")).mask(QStringLiteral("#,0.00")).at(100, 2, 30).right());
    // Band heights are in millimetres: this 10 mm summary is 100 layout units tall, which decides
    // whether it still fits below the last row.
    report.summary().setHeight(10);
    return report;
}

// Counts runs whose text equals text exactly, reading each run's characters through Page::runText;
// a word that is only part of a longer run is not counted.
int countRuns(const Document &document, int page, const QString &text)
{
    const Page &p = document.page(page);
    return int(std::count_if(p.runs.begin(), p.runs.end(),
                             [&](const TextRun &run) { return p.runText(run) == text; }));
}

// Running numbers printed on a page, in reading order.
QList<int> numbersOnPage(const Document &document, int page)
{
    QList<int> numbers;
    // Texts come in reading order, so the result lists the row numbers top to bottom; any text
    // that parses wholly as an int counts, others are skipped.
    for (const QString &text : document.texts(page)) {
        bool ok = false;
        const int n = text.toInt(&ok);
        if (ok)
            numbers.append(n);
    }
    return numbers;
}

TEST(ReportLayout, LongDetailRunsOverSeveralPagesWithHeadersNumbersAndOneSummary)
{
    // numberedRows(n) yields rows whose TUTAR is 1.5 times the row number, as the sum check at the
    // end relies on.
    const Document document = listReport(numberedRows(200)).layout();

    ASSERT_GE(document.pageCount(), 4);
    QList<int> numbers;
    for (int page = 0; page < document.pageCount(); ++page) {
        const QStringList texts = document.texts(page);
        // At least the page header's two texts and the column header's two labels must be there
        // before indexing them.
        ASSERT_GE(texts.size(), 4);
        // Page header then column header on top of every page.
        EXPECT_EQ(texts.at(0), kHeading) << page;
        EXPECT_EQ(texts.at(1),
                  QStringLiteral("Sayfa %1 / %2").arg(page + 1).arg(document.pageCount()));
        EXPECT_EQ(texts.at(2), QStringLiteral("SIRA"));
        EXPECT_EQ(texts.at(3), QStringLiteral("ADI"));
        const bool last = page == document.pageCount() - 1;
        // The summary prints once, only after the last row, so TOPLAM appears on the last page and
        // on no other.
        EXPECT_EQ(texts.contains(QStringLiteral("TOPLAM")), last) << page;
        numbers += numbersOnPage(document, page);
        // Nothing is printed below the bottom margin.
        for (const TextRun &run : document.page(page).runs)
            EXPECT_LE(run.y + run.height, document.page(page).setup.contentRect().bottom() + 1);
    }
    QList<int> expected;
    for (int i = 1; i <= 200; ++i)
        expected.append(i);
    // Concatenating the numbers of all pages must give exactly 1..200, which shows that page
    // breaks neither drop nor repeat a row.
    EXPECT_EQ(numbers, expected);
    // 1,5 + 3 + ... + 300 = 30.150
    EXPECT_TRUE(document.texts(document.pageCount() - 1).contains(QStringLiteral("30.150,00")));
}

TEST(ReportLayout, SummaryThatDoesNotFitMovesToANewPage)
{
    const Document full = listReport(numberedRows(200)).layout();
    // The number of rows that fill page 1 when more rows follow; a report with exactly that many
    // rows leaves no room for the 10 mm summary on page 1.
    const int rowsOnFirstPage = int(numbersOnPage(full, 0).size());

    Report report = listReport(numberedRows(rowsOnFirstPage));
    const Document document = report.layout();
    // The rows still fit page 1, so the only reason for a second page is the summary moving over
    // whole.
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(numbersOnPage(document, 0).size(), rowsOnFirstPage);
    EXPECT_FALSE(document.texts(0).contains(QStringLiteral("TOPLAM")));
    const QStringList second = document.texts(1);
    // The moved summary's page still starts with the page header.
    EXPECT_EQ(second.at(0), kHeading);
    EXPECT_TRUE(second.contains(QStringLiteral("TOPLAM")));
    EXPECT_TRUE(numbersOnPage(document, 1).isEmpty() ||
                numbersOnPage(document, 1) == QList<int>{2}); // only "Sayfa 2 / 2" digits
}

TEST(ReportLayout, EmptyRowSourcePrintsPageHeaderAndSummaryOnly)
{
    // No rows at all: headers and summary still print on one page, and no detail line does.
    const Document document = listReport(numberedRows(0)).layout();
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(document.texts(0), (QStringList{kHeading, QStringLiteral("Sayfa 1 / 1"),
                                              QStringLiteral("SIRA"), QStringLiteral("ADI"),
                                              QStringLiteral("TOPLAM"), QStringLiteral("0,00")}));
}

TEST(ReportLayout, ReportWithoutRowSourcePrintsItsDetailOnce)
{
    // No setRowSource call: the detail band prints once, as for a letter, and rowNumber prints 1.
    Report letter(QStringLiteral("MEKTUP"));
    letter.detail().add(label(QStringLiteral("Tek bant")).at(0, 0));
    letter.detail().add(rowNumber().at(50, 0));
    const Document document = letter.layout();
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(document.texts(0), (QStringList{QStringLiteral("Tek bant"), QStringLiteral("1")}));
}

TEST(ReportLayout, WrappingTextGrowsItsBandAndPushesTheElementsBelow)
{
    auto rows = std::make_shared<ListRowSource>(QStringList{QStringLiteral("AD")});
    rows->append({QStringLiteral("bir iki üç dört beş altı yedi sekiz dokuz on")});
    rows->append({QStringLiteral("kısa")});
    Report report(QStringLiteral("SARMA"));
    report.setRowSource(rows);
    Band &detail = report.detail();
    detail.setHeight(10);
    // A 20 mm wide, 5 mm tall field that wraps; its nominal height of 50 units is what the growth
    // is measured against.
    detail.add(field(QStringLiteral("AD")).at(0, 0, 20, 5).wrap());
    // Sits to the right of the wrapped field, so growth must not move it.
    detail.add(label(QStringLiteral("yanında")).at(30, 0, 30));
    // Starts at 6 mm, 1 mm under the field's nominal 5 mm bottom; this gap must be kept after the
    // field grows.
    detail.add(label(QStringLiteral("altında")).at(0, 6, 30));
    // A vertical rule over the band's full 10 mm height; it must stretch with the band.
    detail.add(vline(25, 0, 10));
    const Document document = report.layout();
    const Page &page = document.page(0);

    // The long text breaks into lines, one under the other, within its width.
    const QString firstLine = document.texts(0).value(0);
    ASSERT_TRUE(firstLine.startsWith(QStringLiteral("bir iki"))) << firstLine.toStdString();
    const TextRun *top = findRun(document, 0, firstLine);
    const TextRun *beside = findRun(document, 0, QStringLiteral("yanında"));
    const TextRun *below = findRun(document, 0, QStringLiteral("altında"));
    ASSERT_TRUE(top && beside && below);
    EXPECT_EQ(beside->y, top->y); // beside the text: stays
    // Lowest bottom edge among the wrapped lines, i.e. runs at the field's x lying above the
    // pushed label.
    const Unit lastLineBottom = [&] {
        Unit bottom = 0;
        for (const TextRun &run : page.runs) {
            if (run.x == top->x && run.y < below->y)
                bottom = std::max<Unit>(bottom, run.y + run.height);
        }
        return bottom;
    }();
    for (const TextRun &run : page.runs) {
        if (run.x == top->x && run.y < below->y) {
            // 200 units is the field's 20 mm width; no wrapped line may be wider.
            EXPECT_LE(run.width, 200);
        }
    }
    const int wrappedLines =
        int(std::count_if(page.runs.begin(), page.runs.end(),
                          [&](const TextRun &r) { return r.x == top->x && r.y < below->y; }));
    // Ten words in 20 mm cannot fit on fewer than four lines.
    EXPECT_GE(wrappedLines, 4);
    // Below the text: pushed down by the growth, keeping its 1 mm gap.
    EXPECT_EQ(below->y - top->y, 60 + (lastLineBottom - top->y) - 50);

    // The band grew: the second row starts below the pushed label, by the same growth.
    const TextRun *second = findRun(document, 0, QStringLiteral("kısa"));
    ASSERT_TRUE(second);
    // How far the wrapped text ran past the field's nominal 50 units; the band grows by the same
    // amount.
    const Unit growth = (lastLineBottom - top->y) - 50;
    // Row two starts after the first row's 10 mm band plus its growth.
    EXPECT_EQ(second->y - top->y, 100 + growth);
    // The rule beside the text grew with the band.
    ASSERT_EQ(page.lines.size(), 2u);
    EXPECT_EQ(page.lines[0].to.y() - page.lines[0].from.y(), 100 + growth);
    EXPECT_EQ(page.lines[1].to.y() - page.lines[1].from.y(), 100);
}

TEST(ReportLayout, DisabledBandsTakeNoRoom)
{
    // Lays out three rows with a 20 mm title and returns the y of the first row's name, or -1 if
    // it is missing; it also checks that disabled bands print nothing.
    auto firstRowTop = [](bool titleOn, bool headerOn) {
        Report report = listReport(numberedRows(3));
        report.title().add(label(QStringLiteral("BAŞLIK BANDI")).at(0, 0));
        report.title().setHeight(20);
        report.title().setEnabled(titleOn);
        report.columnHeader().setEnabled(headerOn);
        const Document document = report.layout();
        const TextRun *run = findRun(document, 0, QStringLiteral("Satır 1"));
        EXPECT_EQ(document.texts(0).contains(QStringLiteral("BAŞLIK BANDI")), titleOn);
        EXPECT_EQ(document.texts(0).contains(QStringLiteral("ADI")), headerOn);
        return run ? run->y : -1;
    };
    const Unit both = firstRowTop(true, true);
    // Removing the 20 mm title raises the first row by 200 units.
    EXPECT_EQ(both - firstRowTop(false, true), 200);
    // Removing the 6 mm column header raises it by 60.
    EXPECT_EQ(both - firstRowTop(true, false), 60);
    // With both off only the 8 mm page header sits above the first row on the page.
    EXPECT_EQ(firstRowTop(false, false), PageSetup::portrait().contentRect().top() + 80);
}

TEST(ReportLayout, LandscapePagesAreWiderThanTall)
{
    Report report = listReport(numberedRows(100));
    report.page() = PageSetup::landscape();
    // contentWidth is read after switching to landscape, so the label's right end sits at the
    // wider sheet's content edge.
    report.detail().add(label(QStringLiteral("sağ kenar")).at(report.contentWidth() - 30, 0, 30));
    const Document document = report.layout();
    const Document portrait = listReport(numberedRows(100)).layout();

    const Page &page = document.page(0);
    // Landscape A4 in tenths of a millimetre: 297 × 210 mm.
    EXPECT_EQ(page.setup.paperWidth(), 2970);
    EXPECT_EQ(page.setup.paperHeight(), 2100);
    // Fewer rows fit on a landscape page.
    EXPECT_GT(document.pageCount(), portrait.pageCount());
    const TextRun *edge = findRun(document, 0, QStringLiteral("sağ kenar"));
    ASSERT_TRUE(edge);
    // 2100 units is the full 210 mm width of a portrait sheet; the label can only lie past it on a
    // landscape page.
    EXPECT_GT(edge->x, 2100); // beyond the width of a portrait sheet
}

TEST(ReportLayout, CompositeKeepsEachReportsPagesInOrderAndNumbersThemApart)
{
    CompositeReport composite(QStringLiteral("BİRLEŞİK"));
    composite.add(listReport(numberedRows(120)));
    Report second(QStringLiteral("KARAR"), PageSetup::landscape());
    second.pageHeader().add(label(QStringLiteral("KARAR")).at(0, 0));
    second.pageHeader().add(pageNumber(QStringLiteral("Sayfa %1 / %2")).at(100, 0));
    second.detail().add(label(QStringLiteral("ikinci rapor")).at(0, 0));
    composite.add(second);

    const Document first = listReport(numberedRows(120)).layout();
    const Document document = composite.layout();
    // The second report has no row source, so its detail prints once and adds exactly one page.
    ASSERT_EQ(document.pageCount(), first.pageCount() + 1);
    EXPECT_EQ(document.title(), QStringLiteral("BİRLEŞİK"));
    for (int page = 0; page < first.pageCount(); ++page) {
        // The first report's pages are unchanged by being part of the composite, page numbers
        // included.
        EXPECT_EQ(document.texts(page), first.texts(page)) << page;
        EXPECT_EQ(document.page(page).setup.orientation, QPageLayout::Portrait);
    }
    const int last = document.pageCount() - 1;
    // Page numbering restarts per report: the second report's only page reads "Sayfa 1 / 1", not a
    // count over the whole composite.
    EXPECT_EQ(document.texts(last),
              (QStringList{QStringLiteral("KARAR"), QStringLiteral("Sayfa 1 / 1"),
                           QStringLiteral("ikinci rapor")}));
    EXPECT_EQ(document.page(last).setup.orientation, QPageLayout::Landscape);
}

TEST(ReportLayout, FixedHeightRowsWithFillerRowsFillThePage)
{
    auto rows = std::make_shared<ListRowSource>(QStringList{QStringLiteral("ACIK")});
    for (int i = 1; i <= 5; ++i)
        rows->append({QStringLiteral("malzeme %1 çok uzun bir açıklama ile").arg(i)});
    auto slip = [&](bool numberFillers) {
        Report report(QStringLiteral("FIS"));
        report.setRowSource(rows);
        report.pageHeader().add(label(QStringLiteral("TAŞINIR İSTEK BELGESİ")).at(0, 0));
        Band &detail = report.detail();
        // Fixed height keeps every row at 6 mm whatever its content; filler rows pad the five real
        // rows up to 35 printed rows.
        detail.setHeight(6).setFixedHeight().setFillerRows(35);
        // With numberFillerRows(true) the empty filler rows are numbered too, continuing after the
        // real rows.
        detail.add(rowNumber().numberFillerRows(numberFillers).at(0, 0.5, 10));
        detail.add(field(QStringLiteral("ACIK")).at(12, 0.5, 30, 5).wrap());
        // One box per row, so the page's rect count equals the number of printed rows, real and
        // filler.
        detail.add(box(0, 0, 180, 6));
        report.summary().add(label(QStringLiteral("Örnek No:7")).at(0, 1));
        return report.layout();
    };

    const Document numbered = slip(true);
    ASSERT_EQ(numbered.pageCount(), 1);
    EXPECT_EQ(numbered.page(0).rects.size(), 35u);
    QList<int> expected;
    for (int i = 1; i <= 35; ++i)
        expected.append(i);
    EXPECT_EQ(numbersOnPage(numbered, 0), expected);
    // Rows keep their height: the long text is cut to its one line.
    EXPECT_EQ(numbered.page(0).rects[1].rect.top() - numbered.page(0).rects[0].rect.top(), 60);
    // "ile" is the text's last word; with the row held at one line it never gets a run of its own.
    EXPECT_EQ(countRuns(numbered, 0, QStringLiteral("ile")), 0);
    EXPECT_TRUE(numbered.texts(0).contains(QStringLiteral("Örnek No:7")));

    const Document plain = slip(false);
    EXPECT_EQ(plain.page(0).rects.size(), 35u);
    // Without numbering fillers, only the five real rows show numbers while all 35 boxes still
    // print.
    EXPECT_EQ(numbersOnPage(plain, 0), (QList<int>{1, 2, 3, 4, 5}));
}

// A form with room for 22 lines under a tall page header (a page holds 29 rows).
struct FillerCase
{
    // Real data rows put into the source.
    int lines;
    // Boxes expected over all pages, i.e. real rows plus filler rows.
    int printedRows;
    // Pages the layout must produce.
    int pages;
};

class ReportFillerRows : public ::testing::TestWithParam<FillerCase>
{
};

TEST_P(ReportFillerRows, FillerRowsCompleteTheFormsLinesAndNoneBeyond)
{
    const FillerCase &c = GetParam();
    auto rows = std::make_shared<ListRowSource>(QStringList{QStringLiteral("ACIK")});
    for (int i = 1; i <= c.lines; ++i)
        rows->append({QStringLiteral("satır %1").arg(i)});
    Report slip(QStringLiteral("FIS"));
    slip.setRowSource(rows);
    // The 100 mm page header leaves room for 29 of the 6 mm rows on a page.
    slip.pageHeader().setHeight(100).add(label(QStringLiteral("TAŞINIR İŞLEM FİŞİ")).at(0, 0));
    Band &detail = slip.detail();
    // Filler rows pad the form up to 22 rows.
    detail.setHeight(6).setFixedHeight().setFillerRows(22);
    detail.add(rowNumber().at(0, 0.5, 10));
    detail.add(field(QStringLiteral("ACIK")).at(12, 0.5, 60));
    detail.add(box(0, 0, 180, 6));
    slip.summary().setHeight(10).add(label(QStringLiteral("Örnek No:5")).at(0, 1));
    const Document document = slip.layout();

    ASSERT_EQ(document.pageCount(), c.pages);
    std::size_t printed = 0;
    for (int page = 0; page < document.pageCount(); ++page)
        printed += document.page(page).rects.size();
    // Each printed row, real or filler, draws exactly one box.
    EXPECT_EQ(int(printed), c.printedRows);
    const int last = document.pageCount() - 1;
    // Fillers are not numbered, so the last number equals the real row count; with 0 lines the
    // list is empty, value(-1) returns 0 and still matches.
    EXPECT_EQ(numbersOnPage(document, last).value(numbersOnPage(document, last).size() - 1),
              c.lines);
    EXPECT_TRUE(document.texts(last).contains(QStringLiteral("Örnek No:5")));
}

// Up to 22 lines are padded to 22; 26 lines already exceed the filler count and get none; 30 and
// 40 lines overflow the 29 rows of page one, and the second page gets no fillers.
INSTANTIATE_TEST_SUITE_P(Slip, ReportFillerRows,
                         ::testing::Values(FillerCase{0, 22, 1}, FillerCase{5, 22, 1},
                                           FillerCase{21, 22, 1}, FillerCase{22, 22, 1},
                                           FillerCase{26, 26, 1},
                                           // Over two pages: no filler rows on the second.
                                           FillerCase{30, 30, 2}, FillerCase{40, 40, 2}));

TEST(ReportLayout, FillerRowsNeverStartAPageNorPushTheSummaryOff)
{
    Report report = listReport(numberedRows(200));
    // Far more filler rows than could fit: fillers may only take the room left on the last page.
    report.detail().setFillerRows(1000);
    const Document document = report.layout();
    const Document plain = listReport(numberedRows(200)).layout();
    ASSERT_EQ(document.pageCount(), plain.pageCount());
    const int last = document.pageCount() - 1;
    EXPECT_TRUE(document.texts(last).contains(QStringLiteral("TOPLAM")));
    // The last page is filled up to the summary.
    const TextRun *total = findRun(document, last, QStringLiteral("TOPLAM"));
    // The summary lies within 17 mm of the content bottom, so fillers filled the last page up to
    // where the summary still fits.
    EXPECT_GT(total->y, document.page(last).setup.contentRect().bottom() - 170);
}

TEST(ReportLayout, LabelsAreSetByNameAndEveryJobStartsFromTheTemplate)
{
    auto makeTemplate = [] {
        Report report(QStringLiteral("FIS"));
        // An empty label known only by name; setText fills it per job.
        report.detail().add(label(QString()).named(QStringLiteral("QRFISNO")).at(0, 0, 30));
        report.detail().add(
            label(QStringLiteral("sabit")).named(QStringLiteral("QRSABIT")).at(40, 0));
        return report;
    };
    Report job = makeTemplate();
    // Changes only this copy; makeTemplate builds a fresh Report each time, so the template's own
    // labels stay as they were.
    job.setText(QStringLiteral("QRFISNO"), QStringLiteral("145"));
    job.setVisible(QStringLiteral("QRSABIT"), false);
    // The band height is set only for the job; 3 mm still holds the label at y 0.
    job.detail().setHeight(3);
    // QRSABIT is hidden and the named label now reads 145, so that is the page's only text.
    EXPECT_EQ(job.layout().texts(0), QStringList{QStringLiteral("145")});

    // A fresh template keeps its fixed label visible and its empty named label prints nothing.
    EXPECT_EQ(makeTemplate().layout().texts(0), QStringList{QStringLiteral("sabit")});
    // An unknown element name throws instead of being ignored.
    EXPECT_THROW(job.setText(QStringLiteral("QRYOK"), QStringLiteral("x")), std::out_of_range);
}

TEST(ReportLayout, LabelsNamedAfterFieldsAreFilledFromOneRow)
{
    Report report(QStringLiteral("FIS"));
    report.pageHeader().add(label(QString()).named(QStringLiteral("FISNO")).at(0, 0, 30));
    // Named in lower case yet filled from field TARIH, so name matching ignores case.
    report.pageHeader().add(label(QString()).named(QStringLiteral("tarih")).at(40, 0, 30));
    report.pageHeader().add(
        label(QStringLiteral("sabit")).named(QStringLiteral("QRSABIT")).at(80, 0, 30));
    report.detail().add(field(QStringLiteral("AD")).named(QStringLiteral("AD")).at(0, 0, 30));
    report.summary().add(label(QStringLiteral("eski"))
                             .named(QStringLiteral("TUTAR"))
                             .mask(QStringLiteral("#,0.00"))
                             .suffix(QStringLiteral(" YTL. taşınırın"))
                             .at(0, 0, 80));
    report.summary().add(label(QStringLiteral("eski")).named(QStringLiteral("ACIK")).at(90, 0));
    // A child band of the summary; fillLabels reaches labels in child bands as well.
    report.summary().addChild(5).add(
        label(QString())
            .named(QStringLiteral("TUR"))
            .words({{QStringLiteral("G"), QStringLiteral("GİRİŞ FİŞİ")}})
            .at(0, 0, 50));

    // BASKA has no label of that name and so fills nothing; ACIK is NULL.
    ListRowSource slip(QStringList{QStringLiteral("FISNO"), QStringLiteral("TARIH"),
                                   QStringLiteral("AD"), QStringLiteral("TUTAR"),
                                   QStringLiteral("ACIK"), QStringLiteral("TUR"),
                                   QStringLiteral("BASKA")},
                       {{145, QDate(2025, 3, 5), QStringLiteral("satır adı"), 12500.0, QVariant(),
                         QStringLiteral("G"), QStringLiteral("x")}});
    // fillLabels reads the current row, so the source must be positioned first.
    ASSERT_TRUE(slip.first());
    // Returns the names of filled labels in band order, page header first; AD is a field element,
    // not a label, so it is left out.
    const QStringList filled = report.fillLabels(slip);
    EXPECT_EQ(filled, (QStringList{QStringLiteral("FISNO"), QStringLiteral("tarih"),
                                   QStringLiteral("TUTAR"), QStringLiteral("ACIK"),
                                   QStringLiteral("TUR")}));
    // Labels show the value as they print it; a NULL empties the label; the detail's field
    // and labels named otherwise keep what they had.
    EXPECT_EQ(
        report.layout().texts(0),
        (QStringList{QStringLiteral("145"), QStringLiteral("05.03.2025"), QStringLiteral("sabit"),
                     QStringLiteral("12.500,00 YTL. taşınırın"), QStringLiteral("GİRİŞ FİŞİ")}));
    // A field that shares its name with a row field stays a Field and is not turned into a filled
    // label.
    EXPECT_EQ(report.element(QStringLiteral("AD")).kind(), Element::Kind::Field);
}

TEST(ReportLayout, ShrunkBandDropsTheElementsBelowItsNewHeight)
{
    Report report(QStringLiteral("TUTANAK"));
    Band &summary = report.summary();
    summary.setHeight(40);
    summary.add(label(QStringLiteral("Tutanak metni")).at(0, 0));
    summary.add(label(QStringLiteral("İmza 1")).at(0, 30));
    summary.add(box(0, 28, 50, 10));
    // Sits at the band top, so it survives the shrink along with the first label.
    summary.add(label(QStringLiteral("sonraki")).at(0, 0)); // placeholder to keep order
    report.pageFooter().setEnabled(false);

    EXPECT_TRUE(report.layout().texts(0).contains(QStringLiteral("İmza 1")));
    // The box at 28 mm and the label at 30 mm now start below the 25 mm band height and must not
    // print.
    summary.setHeight(25);
    const Document shrunk = report.layout();
    EXPECT_FALSE(shrunk.texts(0).contains(QStringLiteral("İmza 1")));
    EXPECT_TRUE(shrunk.texts(0).contains(QStringLiteral("Tutanak metni")));
    // The dropped box was the band's only rect.
    EXPECT_TRUE(shrunk.page(0).rects.empty());
}

TEST(ReportLayout, HookComputesColumnsChoosesMasksAndSkipsRows)
{
    auto rows =
        std::make_shared<ListRowSource>(QStringList{QStringLiteral("NO"), QStringLiteral("DEGER")});
    rows->append({1, 12.5});
    rows->append({2, 0.0});
    rows->append({3, QVariant()});
    rows->append({4, 1000.0}); // skipped by the hook
    rows->append({5, 2.6});
    Report report(QStringLiteral("KANCA"));
    report.setRowSource(rows);
    Band &detail = report.detail();
    detail.setHeight(5);
    detail.add(rowNumber().at(0, 0, 10));
    detail.add(
        field(QStringLiteral("DEGER")).named(QStringLiteral("QRDEGER")).at(20, 0, 30).right());
    detail.add(field(QStringLiteral("IKIKATI")).mask(QStringLiteral("#,0")).at(60, 0, 30).right());
    // Runs before each detail row prints; changes made through BandPrint affect only that print of
    // the row.
    detail.beforePrint([](BandPrint &print) {
        if (print.value(QStringLiteral("NO")).toInt() == 4) {
            // A skipped row is neither printed, counted by rowNumber, nor summed: row 5 prints as
            // number 4, and the DEGER total is 12.5 + 0 + 2.6 = 15.10.
            print.skip();
            return;
        }
        const QVariant value = print.value(QStringLiteral("DEGER"));
        // A mask only for values other than 0: a stored 0 prints "0", NULL prints nothing.
        print.setMask(QStringLiteral("QRDEGER"),
                      value.toDouble() != 0 ? QStringLiteral("#,0.00") : QString());
        if (!value.isNull())
            print.setValue(QStringLiteral("IKIKATI"), value.toDouble() * 2);
    });
    report.summary().add(
        sum(QStringLiteral("IKIKATI")).mask(QStringLiteral("#,0.00")).at(60, 0, 30).right());
    report.summary().add(
        sum(QStringLiteral("DEGER")).mask(QStringLiteral("#,0.00")).at(100, 0, 30).right());

    const Document document = report.layout();
    // pageText gives one line per row with its runs joined by spaces; row 3 prints only its number
    // because NULL DEGER prints nothing and IKIKATI was never set.
    EXPECT_EQ(
        document.pageText(0).split(u'\n'),
        (QStringList{QStringLiteral("1 12,50 25"), QStringLiteral("2 0 0"), QStringLiteral("3"),
                     QStringLiteral("4 2,60 5"), QStringLiteral("30,20 15,10")}));
    // The template itself is unchanged by the hook.
    EXPECT_TRUE(report.element(QStringLiteral("QRDEGER")).maskText().isEmpty());
}

TEST(ReportLayout, ValuesPrintWithDelphiMasksDatesAndWords)
{
    auto rows = std::make_shared<ListRowSource>(
        QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                    QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")});
    rows->append(
        {2.6, 1250.5, 12500.0, QDate(2025, 3, 5), QStringLiteral("T"), QStringLiteral("X")});
    Report report(QStringLiteral("BICIM"));
    report.setRowSource(rows);
    const Words words{{QStringLiteral("T"), QStringLiteral("Toplam Fiy")}};
    report.detail().add(field(QStringLiteral("A")).mask(QStringLiteral("#,0")).at(0, 0, 15));
    report.detail().add(field(QStringLiteral("B")).at(20, 0, 20));
    report.detail().add(field(QStringLiteral("C"))
                            .mask(QStringLiteral("#,0.00"))
                            .suffix(QStringLiteral(".TL"))
                            .at(45, 0, 40));
    report.detail().add(field(QStringLiteral("D")).at(90, 0, 25));
    report.detail().add(field(QStringLiteral("E")).words(words).at(120, 0, 25));
    report.detail().add(field(QStringLiteral("F")).words(words).at(150, 0, 25));
    // 2.6 with "#,0" rounds to 3; 1250.5 without a mask keeps its comma decimal and no grouping;
    // the suffix follows the masked value; dates print as dd.MM.yyyy; a value missing from the
    // words map prints as it is.
    EXPECT_EQ(report.layout().texts(0),
              (QStringList{QStringLiteral("3"), QStringLiteral("1250,5"),
                           QStringLiteral("12.500,00.TL"), QStringLiteral("05.03.2025"),
                           QStringLiteral("Toplam Fiy"), QStringLiteral("X")}));
}

TEST(ReportLayout, TextIsPlainTextWithoutControlCharacters)
{
    Report report(QStringLiteral("DUZ"));
    report.detail().add(label(QStringLiteral("<b>Firma</b>\tA.Ş.\r\nikinci")).at(0, 0, 100));
    // A tab becomes a space and CR LF breaks the line, while markup is kept as literal text.
    EXPECT_EQ(report.layout().texts(0),
              (QStringList{QStringLiteral("<b>Firma</b> A.Ş."), QStringLiteral("ikinci")}));
}

TEST(ReportLayout, GroupFootersShowTheirGroupsLastRowAndSums)
{
    auto rows = std::make_shared<ListRowSource>(
        QStringList{QStringLiteral("GRUP"), QStringLiteral("TUTAR")});
    rows->append({QStringLiteral("A"), 1.0});
    rows->append({QStringLiteral("A"), 2.0});
    rows->append({QStringLiteral("B"), 10.0});
    Report report(QStringLiteral("GRUPLU"));
    report.setRowSource(rows);
    // Rows are grouped on consecutive equal GRUP values; the header prints as a group starts and
    // the footer after its last row.
    Group &group = report.addGroup(QStringLiteral("GRUP"));
    group.header.add(field(QStringLiteral("GRUP")).prefix(QStringLiteral("Grup ")).at(0, 0, 30));
    // The footer's field shows the group's last row, and its sum covers only that group's rows.
    group.footer.add(
        field(QStringLiteral("GRUP")).prefix(QStringLiteral("Ara toplam ")).at(0, 0, 30));
    group.footer.add(sum(QStringLiteral("TUTAR")).mask(QStringLiteral("#,0.00")).at(40, 0, 30));
    report.detail().add(
        field(QStringLiteral("TUTAR")).mask(QStringLiteral("#,0.00")).at(10, 0, 30));
    // The summary's sum covers all rows: 1 + 2 + 10 = 13.
    report.summary().add(sum(QStringLiteral("TUTAR"))
                             .mask(QStringLiteral("#,0.00"))
                             .prefix(QStringLiteral("Genel "))
                             .at(0, 0, 60));
    EXPECT_EQ(report.layout().texts(0),
              (QStringList{QStringLiteral("Grup A"), QStringLiteral("1,00"), QStringLiteral("2,00"),
                           QStringLiteral("Ara toplam A"), QStringLiteral("3,00"),
                           QStringLiteral("Grup B"), QStringLiteral("10,00"),
                           QStringLiteral("Ara toplam B"), QStringLiteral("10,00"),
                           QStringLiteral("Genel 13,00")}));
}

TEST(ReportLayout, ChildBandsFollowTheirBandWithTheSameRow)
{
    Report report = listReport(numberedRows(2));
    // A child band prints right after each detail row, with the same row's values.
    report.detail().addChild(5).add(
        field(QStringLiteral("NO")).prefix(QStringLiteral("alt ")).at(20, 0, 40));
    Band &hidden = report.detail().addChild(5);
    hidden.add(label(QStringLiteral("gizli")).at(0, 0));
    // A disabled child band prints nothing and takes no room.
    hidden.setEnabled(false);
    const QStringList texts = report.layout().texts(0);
    const int first = int(texts.indexOf(QStringLiteral("Satır 1")));
    ASSERT_GE(first, 0);
    // Row 1's name and amount, its child line, then row 2's number, name and amount: the child
    // sits between rows.
    EXPECT_EQ(
        texts.mid(first, 6),
        (QStringList{QStringLiteral("Satır 1"), QStringLiteral("1,50"), QStringLiteral("alt 1"),
                     QStringLiteral("2"), QStringLiteral("Satır 2"), QStringLiteral("3,00")}));
    EXPECT_FALSE(texts.contains(QStringLiteral("gizli")));
}

TEST(ReportLayout, AlternateRowsAreShadedFromTheSecondRow)
{
    Report report = listReport(numberedRows(5));
    // Every second row gets a filled rect of the row's height; with 5 rows only rows 2 and 4 are
    // shaded.
    report.detail().setShading(QColor(230, 230, 230));
    const Document document = report.layout();
    const Page &page = document.page(0);
    ASSERT_EQ(page.rects.size(), 2u);
    const TextRun *second = findRun(document, 0, QStringLiteral("Satır 2"));
    const TextRun *fourth = findRun(document, 0, QStringLiteral("Satır 4"));
    EXPECT_EQ(page.rects[0].rect.top(), second->y);
    EXPECT_EQ(page.rects[1].rect.top(), fourth->y);
    // The shading covers the row's full 6 mm height, 60 units.
    EXPECT_EQ(page.rects[0].rect.height(), 60);
    EXPECT_EQ(page.rects[0].fill, QColor(230, 230, 230).rgba());
}

TEST(ReportLayout, BandTallerThanAPageIsSplitAtLineBoundaries)
{
    QStringList paragraphs;
    for (int i = 1; i <= 150; ++i)
        paragraphs.append(QStringLiteral("satır %1").arg(i));
    Report report(QStringLiteral("UZUN"));
    report.pageHeader().add(label(QStringLiteral("ÜST")).at(0, 0));
    // One label of 150 lines, too tall for a single page; the layout must split it between lines.
    report.detail().add(label(paragraphs.join(u'\n')).at(0, 0, 100).wrap());
    report.summary().add(label(QStringLiteral("SON")).at(0, 0));
    const Document document = report.layout();

    ASSERT_GE(document.pageCount(), 2);
    QStringList printed;
    for (int page = 0; page < document.pageCount(); ++page) {
        QStringList texts = document.texts(page);
        // Every page repeats the page header before its share of the lines.
        EXPECT_EQ(texts.takeFirst(), QStringLiteral("ÜST"));
        printed += texts;
        for (const TextRun &run : document.page(page).runs)
            EXPECT_LE(run.y + run.height, document.page(page).setup.contentRect().bottom() + 1);
    }
    EXPECT_EQ(printed.takeLast(), QStringLiteral("SON"));
    // The lines joined over all pages give back every paragraph once, in order, none cut in two.
    EXPECT_EQ(printed, paragraphs);
}

TEST(ReportLayout, PageHeaderTallerThanThePageStillEnds)
{
    Report report(QStringLiteral("BOZUK"));
    // A 400 mm page header cannot fit a page; the layout must still finish.
    report.pageHeader().setHeight(400);
    report.pageHeader().add(label(QStringLiteral("dev başlık")).at(0, 0));
    report.setRowSource(numberedRows(5));
    report.detail().add(field(QStringLiteral("AD")).at(0, 0, 50));
    const Document document = report.layout();
    EXPECT_GE(document.pageCount(), 1);
    // At most one page per row plus the summary: the layout does not loop on a header that never
    // fits.
    EXPECT_LE(document.pageCount(), 6);
}

// Rows made on the fly: nothing is stored but the current row.
class GeneratedRows final : public RowSource
{
public:
    // Stores only the count and the current index; each value is computed on request.
    explicit GeneratedRows(int count) : m_count(count) {}
    // Resets to the first row; false when count is 0 or less, so an empty source prints no detail
    // line.
    bool first() override { return (m_row = 0) < m_count; }
    // Advances and reports false once past the last row.
    bool next() override { return ++m_row < m_count; }
    // The same fields as numberedRows; an unknown name gives -1.
    int fieldIndex(const QString &name) const override
    {
        return QStringList{QStringLiteral("NO"), QStringLiteral("AD"), QStringLiteral("TUTAR")}
            .indexOf(name);
    }
    // For row index 2: NO is 3, AD is "Satır 3", TUTAR is 4.5. Any index other than 0 or 1, -1
    // included, yields TUTAR.
    QVariant value(int index) const override
    {
        switch (index) {
        case 0:
            return m_row + 1;
        case 1:
            return QStringLiteral("Satır %1").arg(m_row + 1);
        default:
            return (m_row + 1) * 1.5;
        }
    }

private:
    int m_count;
    int m_row = 0;
};

TEST(ReportLayout, TenThousandRowsHoldOnlyTheirCompactPages)
{
    // 10000 rows at 6 mm each give hundreds of pages; the document must stay compact.
    const Document document = listReport(std::make_shared<GeneratedRows>(10000)).layout();
    qsizetype runs = 0;
    qsizetype characters = 0;
    for (int page = 0; page < document.pageCount(); ++page) {
        runs += qsizetype(document.page(page).runs.size());
        characters += document.page(page).text.size();
    }
    EXPECT_EQ(numbersOnPage(document, document.pageCount() - 1).last(), 10000);
    // At least three runs per row: number, name and amount.
    EXPECT_GE(runs, 30000);
    // A run costs its 24 bytes and its characters; pages add only their fixed parts.
    const qsizetype needed = runs * qsizetype(sizeof(TextRun)) + characters * 2 +
                             document.pageCount() * qsizetype(sizeof(Page) + 64);
    EXPECT_LE(document.memoryUse(), needed);
    // The bound above relies on this exact run size.
    EXPECT_EQ(sizeof(TextRun), 24u);
}

} // namespace

namespace {

TEST(ReportLayout, PageFooterSitsAtTheBottomOfEveryPageAndItsHookMaySkipIt)
{
    Report report = listReport(numberedRows(120));
    Band &footer = report.pageFooter();
    footer.setHeight(8);
    // Centred over the full content width at 2 mm inside the 8 mm footer.
    footer.add(pageNumber(QStringLiteral("- %1 -")).at(0, 2, report.contentWidth()).centre());
    footer.beforePrint([](BandPrint &print) {
        // pageNumber is 1-based, so the footer is skipped on page index 1.
        if (print.pageNumber() == 2)
            print.skip();
    });
    const Document document = report.layout();
    ASSERT_GE(document.pageCount(), 3);
    for (int page = 0; page < document.pageCount(); ++page) {
        const QRect content = document.page(page).setup.contentRect();
        const QString mark = QStringLiteral("- %1 -").arg(page + 1);
        const TextRun *run = findRun(document, page, mark);
        if (page == 1) {
            EXPECT_EQ(run, nullptr);
            continue;
        }
        ASSERT_TRUE(run) << page;
        // The footer starts 80 units above the content bottom and its text 20 below that.
        EXPECT_EQ(run->y, content.top() + content.height() - 80 + 20);
        // The body ends above the footer.
        for (const TextRun &other : document.page(page).runs) {
            if (&other != run) {
                // No other run reaches into the footer's 8 mm at the bottom.
                EXPECT_LE(other.y + other.height, content.top() + content.height() - 80);
            }
        }
    }
}

} // namespace

namespace {

TEST(ReportLayout, ShrinkToFitKeepsALongNameOnOneLineInItsCell)
{
    const QString name =
        QStringLiteral("Büro Makineleri ve Teçhizatı Bakım Onarım Giderleri Hesabı");
    Report report(QStringLiteral("FIS"));
    report.detail().setHeight(5).setFixedHeight();
    // The name is far wider than the 50 mm cell; shrinkToFit lowers the font size until it fits on
    // one line.
    report.detail().add(label(name).at(10, 0.5, 50).shrinkToFit().named(QStringLiteral("ACIK")));
    report.detail().add(label(QStringLiteral("kısa")).at(70, 0.5, 50).shrinkToFit());
    const Document document = report.layout();
    ASSERT_EQ(document.texts(0), (QStringList{name, QStringLiteral("kısa")}));
    const Page &page = document.page(0);
    const TextRun &shrunk = page.runs[0];
    // Within 500 units, the 50 mm cell, yet over 450: the font shrinks only as far as needed.
    EXPECT_LE(shrunk.width, 500);
    EXPECT_GT(shrunk.width, 450);
    // Styles are kept per document, and a run refers to its style by index.
    EXPECT_LT(document.styles().at(shrunk.style).size, 10);
    EXPECT_EQ(document.styles().at(page.runs[1].style).size, 10); // what fits keeps its size
}

} // namespace
