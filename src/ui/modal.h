#pragma once

#include <memory>

class QDialog;

namespace report {
class PreviewDialog;
}

namespace ui {

class Screen;

// The runner through which a screen opens a nested screen, picker or report preview:
//
//   picker.Tag = 1;                       // inputs set before showing
//   ui::modal().run(picker, this);
//   if (picker.Tag == 1) use(picker.SKOD); // hand-back read after it closed
//
// run() shows `child` modally and, once it is closed, runs the activation of `parent` (when
// it is still shown), before returning to the caller's code after the modal call. Message boxes
// and native dialogs are not opened through here and so never re-activate a screen.
// Tests install a ScriptedModal (modalscript.h) that plays the child's part instead of
// blocking in exec().
class Modal
{
public:
    virtual ~Modal();

    // Returns the child's result (QDialog::result()).
    int run(QDialog &child, Screen *parent = nullptr);

protected:
    // Shows the child modally and returns its result.
    virtual int play(QDialog &child) = 0;
};

// QDialog::exec().
class ExecModal final : public Modal
{
protected:
    int play(QDialog &child) override;
};

// Runs a report preview through modal(), so that its closing re-activates the screen it
// belongs to (the print session's parent widget, when that is a Screen) and tests can play it.
void runPreview(report::PreviewDialog &preview);

// Installs the program's report::PrintDialogs: Qt's print dialog, previews through
// runPreview(), failed prints told through messages(). Called once at program start.
void installScreenPrintDialogs();

// The runner in use: the installed one, or ExecModal.
Modal &modal();
// Installs a runner (tests); nullptr goes back to ExecModal. Returns the previous one.
std::unique_ptr<Modal> installModal(std::unique_ptr<Modal> runner);

} // namespace ui
