#pragma once

#include "report/document.h"

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;

namespace report {

class PrintSession;

// The modal report viewer: the pages of a laid-out document (fixed before it opens, so later
// changes to the template cannot alter it), page navigation and zoom, "Yazdır" on the
// session's printer with its copies, and "PDF Olarak Kaydet".
class PreviewDialog final : public QDialog
{
    Q_OBJECT

public:
    PreviewDialog(const Document &document, PrintSession &session, QWidget *parent = nullptr);
    ~PreviewDialog() override;

    const Document &document() const { return m_document; }
    QPrintPreviewWidget *view() const { return m_view; }
    int pageCount() const;

    // "Yazdır": asks for the printer first when the session has none; a failure is shown.
    bool printDocument();
    // "PDF Olarak Kaydet": asks for the file name when none is given; a failure is shown.
    bool saveAsPdf(const QString &fileName = {});

private:
    void paintPages(QPrinter *printer);
    void updatePageLabel();

    Document m_document;
    PrintSession &m_session;
    std::unique_ptr<QPrinter> m_previewPrinter;
    QPrintPreviewWidget *m_view = nullptr;
    QLabel *m_pageLabel = nullptr;
};

} // namespace report
