#pragma once

#include "report/document.h"

#include <QFont>
#include <QString>

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace report {

// Paints laid-out pages. The painter's device is a sheet of paper whose origin is the paper's
// top left corner (full page, no device margins); units are scaled to the device's resolution,
// so the same document paints alike on screen, printer and PDF.
class PagePainter
{
public:
    explicit PagePainter(const Document &document);
    void paint(QPainter &painter, int pageIndex);

private:
    const Document &m_document;
    std::vector<QFont> m_fonts;
    std::vector<qreal> m_ascents; // units
    int m_fontDpi = 0;
};

// Paints every page on a paged device, `copies` times in page order (collated), each page on
// paper of its own orientation. Returns false with a Turkish message when the device cannot
// be painted on.
bool paintDocument(const Document &document, QPagedPaintDevice &device, int copies,
                   QString *error = nullptr);

// Writes the document as a PDF file (replacing it only when the whole file was written).
bool writePdf(const Document &document, const QString &fileName, int copies = 1,
              QString *error = nullptr);

} // namespace report
