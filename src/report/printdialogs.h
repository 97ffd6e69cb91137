#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace report {

class PreviewDialog;

// Every dialog of printing goes through one PrintDialogs service: report::printDialogs().
// It asks for the printer and copies, runs the modal preview and tells a failed print. The
// program installs the screens' service at start (ui::installScreenPrintDialogs: previews
// through ui::modal(), failures through ui::messages()); tests install a ScriptedPrintDialogs
// (printdialogsscript.h).
class PrintDialogs
{
public:
    virtual ~PrintDialogs();

    // The print dialog on `printer`: true when confirmed; the printer then carries the chosen
    // printer and copy count.
    bool choosePrinter(QPrinter &printer, QWidget *parent);
    // Runs a preview modally; returns once it is closed.
    void showPreview(PreviewDialog &preview);
    // Tells the user that printing failed (a Turkish message).
    void showFailure(const QString &message, QWidget *parent);

protected:
    virtual bool askPrinter(QPrinter &printer, QWidget *parent) = 0;
    virtual void runPreview(PreviewDialog &preview) = 0;
    virtual void tellFailure(const QString &message, QWidget *parent) = 0;
};

// Qt's own: QPrintDialog, the preview's exec(), a warning message box.
class QtPrintDialogs : public PrintDialogs
{
protected:
    bool askPrinter(QPrinter &printer, QWidget *parent) override;
    void runPreview(PreviewDialog &preview) override;
    void tellFailure(const QString &message, QWidget *parent) override;
};

// The service in use: the installed one, or QtPrintDialogs.
PrintDialogs &printDialogs();
// Installs a service; nullptr goes back to QtPrintDialogs. Returns the previous one.
std::unique_ptr<PrintDialogs> installPrintDialogs(std::unique_ptr<PrintDialogs> service);

} // namespace report
