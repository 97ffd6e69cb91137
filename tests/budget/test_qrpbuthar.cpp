// The report "BÜTÇE HAREKETLERİ LİSTESİ" laid out from budget lines.

#include "budget/qrpbuthar.h"
#include "report/pagepainter.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "qt_printers.h"

#include <gtest/gtest.h>

using budget::BudgetLine;
using namespace Qt::StringLiterals;

namespace {

// Fill colour of the shaded rows. greyRows compares RGBA values exactly, so if the report changes
// its row shade, this constant must change with it.
const QRgb kGrey = QColor(0xE6, 0xE6, 0xE6).rgba();

// Builds a line with fixed institutional, functional, financing and economic codes. splitCodes
// runs after those fields are set, which is how level texts such as "31" reach the report. When
// spent is nullopt the line keeps its default spending, which the second test relies on to leave
// the amounts blank.
BudgetLine line(int kayno, const QString &acik, double odenek, std::optional<double> spent)
{
    BudgetLine l;
    l.KAYNO = kayno;
    l.KKOD = u"46.01.31.01"_s;
    l.FKOD = u"01.3.9.00"_s;
    l.FTIP = u"2"_s;
    l.EKOD = u"03.2.1.01"_s;
    l.ODENEK = odenek;
    l.ACIK = acik;
    l.splitCodes();
    if (spent)
        l.spending =
            budget::Spending::fromSums(odenek, {}, {}, {}, {}, core::Currency::fromDouble(*spent));
    return l;
}

// Counts every rectangle on the page whose fill is exactly kGrey, not only row backgrounds. The
// tests therefore assume nothing else on the page is drawn in that grey.
int greyRows(const report::Page &page)
{
    int count = 0;
    for (const report::RectItem &rect : page.rects) {
        if (rect.fill == kGrey)
            ++count;
    }
    return count;
}

TEST(QrpButHarTest, TitleHeadingsRowsAndTotalsOnALandscapePage)
{
    const std::vector<BudgetLine> lines = {line(1, u"Kırtasiye Alımları"_s, 10000, 3200.1234),
                                           line(2, u"Büro Malzemesi"_s, 5000.5, 0),
                                           line(3, u"Temizlik"_s, 1000, 999.99)};
    const report::Document document = budget::QRPBUTHAR(budget::budgetReportRows(lines)).layout();
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(document.page(0).setup.orientation, QPageLayout::Landscape);
    const QStringList texts = document.texts(0);
    // Headings may wrap inside their boxes: each word is there.
    const QStringList words = texts.join(u' ').split(u' ');
    for (const QString &heading :
         {u"BÜTÇE HAREKETLERİ LİSTESİ"_s, u"Kurumsal Kod"_s, u"Fonksiyonel Kod"_s, u"Fins. Kodu"_s,
          u"Hesabın Ekonomik Ayrıntı Kodu"_s, u"Açıklama"_s, u"Ödenek Toplamı"_s,
          u"Harcama Toplamı"_s, u"Kalan Ödenek"_s, u"TOPLAM"_s}) {
        for (const QString &word : heading.split(u' '))
            EXPECT_TRUE(words.contains(word)) << word.toStdString();
    }
    EXPECT_TRUE(texts.contains(u"10.000,00"_s));
    EXPECT_TRUE(texts.contains(u"3.200,12"_s));
    EXPECT_TRUE(texts.contains(u"6.799,88"_s));  // remaining of line 1
    EXPECT_TRUE(texts.contains(u"16.000,50"_s)); // total allowance
    EXPECT_TRUE(texts.contains(u"4.200,11"_s));  // total spent
    EXPECT_TRUE(texts.contains(u"11.800,39"_s)); // total remaining
    EXPECT_TRUE(texts.contains(u"31"_s));        // a level of the institutional code
    // Rows alternate white and grey, the first white: of three rows one is grey.
    EXPECT_EQ(greyRows(document.page(0)), 1);
}

TEST(QrpButHarTest, WithoutSpendingTheAmountsAreBlankAndTheirTotalsZero)
{
    const std::vector<BudgetLine> lines = {line(1, u"Kırtasiye Alımları"_s, 10000, std::nullopt)};
    const QStringList texts = budget::QRPBUTHAR(budget::budgetReportRows(lines)).layout().texts(0);
    // The allowance column and its total each show 10.000,00. The line's spent and remaining cells
    // are blank, so it adds nothing to those two totals.
    EXPECT_EQ(texts.count(u"10.000,00"_s), 2); // the line and its total
    // The remaining total is 0,00 even though the allowance is 10000. A line without spending
    // therefore contributes nothing to the remaining column.
    EXPECT_EQ(texts.count(u"0,00"_s), 2);      // spent and remaining totals
}

TEST(QrpButHarTest, AnEmptyListStillPrintsTheTitleAndTheTotals)
{
    const report::Document document = budget::QRPBUTHAR(budget::budgetReportRows({})).layout();
    ASSERT_EQ(document.pageCount(), 1);
    const QStringList texts = document.texts(0);
    EXPECT_TRUE(texts.contains(u"BÜTÇE HAREKETLERİ LİSTESİ"_s));
    EXPECT_TRUE(texts.contains(u"TOPLAM"_s));
    // With no rows, the allowance, spent and remaining totals are all printed as 0,00.
    EXPECT_EQ(texts.count(u"0,00"_s), 3);
}

TEST(QrpButHarTest, TheTitleBandPrintsOnceAndRowsRunOverPages)
{
    std::vector<BudgetLine> lines;
    // 120 lines of 100 allowance with 10 spent each: the allowance total is 120 × 100 = 12.000,00.
    for (int i = 1; i <= 120; ++i)
        lines.push_back(line(i, u"Satır %1"_s.arg(i), 100, 10));
    const report::Document document = budget::QRPBUTHAR(budget::budgetReportRows(lines)).layout();
    ASSERT_GE(document.pageCount(), 2);
    EXPECT_TRUE(document.pageText(0).contains(u"BÜTÇE HAREKETLERİ LİSTESİ"_s));
    // The title band and the column headings appear only on the first page; later pages carry rows
    // only.
    EXPECT_FALSE(document.pageText(1).contains(u"BÜTÇE HAREKETLERİ LİSTESİ"_s));
    EXPECT_FALSE(document.pageText(1).contains(u"Kalan Ödenek"_s));
    EXPECT_TRUE(document.text().contains(u"Satır 120"_s));
    EXPECT_TRUE(document.text().contains(u"12.000,00"_s)); // total of 120 allowances
    int grey = 0;
    for (int page = 0; page < document.pageCount(); ++page)
        grey += greyRows(document.page(page));
    // Half of the 120 rows are grey when counted over all pages together.
    EXPECT_EQ(grey, 60);
}

TEST(QrpButHarTest, WritesAPdfThatReadsBack)
{
    const std::vector<BudgetLine> lines = {line(1, u"Kırtasiye Alımları"_s, 10000, 2500)};
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(u"buthar.pdf"_s);
    // writePdf fills error when it fails, and the assertion prints that message.
    QString error;
    ASSERT_TRUE(report::writePdf(budget::QRPBUTHAR(budget::budgetReportRows(lines)).layout(), file,
                                 1, &error))
        << error.toStdString();
    // Needs the pdftotext tool on the PATH. If it cannot start, waitForFinished returns false and
    // the test fails rather than skipping.
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-layout"_s, file, u"-"_s});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(u"BÜTÇE HAREKETLERİ LİSTESİ"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Kırtasiye Alımları"_s));
    // 10000 − 2500 = 7500 is the remaining allowance as read back from the PDF text.
    EXPECT_TRUE(text.contains(u"7.500,00"_s));
}

} // namespace
