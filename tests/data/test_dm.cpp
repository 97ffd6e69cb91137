// The data module: opening, its transactions and scratch queries, closing, bad connections.

#include "support/test_database.h"

#include "data/dm.h"
#include "db/dberror.h"
#include "db/query.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(DataModule, OpensACreatedDatabaseWithTheMainTransactionRunning)
{
    testsupport::TestDm t;
    data::DM &dm = t.dm();
    EXPECT_EQ(&data::dm(), &dm) << "a test's data module is the one screens reach";
    EXPECT_TRUE(dm.isOpen());
    EXPECT_TRUE(dm.IBTransaction1().isActive());
    EXPECT_FALSE(dm.IBTransaction2().isActive()) << "started on first use";

    // The scratch query is closed, given a new statement and reopened, and its first row is read
    // straight after open.
    dm.QRSORGU().close();
    dm.QRSORGU().setSql(u"SELECT VER FROM TANIM"_s);
    dm.QRSORGU().open();
    // 19.002 is the VER a created database carries in TANIM.
    EXPECT_EQ(dm.QRSORGU().field(u"VER"_s).toString(), u"19.002"_s);
    // Both extra scratch queries run on the main transaction, not on IBTransaction2.
    EXPECT_EQ(&dm.QRSORGU1().transaction(), &dm.IBTransaction1());
    EXPECT_EQ(&dm.QRSORGU2().transaction(), &dm.IBTransaction1());

    // Read committed lets the main transaction see rows that other workstations commit while it
    // runs.
    EXPECT_EQ(dm.IBTransaction1().options().isolation,
              db::TransactionOptions::Isolation::ReadCommitted);
    EXPECT_GT(dm.IBTransaction1().options().lockTimeoutSeconds, 0)
        << "a conflict with another workstation must end in a message, not a hang";

    // Any statement on the second transaction starts it.
    db::scalar(dm.IBTransaction2(), u"SELECT 1 FROM RDB$DATABASE"_s);
    EXPECT_TRUE(dm.IBTransaction2().isActive());
}

TEST(DataModule, ClosingCommitsWhatTheTransactionsHold)
{
    testsupport::DatabaseCopy copy;
    {
        data::DM dm;
        dm.open(copy.params());
        // One uncommitted insert on each transaction. close() must commit both of them.
        db::exec(dm.IBTransaction1(), u"INSERT INTO GRUP(GKOD,GRUP) VALUES(1,'Kırtasiye')"_s);
        db::exec(dm.IBTransaction2(), u"INSERT INTO FAAL(FTKOD,FAAL) VALUES(1,'Bilişim')"_s);
        dm.close();
        EXPECT_FALSE(dm.isOpen());
        dm.close(); // closing twice does nothing
    }
    // A second module on the same copy sees both rows only if close committed them.
    data::DM dm;
    dm.open(copy.params());
    EXPECT_EQ(db::scalar(dm.IBTransaction1(), u"SELECT GRUP FROM GRUP WHERE GKOD=1"_s).toString(),
              u"Kırtasiye"_s);
    EXPECT_EQ(db::scalar(dm.IBTransaction1(), u"SELECT FAAL FROM FAAL WHERE FTKOD=1"_s).toString(),
              u"Bilişim"_s);

    // Reopening closes (and commits) first, then attaches again with the main transaction on.
    db::exec(dm.IBTransaction1(), u"INSERT INTO GRUP(GKOD,GRUP) VALUES(2,'Temizlik')"_s);
    // GRUP row 2 was never committed by the test itself. open() on an open module commits it
    // before attaching again, so the count is 2.
    dm.open(copy.params());
    EXPECT_TRUE(dm.IBTransaction1().isActive());
    EXPECT_EQ(db::scalar(dm.IBTransaction1(), u"SELECT COUNT(*) FROM GRUP"_s).toInt(), 2);
}

TEST(DataModule, BadConnectionsEndInADbErrorAndLeaveItClosed)
{
    const QString missing = testsupport::uniqueTestPath(u"yok"_s);
    // Three ways attach can fail. Each must be reported as a connection error with a non-empty
    // message.
    const QString cases[] = {
        missing,                                                // no such file
        testsupport::testFolder() + u"/yok/yok/TSNR2025.GDB"_s, // no such folder
        u"127.0.0.1/1:/data/TSNR2025.GDB"_s,                    // no server listening there
    };
    for (const QString &path : cases) {
        data::DM dm;
        try {
            dm.open(testsupport::localParams(path));
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.isConnectionError()) << e.message().toStdString();
            EXPECT_FALSE(e.message().isEmpty());
        }
        // A failed open leaves the module closed, and close() on it does not throw.
        EXPECT_FALSE(dm.isOpen());
        EXPECT_NO_THROW(dm.close());
    }
}

TEST(DataModule, ReadsTheAccountingDatabaseReadOnly)
{
    testsupport::TestDm t;
    // See test_support.cpp for the accounting fixture; here only the connection itself.
    EXPECT_FALSE(t.dm().isAccountingOpen());
    // A path with no database behind it makes openAccounting throw, and the accounting flag stays
    // false.
    EXPECT_THROW(
        t.dm().openAccounting(testsupport::localParams(testsupport::uniqueTestPath(u"m"_s))),
        db::DbError);
    EXPECT_FALSE(t.dm().isAccountingOpen());
}

} // namespace
