#pragma once

#include "report/printdialogs.h"

#include <QStringList>

#include <functional>

namespace report {

// PrintDialogs for tests: the print dialog is answered by a player (by default: confirmed,
// printer unchanged), each preview is handed to a player (by default closed at once) instead
// of blocking in exec(), and failures are recorded instead of shown.
//
//   auto script = std::make_unique<report::ScriptedPrintDialogs>();
//   auto *dialogs = script.get();
//   report::installPrintDialogs(std::move(script));
//   dialogs->playPrinter([](QPrinter &printer) { printer.setCopyCount(2); return true; });
//   dialogs->playPreviews([](report::PreviewDialog &preview) { ... preview.document() ... });
//   ... run the command ...
//   EXPECT_EQ(dialogs->previewTitles(), QStringList{u"QRONLIST"_s});
class ScriptedPrintDialogs final : public PrintDialogs
{
public:
    using PrinterPlayer = std::function<bool(QPrinter &printer)>;
    using PreviewPlayer = std::function<void(PreviewDialog &preview)>;

    void playPrinter(PrinterPlayer player) { m_printer = std::move(player); }
    void playPreviews(PreviewPlayer player) { m_preview = std::move(player); }

    int printerDialogs() const { return m_printerDialogs; }
    // The titles of the documents previewed so far, in order.
    const QStringList &previewTitles() const { return m_previewTitles; }
    const QStringList &failures() const { return m_failures; }

protected:
    bool askPrinter(QPrinter &printer, QWidget *parent) override;
    void runPreview(PreviewDialog &preview) override;
    void tellFailure(const QString &message, QWidget *parent) override;

private:
    PrinterPlayer m_printer;
    PreviewPlayer m_preview;
    int m_printerDialogs = 0;
    QStringList m_previewTitles;
    QStringList m_failures;
};

} // namespace report
