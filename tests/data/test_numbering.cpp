// Numbers worked out as the highest + 1, with the retry when another workstation took the same
// number meanwhile.

#include "support/test_database.h"
#include "support/two_workstations.h"

#include "data/numbering.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"

#include <QElapsedTimer>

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

// Two workstations on one server, B with new firms posted and not committed (a card opened
// from a screen that commits later), A numbering a firm of its own.
class NumberingOnAServer : public TwoWorkstations
{
protected:
    void postOnB(int firstNumber, int lastNumber)
    {
        for (int fkod = firstNumber; fkod <= lastNumber; ++fkod)
            db::exec(*mainB, u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (:F, 'Onların')"_s,
                     {{u"F"_s, fkod}});
    }
    qint64 addFirmOnA()
    {
        return data::insertWithHighestNumber(*mainA, u"FIRMA"_s, u"FKOD"_s, [&](qint64 candidate) {
            db::exec(*mainA, u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (:F, 'Bizim')"_s,
                     {{u"F"_s, candidate}});
        });
    }
};

// A waits once for the lock time-out, then takes the number past B's, instead of waiting again
// and again and ending with a false "already exists".
TEST_F(NumberingOnAServer, ANumberHeldUncommittedElsewhereIsPassedAfterOneWait)
{
    postOnB(1, 1);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(addFirmOnA(), 2);
    EXPECT_LT(clock.elapsed(), 2500) << "waited for the lock more than once";
    mainA->commit();
    mainB->commit();
    EXPECT_EQ(committedValue(u"SELECT LIST(FKOD || '=' || FIRMA, ',') FROM "
                             "(SELECT FKOD, FIRMA FROM FIRMA ORDER BY FKOD)"_s)
                  .toString(),
              u"1=Onların,2=Bizim"_s);
}

// Both numbers A tries are held elsewhere: after at most two waits the clerk gets the lock
// message, never "already exists", and nothing of A's is written.
TEST_F(NumberingOnAServer, NumbersStillHeldElsewhereEndInTheLockMessage)
{
    postOnB(1, 5);
    try {
        addFirmOnA();
        FAIL() << "a number held by another workstation was taken";
    } catch (const db::DbError &error) {
        EXPECT_TRUE(error.isLockConflict()) << error.message().toStdString();
        EXPECT_FALSE(error.userMessage().startsWith(u"Bu kayıt zaten var."_s));
    }
    EXPECT_EQ(db::scalar(*mainA, u"SELECT COUNT(*) FROM FIRMA WHERE FIRMA = 'Bizim'"_s).toInt(), 0);
}

} // namespace
