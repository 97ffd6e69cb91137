// Laying out and painting a 1 000-row list to PDF against painting the same text runs, rules
// and boxes straight with QPainter. The ratio (goal: under 1.3) is the engine's whole cost:
// reading rows, formatting, measuring, breaking lines and pages, and its painting.

#include "documents/qronlist.h"
#include "report/pagepainter.h"
#include "support/benchmain.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

constexpr int kRows = 1000;

// Builds the 1 000 list rows once, with nine columns, and each value cycles on i: for i = 7 the
// date is 2025-01-01 plus 7 days, the unit is units.at(7 % 3 = 1), "Fen İşleri", the amount is
// 1250 × 7 + 0.35 = 8750.35, the kind is kinds.at(7 % 4 = 3), "D", and TSNR is empty because only
// multiples of 5 get "X".
std::shared_ptr<report::ListRowSource> listRows()
{
    auto rows = std::make_shared<report::ListRowSource>(
        QStringList{QStringLiteral("SAYI"), QStringLiteral("TARIH"), QStringLiteral("BIRIM"),
                    QStringLiteral("ISTAN"), QStringLiteral("YAKMAL"), QStringLiteral("ISSEK"),
                    QStringLiteral("ISTUR"), QStringLiteral("DRM"), QStringLiteral("TSNR")});
    const QStringList units{QStringLiteral("Yazı İşleri"), QStringLiteral("Fen İşleri"),
                            QStringLiteral("Destek Hizmetleri")};
    const QStringList kinds{QStringLiteral("M"), QStringLiteral("Y"), QStringLiteral("H"),
                            QStringLiteral("D")};
    for (int i = 1; i <= kRows; ++i) {
        rows->append({QString::number(i), QDate(2025, 1, 1).addDays(i % 360),
                      units.at(i % units.size()),
                      QStringLiteral("Kırtasiye ve temizlik malzemesi alımı %1").arg(i),
                      1250.0 * i + 0.35, i % 2 ? QStringLiteral("T") : QStringLiteral("M"),
                      kinds.at(i % kinds.size()), i % 3 ? QStringLiteral("D") : QStringLiteral("S"),
                      i % 5 ? QString() : QStringLiteral("X")});
    }
    return rows;
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Lays the document out afresh on every call, so the engine's side pays for reading, formatting
// and breaking each time; a failed PDF write stops the process through qFatal.
void layoutAndPaint(const std::shared_ptr<report::ListRowSource> &rows, const QString &file)
{
    const report::Document document = documents::QRONLIST(rows, QDate(2025, 6, 30)).layout();
    if (!report::writePdf(document, file))
        qFatal("PDF could not be written");
}

// The same marks straight on a PDF painter: text at its place in its font, rules and boxes.
void paintRaw(const report::Document &document, const QString &file)
{
    // The page size and margins come from page 0 only, and every later page is painted with that
    // same layout.
    QPdfWriter writer(file);
    writer.setResolution(1200);
    writer.setPageLayout(document.page(0).setup.pageLayout());
    QPainter painter(&writer);
    // Converts report units to device pixels at the writer's 1200 dots per inch; every coordinate,
    // pen width and ascent below goes through this factor.
    const qreal s = 1200 / report::kUnitsPerInch;
    std::vector<QFont> fonts;
    std::vector<qreal> ascents;
    // Makes one font and one ascent per style before any page is painted, so the loop below only
    // indexes them by run.style and never builds or measures a font itself.
    for (const report::Font &font : document.styles()) {
        fonts.push_back(report::qtFont(font, font.size));
        ascents.push_back(QFontMetricsF(fonts.back(), &writer).ascent() / s);
    }
    for (int i = 0; i < document.pageCount(); ++i) {
        // The writer already has the first page open, so a new page is needed only before the
        // second and later pages.
        if (i > 0)
            writer.newPage();
        const report::Page &page = document.page(i);
        for (const report::LineItem &line : page.lines) {
            painter.setPen(QPen(Qt::black, line.width * s));
            painter.drawLine(QPointF(line.from) * s, QPointF(line.to) * s);
        }
        for (const report::RectItem &rect : page.rects) {
            painter.setPen(QPen(Qt::black, rect.border * s));
            painter.drawRect(QRectF(rect.rect.x() * s, rect.rect.y() * s, rect.rect.width() * s,
                                    rect.rect.height() * s));
        }
        for (const report::TextRun &run : page.runs) {
            painter.setFont(fonts[run.style]);
            // QPainter draws text on its baseline, so the ascent is added to move run.y from the
            // top of the line down to the baseline.
            painter.drawText(QPointF(run.x * s, (run.y + ascents[run.style]) * s),
                             page.runText(run).toString());
        }
    }
}

void BM_ReportLayoutAndPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    // The rows are made before the loop, so each iteration times layout and the PDF write, both
    // redone on every pass.
    const auto rows = listRows();
    for (auto _ : state)
        layoutAndPaint(rows, dir.filePath(QStringLiteral("report.pdf")));
}
BENCHMARK(BM_ReportLayoutAndPdf)->Unit(benchmark::kMillisecond);

void BM_RawPainterPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    // The document is laid out once outside the loop, so this measures only the direct painting.
    const report::Document document = documents::QRONLIST(listRows(), QDate(2025, 6, 30)).layout();
    for (auto _ : state)
        paintRaw(document, dir.filePath(QStringLiteral("raw.pdf")));
}
BENCHMARK(BM_RawPainterPdf)->Unit(benchmark::kMillisecond);

// Both in the same iterations, reported as the ratio report / raw of the process's CPU time
// (steady under a busy machine) and of the wall-clock time.
void BM_ReportOverRawRatio(benchmark::State &state)
{
    QTemporaryDir dir;
    const auto rows = listRows();
    // The raw side paints this one layout on every iteration, while the report side lays its rows
    // out again on each pass.
    const report::Document document = documents::QRONLIST(rows, QDate(2025, 6, 30)).layout();
    double reportCpu = 0;
    double rawCpu = 0;
    double reportWall = 0;
    double rawWall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        layoutAndPaint(rows, dir.filePath(QStringLiteral("report.pdf")));
        const auto middle = std::chrono::steady_clock::now();
        const std::clock_t cpuMiddle = std::clock();
        paintRaw(document, dir.filePath(QStringLiteral("raw.pdf")));
        const auto end = std::chrono::steady_clock::now();
        const std::clock_t cpuEnd = std::clock();
        reportWall += seconds(middle - start);
        rawWall += seconds(end - middle);
        // std::clock counts the whole process's CPU ticks; only the quotient of the two sums is
        // reported, so the tick unit cancels out.
        reportCpu += double(cpuMiddle - cpuStart);
        rawCpu += double(cpuEnd - cpuMiddle);
    }
    state.counters["ratio"] = reportCpu / rawCpu;
    state.counters["wall_ratio"] = reportWall / rawWall;
    // The page count is reported beside the ratios, so runs can be checked to have painted the
    // same amount of output.
    state.counters["pages"] = document.pageCount();
}
// MinTime(3.0) keeps the loop running for at least three seconds, so both sums gather enough
// iterations for a steady ratio.
BENCHMARK(BM_ReportOverRawRatio)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char **argv)
{
    return bench::runWidgetBenchmarks(argc, argv);
}
