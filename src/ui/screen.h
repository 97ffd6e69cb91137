#pragma once

#include <QDialog>

#include <functional>

class QCloseEvent;
class QKeyEvent;
class QShowEvent;

namespace ui {

// The base of every screen: a long-lived dialog shown modally with exec() as often as needed.
//
// Activation. onActivate() runs every time the screen becomes active: when it is shown, and
// again whenever one of the program's own screens, pickers or previews opened from it closes
// (ui::Modal calls activate() on the parent right after the child's exec() returns, before the
// caller's code after the modal call goes on). Message boxes, the printer dialog and file
// dialogs do not count. activate() does not run again while it runs, so the dialogs that the
// activation opens itself do not start it again. Before onActivate() the close flag is cleared
// (KAPAT, or the screen's own flag); a screen that skips its opening work after one of its own
// dialogs tests hazir() first thing in onActivate().
//
// Close permission. While the close flag is clear, the close box, Alt+F4, Esc, reject(),
// accept() and close() are all refused silently. A screen's own closing command calls
// closeWith(result), which sets the flag just before closing. From inside activation use
// closeLater(result): the close is queued and gets through once activation has returned.
// onClosed() runs once the close went through (the place to close the screen's datasets).
//
// Keys. Esc does nothing unless the screen binds a command to it (ui::bindKey); Enter never
// presses a default button: Enter actions are set per control (ui::onEnter ...).
class Screen : public QDialog
{
    Q_OBJECT

public:
    // Mode on cards, result on pickers and cards (1 chosen/saved, 0 left/cancelled).
    int Tag = 0;

    explicit Screen(QWidget *parent = nullptr);
    ~Screen() override;

    // Runs onActivate() (see above); does nothing while activation is already running.
    void activate();
    bool isActivating() const { return m_activating; }

    // The flag that permits closing: core::kapat() unless useOwnCloseFlag() was called.
    bool &closeFlag();
    // The screen keeps a close flag of its own instead of KAPAT (login, FRMSYSTEM, ...).
    void useOwnCloseFlag();
    // Sets the close flag and closes with `result` (the exec() return value).
    void closeWith(int result);
    // The same, queued: for a close decided inside activation or another event handler.
    void closeLater(int result = Rejected);

    // Window chrome.
    enum class Chrome {
        Normal,         // title bar with the usual buttons
        NoCloseBox,     // title bar without the close box
        NoTitleButtons, // title bar without any buttons
        CloseBoxOnly,   // title bar with just the close box
    };
    void setChrome(Chrome chrome);
    // Each time it is shown, the screen is centred on this window (the main window).
    void centreOn(QWidget *window) { m_centreOn = window; }

    // GECIS.HAZIR: set by a screen before it shows a dialog or preview of its own, so that
    // the activation that follows skips the opening work.
    static bool hazir();

    void done(int result) override;

protected:
    // The screen's activation work. The close flag is already clear.
    virtual void onActivate() {}
    // The screen has closed (its close was permitted).
    virtual void onClosed() {}

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_activating = false;
    bool m_hasOwnFlag = false;
    bool m_ownFlag = false;
    QWidget *m_centreOn = nullptr;
};

// Sets GECIS.HAZIR, then shows the dialog or preview (`show` runs it, usually through
// ui::modal()), so that the screen's re-activation afterwards skips its opening work.
void guardedShow(const std::function<void()> &show);

// Shows the first page of every tab widget on the screen (cards that open on their first page
// at every activation).
void showFirstPages(QWidget *screen);

// Gives `control` the focus, first showing the tab pages it sits on (a field to correct after a
// message may be on a page that is not shown).
void focusControl(QWidget *control);

} // namespace ui
