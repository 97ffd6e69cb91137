#include "budget/accountinglink.h"

#include "core/state.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/transaction.h"

#include <utility>

namespace budget {

AccountingLink::AccountingLink(db::Database &connection, db::Transaction &transaction,
                               QString password)
    : m_connection(connection), m_transaction(transaction), m_password(std::move(password))
{
}

bool AccountingLink::isConnected() const
{
    return m_connection.isAttached();
}

bool AccountingLink::open()
{
    const AccountingSettings settings = readAccountingSettings();
    m_layoutCode = settings.layoutCode();
    m_inUse = false;
    try {
        if (m_transaction.isActive())
            m_transaction.rollback();
        if (m_connection.isAttached())
            m_connection.detach();
        const auto params = accountingConnectionParams(settings, core::ayar().YIL, m_password);
        if (!params)
            return false;
        m_connection.attach(*params);
        m_transaction.start();
    } catch (const db::DbError &) {
        try {
            if (m_connection.isAttached())
                m_connection.detach();
        } catch (const db::DbError &) {
        }
        return false;
    }
    m_inUse = true;
    return true;
}

} // namespace budget
