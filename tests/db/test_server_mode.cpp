// Several workstations against one Firebird server on 127.0.0.1, each with its own
// attachment over TCP.

#include "support/firebird_server.h"

#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/serverwatch.h"
#include "db/transaction.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <set>

namespace {

// Every test shares one server process, started once for the suite. Each test gets a new database
// file containing table T with row 1 and sequence GEN_T, reached through two separate attachments,
// first and second.
class ServerMode : public ::testing::Test
{
protected:
    // A failed start is stored rather than asserted, so every test then fails in SetUp with the
    // server's error text.
    static void SetUpTestSuite()
    {
        server = new testsupport::FirebirdServer;
        if (!server->start())
            startError = server->errorString();
    }

    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        // An assertion in SetUp stops the test body from running against a server that never
        // started.
        ASSERT_TRUE(startError.isEmpty())
            << "The Firebird server for the multi-workstation tests did not start:\n"
            << startError.toStdString();
        // The counter gives each test its own file name, shared_1.fdb, shared_2.fdb and so on, so
        // no two tests in one run share a database.
        path = server->databasePath(QStringLiteral("shared_%1.fdb").arg(++databaseNumber));
        first.create(server->connectionParams(path));
        db::Transaction tr(first);
        db::exec(tr, QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, "
                                    "A VARCHAR(20))"));
        db::exec(tr, QStringLiteral("CREATE SEQUENCE GEN_T"));
        // The DDL is committed before the insert, and the same Transaction object is reused
        // afterwards.
        tr.commit();
        db::exec(tr, QStringLiteral("INSERT INTO T (ID, A) VALUES (1, 'ilk')"));
        tr.commit();
        // second attaches only after both commits, so its transactions see the committed row 1.
        second.attach(server->connectionParams(path));
    }

    void TearDown() override
    {
        // second is detached before first drops the file. The drop is skipped when first is no
        // longer attached.
        second.detach();
        if (first.isAttached())
            first.drop();
    }

    // These static members are shared by every test in the suite and by StalledServer, which
    // derives from it.
    static testsupport::FirebirdServer *server;
    static QString startError;
    static int databaseNumber;
    QString path;
    db::Database first;  // one workstation
    db::Database second; // another
};

testsupport::FirebirdServer *ServerMode::server = nullptr;
QString ServerMode::startError;
int ServerMode::databaseNumber = 0;

// Transaction a uses first and b uses second, and they draw from GEN_T in turn, 50 times each;
// every value must be new.
TEST_F(ServerMode, GeneratorNeverHandsTheSameNumberToTwoClients)
{
    db::Transaction a(first);
    db::Transaction b(second);
    std::set<qint64> drawn;
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(drawn.insert(db::nextGeneratorValue(a, QStringLiteral("GEN_T"))).second);
        EXPECT_TRUE(drawn.insert(db::nextGeneratorValue(b, QStringLiteral("GEN_T"))).second);
    }
    b.rollback(); // a generator step is never undone, so no number comes back
    EXPECT_TRUE(drawn.insert(db::nextGeneratorValue(b, QStringLiteral("GEN_T"))).second);
    // Exactly 101 distinct values whose largest is 101 means the new sequence handed out 1 to 101
    // with no gap and no repeat.
    EXPECT_EQ(drawn.size(), 101u);
    EXPECT_EQ(*drawn.rbegin(), 101);
}

TEST_F(ServerMode, UncommittedChangeMakesTheOtherClientFailWithALockConflict)
{
    db::Transaction a(first);
    // The non-ASCII value is bound as a parameter, so the later read checks that it came back
    // unchanged through the other attachment.
    const QString turkish = QStringLiteral("ŞĞÜÇÖİı");
    db::exec(a, QStringLiteral("UPDATE T SET A = :A WHERE ID = 1"),
             {{QStringLiteral("A"), turkish}});

    db::TransactionOptions shortWait;
    // With a one-second lock wait, b gives up on the row a holds instead of waiting for a to end.
    shortWait.lockTimeoutSeconds = 1;
    db::Transaction b(second, shortWait);
    try {
        db::exec(b, QStringLiteral("UPDATE T SET A = 'b' WHERE ID = 1"));
        FAIL() << "the second client changed a row held by the first";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
        // isLockConflict classifies the error, while userMessage carries the fixed text shown to
        // the user, checked here by its opening sentence.
        EXPECT_TRUE(e.userMessage().startsWith(
            QStringLiteral("Kayıt başka bir kullanıcı tarafından kullanılıyor.")));
    }
    // Read committed, record version: the other client reads the last committed value.
    EXPECT_EQ(db::scalar(b, QStringLiteral("SELECT A FROM T WHERE ID = 1")).toString(),
              QStringLiteral("ilk"));
    a.commit();
    // After a commits, b's next statement sees the new value, because it reads the latest
    // committed version.
    EXPECT_EQ(db::scalar(b, QStringLiteral("SELECT A FROM T WHERE ID = 1")).toString(), turkish);
    b.rollback(); // its failed attempt saw the old version; a fresh transaction may write
    EXPECT_EQ(db::exec(b, QStringLiteral("UPDATE T SET A = 'b' WHERE ID = 1")), 1);
    b.commit();
}

TEST_F(ServerMode, RefusedLoginIsAConnectionError)
{
    db::ConnectionParams params = server->connectionParams(path);
    // Only the password changes; the host, port and path remain valid, so the failure comes from
    // the login itself.
    params.password = QStringLiteral("yanlis");
    db::Database refused;
    try {
        refused.attach(params);
        FAIL() << "a wrong password was accepted";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.isConnectionError()) << e.message().toStdString();
        EXPECT_TRUE(e.userMessage().startsWith(QStringLiteral("Veritabanına bağlanılamadı.\n")));
    }
    // A failed attach leaves the Database detached.
    EXPECT_FALSE(refused.isAttached());
}

