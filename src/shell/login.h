#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Transaction;
}

namespace shell {

// A user who logged in: number, name as stored, description, and the unit he is bound to
// ("0" for all units).
struct LoggedInUser
{
    int HNO = 0;
    QString USR;
    QString ACIK;
    QString OZEL = QStringLiteral("0");
};

// The unit a stored USERS.OZEL binds to: "0" when empty, the code uncut otherwise.
QString boundUnit(const QString &ozel);

// The login from the command line: the first argument a user name, the second a password (an
// absent second argument counts as empty). The user is found by exact name and the stored
// password, unscrambled, must equal the second argument exactly. A user bound to a unit stays
// bound to it (OZEL is read in the same query). Empty when there is no argument or no match.
std::optional<LoggedInUser> commandLineLogin(db::Transaction &main, const QStringList &arguments);

// The login dialog's checks: an attempt counter starting at 1, each wrong name or password adds
// one; the fourth press after three failures leaves like "Çıkış".
class LoginAttempts
{
public:
    enum class Result { LoggedIn, WrongName, WrongPassword, Exit };

    void reset() { m_attempt = 1; }
    int attempt() const { return m_attempt; }

    // One press of "Tamam". On LoggedIn `user` holds the user found.
    Result press(db::Transaction &main, const QString &name, const QString &password,
                 LoggedInUser *user);

private:
    int m_attempt = 1;
};

inline const QString kWrongUserNameMessage = QStringLiteral(" KULLANICI ADI HATALI");
inline const QString kWrongPasswordMessage = QStringLiteral(" YANLIŞ ŞİFRE ");

} // namespace shell
