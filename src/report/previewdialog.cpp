/*
 * A modal preview window built on QPrintPreviewWidget. The widget asks for pages through
 * paintRequested, which paints the dialog's own copy of the document onto a full-page A4 printer
 * kept only for the view. A toolbar moves between pages, zooms and fits the page. It hands
 * printing to the PrintSession and saving to writePdf, and both show failures through
 * printDialogs().
 */
#include "report/previewdialog.h"

#include "report/pagepainter.h"
#include "report/printdialogs.h"
#include "report/printsession.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

namespace report {

// m_document is a copy of the document passed in, so the preview stays as it was when opened.
PreviewDialog::PreviewDialog(const Document &document, PrintSession &session, QWidget *parent)
    : QDialog(parent), m_document(document), m_session(session),
      m_previewPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("ONIZLEME"));
    setWindowTitle(QStringLiteral("Önizleme - %1").arg(m_document.title()));
    setModal(true);
    // The preview printer is set up the way paintDocument sets its device: full page, A4, first
    // page's orientation. The view then lays out pages at the size they will be painted.
    m_previewPrinter->setFullPage(true);
    m_previewPrinter->setPageSize(QPageSize(QPageSize::A4));
    if (m_document.pageCount() > 0)
        m_previewPrinter->setPageOrientation(m_document.page(0).setup.orientation);

    m_view = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    m_view->setObjectName(QStringLiteral("PREVIEW"));
    // The view calls paintPages each time it rebuilds the preview, and previewChanged refreshes
    // the page label after each rebuild.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &PreviewDialog::paintPages);
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &PreviewDialog::updatePageLabel);

    auto *toolBar = new QToolBar(this);
    // Adds a named toolbar action and connects its triggered signal to the given callable.
    auto addAction = [&](const QString &name, const QString &text, auto slot) {
        QAction *action = toolBar->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // The view numbers pages from 1. After each move the label is refreshed here.
    addAction(QStringLiteral("actFirst"), QStringLiteral("İlk Sayfa"), [this] {
        m_view->setCurrentPage(1);
        updatePageLabel();
    });
    addAction(QStringLiteral("actPrevious"), QStringLiteral("Önceki"), [this] {
        m_view->setCurrentPage(m_view->currentPage() - 1);
        updatePageLabel();
    });
    addAction(QStringLiteral("actNext"), QStringLiteral("Sonraki"), [this] {
        m_view->setCurrentPage(m_view->currentPage() + 1);
        updatePageLabel();
    });
    addAction(QStringLiteral("actLast"), QStringLiteral("Son Sayfa"), [this] {
        m_view->setCurrentPage(m_view->pageCount());
        updatePageLabel();
    });
    m_pageLabel = new QLabel(this);
    toolBar->addWidget(m_pageLabel);
    toolBar->addSeparator();
    addAction(QStringLiteral("actZoomIn"), QStringLiteral("Büyüt"), [this] { m_view->zoomIn(); });
    addAction(QStringLiteral("actZoomOut"), QStringLiteral("Küçült"),
              [this] { m_view->zoomOut(); });
    addAction(QStringLiteral("actFitWidth"), QStringLiteral("Sayfa Genişliği"),
              [this] { m_view->fitToWidth(); });
    addAction(QStringLiteral("actFitPage"), QStringLiteral("Tam Sayfa"),
              [this] { m_view->fitInView(); });
    toolBar->addSeparator();
    addAction(QStringLiteral("actPrint"), QStringLiteral("Yazdır"), [this] { printDocument(); });
    addAction(QStringLiteral("actPdf"), QStringLiteral("PDF Olarak Kaydet"),
              [this] { saveAsPdf(); });
    addAction(QStringLiteral("actClose"), QStringLiteral("Kapat"), [this] { reject(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_view, 1);
    // The dialog opens maximized; 900 by 1000 is the size it takes when un-maximized.
    resize(900, 1000);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Building the preview here makes the page count known before the label is first set.
    m_view->updatePreview();
    updatePageLabel();
}

PreviewDialog::~PreviewDialog() = default;

int PreviewDialog::pageCount() const
{
    return m_view->pageCount();
}

void PreviewDialog::paintPages(QPrinter *printer)
{
    // Paints one copy only, because the copy count applies to printing, not to the preview.
    paintDocument(m_document, *printer, 1);
    // Pages of another orientation changed the printer on the way: the view sizes its pages
    // from the printer's layout, so leave it as the first page has it.
    if (m_document.pageCount() > 0)
        printer->setPageOrientation(m_document.page(0).setup.orientation);
}

void PreviewDialog::updatePageLabel()
{
    m_pageLabel->setText(
        QStringLiteral(" Sayfa %1 / %2 ").arg(m_view->currentPage()).arg(m_view->pageCount()));
}

bool PreviewDialog::printDocument()
{
    // Asks for the printer only when the session has none yet. A cancelled dialog returns false
    // without a message.
    if (!m_session.printerChosen() && !m_session.choosePrinter())
        return false;
    if (!m_session.print(m_document)) {
        printDialogs().showFailure(m_session.lastError(), this);
        return false;
    }
    return true;
}

bool PreviewDialog::saveAsPdf(const QString &fileName)
{
    QString target = fileName;
    if (target.isEmpty()) {
        // The suggested file name is the document title plus .pdf. Cancelling the dialog returns
        // false and writes nothing.
        target = QFileDialog::getSaveFileName(this, QStringLiteral("PDF Olarak Kaydet"),
                                              m_document.title() + QStringLiteral(".pdf"),
                                              QStringLiteral("PDF dosyaları (*.pdf)"));
        if (target.isEmpty())
            return false;
    }
    QString error;
    // The file gets one copy, whatever the session's copy count is.
    if (!writePdf(m_document, target, 1, &error)) {
        printDialogs().showFailure(error, this);
        return false;
    }
    return true;
}

} // namespace report
