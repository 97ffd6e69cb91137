/*
 * Turns a laid-out Document into paint on a QPaintDevice and into PDF files. PagePainter draws one
 * page at a time: it scales the document's units by the device's logical dpi and caches one QFont
 * and one ascent per style. paintDocument opens a paged device, sets A4 and each page's
 * orientation, and sends every page through one PagePainter, copy after copy. writePdf runs
 * paintDocument on a QPdfWriter over a QSaveFile, so a failed run leaves any existing file as it
 * was.
 */
#include "report/pagepainter.h"

#include "report/messages.h"
#include "report/textmetrics.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace report {

namespace {

// The resolution given to the PDF writer, so the painter scales units by this dpi when writing
// PDF.
constexpr int kPdfResolution = 1200;

} // namespace

PagePainter::PagePainter(const Document &document) : m_document(document) {}

void PagePainter::paint(QPainter &painter, int pageIndex)
{
    const Page &page = m_document.page(pageIndex);
    QPaintDevice *device = painter.device();
    const qreal sx = device->logicalDpiX() / kUnitsPerInch;
    const qreal sy = device->logicalDpiY() / kUnitsPerInch;
    // The cache is rebuilt only when the dpi differs from the last build or the number of styles
    // has changed. Later pages on the same device reuse the same fonts and ascents.
    if (m_fontDpi != device->logicalDpiY() || m_fonts.size() != m_document.styles().size()) {
        m_fonts.clear();
        m_ascents.clear();
        for (const Font &font : m_document.styles()) {
            m_fonts.push_back(qtFont(font, font.size));
            m_ascents.push_back(TextMetrics::of(font).ascent());
        }
        m_fontDpi = device->logicalDpiY();
    }
    auto scaled = [sx, sy](const QRect &r) {
        return QRectF(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy);
    };

    // Painting goes in layers: fills, pictures, lines, borders, then text. Borders and text
    // therefore stay visible over filled cells and images. save/restore hands the painter back in
    // the state the caller gave it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const RectItem &item : page.rects) {
        if (qAlpha(item.fill) != 0)
            painter.fillRect(scaled(item.rect), QColor::fromRgba(item.fill));
    }
    for (const PictureItem &item : page.pictures)
        painter.drawImage(scaled(item.rect), m_document.images().at(item.image));

    painter.setBrush(Qt::NoBrush);
    for (const LineItem &item : page.lines) {
        // Pen widths are in units and are scaled by sy only, so a line keeps one width whatever
        // its direction.
        painter.setPen(QPen(Qt::black, item.width * sy, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPointF(item.from.x() * sx, item.from.y() * sy),
                         QPointF(item.to.x() * sx, item.to.y() * sy));
    }
    for (const RectItem &item : page.rects) {
        // A border of zero or less means the rect is only a fill.
        if (item.border <= 0)
            continue;
        painter.setPen(
            QPen(Qt::black, item.border * sy, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(scaled(item.rect));
    }

    painter.setPen(Qt::black);
    int currentStyle = -1;
    for (const TextRun &run : page.runs) {
        // The font is switched only when a run's style differs from the previous run's.
        if (run.style != currentStyle) {
            currentStyle = run.style;
            painter.setFont(m_fonts.at(run.style));
        }
        // fromRawData points into page.text without copying it. The text is used only within this
        // iteration.
        const QString text = QString::fromRawData(page.text.constData() + run.offset, run.length);
        // run.y is the top of the text. Adding the style's ascent gives the baseline that drawText
        // expects.
        painter.drawText(QPointF(run.x * sx, (run.y + m_ascents.at(run.style)) * sy), text);
    }
    painter.restore();
}

bool paintDocument(const Document &document, QPagedPaintDevice &device, int copies, QString *error)
{
    // An empty document succeeds without opening the device, so no blank sheet is produced.
    if (document.pageCount() == 0)
        return true;
    // Only size and orientation: the origin is the paper's corner (a full-page printer, a PDF
    // writer without margins), and a printer may refuse margins below its own.
    PageSetup current = document.page(0).setup;
    // These are set before begin(), so the first sheet already has A4 paper in the first page's
    // orientation.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(current.orientation);
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = messages::printerNotOpened();
        return false;
    }
    PagePainter pagePainter(document);
    bool first = true;
    // Copies are collated: 2 pages in 2 copies print as 1, 2, 1, 2. A copy count below 1 prints
    // once.
    for (int copy = 0; copy < std::max(1, copies); ++copy) {
        for (int i = 0; i < document.pageCount(); ++i) {
            const PageSetup &setup = document.page(i).setup;
            // A new sheet starts before every page except the very first, including the first page
            // of each later copy. The orientation changes before newPage(), so the new sheet takes
            // it.
            if (!first) {
                if (setup.orientation != current.orientation)
                    device.setPageOrientation(setup.orientation);
                current = setup;
                if (!device.newPage()) {
                    painter.end();
                    if (error)
                        *error = messages::printFailed();
                    return false;
                }
            }
            first = false;
            pagePainter.paint(painter, i);
        }
    }
    if (!painter.end()) {
        if (error)
            *error = messages::printFailed();
        return false;
    }
    return true;
}

bool writePdf(const Document &document, const QString &fileName, int copies, QString *error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = messages::pdfNotWritten(fileName);
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setTitle(document.title());
        writer.setCreator(QStringLiteral("KORVELIKA"));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!paintDocument(document, writer, copies, error)) {
            // This drops the partly written file so the target stays as it was. The message from
            // paintDocument is replaced by the file's own message.
            file.cancelWriting();
            if (error)
                *error = messages::pdfNotWritten(fileName);
            return false;
        }
    }
    if (!file.commit()) {
        if (error)
            *error = messages::pdfNotWritten(fileName);
        return false;
    }
    return true;
}

} // namespace report
