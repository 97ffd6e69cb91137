/*
 * Holds one printing command's printer and copy count, and sends each document to a preview, the
 * printer or a PDF file in the direct-print folder. The printer is created on first use as a
 * full-page, high-resolution QPrinter. choosePrinter fills it through printDialogs() and moves the
 * chosen copy count into the session. print then paints that many collated copies itself, keeping
 * the printer's own count at 1.
 */
#include "report/printsession.h"

#include "report/messages.h"
#include "report/pagepainter.h"
#include "report/previewdialog.h"
#include "report/printdialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

namespace report {

namespace {

QString &pdfFolder()
{
    // One folder for the whole program, shared by every session.
    static QString folder;
    return folder;
}

// A file name made of the document's title and the time, never one that exists already.
QString uniquePdfName(const QDir &dir, const QString &title)
{
    QString base;
    // Letters and digits are kept, and each run of other characters becomes one underscore, so
    // "Onay Listesi" becomes Onay_Listesi.
    for (QChar c : title) {
        if (c.isLetterOrNumber())
            base.append(c);
        else if (!base.endsWith(QLatin1Char('_')))
            base.append(QLatin1Char('_'));
    }
    if (base.isEmpty())
        base = QStringLiteral("belge");
    base += QLatin1Char('_') +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz"));
    QString name = base + QStringLiteral(".pdf");
    // When the name is taken, _2, _3 and so on are appended until a free name is found.
    for (int n = 2; dir.exists(name); ++n)
        name = base + QLatin1Char('_') + QString::number(n) + QStringLiteral(".pdf");
    return dir.filePath(name);
}

} // namespace

PrintSession::PrintSession(QWidget *parent) : m_parent(parent) {}

PrintSession::~PrintSession() = default;

QPrinter &PrintSession::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setFullPage(true);
    }
    return *m_printer;
}

void PrintSession::setCopies(int copies)
{
    // Counts below 1 are raised to 1.
    m_copies = std::max(1, copies);
}

bool PrintSession::choosePrinter()
{
    QPrinter &p = printer();
    // The dialog opens showing the session's current copy count.
    p.setCopyCount(m_copies);
    if (!printDialogs().choosePrinter(p, m_parent))
        return false;
    // Copies are painted here, collated, so every printer driver gives the same result.
    setCopies(p.copyCount());
    p.setCopyCount(1);
    p.setFullPage(true);
    m_printerChosen = true;
    return true;
}

bool PrintSession::print(const Document &document)
{
    m_lastError.clear();
    const QString folder = directPrintPdfFolder();
    // Whenever a folder is set, printing writes PDF files there and leaves the printer alone.
    if (!folder.isEmpty())
        return printToPdfFolder(document, folder);
    QPrinter &p = printer();
    p.setDocName(document.title());
    p.setCopyCount(1);
    if (!paintDocument(document, p, m_copies, &m_lastError))
        return false;
    // paintDocument can succeed while the printer reports an error or an abort, so the state is
    // checked afterwards.
    if (p.printerState() == QPrinter::Error || p.printerState() == QPrinter::Aborted) {
        m_lastError = messages::printFailed();
        return false;
    }
    return true;
}

bool PrintSession::printToPdfFolder(const Document &document, const QString &folder)
{
    QDir dir(folder);
    // A missing folder is created, together with any missing parent folders.
    if (!dir.exists() && !QDir().mkpath(folder)) {
        m_lastError = messages::pdfFolderNotCreated(folder);
        return false;
    }
    const QString fileName = uniquePdfName(dir, document.title());
    if (!writePdf(document, fileName, m_copies, &m_lastError))
        return false;
    m_writtenFiles.append(fileName);
    return true;
}

void PrintSession::preview(const Document &document)
{
    PreviewDialog dialog(document, *this, m_parent);
    printDialogs().showPreview(dialog);
}

bool PrintSession::output(const Document &document, bool wantPreview)
{
    if (wantPreview) {
        // A preview always counts as success; printing from inside it shows its own failures.
        preview(document);
        return true;
    }
    return print(document);
}

bool previewWanted(const QString &oniz)
{
    return oniz == QStringLiteral("E");
}

void setDirectPrintPdfFolder(const QString &folder)
{
    pdfFolder() = folder;
}

QString directPrintPdfFolder()
{
    return pdfFolder();
}

} // namespace report
