/*
 * Picks and runs the runner for nested screens. modal() returns the runner held in the file-local
 * installed() slot, or else a static ExecModal. run() plays the child through that runner and then
 * reactivates the parent screen. installModal() swaps the slot's content and hands back the
 * previous runner.
 */
#include "ui/modal.h"

#include "report/previewdialog.h"
#include "report/printdialogs.h"
#include "ui/messages.h"
#include "ui/screen.h"

#include <QDialog>
#include <QPointer>

namespace ui {

namespace {

std::unique_ptr<Modal> &installed()
{
    static std::unique_ptr<Modal> runner;
    return runner;
}

} // namespace

Modal::~Modal() = default;

int Modal::run(QDialog &child, Screen *parent)
{
    // A QPointer is used because the parent may be destroyed while the child runs; it then reads
    // null and no activation is tried.
    const QPointer<Screen> caller(parent);
    const int result = play(child);
    if (caller && caller->isVisible())
        caller->activate();
    return result;
}

int ExecModal::play(QDialog &child)
{
    return child.exec();
}

namespace {

// The print dialogs of the program's screens.
class ScreenPrintDialogs final : public report::QtPrintDialogs
{
protected:
    // Previews go through the runner, so the screen is reactivated when a preview closes and tests
    // can script them.
    void runPreview(report::PreviewDialog &preview) override { ui::runPreview(preview); }
    void tellFailure(const QString &message, QWidget *) override { messages().warning(message); }
};

} // namespace

void runPreview(report::PreviewDialog &preview)
{
    // The parent is reactivated only when the preview's parent widget is a Screen; otherwise the
    // cast yields null.
    modal().run(preview, qobject_cast<Screen *>(preview.parentWidget()));
}

void installScreenPrintDialogs()
{
    report::installPrintDialogs(std::make_unique<ScreenPrintDialogs>());
}

Modal &modal()
{
    static ExecModal exec;
    Modal *runner = installed().get();
    return runner ? *runner : exec;
}

std::unique_ptr<Modal> installModal(std::unique_ptr<Modal> runner)
{
    // The old runner is moved out before the new one goes in, so the caller takes ownership of it.
    // Passing nullptr leaves the slot empty, and modal() falls back to ExecModal.
    std::unique_ptr<Modal> previous = std::move(installed());
    installed() = std::move(runner);
    return previous;
}

} // namespace ui
