/*
 * Backs TwoWorkstations tests with a single Firebird server for the whole suite. A start failure
 * is recorded, and every test's SetUp then fails with the reason. Each test gets its own numbered
 * copy of the template in the server's folder. Two attachments each hold a main transaction with a
 * one-second lock time-out. TearDown detaches B and drops the database through A.
 */
#include "support/two_workstations.h"

#include "data/dm.h"
#include "db/query.h"
#include "support/firebird_server.h"
#include "support/test_database.h"

#include <QFile>

testsupport::FirebirdServer *TwoWorkstations::server = nullptr;
QString TwoWorkstations::startError;
int TwoWorkstations::databaseNumber = 0;

void TwoWorkstations::SetUpTestSuite()
{
    server = new testsupport::FirebirdServer;
    startError.clear();
    // The suite does not abort here; the error waits for the tests.
    if (!server->start())
        startError = server->errorString();
}

void TwoWorkstations::TearDownTestSuite()
{
    delete server;
    server = nullptr;
}

void TwoWorkstations::SetUp()
{
    ASSERT_TRUE(startError.isEmpty()) << "The Firebird server did not start:\n"
                                      << startError.toStdString();
    // The counter keeps each test's file distinct: year_1.fdb, year_2.fdb and so on.
    const QString path = server->databasePath(QStringLiteral("year_%1.fdb").arg(++databaseNumber));
    ASSERT_TRUE(QFile::copy(testsupport::templateDatabasePath(), path));
    a.attach(server->connectionParams(path));
    b.attach(server->connectionParams(path));
    mainA = std::make_unique<db::Transaction>(a, options(1));
    mainB = std::make_unique<db::Transaction>(b, options(1));
}

void TwoWorkstations::TearDown()
{
    // Transactions end before their attachments. B detaches first, so A can then drop the file.
    mainA.reset();
    mainB.reset();
    if (b.isAttached())
        b.detach();
    if (a.isAttached())
        a.drop();
}

db::TransactionOptions TwoWorkstations::options(int lockTimeoutSeconds)
{
    db::TransactionOptions options = data::DM::mainTransactionOptions();
    options.lockTimeoutSeconds = lockTimeoutSeconds;
    return options;
}

int TwoWorkstations::committedCount(const QString &sql)
{
    return committedValue(sql).toInt();
}

QVariant TwoWorkstations::committedValue(const QString &sql)
{
    // A new transaction sees only committed rows, and with time-out 0 it does not wait on locks.
    db::Transaction fresh(a, options(0));
    const QVariant value = db::scalar(fresh, sql);
    fresh.commit();
    return value;
}
