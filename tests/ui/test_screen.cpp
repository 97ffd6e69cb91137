// The Screen base: activation, close permission, window chrome, function keys and Enter.
#include "test_screen_support.h"

#include "core/state.h"
#include "report/document.h"
#include "report/printdialogs.h"
#include "report/printsession.h"
#include "ui/functionkeys.h"
#include "ui/messages.h"
#include "ui/messagesscript.h"
#include "ui/modal.h"
#include "ui/modalscript.h"
#include "ui/screen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using screens_test::ActivationLog;
using screens_test::KitState;

namespace {

// A screen that writes its activations into a log.
class LoggingScreen : public ui::Screen
{
public:
    // The log is held by reference, so it must outlive the screen; the name is used both as the
    // object name and as the prefix of every log entry.
    explicit LoggingScreen(ActivationLog &log, QString name, QWidget *parent = nullptr)
        : ui::Screen(parent), m_log(log), m_name(std::move(name))
    {
        // The LOGIN and PREVIEW screens are named the same way so that a scripted modal
        // expectation can refer to them by that name.
        setObjectName(m_name);
    }
    // Optional hook, run at the end of each activation after the log entry, so a test can open
    // dialogs or request a close from inside the activation.
    std::function<void()> whileActivating;
    int activations = 0;
    // Starts true, so a false value proves onActivate actually read the flag while it was cleared.
    bool kapatSeenInActivation = true;

protected:
    void onActivate() override
    {
        ++activations;
        // The flag is sampled during the activation; the first test sets KAPAT before show() and
        // expects false here, which shows the flag is cleared before the activation work.
        kapatSeenInActivation = closeFlag();
        m_log.add(m_name + QStringLiteral(".activate"));
        if (whileActivating)
            whileActivating();
    }

private:
    ActivationLog &m_log;
    QString m_name;
};

// Each test gets a fresh KitState, so the core flags and services start from the same reset state.
class ScreenTest : public ::testing::Test
{
protected:
    KitState state;
    ActivationLog log;
};

TEST_F(ScreenTest, ActivationRunsOnEveryShowAndClearsKapat)
{
    LoggingScreen screen(log, QStringLiteral("A"));
    // Set before show() so the test can see that activation clears it.
    core::kapat() = true;
    screen.show();
    EXPECT_EQ(screen.activations, 1);
    EXPECT_FALSE(screen.kapatSeenInActivation) << "KAPAT is cleared before the activation work";
    screen.closeWith(QDialog::Accepted);
    EXPECT_FALSE(screen.isVisible());

    // A second show() of the same object must run the activation again, so the count goes from 1
    // to 2.
    screen.show(); // a long-lived screen opened again
    EXPECT_EQ(screen.activations, 2);
    screen.closeWith(QDialog::Rejected);
}

TEST_F(ScreenTest, ChildClosingReactivatesParentBeforeTheCallersNextLine)
{
    LoggingScreen parent(log, QStringLiteral("PARENT"));
    LoggingScreen child(log, QStringLiteral("CHILD"), &parent);
    parent.show();

    // The real runner: the child closes itself from inside its own modal loop.
    QTimer::singleShot(0, &child, [&] {
        log.add(QStringLiteral("CHILD.choose"));
        child.Tag = 1;
        child.closeWith(QDialog::Accepted);
    });
    const int result = ui::modal().run(child, &parent);
    log.add(QStringLiteral("PARENT.after-modal"));

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(child.Tag, 1);
    // PARENT.activate appears twice: the second entry comes after the child's choice but before
    // run() returns, so the parent is already re-activated when the caller's next line runs.
    EXPECT_EQ(log.entries(),
              QStringList({QStringLiteral("PARENT.activate"), QStringLiteral("CHILD.activate"),
                           QStringLiteral("CHILD.choose"), QStringLiteral("PARENT.activate"),
                           QStringLiteral("PARENT.after-modal")}));
    parent.closeWith(QDialog::Rejected);
}

TEST_F(ScreenTest, MessageBoxesDoNotReactivate)
{
    LoggingScreen screen(log, QStringLiteral("A"));
    screen.show();
    // A real message box, answered by a timer once it is up.
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key_Return);
    });
    ui::messages().information(QStringLiteral("Bilgi"));
    // Still 1: closing a message box does not re-run the screen's activation.
    EXPECT_EQ(screen.activations, 1);
    screen.closeWith(QDialog::Rejected);
}

