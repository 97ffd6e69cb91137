#pragma once

#include "shell/login.h"
#include "ui/screen.h"

class QLineEdit;
class QPushButton;

namespace shell {

// The login dialog "        KULLANICI GİRİŞİ": user name and password checked against USERS,
// three wrong attempts and a fourth press of "Tamam" leave like "Çıkış".
class FrmPsswd final : public ui::Screen
{
    Q_OBJECT

public:
    enum Result { None = 0, LoggedIn = 1, Exit = 2 };

    explicit FrmPsswd(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;     // user name
    QLineEdit *Edit2 = nullptr;     // password
    QPushButton *BitBtn2 = nullptr; // "Tamam"
    QPushButton *BitBtn1 = nullptr; // "Çıkış"

    // Set by the caller before opening: the main window's current user name (LUSR).
    QString userName;
    // Read by the caller after closing.
    int loginResult = None;
    LoggedInUser user; // HNO, USR, ACIK, OZEL of the user who logged in
    int attempt() const { return m_attempts.attempt(); }

    void tamam();
    void cikis();

protected:
    void onActivate() override;

private:
    LoginAttempts m_attempts;
};

} // namespace shell