// The server process is stopped while its connections stay open: every call that waits for it
// comes back within the answer limit with a connection error, instead of waiting for good.
class StalledServer : public ServerMode
{
protected:
    void SetUp() override
    {
        ServerMode::SetUp();
        // With a 1500 ms limit, stalled calls fail quickly; stalled() accepts anything under 20000
        // ms.
        db::setServerAnswerLimit(std::chrono::milliseconds(1500));
    }
    void TearDown() override
    {
        // The server is resumed first so the detach and reattach below can reach it. The answer
        // limit is global state, so it is reset for later tests.
        server->resume();
        db::setServerAnswerLimit(db::kDefaultServerAnswerLimit);
        // The cut connections are let go of; fresh ones clean up after the test.
        for (db::Database *database : {&first, &second}) {
            try {
                database->detach();
            } catch (const db::DbError &) {
            }
            database->attach(server->connectionParams(path));
        }
        ServerMode::TearDown();
    }

    // Runs `call` with the server stopped; returns the error it ended with.
    template <typename Call> db::DbError stalled(Call call)
    {
        // The server is resumed on both paths, whether the call threw or returned. The returned
        // empty DbError only fills the return value after a recorded failure.
        EXPECT_TRUE(server->suspend());
        QElapsedTimer clock;
        clock.start();
        try {
            call();
        } catch (const db::DbError &error) {
            EXPECT_LT(clock.elapsed(), 20000);
            server->resume();
            return error;
        }
        server->resume();
        ADD_FAILURE() << "the call ended without an error while the server was stopped";
        return db::DbError(QString());
    }
};

TEST_F(StalledServer, AQueryComesBackWithTheConnectionMessage)
{
    db::Transaction tr(first);
    // This first read runs before the stall, so the stalled call uses a live attachment and an
    // active transaction.
    EXPECT_EQ(db::scalar(tr, QStringLiteral("SELECT A FROM T WHERE ID = 1")).toString(),
              QStringLiteral("ilk"));
    const db::DbError error =
        stalled([&] { db::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM T")); });
    EXPECT_TRUE(error.isConnectionError()) << error.message().toStdString();
    EXPECT_TRUE(error.userMessage().startsWith(QStringLiteral("Veritabanına bağlanılamadı.")));
}

TEST_F(StalledServer, ACommitComesBackWithAConnectionErrorAndIsNotTakenAsDone)
{
    db::Transaction tr(second);
    db::exec(tr, QStringLiteral("UPDATE T SET A = 'yeni' WHERE ID = 1"));
    // The commit must fail with a connection error rather than return as if it had succeeded.
    const db::DbError error = stalled([&] { tr.commit(); });
    EXPECT_TRUE(error.isConnectionError()) << error.message().toStdString();
}

TEST_F(StalledServer, AnAttachComesBackWithAConnectionError)
{
    db::Database late;
    const db::DbError error = stalled([&] { late.attach(server->connectionParams(path)); });
    EXPECT_TRUE(error.isConnectionError()) << error.message().toStdString();
    // An attach that ran into the stall leaves the Database detached.
    EXPECT_FALSE(late.isAttached());
}

TEST_F(StalledServer, AWaitForALockedRowWithinTheLimitIsNotCutOff)
{
    // The limit is raised to 5 s, above the 2-second lock wait, so waiting on the row held by a
    // ends as a lock conflict, not as a cut connection. The server is never suspended in this
    // test.
    db::setServerAnswerLimit(std::chrono::seconds(5));
    db::TransactionOptions waiting;
    waiting.lockTimeoutSeconds = 2;
    db::Transaction a(first);
    db::Transaction b(second, waiting);
    db::exec(a, QStringLiteral("UPDATE T SET A = 'a' WHERE ID = 1"));
    try {
        db::exec(b, QStringLiteral("UPDATE T SET A = 'b' WHERE ID = 1"));
        FAIL() << "the row held by the other client was written";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    // Once a rolls back and releases the row, b's retry updates exactly one row.
    a.rollback();
    EXPECT_EQ(db::exec(b, QStringLiteral("UPDATE T SET A = 'b' WHERE ID = 1")), 1);
    b.commit();
}

// Local paths, relative paths, a path starting with a drive letter and an xnet name give 0.
// Network names give the port written after a slash or colon, and 3050 when none is given or when
// the service name gds_db is written instead.
TEST(ServerPort, ReadFromTheDatabaseName)
{
    const struct
    {
        const char *name;
        int port;
    } cases[] = {
        {"/var/lib/DATA/TSNR2026.GDB", 0},
        {"./DATA/TSNR2026.GDB", 0},
        {"DATA/TSNR2026.GDB", 0},
        {"C:\\KORVELIKA\\DATA\\TSNR2026.GDB", 0},
        {"sunucu:/var/lib/DATA/TSNR2026.GDB", 3050},
        {"192.168.1.5/3051:/data/x.gdb", 3051},
        {"sunucu/gds_db:/data/x.gdb", 3050},
        {"[::1]/3052:/data/x.gdb", 3052},
        {"inet://sunucu:3053//data/x.gdb", 3053},
        {"inet://sunucu//data/x.gdb", 3050},
        {"xnet://x.gdb", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db::serverPort(c.name), c.port) << c.name;
}

} // namespace
