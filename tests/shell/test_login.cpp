/*
 * Tests logging in when the main menu starts and again whenever a screen opened from it closes. A
 * user name and password on the command line log in without the dialog when they match; otherwise
 * the scripted FRMPSSWD dialog is played. The session in core::ayar, the rights from
 * data::userRights and the menu's labels must follow the user who logged in last. Repeated
 * failures end the program.
 */
#include "shell_fixture.h"

#include "core/sifrele.h"
#include "core/state.h"
#include "data/userrights.h"
#include "shell/frmmenu.h"
#include "shell/frmpsswd.h"
#include "shell/login.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using shell::FrmMenu;
using shell::FrmPsswd;

// Adds ALI (HNO 2, bound to OZEL 01) and AYSE (HNO 3, no OZEL) beside TAVO (HNO 1), with one
// rights row for ALI under code 26.
class LoginTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        execSql(QStringLiteral("UPDATE TANIM SET UDUR='1'"));
        addUser(2, QStringLiteral("ALI"), QStringLiteral("55"), QStringLiteral("Ali Veli"),
                QStringLiteral("01"));
        addUser(3, QStringLiteral("AYSE"), QStringLiteral("777"), QStringLiteral("Ayşe Kaya"),
                QString());
        execSql(
            QStringLiteral("INSERT INTO RIGHTS (HNO,KOD,G,K,D,S) VALUES (2,26,'H','H','E','H')"));
    }
    void addUser(int hno, const QString &name, const QString &password, const QString &acik,
                 const QString &ozel)
    {
        // Each password is stored through core::SIFRELE with "1" as its first argument, the value
        // UDUR is set to above. An empty ozel is stored as NULL, which logs in as OZEL "0", a user
        // bound to no unit.
        execSql(QStringLiteral("INSERT INTO USERS (HNO,USR,PSSWD,ACIK,OZEL) "
                               "VALUES (:H,:U,:P,:A,:O)"),
                {{QStringLiteral("H"), hno},
                 {QStringLiteral("U"), name},
                 {QStringLiteral("P"), core::SIFRELE(QStringLiteral("1"), password)},
                 {QStringLiteral("A"), acik},
                 {QStringLiteral("O"), ozel.isEmpty() ? QVariant() : QVariant(ozel)}});
    }
    // The clerk's part in the login dialog: typed attempts, each pressing "Tamam".
    void playLogin(const QList<std::pair<QString, QString>> &attempts)
    {
        // Replays the attempts in order and returns Accepted only for LoggedIn, so a press that
        // ends the program yields Rejected.
        m_modal->expect(QStringLiteral("FRMPSSWD"), [attempts](QDialog &dialog) {
            auto &login = static_cast<FrmPsswd &>(dialog);
            login.activate();
            for (const auto &[name, password] : attempts) {
                // The loop stops once the dialog has hidden itself with a result; a hidden dialog
                // whose result is still None takes the next attempt.
                if (!login.isVisible() && login.loginResult != FrmPsswd::None)
                    break;
                login.Edit1->setText(name);
                login.Edit2->setText(password);
                login.BitBtn2->click();
            }
            return login.loginResult == FrmPsswd::LoggedIn ? int(QDialog::Accepted)
                                                           : int(QDialog::Rejected);
        });
    }
};

TEST_F(LoginTest, CommandLinePairLogsInWithoutTheDialog)
{
    // TAVO with 1234 is a matching pair, so no modal opens and the rights are those of HNO 1.
    auto menu = createMenu({QStringLiteral("TAVO"), QStringLiteral("1234")});
    menu->activateMenu();
    EXPECT_TRUE(m_modal->opened().isEmpty());
    EXPECT_TRUE(menu->versionAccepted());
    EXPECT_EQ(core::ayar().HNO, 1);
    EXPECT_EQ(menu->LUSR->text(), u"TAVO");
    EXPECT_EQ(menu->LUSRACK->text(), u"Sistem Yöneticisi");
    EXPECT_EQ(core::ayar().OZEL, u"0");
    EXPECT_EQ(data::userRights().HAKBUL(QStringLiteral("26")).G, u"E");
}

