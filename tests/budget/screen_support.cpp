/*
 * Sets up and tears down the fixture shared by the budget screen tests. It resets the state with
 * the sample year and points the settings at the sample. It installs scripted messages, modal
 * screens and print dialogs, each reporting problems through failTest.
 */
#include "screen_support.h"

#include "core/state.h"
#include "report/previewdialog.h"
#include "report/printdialogsscript.h"
#include "ui/messagesscript.h"
#include "ui/modal.h"
#include "ui/modalscript.h"
#include "ui/screen.h"

#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// ADD_FAILURE is non-fatal, so the test goes on after a scripted message or screen reports a
// problem.
void failTest(const QString &problem)
{
    ADD_FAILURE() << problem.toStdString();
}

} // namespace

BudgetScreenTest::BudgetScreenTest() : sample(GetParam()), link(program.dm(), u"masterkey"_s)
{
    core::resetState();
    core::ayar().YIL = kSampleYear;
    useSampleSettings(sample);
    auto scriptedMessages = std::make_unique<ui::ScriptedMessages>(failTest);
    // The raw pointer is taken before ownership moves into the installer; it stays usable until
    // the destructor installs nullptr.
    messages = scriptedMessages.get();
    ui::installMessages(std::move(scriptedMessages));
    auto scriptedModal = std::make_unique<ui::ScriptedModal>(failTest);
    modal = scriptedModal.get();
    ui::installModal(std::move(scriptedModal));
    // Previews run through ui::modal(), as the program routes them at start.
    auto scriptedPrinting = std::make_unique<report::ScriptedPrintDialogs>();
    scriptedPrinting->playPreviews(ui::runPreview);
    printing = scriptedPrinting.get();
    report::installPrintDialogs(std::move(scriptedPrinting));
}

BudgetScreenTest::~BudgetScreenTest()
{
    report::installPrintDialogs(nullptr);
    ui::installMessages(nullptr);
    ui::installModal(nullptr);
    // An empty map clears the settings written by useSampleSettings.
    writeAccountingSettings({});
    core::resetState();
}

bool makeActive(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
