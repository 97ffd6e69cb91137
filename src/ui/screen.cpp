/*
 * Implements the screen's activation guard, its close permission and its key handling. showEvent()
 * leads to activate(). done(), which every close passes through, lets a close through only while
 * closeFlag() is set, and closeWith() sets it just before closing. Free helpers set the shared
 * ready flag and switch tab pages to show a control.
 */
#include "ui/screen.h"

#include "core/state.h"
#include "ui/captionwidth.h"

#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

namespace ui {

Screen::Screen(QWidget *parent) : QDialog(parent)
{
    setModal(true);
    keepCaptionVisible(this);
}

Screen::~Screen() = default;

void Screen::activate()
{
    if (m_activating)
        return;
    m_activating = true;
    // The guard clears the flag even when onActivate() throws, so later activations are not
    // blocked.
    const auto restore = qScopeGuard([this] { m_activating = false; });
    closeFlag() = false;
    onActivate();
}

bool &Screen::closeFlag()
{
    // Returned by reference, so writing it sets either the screen's own flag or the shared KAPAT.
    return m_hasOwnFlag ? m_ownFlag : core::kapat();
}

void Screen::useOwnCloseFlag()
{
    m_hasOwnFlag = true;
}

void Screen::closeWith(int result)
{
    closeFlag() = true;
    done(result);
}

void Screen::closeLater(int result)
{
    // Queued with this screen as context: the close runs after the current handler returns, and is
    // dropped if the screen is gone.
    QTimer::singleShot(0, this, [this, result] { closeWith(result); });
}

void Screen::done(int result)
{
    if (!closeFlag())
        return; // the close box, Alt+F4, Esc and reject() alike: refused silently
    QDialog::done(result);
    onClosed();
}

void Screen::setChrome(Chrome chrome)
{
    Qt::WindowFlags flags = Qt::Dialog;
    switch (chrome) {
    case Chrome::Normal:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case Chrome::NoCloseBox:
        // CustomizeWindowHint turns off the default title buttons, so only the hints listed
        // appear.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        break;
    case Chrome::NoTitleButtons:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case Chrome::CloseBoxOnly:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    }
    setWindowFlags(flags);
}

bool Screen::hazir()
{
    return core::gecis().HAZIR;
}

void Screen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // restored by the window system: not an opening
    if (m_centreOn) {
        const QRect area = m_centreOn->frameGeometry();
        move(area.center() - rect().center());
    }
    activate();
}

void Screen::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape: // a screen that closes with Esc binds a command to it
    case Qt::Key_Return: // Enter acts per control, never through a default button
    case Qt::Key_Enter:
        // Accepted here so QDialog neither rejects on Esc nor presses a default button on Enter.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void guardedShow(const std::function<void()> &show)
{
    core::gecis().HAZIR = true;
    show();
}

void showFirstPages(QWidget *screen)
{
    for (QTabWidget *tabs : screen->findChildren<QTabWidget *>())
        tabs->setCurrentIndex(0);
}

void focusControl(QWidget *control)
{
    for (QWidget *page = control; page; page = page->parentWidget()) {
        // A tab page's parent is the tab widget's inner stack, whose parent is the tab widget;
        // checking every level also brings outer pages of nested tabs to the front.
        QWidget *stack = page->parentWidget();
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
    control->setFocus(Qt::OtherFocusReason);
}

} // namespace ui
