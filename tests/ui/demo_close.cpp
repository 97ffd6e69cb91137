// Demonstration: screens that only their own commands close. The close box, Alt+F4 and Esc do
// nothing; a close decided inside activation (a database that cannot be opened) is deferred
// and gets through.
#include "test_screen_support.h"

#include "core/state.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"
#include "support/test_database.h"
#include "ui/functionkeys.h"
#include "ui/messages.h"
#include "ui/messagesscript.h"
#include "ui/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A screen that reads another database on every activation (as the budget list reads the
// accounting database) and closes only through "F6-Çıkış". When the database cannot be opened
// it says so and closes itself from inside its activation.
class FrmDemoKapat : public ui::Screen
{
public:
    QString YOL; // input: the database to read

    FrmDemoKapat()
    {
        setObjectName(QStringLiteral("FRMDEMOKAPAT"));
        auto *layout = new QVBoxLayout(this);
        count = new QLabel(this);
        exitButton = new QPushButton(QStringLiteral("F6-Çıkış"), this);
        layout->addWidget(count);
        layout->addWidget(exitButton);
        connect(exitButton, &QPushButton::clicked, this, [this] { closeWith(Rejected); });
        ui::bindKey(this, Qt::Key_F6, exitButton);
    }

    QLabel *count;
    QPushButton *exitButton;

protected:
    void onActivate() override
    {
        try {
            m_database.emplace();
            m_database->attach(testsupport::localParams(YOL));
            db::Transaction transaction(*m_database);
            count->setText(
                db::scalar(transaction, QStringLiteral("SELECT COUNT(*) FROM OLCU")).toString());
        } catch (const db::DbError &) {
            m_database.reset();
            ui::messages().warning(QStringLiteral("DİKKAT! Muhasebe veritabanı açılamadı."));
            closeLater(Rejected);
        }
    }

    void onClosed() override { m_database.reset(); } // the next activation opens it again

private:
    std::optional<db::Database> m_database;
};

// A dialog with a close flag of its own (as the login): KAPAT does not let it close.
class FrmDemoGiris : public ui::Screen
{
public:
    FrmDemoGiris()
    {
        setObjectName(QStringLiteral("FRMDEMOGIRIS"));
        useOwnCloseFlag();
        setChrome(Chrome::NoCloseBox);
        ok = new QPushButton(QStringLiteral("Tamam"), this);
        connect(ok, &QPushButton::clicked, this, [this] { closeWith(Accepted); });
    }
    QPushButton *ok;
};

class DemoCloseTest : public ::testing::Test
{
protected:
    void SetUp() override { messages = screens_test::installScriptedMessages(); }

    // Every way the window system or Qt offers to close a window, without the screen's command.
    static void tryToClose(QWidget &screen)
    {
        QTest::keyClick(&screen, Qt::Key_Escape);
        QTest::keyClick(&screen, Qt::Key_F4, Qt::AltModifier);
        if (QWindow *window = screen.windowHandle())
            window->close(); // what the window system does for the close box and Alt+F4
        screen.close();
        QCloseEvent event;
        QApplication::sendEvent(&screen, &event);
        if (auto *dialog = qobject_cast<QDialog *>(&screen))
            dialog->reject();
    }

    screens_test::KitState state;
    testsupport::DatabaseCopy accounting;
    ui::ScriptedMessages *messages = nullptr;
};

TEST_F(DemoCloseTest, OnlyTheScreensOwnCommandCloses)
{
    FrmDemoKapat screen;
    screen.YOL = accounting.path();
    screen.show();
    ASSERT_TRUE(screens_test::makeActive(&screen));
    EXPECT_NE(screen.count->text(), QString());

    tryToClose(screen);
    EXPECT_TRUE(screen.isVisible());

    QTest::keyClick(&screen, Qt::Key_F6);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(DemoCloseTest, RefusedWhileRunningModally)
{
    FrmDemoKapat screen;
    screen.YOL = accounting.path();
    int attempts = 0;
    QTimer::singleShot(0, &screen, [&] {
        tryToClose(screen);
        attempts = screen.isVisible() ? 1 : 0;
        screen.exitButton->click();
    });
    QTimer::singleShot(3000, &screen, [&] { screen.closeWith(99); });
    EXPECT_EQ(screen.exec(), QDialog::Rejected);
    EXPECT_EQ(attempts, 1) << "still open after every attempt to close it";
}

TEST_F(DemoCloseTest, CloseFromInsideActivationIsDeferred)
{
    FrmDemoKapat screen;
    screen.YOL = testsupport::uniqueTestPath(QStringLiteral("yok"));
    QTimer::singleShot(3000, &screen, [&] { screen.closeWith(99); });
    EXPECT_EQ(screen.exec(), QDialog::Rejected)
        << "closed by its activation, not by the guard timer";
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("DİKKAT! Muhasebe veritabanı açılamadı.")});

    // The same long-lived screen opens normally once the database is there.
    screen.YOL = accounting.path();
    screen.show();
    EXPECT_TRUE(screen.isVisible());
    QTest::qWait(20); // no queued close is left over
    EXPECT_TRUE(screen.isVisible());
    screen.exitButton->click();
}

TEST_F(DemoCloseTest, OwnFlagDialogIgnoresKapat)
{
    FrmDemoGiris login;
    EXPECT_FALSE(login.windowFlags() & Qt::WindowCloseButtonHint);
    login.show();
    core::kapat() = true;
    tryToClose(login);
    EXPECT_TRUE(login.isVisible());
    login.ok->click();
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(login.result(), QDialog::Accepted);
}

} // namespace
