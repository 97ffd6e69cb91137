/*
 * Checks what leaves the layout: PDF files from writePdf, PrintSession printing with copies or
 * into a direct-print PDF folder, and PreviewDialog preview, print and save. PDFs are read back
 * with the pdfinfo and pdftotext command-line tools through QProcess, plus the shared pdfText and
 * pdfPageCount helpers. Tests that open dialogs declare a ScriptedOutput first, which installs
 * scripted print dialogs for the test's lifetime and resets the program-wide output settings when
 * destroyed.
 */
#include "report/messages.h"
#include "report/pagepainter.h"
#include "report/previewdialog.h"
#include "report/printdialogsscript.h"
#include "report/printsession.h"
#include "report/report.h"

#include "report_test_util.h"

#include <QFile>
#include <QMap>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace report;
using reporttest::pdfPageCount;
using reporttest::pdfText;
using reporttest::scratchDir;

namespace {

// Scripted print dialogs for one test; restores the program-wide output settings afterwards.
struct ScriptedOutput
{
    // Keeps a raw pointer before giving up ownership, so tests can script and inspect the
    // installed dialogs; it stays valid until the destructor uninstalls them.
    ScriptedOutput()
    {
        auto script = std::make_unique<ScriptedPrintDialogs>();
        dialogs = script.get();
        installPrintDialogs(std::move(script));
    }
    ~ScriptedOutput()
    {
        // These settings are program-wide, so the next test would inherit them otherwise.
        setDirectPrintPdfFolder({});
        installPrintDialogs(nullptr);
    }
    // Not owned; installPrintDialogs holds the object.
    ScriptedPrintDialogs *dialogs;
};

// Pages numbered "Sayfa n / m" in the page header, `rows` detail lines.
Document pagedDocument(int rows, const PageSetup &setup = PageSetup::portrait())
{
    Report report(QStringLiteral("SAYFALAR"), setup);
    report.setRowSource(reporttest::numberedRows(rows));
    // Page numbers let tests tell pages and copies apart in the PDF text.
    report.pageHeader().add(pageNumber(QStringLiteral("Sayfa %1 / %2")).at(0, 0, 60));
    report.detail().add(field(QStringLiteral("AD")).at(0, 0, 60));
    return report.layout();
}

// Page sizes in points as pdfinfo reports them, e.g. "595.276 x 841.89".
QStringList pdfPageSizes(const QString &fileName)
{
    QProcess process;
    // Pages 1 to 100 are listed, so documents of up to 100 pages report every page size.
    process.start(QStringLiteral("pdfinfo"),
                  {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                   QStringLiteral("100"), fileName});
    // If pdfinfo is missing or fails, the output is empty and so is the list.
    process.waitForFinished(30000);
    QStringList sizes;
    const QRegularExpression pattern(QStringLiteral("^Page\\s+\\d+ size:\\s+(\\S+ x \\S+)"),
                                     QRegularExpression::MultilineOption);
    auto it = pattern.globalMatch(QString::fromUtf8(process.readAllStandardOutput()));
    while (it.hasNext())
        sizes.append(it.next().captured(1));
    return sizes;
}

// A4 in points, portrait and landscape, for comparing with pdfPageSizes.
const QString kPortrait = QStringLiteral("595 x 842");
const QString kLandscape = QStringLiteral("842 x 595");

TEST(ReportOutput, TurkishTextReachesThePdf)
{
    auto dir = scratchDir();
    const QString file = dir->filePath(QStringLiteral("turkce.pdf"));
    auto rows = std::make_shared<ListRowSource>(QStringList{QStringLiteral("FIRMA")});
    rows->append({QStringLiteral("Güneşli Işık Çağrı Öztürk Şirketi")});
    Report report(QStringLiteral("TÜRKÇE"));
    report.setRowSource(rows);
    report.pageHeader().add(label(QStringLiteral("ĞÜŞİÖÇ ğüşıöç")).at(0, 0).bold());
    report.detail().add(field(QStringLiteral("FIRMA")).at(0, 0, 120));
    // Bold and small sizes are covered too, as each font must carry the Turkish letters.
    report.summary().add(label(QStringLiteral("Şartname Düzenlenmeyecek")).at(0, 0).size(8));

    QString error;
    ASSERT_TRUE(writePdf(report.layout(), file, 1, &error)) << error.toStdString();
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("ĞÜŞİÖÇ ğüşıöç"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Güneşli Işık Çağrı Öztürk Şirketi")));
    EXPECT_TRUE(text.contains(QStringLiteral("Şartname Düzenlenmeyecek")));
}

// Word boxes of a PDF's first page in points, as pdftotext -bbox finds them.
QMap<QString, QRectF> pdfWordBoxes(const QString &fileName)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), fileName, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QMap<QString, QRectF> boxes;
    auto it = word.globalMatch(QString::fromUtf8(process.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        // Keyed by word text; a word that appears twice keeps its last box.
        boxes.insert(m.captured(5),
                     QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    return boxes;
}

TEST(ReportOutput, TextLandsOnPaperWhereTheLayoutPutIt)
{
    auto dir = scratchDir();
    const QString file = dir->filePath(QStringLiteral("yer.pdf"));
    // Margins as used below: left 20 mm and top 15 mm offset every element.
    Report report(QStringLiteral("YER"), PageSetup::portrait({20, 15, 10, 10}));
    report.detail().add(label(QStringLiteral("Solda")).at(50, 100));
    report.detail().add(label(QStringLiteral("Sağda:12.500,00")).at(100, 120, 80).right());
    report.detail().add(label(QStringLiteral("Ortada")).at(0, 140, 180).centre().size(14));
    ASSERT_TRUE(writePdf(report.layout(), file));

    const QMap<QString, QRectF> boxes = pdfWordBoxes(file);
    // 72 points per inch over 25.4 mm per inch.
    const qreal pt = 72 / 25.4; // points per mm
    ASSERT_TRUE(boxes.contains(QStringLiteral("Solda"))) << boxes.keys().join(u',').toStdString();
    EXPECT_NEAR(boxes[QStringLiteral("Solda")].left(), (20 + 50) * pt, 0.5);
    // The top allows more tolerance than x, since the word box's top depends on the font's ascent.
    EXPECT_NEAR(boxes[QStringLiteral("Solda")].top(), (15 + 100) * pt, 1.5);
    // Right-aligned text ends at its edge on paper too: layout and PDF agree on widths.
    EXPECT_NEAR(boxes[QStringLiteral("Sağda:12.500,00")].right(), (20 + 180) * pt, 0.5);
    const QRectF centred = boxes[QStringLiteral("Ortada")];
    // The 180 mm cell starts at the 20 mm margin, so its centre lies at 110 mm.
    EXPECT_NEAR((centred.left() + centred.right()) / 2, (20 + 90) * pt, 0.5);
}

TEST(ReportOutput, CopiesRepeatTheWholeDocumentInPageOrder)
{
    auto dir = scratchDir();
    const QString file = dir->filePath(QStringLiteral("kopya.pdf"));
    const Document document = pagedDocument(70);
    ASSERT_EQ(document.pageCount(), 2);
    // Three copies of the two pages.
    ASSERT_TRUE(writePdf(document, file, 3));
    const QStringList pages = pdfText(file).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(pages.at(i).contains(QStringLiteral("Sayfa %1 / 2").arg(i % 2 + 1))) << i;
}

TEST(ReportOutput, PagesKeepTheirOrientationInTheFile)
{
    auto dir = scratchDir();
    const QString file = dir->filePath(QStringLiteral("yon.pdf"));
    CompositeReport composite;
    Report portrait(QStringLiteral("DIKEY"));
    portrait.detail().add(label(QStringLiteral("dikey sayfa")).at(0, 0));
    Report landscape(QStringLiteral("YATAY"), PageSetup::landscape());
    landscape.detail().add(label(QStringLiteral("yatay sayfa")).at(0, 0));
    composite.add(portrait);
    composite.add(landscape);
    composite.add(portrait);
    ASSERT_TRUE(writePdf(composite.layout(), file));
    EXPECT_EQ(pdfPageSizes(file), (QStringList{kPortrait, kLandscape, kPortrait}));
    const QStringList pages = pdfText(file).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("yatay sayfa")));
}

TEST(ReportOutput, UnwritablePdfIsReportedAndNothingIsLeftBehind)
{
    auto dir = scratchDir();
    // The folders do not exist, so the file cannot be opened.
    const QString file = dir->filePath(QStringLiteral("yok/olmayan/klasor.pdf"));
    QString error;
    EXPECT_FALSE(writePdf(pagedDocument(3), file, 1, &error));
    EXPECT_EQ(error, messages::pdfNotWritten(file));
    // A failed write leaves no partial file behind.
    EXPECT_FALSE(QFile::exists(file));
}

TEST(ReportOutput, DirectPrintGoesToThePrinterWithTheChosenCopies)
{
    ScriptedOutput output;
    auto dir = scratchDir();
    const QString file = dir->filePath(QStringLiteral("yazici.pdf"));
    PrintSession session;
    // Stands in for the printer dialog: the callback sets up the printer and returning true
    // accepts it.
    output.dialogs->playPrinter([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setCopyCount(2);
        return true;
    });
    ASSERT_TRUE(session.choosePrinter());
    EXPECT_EQ(session.copies(), 2);
    ASSERT_TRUE(session.print(pagedDocument(70))) << session.lastError().toStdString();
    // Two pages times two copies.
    EXPECT_EQ(pdfPageCount(file), 4);
}

TEST(ReportOutput, FailedPrintIsReportedNeverPassedOffAsPrinted)
{
    ScriptedOutput output;
    auto dir = scratchDir();
    PrintSession session;
    session.printer().setOutputFormat(QPrinter::PdfFormat);
    session.printer().setOutputFileName(dir->filePath(QStringLiteral("yok/yazici.pdf")));
    // Printing into a missing folder fails to open the printer and says so.
    EXPECT_FALSE(session.print(pagedDocument(3)));
    EXPECT_EQ(session.lastError(), messages::printerNotOpened());

    // The PDF folder cannot be made where a file stands.
    QFile blocker(dir->filePath(QStringLiteral("dosya")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = dir->filePath(QStringLiteral("dosya/pdf"));
    setDirectPrintPdfFolder(folder);
    // Here output goes straight to print, as the folder error shows; the folder cannot be made
    // because a file of that name stands in the way.
    EXPECT_FALSE(session.output(pagedDocument(3), previewWanted(QStringLiteral("H"))));
    EXPECT_EQ(session.lastError(), messages::pdfFolderNotCreated(folder));
    // Nothing counts as written after a failure.
    EXPECT_TRUE(session.writtenFiles().isEmpty());
}

TEST(ReportOutput, DirectPrintPdfFolderReceivesOneFilePerJob)
{
    ScriptedOutput output;
    auto dir = scratchDir();
    const QString folder = dir->filePath(QStringLiteral("pdf"));
    setDirectPrintPdfFolder(folder);
    PrintSession session;
    session.setCopies(2);
    // With a folder set, each print job writes its own new file there, with the session's copies.
    ASSERT_TRUE(session.print(pagedDocument(70)));
    ASSERT_TRUE(session.print(pagedDocument(3)));
    ASSERT_EQ(session.writtenFiles().size(), 2);
    EXPECT_TRUE(session.writtenFiles()[0].startsWith(folder));
    EXPECT_NE(session.writtenFiles()[0], session.writtenFiles()[1]);
    // 70 rows make two pages, twice over; 3 rows make one page, twice over.
    EXPECT_EQ(pdfPageCount(session.writtenFiles()[0]), 4);
    EXPECT_EQ(pdfPageCount(session.writtenFiles()[1]), 2);
}

TEST(ReportOutput, PreviewShowsTheLaidOutPagesAndPrintsWithTheSessionsPrinter)
{
    ScriptedOutput output;
    auto dir = scratchDir();
    setDirectPrintPdfFolder(dir->path());
    output.dialogs->playPrinter([&](QPrinter &printer) {
        printer.setCopyCount(2);
        return true;
    });
    int previewPages = 0;
    QString windowTitle;
    // Scripts each preview: it records the page count and title, then prints from the dialog.
    output.dialogs->playPreviews([&](PreviewDialog &dialog) {
        previewPages = dialog.pageCount();
        windowTitle = dialog.windowTitle();
        EXPECT_TRUE(dialog.printDocument());
    });

    PrintSession session;
    const Document document = pagedDocument(150);
    ASSERT_EQ(document.pageCount(), 3);
    EXPECT_TRUE(session.output(document, previewWanted(QStringLiteral("E"))));
    EXPECT_EQ(previewPages, 3);
    EXPECT_EQ(windowTitle, QStringLiteral("Önizleme - SAYFALAR"));
    // No printer chosen before: the preview asked once, then printed with those copies.
    EXPECT_EQ(output.dialogs->printerDialogs(), 1);
    ASSERT_EQ(session.writtenFiles().size(), 1);
    // Three pages times the two copies from the printer dialog.
    EXPECT_EQ(pdfPageCount(session.writtenFiles()[0]), 6);

    // The next preview of the same command uses the printer already chosen.
    session.preview(document);
    EXPECT_EQ(output.dialogs->printerDialogs(), 1);
    EXPECT_EQ(output.dialogs->previewTitles(),
              (QStringList{QStringLiteral("SAYFALAR"), QStringLiteral("SAYFALAR")}));
    // The scripted preview printed again, so a second file was written.
    EXPECT_EQ(session.writtenFiles().size(), 2);
}

TEST(ReportOutput, PreviewPrintCancelledOrFailedPrintsNothingAndSaysSo)
{
    ScriptedOutput output;
    auto dir = scratchDir();
    PrintSession session;
    PreviewDialog dialog(pagedDocument(3), session);

    output.dialogs->playPrinter([](QPrinter &) { return false; });
    // Cancelling the printer dialog prints nothing and reports no failure.
    EXPECT_FALSE(dialog.printDocument());
    EXPECT_TRUE(output.dialogs->failures().isEmpty());
    EXPECT_TRUE(session.writtenFiles().isEmpty());

    output.dialogs->playPrinter([](QPrinter &) { return true; });
    QFile blocker(dir->filePath(QStringLiteral("dosya")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setDirectPrintPdfFolder(dir->filePath(QStringLiteral("dosya/alt")));
    // With the printer accepted, a folder that cannot be made fails the print and the message
    // reaches the dialogs' failures.
    EXPECT_FALSE(dialog.printDocument());
    EXPECT_EQ(output.dialogs->failures(), QStringList{messages::pdfFolderNotCreated(
                                              dir->filePath(QStringLiteral("dosya/alt")))});
}

TEST(ReportOutput, AnyPreviewCanBeSavedAsPdf)
{
    auto dir = scratchDir();
    PrintSession session;
    PreviewDialog dialog(pagedDocument(100, PageSetup::landscape()), session);
    const QString file = dir->filePath(QStringLiteral("onizleme.pdf"));
    // Saving needs no printer, so no scripted dialogs are installed.
    ASSERT_TRUE(dialog.saveAsPdf(file));
    const QStringList sizes = pdfPageSizes(file);
    EXPECT_EQ(sizes.size(), dialog.document().pageCount());
    EXPECT_EQ(sizes.value(0), kLandscape);
    EXPECT_TRUE(pdfText(file).contains(QStringLiteral("Satır 100")));
    // The preview widget shows every page of the document.
    EXPECT_EQ(dialog.view()->pageCount(), dialog.document().pageCount());
}

} // namespace
