/*
 * Creates a throwaway database file under KORVELIKA_TEST_TMP, or the system temp folder when that
 * is unset, named with a fresh UUID so each test gets its own file, and keeps one started
 * transaction that the tests share. ddl() runs each statement in its own committed transaction,
 * while execCommit() commits the shared one retaining. The destructor releases the transaction
 * before dropping the database; if that throws, it detaches and deletes the file instead.
 */
#include "test_form_scratch.h"

#include "db/query.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace screens_test {

namespace {

db::ConnectionParams paramsFor(const QString &path)
{
    db::ConnectionParams params;
    params.database = path;
    params.password = QStringLiteral("masterkey");
    return params;
}

} // namespace

ScratchDb::ScratchDb()
{
    QString folder = qEnvironmentVariable("KORVELIKA_TEST_TMP");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    m_path =
        QDir(folder).filePath(QStringLiteral("ui_") + QUuid::createUuid().toString(QUuid::Id128) +
                              QStringLiteral(".fdb"));
    m_database.create(paramsFor(m_path));
    m_transaction = std::make_unique<db::Transaction>(m_database);
    m_transaction->start();
}

ScratchDb::~ScratchDb()
{
    try {
        m_transaction.reset();
        m_database.drop();
    } catch (...) {
        m_database.detach();
        QFile::remove(m_path);
    }
}

void ScratchDb::ddl(const QString &statement)
{
    db::Transaction ddlTransaction(m_database);
    ddlTransaction.start();
    db::exec(ddlTransaction, statement);
    ddlTransaction.commit();
}

void ScratchDb::execCommit(const QString &statement)
{
    db::exec(*m_transaction, statement);
    m_transaction->commitRetaining();
}

} // namespace screens_test
