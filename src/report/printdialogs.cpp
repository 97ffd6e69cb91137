/*
 * Holds the program's one print-dialog service: a static slot that owns an installed service, with
 * a static QtPrintDialogs as the fallback. The public non-virtual methods only forward to the
 * protected virtuals, so each service overrides those three.
 */
#include "report/printdialogs.h"

#include "report/previewdialog.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace report {

namespace {

std::unique_ptr<PrintDialogs> &installed()
{
    // Stays empty until installPrintDialogs is called; it owns the installed service.
    static std::unique_ptr<PrintDialogs> service;
    return service;
}

} // namespace

PrintDialogs::~PrintDialogs() = default;

bool PrintDialogs::choosePrinter(QPrinter &printer, QWidget *parent)
{
    return askPrinter(printer, parent);
}

void PrintDialogs::showPreview(PreviewDialog &preview)
{
    runPreview(preview);
}

void PrintDialogs::showFailure(const QString &message, QWidget *parent)
{
    tellFailure(message, parent);
}

bool QtPrintDialogs::askPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    // Lets the user choose printing to a file in Qt's dialog.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::runPreview(PreviewDialog &preview)
{
    preview.exec();
}

void QtPrintDialogs::tellFailure(const QString &message, QWidget *parent)
{
    QMessageBox::warning(parent, QString(), message);
}

PrintDialogs &printDialogs()
{
    static QtPrintDialogs qt;
    PrintDialogs *service = installed().get();
    return service ? *service : qt;
}

std::unique_ptr<PrintDialogs> installPrintDialogs(std::unique_ptr<PrintDialogs> service)
{
    // The old service is moved out first and returned; the caller then owns it.
    std::unique_ptr<PrintDialogs> previous = std::move(installed());
    installed() = std::move(service);
    return previous;
}

} // namespace report
