/*
 * Creates a fresh test data module for each test and releases it afterwards. Statements and
 * single-value reads run in the module's main transaction, but committed() reads through a
 * separate attachment.
 */
#include "definitions_database.h"

#include "ui/commandoutcome.h"

#include "db/query.h"

void DefinitionsDatabase::SetUp()
{
    m_dm = std::make_unique<testsupport::TestDm>();
}

void DefinitionsDatabase::TearDown()
{
    m_dm.reset();
}

void DefinitionsDatabase::exec(const QString &sql, const QVariantMap &params)
{
    db::exec(main(), sql, params);
}

QVariant DefinitionsDatabase::committed(const QString &sql, const QVariantMap &params)
{
    // A second attachment sees only rows the main transaction has already committed.
    db::Database other;
    other.attach(m_dm->params());
    db::Transaction transaction(other);
    const QVariant value = db::scalar(transaction, sql, params);
    transaction.commit();
    return value;
}

QVariant DefinitionsDatabase::scalar(const QString &sql, const QVariantMap &params)
{
    return db::scalar(main(), sql, params);
}

void ui::PrintTo(const ui::Refusal &refusal, std::ostream *out)
{
    *out << "refused: \"" << refusal.message.toStdString() << "\" at "
         << refusal.field.toStdString();
}