TEST_F(LoginTest, CommandLineUserStaysBoundToHisUnit)
{
    auto menu = createMenu({QStringLiteral("ALI"), QStringLiteral("55")});
    menu->activateMenu();
    EXPECT_TRUE(m_modal->opened().isEmpty());
    EXPECT_EQ(core::ayar().HNO, 2);
    EXPECT_EQ(core::ayar().OZEL, u"01");
    EXPECT_EQ(menu->LBRM->text(), u"Destek Hizmetleri Müdürlüğü");
    // The rights are his own, not the ones of a user who logged in before.
    EXPECT_EQ(data::userRights().HAKBUL(QStringLiteral("26")).K, u"H");
    // ALI has no row for code 21, so its G is empty.
    EXPECT_EQ(data::userRights().HAKBUL(QStringLiteral("21")).G, u"");
}

TEST_F(LoginTest, WrongCommandLineShowsTheDialog)
{
    // Every line fails to log in, so the dialog opens once per line and AYSE logs in through it.
    const QList<QStringList> commandLines = {
        {QStringLiteral("TAVO"), QStringLiteral("9999")},
        {QStringLiteral("YOK")},
        {QStringLiteral("tavo"), QStringLiteral("1234")}, // the name's case matters
        {QStringLiteral("TAVO")},                         // no password: an empty one
        {}};
    for (const QStringList &arguments : commandLines) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const qsizetype before = m_modal->opened().size();
        // resetState at the start, and dropping the menu and closing the database at the end, keep
        // each pass from seeing the previous user.
        core::resetState();
        auto menu = createMenu(arguments);
        playLogin({{QStringLiteral("AYSE"), QStringLiteral("777")}});
        menu->activateMenu();
        EXPECT_EQ(m_modal->opened().size(), before + 1);
        EXPECT_TRUE(menu->versionAccepted());
        EXPECT_EQ(core::ayar().HNO, 3);
        EXPECT_EQ(menu->LUSR->text(), u"AYSE");
        EXPECT_EQ(menu->LUSRACK->text(), u"Ayşe Kaya");
        EXPECT_EQ(core::ayar().OZEL, u"0"); // an empty OZEL binds to no unit
        menu.reset();
        m_dm.close();
    }
}