TEST_F(ScreenTest, ActivationDoesNotReenterThroughItsOwnDialogs)
{
    // The scripted runner answers the LOGIN screen through its expectation below without showing
    // it.
    auto modal = screens_test::installScriptedModal();
    LoggingScreen screen(log, QStringLiteral("MENU"));
    ui::Screen login;
    login.setObjectName(QStringLiteral("LOGIN"));
    int loginsShown = 0;
    screen.whileActivating = [&] {
        EXPECT_TRUE(screen.isActivating());
        // A child is opened from inside the activation itself; its closing would normally
        // re-activate the screen, but the test expects a single activation because the screen is
        // still activating.
        ui::modal().run(login, &screen); // the login opened from the activation itself
    };
    modal->expect(QStringLiteral("LOGIN"), [&](QDialog &) {
        ++loginsShown;
        return int(QDialog::Accepted);
    });
    screen.show();
    EXPECT_EQ(screen.activations, 1);
    EXPECT_EQ(loginsShown, 1);
    EXPECT_FALSE(screen.isActivating());
    screen.closeWith(QDialog::Rejected);
}

TEST_F(ScreenTest, HazirGuardAndGuardedShow)
{
    auto modal = screens_test::installScriptedModal();
    int openingWork = 0;
    LoggingScreen screen(log, QStringLiteral("STAGE"));
    screen.whileActivating = [&] {
        // Work guarded by hazir() runs only on the first opening, not when the screen is
        // re-activated from inside guardedShow.
        if (ui::Screen::hazir())
            return;
        ++openingWork;
    };
    ui::Screen preview;
    preview.setObjectName(QStringLiteral("PREVIEW"));
    modal->expect(QStringLiteral("PREVIEW"), [](QDialog &) { return int(QDialog::Rejected); });

    core::kapat() = true;
    screen.show();
    EXPECT_EQ(openingWork, 1);
    // The preview runs inside guardedShow; its closing re-activates the screen while hazir() is
    // true, so the activation count rises to 2 but openingWork stays at 1.
    ui::guardedShow([&] { ui::modal().run(preview, &screen); });
    // The guard's flag is still set after guardedShow has returned.
    EXPECT_TRUE(core::gecis().HAZIR);
    EXPECT_EQ(screen.activations, 2) << "the preview's closing re-activates the screen";
    EXPECT_EQ(openingWork, 1) << "but the opening work is skipped";
    EXPECT_FALSE(core::kapat()) << "KAPAT is cleared before the guard";
    screen.closeWith(QDialog::Rejected);
}

TEST_F(ScreenTest, ClosingAReportPreviewReactivatesItsScreen)
{
    auto modal = screens_test::installScriptedModal();
    // This is paired with installPrintDialogs(nullptr) at the end, since KitState's destructor
    // does not touch the print dialogs.
    ui::installScreenPrintDialogs();
    LoggingScreen screen(log, QStringLiteral("STAGE"));
    screen.show();
    int previews = 0;
    // The preview reaches the modal runner as a dialog with the object name ONIZLEME.
    modal->expect(QStringLiteral("ONIZLEME"), [&](QDialog &) {
        ++previews;
        return int(QDialog::Rejected);
    });
    report::PrintSession session(&screen);
    // An empty Document is enough to open the preview; its closing must re-activate the owning
    // screen.
    ui::guardedShow([&] { session.preview(report::Document()); });
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(screen.activations, 2);
    report::installPrintDialogs(nullptr);
    screen.closeWith(QDialog::Rejected);
}

