// Numbers worked out as the highest + 1, with the retry when another workstation took the same
// number meanwhile.

#include "support/firebird_server.h"
#include "support/test_database.h"

#include "data/numbering.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Another workstation takes the number this one read as highest + 1: the row goes under the
// next free number instead of failing.
TEST(Numbering, NumberTakenMeanwhileByAnotherWorkstationIsTakenAgain)
{
    testsupport::TestDatabase t;
    for (int fkod = 1; fkod <= 4; ++fkod)
        db::exec(t.transaction(), u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (:F, 'Firma')"_s,
                 {{u"F"_s, fkod}});
    t.transaction().commitRetaining();
    bool first = true;
    const qint64 number = data::insertWithHighestNumber(
        t.transaction(), u"FIRMA"_s, u"FKOD"_s, [&](qint64 candidate) {
            if (first) {
                first = false;
                db::Database other = t.attachAgain();
                db::Transaction theirs(other);
                db::exec(theirs, u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (:F, 'Onların')"_s,
                         {{u"F"_s, candidate}});
                theirs.commit();
            }
            db::exec(t.transaction(), u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (:F, 'Bizim')"_s,
                     {{u"F"_s, candidate}});
        });
    EXPECT_EQ(number, 6);
    EXPECT_EQ(db::scalar(t.transaction(), u"SELECT FIRMA FROM FIRMA WHERE FKOD=5"_s).toString(),
              u"Onların"_s);
    EXPECT_EQ(db::scalar(t.transaction(), u"SELECT FIRMA FROM FIRMA WHERE FKOD=6"_s).toString(),
              u"Bizim"_s);
}

// Two workstations on one server. The other one has a new firm posted under the next number and
// not committed (a card opened from a screen that commits later): this one waits once for the
// lock time-out, then takes the number past it, instead of waiting again and again and ending
// with a false "already exists".
TEST(Numbering, ANumberHeldUncommittedByAnotherWorkstationIsPassedAfterOneWait)
{
    testsupport::FirebirdServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    const QString path = server.databasePath(u"numbering.fdb"_s);
    {
        testsupport::DatabaseCopy copy;
        ASSERT_TRUE(QFile::copy(copy.path(), path));
    }
    db::Database mine;
    db::Database theirs;
    mine.attach(server.connectionParams(path));
    theirs.attach(server.connectionParams(path));
    db::TransactionOptions options;
    options.lockTimeoutSeconds = 2;
    db::Transaction their(theirs, options);
    db::exec(their, u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (1, 'Onların')"_s);

    db::Transaction my(mine, options);
    QElapsedTimer clock;
    clock.start();
    const qint64 number =
        data::insertWithHighestNumber(my, u"FIRMA"_s, u"FKOD"_s, [&](qint64 candidate) {
            db::exec(my, u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (:F, 'Bizim')"_s,
                     {{u"F"_s, candidate}});
        });
    EXPECT_EQ(number, 2);
    EXPECT_LT(clock.elapsed(), 3 * 2000) << "waited for the lock more than once";
    my.commit();
    their.commit();
    db::Transaction check(mine);
    EXPECT_EQ(db::scalar(check, u"SELECT LIST(FKOD || '=' || FIRMA, ',') FROM "
                                "(SELECT FKOD, FIRMA FROM FIRMA ORDER BY FKOD)"_s)
                  .toString(),
              u"1=Onların,2=Bizim"_s);
}

// Both of the numbers this workstation tries are held by uncommitted rows elsewhere: after at
// most two waits the clerk gets the lock message, never "already exists".
TEST(Numbering, NumbersStillHeldElsewhereEndInTheLockMessage)
{
    testsupport::FirebirdServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    const QString path = server.databasePath(u"numbering.fdb"_s);
    {
        testsupport::DatabaseCopy copy;
        ASSERT_TRUE(QFile::copy(copy.path(), path));
    }
    db::Database mine;
    db::Database theirs;
    mine.attach(server.connectionParams(path));
    theirs.attach(server.connectionParams(path));
    db::TransactionOptions options;
    options.lockTimeoutSeconds = 1;
    db::Transaction their(theirs, options);
    for (int fkod = 1; fkod <= 5; ++fkod)
        db::exec(their, u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (:F, 'Onların')"_s,
                 {{u"F"_s, fkod}});
    db::Transaction my(mine, options);
    try {
        data::insertWithHighestNumber(my, u"FIRMA"_s, u"FKOD"_s, [&](qint64 candidate) {
            db::exec(my, u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (:F, 'Bizim')"_s,
                     {{u"F"_s, candidate}});
        });
        FAIL() << "a number held by another workstation was taken";
    } catch (const db::DbError &error) {
        EXPECT_TRUE(error.isLockConflict()) << error.message().toStdString();
        EXPECT_FALSE(error.userMessage().startsWith(u"Bu kayıt zaten var."_s));
    }
    EXPECT_EQ(db::scalar(my, u"SELECT COUNT(*) FROM FIRMA WHERE FIRMA = 'Bizim'"_s).toInt(), 0);
}

} // namespace
