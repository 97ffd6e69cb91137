#pragma once

#include "budget/accountingsettings.h"

#include <QString>

namespace data {
class DM;
}
namespace db {
class Transaction;
}

namespace budget {

// The second connection, to the accounting program's database (the data module's IBMUH with
// its read-only transaction FDTMUH), read by the budget screens. It is opened on the first
// showing of the budget list and then kept until the program ends; a failed open leaves it
// closed, and the next showing tries again with the settings read anew.
//
// One link serves the whole run: the shell makes it over data::dm() with the installation's
// database password and hands it to the budget list.
class AccountingLink
{
public:
    AccountingLink(data::DM &dm, QString password);

    // Reads the settings, attaches with the parameters of their layout and starts the
    // transaction. False on any failure (missing or wrong settings, unreachable server,
    // missing file, refused login); nothing is shown here.
    bool open();

    bool isConnected() const;
    // True after a successful open, false after a failed one.
    bool inUse() const { return m_inUse; }
    // The first character of "VTSM" as read by the last open.
    QString layoutCode() const { return m_layoutCode; }
    Layout layout() const { return layoutFromCode(m_layoutCode); }

    db::Transaction &transaction() const;
    // The data module: its main transaction receives the copy of the budget lines.
    data::DM &dm() const { return m_dm; }

private:
    data::DM &m_dm;
    QString m_password;
    QString m_layoutCode;
    bool m_inUse = false;
};

} // namespace budget