TEST_F(ScreenTest, EveryWayOfClosingIsRefusedUntilTheScreenAllowsIt)
{
    LoggingScreen screen(log, QStringLiteral("CARD"));
    screen.show();
    ASSERT_TRUE(screen.isVisible());

    // With KAPAT false, every path below must leave the screen open.
    screen.reject(); // Qt's Esc path
    screen.accept();
    QTest::keyClick(&screen, Qt::Key_Escape);
    screen.close(); // close box and Alt+F4 send a close event
    // A close event sent by hand lets the test check that the event itself was ignored, which
    // close() alone cannot show.
    QCloseEvent closeEvent;
    QApplication::sendEvent(&screen, &closeEvent);
    EXPECT_FALSE(closeEvent.isAccepted());
    EXPECT_TRUE(screen.isVisible());

    // Once KAPAT is true, the same close() call gets through.
    core::kapat() = true; // what the screen's own command does just before closing
    screen.close();
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(ScreenTest, OwnCloseFlagIgnoresKapat)
{
    LoggingScreen screen(log, QStringLiteral("LOGIN"));
    // After this call KAPAT no longer allows closing; only closeWith does.
    screen.useOwnCloseFlag();
    screen.show();
    core::kapat() = true;
    screen.close();
    EXPECT_TRUE(screen.isVisible());
    screen.closeWith(QDialog::Accepted);
    EXPECT_FALSE(screen.isVisible());
    // The code given to closeWith becomes the dialog result.
    EXPECT_EQ(screen.result(), QDialog::Accepted);
}

TEST_F(ScreenTest, CloseDecidedInsideActivationIsDeferredAndGetsThrough)
{
    LoggingScreen screen(log, QStringLiteral("CARD"));
    screen.whileActivating = [&] {
        // This message goes to the scripted messages installed below, because the hook runs only
        // during exec().
        ui::messages().error(QStringLiteral("Dikkat bir hata oluştu"));
        // The close is queued instead of being done at once; the check on the next line shows the
        // screen is still visible inside the hook.
        screen.closeLater(QDialog::Rejected);
        EXPECT_TRUE(screen.isVisible()) << "the close waits until activation has returned";
    };
    auto messages = screens_test::installScriptedMessages();
    // Watchdog: if exec() is still running after 2000 ms, the test fails and closes with 2, so the
    // result check also fails instead of the test hanging.
    QTimer::singleShot(2000, &screen, [&] {
        ADD_FAILURE() << "exec() did not return";
        screen.closeWith(2);
    });
    const int result = screen.exec();
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(screen.activations, 1);
    // Exactly one message was shown, so the activation ran only once before the deferred close.
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Dikkat bir hata oluştu")});
}

TEST_F(ScreenTest, ChromeVariants)
{
    ui::Screen screen;
    // Each chrome variant is checked on its window flags: NoCloseBox keeps the title,
    // NoTitleButtons drops the close, system-menu and min/max hints, and CloseBoxOnly keeps only
    // the close button.
    screen.setChrome(ui::Screen::Chrome::NoCloseBox);
    EXPECT_FALSE(screen.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(screen.windowFlags() & Qt::WindowTitleHint);
    screen.setChrome(ui::Screen::Chrome::NoTitleButtons);
    EXPECT_FALSE(screen.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinMaxButtonsHint));
    screen.setChrome(ui::Screen::Chrome::CloseBoxOnly);
    EXPECT_TRUE(screen.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(screen.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

TEST_F(ScreenTest, CentredOnTheMainWindow)
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 100, 800, 600);
    mainWindow.show();
    ui::Screen screen;
    screen.resize(200, 100);
    screen.centreOn(&mainWindow);
    screen.show();
    // The two frame centres may differ by up to 4 pixels in Manhattan distance, to allow for
    // rounding and frame sizes.
    EXPECT_LE(
        (screen.frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength(),
        4);
    // closeWith(0) closes the screen whatever the state of KAPAT.
    screen.closeWith(0);
}

TEST_F(ScreenTest, TabPagesFirstPageAndFocusOnAnotherPage)
{
    ui::Screen screen;
    auto *tabs = new QTabWidget(&screen);
    tabs->addTab(new QWidget, QStringLiteral("1"));
    tabs->addTab(new QWidget, QStringLiteral("2"));
    tabs->setCurrentIndex(1);
    // Index 1 was current, so this checks that showFirstPages resets the tab widget to page 0.
    ui::showFirstPages(&screen);
    EXPECT_EQ(tabs->currentIndex(), 0);

    auto *field = new QLineEdit(tabs->widget(1));
    // The field lives on page 1 while page 0 is shown; focusing it must switch the tab widget to
    // its page.
    ui::focusControl(field);
    EXPECT_EQ(tabs->currentIndex(), 1) << "the page of the field to focus is shown";
}

// Makes QTableView's protected edit state readable, so tests can check whether a cell editor is
// open.
class Grid : public QTableView
{
public:
    using QTableView::QTableView;
    bool editing() const { return state() == EditingState; }
};

// A screen with buttons, a line edit and a grid, to press keys in.
class KeyScreen : public ui::Screen
{
public:
    KeyScreen()
    {
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit1"));
        add = new QPushButton(QStringLiteral("F2-Ekle"), this);
        save = new QPushButton(QStringLiteral("F5-Kayıt"), this);
        // A default button would normally be pressed by Enter in a QDialog; the Enter test expects
        // the save count to stay 0.
        save->setDefault(true); // must not take Enter
        grid = new Grid(this);
        model.setRowCount(2);
        model.setColumnCount(2);
        grid->setModel(&model);
        // EditKeyPressed makes F2 open a cell editor in QTableView, so the F2 binding competes
        // with the grid's own edit key.
        grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
        grid->move(0, 60);
        grid->resize(300, 200);
        QObject::connect(add, &QPushButton::clicked, this, [this] { ++adds; });
        QObject::connect(save, &QPushButton::clicked, this, [this] { ++saves; });
        // Each key is tied to a button: the key clicks the button, and the disabled-button tests
        // show it does nothing while the button is disabled.
        ui::bindKey(this, Qt::Key_F2, add);
        ui::bindKey(this, Qt::Key_F5, save);
        resize(400, 300);
    }
    QLineEdit *edit;
    QPushButton *add;
    QPushButton *save;
    Grid *grid;
    QStandardItemModel model;
    int adds = 0;
    int saves = 0;
};

class FunctionKeyTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        screen.show();
        // Shortcuts fire only in an active window; if activation fails, the ASSERT in SetUp stops
        // the test.
        ASSERT_TRUE(screens_test::makeActive(&screen));
    }
    void TearDown() override { screen.closeWith(0); }
    KeyScreen screen;
};

TEST_F(FunctionKeyTest, KeysWorkFromAnyControlAndInsideGridEditors)
{
    screen.edit->setFocus();
    QTest::keyClick(screen.edit, Qt::Key_F5);
    EXPECT_EQ(screen.saves, 1);

    // F2 is QTableView's edit key: the screen's command wins and no editor opens.
    screen.grid->setFocus();
    // A current index gives F2 a cell it could edit, so the test shows that the binding takes the
    // key first.
    screen.grid->setCurrentIndex(screen.model.index(0, 0));
    QTest::keyClick(screen.grid, Qt::Key_F2);
    EXPECT_EQ(screen.adds, 1);
    EXPECT_FALSE(screen.grid->editing());

    // Inside an open cell editor.
    screen.grid->edit(screen.model.index(1, 1));
    // edit() moves focus into the cell editor, so the focused widget is the editor that receives
    // the keys.
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(screen.grid->editing());
    QTest::keyClick(editor, Qt::Key_F5);
    QTest::keyClick(editor, Qt::Key_F2);
    EXPECT_EQ(screen.saves, 2);
    EXPECT_EQ(screen.adds, 2);
}

TEST_F(FunctionKeyTest, KeyDoesNothingWhileItsButtonIsDisabled)
{
    screen.save->setEnabled(false);
    screen.edit->setFocus();
    QTest::keyClick(screen.edit, Qt::Key_F5);
    EXPECT_EQ(screen.saves, 0);
    screen.save->setEnabled(true);
    QTest::keyClick(screen.edit, Qt::Key_F5);
    EXPECT_EQ(screen.saves, 1);

    // A disabled parent disables the button, and so the key.
    auto *panel = new QWidget(&screen);
    // The button is moved into a panel; disabling the panel makes the button disabled in effect,
    // and the key follows it.
    screen.add->setParent(panel);
    panel->setEnabled(false);
    QTest::keyClick(screen.edit, Qt::Key_F2);
    EXPECT_EQ(screen.adds, 0);
}

TEST_F(FunctionKeyTest, EnterNeverPressesTheDefaultButtonAndEscDoesNothingUnbound)
{
    screen.edit->setFocus();
    QTest::keyClick(screen.edit, Qt::Key_Return);
    QTest::keyClick(screen.edit, Qt::Key_Enter);
    EXPECT_EQ(screen.saves, 0);
    // Even with KAPAT true, Esc does not close the screen when no command is bound to it.
    core::kapat() = true; // even with permission, Esc is no command of this screen
    QTest::keyClick(screen.edit, Qt::Key_Escape);
    EXPECT_TRUE(screen.isVisible());
}

TEST_F(FunctionKeyTest, EscBoundToACommand)
{
    // This bindKey takes a callable instead of a button, so Esc runs that command.
    ui::bindKey(&screen, Qt::Key_Escape, [this] { screen.closeWith(QDialog::Rejected); });
    screen.edit->setFocus();
    QTest::keyClick(screen.edit, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(FunctionKeyTest, EnterActionsPerControl)
{
    auto *second = new QLineEdit(&screen);
    second->show();
    // Enter in the first field moves focus to the second; Enter in the second presses save, and
    // does nothing once save is disabled.
    ui::enterMovesTo(screen.edit, second);
    ui::enterPresses(second, screen.save);
    screen.edit->setFocus();
    QTest::keyClick(screen.edit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_EQ(screen.saves, 0);
    QTest::keyClick(second, Qt::Key_Enter);
    EXPECT_EQ(screen.saves, 1);
    screen.save->setEnabled(false);
    QTest::keyClick(second, Qt::Key_Enter);
    EXPECT_EQ(screen.saves, 1);
}

TEST_F(FunctionKeyTest, KeysOfTheParentAreDeadWhileAChildIsUp)
{
    // The child has no parent widget, so it is a window of its own; once it is active, F5 reaches
    // only its own save button.
    KeyScreen child;
    child.show();
    ASSERT_TRUE(screens_test::makeActive(&child));
    QTest::keyClick(child.edit, Qt::Key_F5);
    EXPECT_EQ(child.saves, 1);
    EXPECT_EQ(screen.saves, 0);
    child.closeWith(0);
}

} // namespace
