/*
 * Adds the definition screens to the database fixture. SetUp resets global state, sets the year,
 * and installs scripted message and modal handlers that report unexpected prompts as test
 * failures. It then builds the screens, and TearDown undoes these steps in reverse order. The
 * helpers drive widgets through real clicks and key events.
 */
#include "screen_fixture.h"

#include "core/state.h"
#include "ui/messagesscript.h"
#include "ui/modalscript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

namespace {

void failTest(const QString &problem)
{
    ADD_FAILURE() << problem.toStdString();
}

} // namespace

void ScreenTest::SetUp()
{
    DefinitionsDatabase::SetUp();
    core::resetState();
    core::ayar().YIL = QStringLiteral("2025");
    auto messages = std::make_unique<ui::ScriptedMessages>(failTest);
    // The raw pointer is taken before the unique_ptr is moved away; TearDown installs nullptr
    // before the pointer is used again.
    m_messages = messages.get();
    ui::installMessages(std::move(messages));
    auto modal = std::make_unique<ui::ScriptedModal>(failTest);
    m_modal = modal.get();
    ui::installModal(std::move(modal));
    // Built after the handlers are installed and destroyed first in TearDown.
    m_screens = std::make_unique<definitions::DefinitionScreens>(dm());
}

void ScreenTest::TearDown()
{
    m_screens.reset();
    ui::installMessages(nullptr);
    ui::installModal(nullptr);
    core::resetState();
    DefinitionsDatabase::TearDown();
}

void ScreenTest::open(QWidget *screen)
{
    screen->show();
    screen->activateWindow();
    // Offscreen windows may never report active; the screen is driven by events all the same.
    (void)QTest::qWaitForWindowActive(screen);
}

void ScreenTest::press(QWidget *screen, const QString &caption)
{
    // findChild with a string matches the object name, so the caption must also be the button's
    // object name.
    auto *button = screen->findChild<QAbstractButton *>(caption);
    ASSERT_TRUE(button) << caption.toStdString();
    button->click();
}

void ScreenTest::key(QWidget *screen, int key, Qt::KeyboardModifiers modifiers)
{
    // If nothing inside has focus, the screen itself receives the key.
    QWidget *target = screen->focusWidget() ? screen->focusWidget() : screen;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void ScreenTest::type(QWidget *box, const QString &text)
{
    box->setFocus();
    for (const QChar ch : text) {
        // Non-ASCII characters cannot use the char overload, so they are sent as text with no key
        // code.
        if (ch.unicode() < 128)
            QTest::keyClick(box, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void ScreenTest::settle()
{
    // A second pass runs events that were posted while the first pass was running.
    QApplication::processEvents();
    QApplication::processEvents();
}

QStringList ScreenTest::takeMessages()
{
    const QStringList texts = m_messages->texts();
    m_messages->clear();
    return texts;
}

void chooseItem(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
    // emitted here.
    Q_EMIT combo->activated(index);
}

void retype(QWidget *box, const QString &text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(box, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}
