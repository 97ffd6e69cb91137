/*
 * Opens the budget screens' accounting connection through the data module, and reports success as
 * a plain bool that inUse() keeps.
 */
#include "budget/accountinglink.h"

#include "core/state.h"
#include "data/dm.h"
#include "db/dberror.h"

#include <utility>

namespace budget {

AccountingLink::AccountingLink(data::DM &dm, QString password)
    : m_dm(dm), m_password(std::move(password))
{
}

bool AccountingLink::isConnected() const
{
    return m_dm.isAccountingOpen();
}

db::Transaction &AccountingLink::transaction() const
{
    return m_dm.FDTMUH();
}

bool AccountingLink::open()
{
    const AccountingSettings settings = readAccountingSettings();
    m_layoutCode = settings.layoutCode();
    m_inUse = false;
    try {
        // Closing first lets a second open start from a detached module, so settings read anew
        // replace whatever a previous attempt attached with.
        m_dm.closeAccounting();
        const auto params = accountingConnectionParams(settings, core::ayar().YIL, m_password);
        if (!params)
            return false;
        m_dm.openAccounting(*params);
        m_dm.FDTMUH().start();
    } catch (const db::DbError &) {
        // The cleanup close may throw too; that error is swallowed so any failure reaches the
        // caller only as false.
        try {
            m_dm.closeAccounting();
        } catch (const db::DbError &) {
        }
        return false;
    }
    m_inUse = true;
    return true;
}

} // namespace budget
