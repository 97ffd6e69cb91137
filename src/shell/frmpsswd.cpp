/*
 * The login dialog. onActivate clears the previous result, user and attempt count on every
 * opening, and pre-fills the name the caller put in userName. Each press of "Tamam" passes the
 * typed name and password to LoginAttempts::press, whose four outcomes decide whether the dialog
 * shows a message, logs the user in or exits. The caller reads loginResult and user after the
 * modal run, and the shared settings' OZEL is reset before each attempt and set to the user's
 * value only on success.
 */
#include "shell/frmpsswd.h"

#include "core/state.h"
#include "data/dm.h"
#include "ui/functionkeys.h"
#include "ui/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

FrmPsswd::FrmPsswd(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QStringLiteral("FRMPSSWD"));
    setWindowTitle(QStringLiteral("        KULLANICI GİRİŞİ"));
    setChrome(Chrome::NoCloseBox);
    useOwnCloseFlag();

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Ten characters, matching the ten-character user name the menu passes to the password-change
    // screen.
    Edit1->setMaxLength(10);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Adı"), Edit1);
    form->addRow(QStringLiteral("Şifresi"), Edit2);

    BitBtn2 = new QPushButton(QStringLiteral("Tamam"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("Çıkış"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // The buttons are not auto-default, so Enter does not click one directly; the two enter
    // bindings below decide what Enter does.
    for (QPushButton *button : {BitBtn2, BitBtn1})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(BitBtn2, &QPushButton::clicked, this, &FrmPsswd::tamam);
    connect(BitBtn1, &QPushButton::clicked, this, &FrmPsswd::cikis);
    ui::enterMovesTo(Edit1, Edit2);
    ui::enterPresses(Edit2, BitBtn2);
}

void FrmPsswd::onActivate()
{
    // The dialog is reused, so a second opening must not report the previous login or continue the
    // old attempt count.
    loginResult = None;
    user = LoggedInUser();
    m_attempts.reset();
    // Whoever sits at the workstation types the password anew at every login.
    Edit2->clear();
    // With a known name, the cursor goes straight to the password.
    if (!userName.isEmpty()) {
        Edit1->setText(userName);
        Edit2->setFocus();
    } else {
        Edit1->setFocus();
    }
}

void FrmPsswd::tamam()
{
    // A failed attempt therefore leaves no unit from an earlier user in the shared settings.
    core::ayar().OZEL = QStringLiteral("0");
    LoggedInUser found;
    switch (m_attempts.press(data::dm().IBTransaction1(), Edit1->text(), Edit2->text(), &found)) {
    // When LoginAttempts decides the attempts are used up, the dialog leaves exactly as if "Çıkış"
    // had been pressed.
    case LoginAttempts::Result::Exit:
        cikis();
        return;
    case LoginAttempts::Result::WrongName:
        ui::messages().information(kWrongUserNameMessage);
        Edit1->setFocus();
        return;
    case LoginAttempts::Result::WrongPassword:
        ui::messages().information(kWrongPasswordMessage);
        Edit2->setFocus();
        return;
    case LoginAttempts::Result::LoggedIn:
        loginResult = LoggedIn;
        user = found;
        core::ayar().OZEL = found.OZEL;
        closeWith(Accepted);
        return;
    }
}

void FrmPsswd::cikis()
{
    // Any result other than LoggedIn makes the menu's login end the program.
    loginResult = Exit;
    closeWith(Rejected);
}

} // namespace shell
