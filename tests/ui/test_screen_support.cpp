/*
 * Provides the shared helpers of the screen tests. KitState resets the core state when a test's
 * fixture is built; when it ends, it passes nullptr to the messages, modal and file-dialog
 * installers and then resets the core state again. Each install function builds a scripted service
 * wired to failTest, hands ownership to the matching ui installer, and returns a raw pointer so
 * the test can add expectations or read what was recorded. typeText and makeActive drive widgets
 * through QTest.
 */
#include "test_screen_support.h"

#include "core/state.h"
#include "ui/filedialogs.h"
#include "ui/messagesscript.h"
#include "ui/modalscript.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace screens_test {

namespace {

// Reports a scripted service's problem as a non-fatal gtest failure, so the running test goes on
// and is marked failed.
void failTest(const QString &problem)
{
    ADD_FAILURE() << problem.toStdString();
}

} // namespace

KitState::KitState()
{
    core::resetState();
}

KitState::~KitState()
{
    ui::installMessages(nullptr);
    ui::installModal(nullptr);
    ui::installFileDialogs(nullptr);
    core::resetState();
}

ui::ScriptedMessages *installScriptedMessages()
{
    auto service = std::make_unique<ui::ScriptedMessages>(failTest);
    ui::ScriptedMessages *raw = service.get();
    ui::installMessages(std::move(service));
    return raw;
}

ui::ScriptedModal *installScriptedModal()
{
    auto runner = std::make_unique<ui::ScriptedModal>(failTest);
    ui::ScriptedModal *raw = runner.get();
    ui::installModal(std::move(runner));
    return raw;
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        // ASCII characters go through keyClick as plain chars; any other character is sent as
        // Key_unknown carrying the character as text, so the widget still receives it.
        if (ch.unicode() < 128) {
            QTest::keyClick(widget, char(ch.unicode()));
            continue;
        }
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

bool makeActive(QWidget *window)
{
    window->activateWindow();
    // The wait gives up after QTest's timeout and returns false if the window did not become
    // active.
    return QTest::qWaitForWindowActive(window);
}

} // namespace screens_test