TEST_F(LoginTest, DialogIsPrefilledAndRepeatedAtEachReactivation)
{
    setSetting(QStringLiteral("USR"), QStringLiteral("ALI"));
    auto menu = createMenu();
    m_modal->expect(QStringLiteral("FRMPSSWD"), [](QDialog &dialog) {
        auto &login = static_cast<FrmPsswd &>(dialog);
        login.activate();
        EXPECT_EQ(login.Edit1->text(), u"ALI");
        EXPECT_EQ(login.focusWidget(), login.Edit2);
        login.Edit2->setText(QStringLiteral("55"));
        login.tamam();
        return login.result();
    });
    menu->activateMenu();
    EXPECT_EQ(core::ayar().OZEL, u"01");
    EXPECT_EQ(menu->LBRM->text(), u"Destek Hizmetleri Müdürlüğü");

    // A screen of the menu closes: the login comes again.
    int opened = 0;
    // The opener only counts calls; when FRMMLZLST returns, the menu is activated again and the
    // login dialog opens a second time.
    menu->setScreenOpener(QStringLiteral("FRMMLZLST"), [&](shell::MenuCall &) { ++opened; });
    playLogin({{QStringLiteral("ALI"), QStringLiteral("55")}});
    menu->runMenuItem(QStringLiteral("FRMMLZLST"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(m_modal->opened(),
              (QStringList{QStringLiteral("FRMPSSWD"), QStringLiteral("FRMPSSWD")}));
}

// Whoever sits down at the workstation after a re-login must not find the password typed.
TEST_F(LoginTest, PasswordIsEmptiedAtEachShowing)
{
    auto menu = createMenu();
    FrmPsswd &login = menu->frmPsswd();
    login.userName = QStringLiteral("ALI");
    login.show();
    login.Edit2->setText(QStringLiteral("55"));
    login.tamam();
    ASSERT_EQ(login.loginResult, FrmPsswd::LoggedIn);
    ASSERT_FALSE(login.isVisible());

    login.show(); // the next re-activation's login
    EXPECT_EQ(login.Edit1->text(), u"ALI");
    EXPECT_EQ(login.Edit2->text(), u"");
    EXPECT_EQ(login.focusWidget(), login.Edit2);
}

TEST_F(LoginTest, UnitNameGoesWhenAnUnboundUserLogsInAfterABoundOne)
{
    auto menu = createMenu();
    playLogin({{QStringLiteral("ALI"), QStringLiteral("55")}});
    menu->activateMenu();
    EXPECT_EQ(menu->LBRM->text(), u"Destek Hizmetleri Müdürlüğü");

    // The unit label set for ALI's OZEL 01 must be cleared when AYSE logs in.
    menu->setScreenOpener(QStringLiteral("FRMMLZLST"), [](shell::MenuCall &) {});
    playLogin({{QStringLiteral("AYSE"), QStringLiteral("777")}});
    menu->runMenuItem(QStringLiteral("FRMMLZLST"));
    EXPECT_EQ(core::ayar().HNO, 3);
    EXPECT_EQ(core::ayar().OZEL, u"0");
    EXPECT_EQ(menu->LBRM->text(), u"");
}

TEST_F(LoginTest, ThreeFailuresAndAFourthPressEndTheProgram)
{
    auto menu = createMenu();
    // A wrong name, a wrong password and a name differing only in case make three failures. The
    // fourth press, though its pair is correct, ends the program, so only three messages appear.
    playLogin({{QStringLiteral("YOK"), QStringLiteral("1")},
               {QStringLiteral("TAVO"), QStringLiteral("0000")},
               {QStringLiteral("tavo"), QStringLiteral("1234")},
               {QStringLiteral("TAVO"), QStringLiteral("1234")}});
    menu->activateMenu();
    EXPECT_TRUE(menu->programEnded());
    EXPECT_FALSE(menu->versionAccepted());
    EXPECT_EQ(m_messages->texts(),
              (QStringList{shell::kWrongUserNameMessage, shell::kWrongPasswordMessage,
                           shell::kWrongUserNameMessage}));
}

TEST_F(LoginTest, ExitButtonEndsTheProgram)
{
    auto menu = createMenu();
    m_modal->expect(QStringLiteral("FRMPSSWD"), [](QDialog &dialog) {
        auto &login = static_cast<FrmPsswd &>(dialog);
        login.activate();
        // BitBtn1 is the exit button; pressing it ends the program.
        login.BitBtn1->click();
        return login.result();
    });
    menu->activateMenu();
    EXPECT_TRUE(menu->programEnded());
}

TEST_F(LoginTest, DialogCountsAttemptsAndRefusesToCloseOtherwise)
{
    auto menu = createMenu();
    FrmPsswd &login = menu->frmPsswd();
    login.userName = QStringLiteral("TAVO");
    login.show();
    EXPECT_EQ(login.windowTitle(), u"        KULLANICI GİRİŞİ");
    // attempt starts at 1 on showing and rises after each refused tamam.
    EXPECT_EQ(login.attempt(), 1);
    login.Edit2->setText(QStringLiteral("1"));
    login.tamam();
    EXPECT_EQ(login.attempt(), 2);
    EXPECT_TRUE(login.isVisible());
    login.reject(); // Esc and the close box alike
    EXPECT_TRUE(login.isVisible());
    login.Edit2->setText(QStringLiteral("1234"));
    login.tamam();
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(login.loginResult, FrmPsswd::LoggedIn);
    EXPECT_EQ(login.user.HNO, 1);
    // Only the wrong password raised a message; the refused close raised none.
    EXPECT_EQ(m_messages->texts(), QStringList{shell::kWrongPasswordMessage});
}

} // namespace
