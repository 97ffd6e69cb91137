/*
 * Answers the print dialogs without showing anything. It counts each printer dialog and answers
 * with the player, or true when there is none. It records each preview's title before playing it,
 * and records failure messages.
 */
#include "report/printdialogsscript.h"

#include "report/previewdialog.h"

namespace report {

bool ScriptedPrintDialogs::askPrinter(QPrinter &printer, QWidget *)
{
    ++m_printerDialogs;
    return m_printer ? m_printer(printer) : true;
}

void ScriptedPrintDialogs::runPreview(PreviewDialog &preview)
{
    m_previewTitles.append(preview.document().title());
    if (m_preview)
        m_preview(preview);
}

void ScriptedPrintDialogs::tellFailure(const QString &message, QWidget *)
{
    m_failures.append(message);
}

} // namespace report
