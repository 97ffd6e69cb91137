/*
 * Checks logins against USERS. findUser fetches the rows the database matches for a name and keeps
 * only an exact match, returning the user with the stored password. The command-line login and
 * each dialog press compare SIFRELE("2", stored password) with the password typed, and the press
 * counts failures.
 */
#include "shell/login.h"

#include "core/sifrele.h"
#include "db/query.h"

namespace shell {

namespace {

// The user stored under exactly this name (case and trailing blanks matter, unlike the
// database's own comparison).
std::optional<std::pair<LoggedInUser, QString>> findUser(db::Transaction &main, const QString &name)
{
    db::Query query(main, QStringLiteral("SELECT HNO,USR,PSSWD,ACIK,OZEL FROM USERS\n"
                                         "WHERE USR=:U"));
    query.bind(QStringLiteral("U"), name);
    // The first row whose USR equals the name exactly wins; rows the database matched under its
    // looser comparison are skipped.
    for (query.open(); !query.eof(); query.next()) {
        if (query.field(QStringLiteral("USR")).toString() != name)
            continue;
        LoggedInUser user;
        user.HNO = query.field(QStringLiteral("HNO")).toInt();
        user.USR = query.field(QStringLiteral("USR")).toString();
        user.ACIK = query.field(QStringLiteral("ACIK")).toString();
        user.OZEL = boundUnit(query.field(QStringLiteral("OZEL")).toString());
        return std::make_pair(user, query.field(QStringLiteral("PSSWD")).toString());
    }
    return std::nullopt;
}

} // namespace

QString boundUnit(const QString &ozel)
{
    // Surrounding blanks are trimmed, so "  " gives "0" and " 12 " gives "12".
    const QString code = ozel.trimmed();
    return code.isEmpty() ? QStringLiteral("0") : code;
}

std::optional<LoggedInUser> commandLineLogin(db::Transaction &main, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return std::nullopt;
    const auto found = findUser(main, arguments.at(0));
    if (!found)
        return std::nullopt;
    // value(1) yields an empty string when there is no second argument, so only a stored password
    // that unscrambles to empty matches then.
    if (core::SIFRELE(QStringLiteral("2"), found->second) != arguments.value(1))
        return std::nullopt;
    return found->first;
}

LoginAttempts::Result LoginAttempts::press(db::Transaction &main, const QString &name,
                                           const QString &password, LoggedInUser *user)
{
    // Starting at 1, three failures bring the count to 4; from then on every press returns Exit
    // without querying until reset().
    if (m_attempt >= 4)
        return Result::Exit;
    const auto found = findUser(main, name);
    if (!found) {
        ++m_attempt;
        return Result::WrongName;
    }
    if (core::SIFRELE(QStringLiteral("2"), found->second) != password) {
        ++m_attempt;
        return Result::WrongPassword;
    }
    // `user` may be null, and it is written only on success; a failed press leaves it untouched.
    if (user)
        *user = found->first;
    return Result::LoggedIn;
}

} // namespace shell
