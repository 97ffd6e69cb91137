/*
 * Checks the QRONLIST approval list report on rows built in memory: the title with its date and
 * the column headings repeat on every page, code letters in the type columns print as words, an
 * empty list still prints its header, and a PDF of the list reads back with its Turkish letters.
 */
#include "documents/qronlist.h"

#include "report/makerline.h"
#include "report/pagepainter.h"

#include "report/report_test_util.h"

#include <gtest/gtest.h>

using namespace report;
using documents::QRONLIST;
using reporttest::pdfText;
using reporttest::scratchDir;

namespace {

// Column order matches the values appended in listRows.
const QStringList kFields{
    QStringLiteral("SAYI"),  QStringLiteral("TARIH"),  QStringLiteral("BIRIM"),
    QStringLiteral("ISTAN"), QStringLiteral("YAKMAL"), QStringLiteral("ISSEK"),
    QStringLiteral("ISTUR"), QStringLiteral("DRM"),    QStringLiteral("TSNR")};

// Row i cycles its codes: ISSEK T for odd i and M for even, ISTUR from the four letters by i mod
// 4, DRM S on multiples of 3 and D otherwise, TSNR X on multiples of 5. Row 1 thus reads T, Y, D
// and no mark, printed as Toplam Fiy, Yapım İşi, Devam E.
std::shared_ptr<ListRowSource> listRows(int count)
{
    auto rows = std::make_shared<ListRowSource>(kFields);
    const QStringList turs{QStringLiteral("M"), QStringLiteral("Y"), QStringLiteral("H"),
                           QStringLiteral("D")};
    for (int i = 1; i <= count; ++i) {
        rows->append({QStringLiteral("%1").arg(i), QDate(2025, 1, 1).addDays(i),
                      QStringLiteral("Yazı İşleri Müdürlüğü"),
                      QStringLiteral("Kırtasiye malzemesi alımı %1").arg(i), 12500.0 + i,
                      i % 2 ? QStringLiteral("T") : QStringLiteral("M"), turs.at(i % 4),
                      i % 3 ? QStringLiteral("D") : QStringLiteral("S"),
                      i % 5 ? QString() : QStringLiteral("X")});
    }
    return rows;
}

TEST(DocumentsQronlist, PrintsTheListWithItsHeaderOnEveryPage)
{
    // 120 rows need at least two pages; the unit name wraps so Müdürlüğü starts the next line, and
    // YAKMAL 12501 prints as 12.501,00.
    const Document document = QRONLIST(listRows(120), QDate(2025, 6, 30)).layout();
    ASSERT_GE(document.pageCount(), 2);
    for (int page = 0; page < document.pageCount(); ++page) {
        const QStringList lines = document.pageText(page).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.at(0), QStringLiteral("DOĞRUDAN TEMİN ONAY LİSTESİ 30.06.2025")) << page;
        EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("SAYI TARİH BİRİMİ TANIM YAKLAŞIK")))
            << lines.at(1).toStdString();
    }
    const QString first = document.pageText(0);
    EXPECT_TRUE(
        first.contains(QStringLiteral("1 02.01.2025 Yazı İşleri Kırtasiye malzemesi alımı 1 "
                                      "12.501,00 Toplam Fiy Yapım İşi Devam E.\nMüdürlüğü")))
        << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Mlz.Fiyatı Hizmet Alımı Son.")));
    EXPECT_TRUE(document.text().contains(QStringLiteral("Danışmanlık Devam E. X")));
    const QString last = document.pageText(document.pageCount() - 1);
    EXPECT_TRUE(last.contains(QStringLiteral("120 01.05.2025")));
    // The maker line closes the last page.
    EXPECT_TRUE(last.endsWith(makerText()));
}

TEST(DocumentsQronlist, EmptyListPrintsThePageHeaderAndTheMakerLine)
{
    // Zero rows still give one page.
    const Document document = QRONLIST(listRows(0), QDate(2025, 6, 30)).layout();
    ASSERT_EQ(document.pageCount(), 1);
    const QStringList lines = document.pageText(0).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4); // title and date, two lines of headings, maker line
    EXPECT_EQ(lines.last(), makerText());
}

TEST(DocumentsQronlist, LettersWithoutAWordPrintAsThemselvesAndWordsPassThrough)
{
    auto rows = std::make_shared<ListRowSource>(kFields);
    // Q has no word of its own and prints as Q; a value that is already a word passes through; a
    // null YAKMAL and an empty unit print nothing.
    rows->append({QStringLiteral("7"), QDate(2025, 2, 3), QString(), QStringLiteral("Onarım"),
                  QVariant(), QStringLiteral("Q"), QStringLiteral("Hizmet Alımı"),
                  QStringLiteral("S"), QString()});
    const QString text = QRONLIST(rows, QDate(2025, 6, 30)).layout().pageText(0);
    EXPECT_TRUE(text.contains(QStringLiteral("7 03.02.2025 Onarım Q Hizmet Alımı Son.")))
        << text.toStdString();
}

TEST(DocumentsQronlist, PdfReadsBackInTurkish)
{
    auto dir = scratchDir();
    const QString file = dir->filePath(QStringLiteral("qronlist.pdf"));
    // The layout is written to a PDF in a scratch folder and read back with pdftotext, so the
    // Turkish letters must survive the round trip through the file.
    ASSERT_TRUE(writePdf(QRONLIST(listRows(60), QDate(2025, 6, 30)).layout(), file));
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("DOĞRUDAN TEMİN ONAY LİSTESİ")));
    EXPECT_TRUE(text.contains(QStringLiteral("YAKLAŞIK")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kırtasiye malzemesi")));
    EXPECT_TRUE(text.contains(QStringLiteral("Danışmanlık")));
}

} // namespace
