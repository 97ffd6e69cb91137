#pragma once

#include "report/document.h"

#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;
class QWidget;

namespace report {

// The output side of one printing command: the printer and copy count chosen in the print
// dialog (shown once per command), then each document of the command previewed or printed
// directly with them. Failures are returned (lastError(), a Turkish message), never passed off
// as printed. The dialogs go through report::printDialogs().
class PrintSession
{
public:
    explicit PrintSession(QWidget *parent = nullptr);
    ~PrintSession();
    PrintSession(const PrintSession &) = delete;
    PrintSession &operator=(const PrintSession &) = delete;

    // The print dialog: printer and copies. False when cancelled (then nothing is printed).
    bool choosePrinter();
    bool printerChosen() const { return m_printerChosen; }
    int copies() const { return m_copies; }
    void setCopies(int copies);
    QPrinter &printer();
    QWidget *parent() const { return m_parent; }

    // Direct print on the chosen printer (or into the direct-print PDF folder), copies collated.
    bool print(const Document &document);
    // The modal preview; its "Yazdır" prints with this session's printer and copies, and asks
    // for them first when none were chosen.
    void preview(const Document &document);
    // Preview or direct print, as the caller decided (AYAR.ONIZ "E" → preview).
    bool output(const Document &document, bool preview);

    const QString &lastError() const { return m_lastError; }
    // PDF files written in direct-print PDF mode, in order.
    const QStringList &writtenFiles() const { return m_writtenFiles; }

private:
    bool printToPdfFolder(const Document &document, const QString &folder);

    QWidget *m_parent;
    std::unique_ptr<QPrinter> m_printer;
    bool m_printerChosen = false;
    int m_copies = 1;
    QString m_lastError;
    QStringList m_writtenFiles;
};

// True when the preview setting (AYAR.ONIZ / TANIM.ONIZ) asks for the preview: exactly "E".
bool previewWanted(const QString &oniz);

// Direct print into PDF files in this folder instead of the printer (runs without a printer:
// an installation setting or the program's command line). Empty: print on the printer.
void setDirectPrintPdfFolder(const QString &folder);
QString directPrintPdfFolder();

} // namespace report
