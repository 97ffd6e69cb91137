/*
 * Checks how Transaction, Savepoint and Query behave on a scratch database: retaining commits and
 * rollbacks, automatic restart of an ended transaction, rollback on destruction, what a second
 * attachment can see, savepoint guards, how commit affects open queries, and use after detach or
 * reattach. Each test starts with an empty table T that the fixture has already committed through
 * tr, so tr begins every test ended. Visibility is checked through idsSeenElsewhere, which reads
 * through a separate attachment.
 */
#include "scratch_database.h"

#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"

#include <gtest/gtest.h>

namespace {

class Transactions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // tr is committed and then reused by the tests, which relies on a statement starting an
        // ended transaction again.
        db::exec(tr, QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, A "
                                    "VARCHAR(10))"));
        tr.commit();
    }

    // ID is passed as a bound parameter, so a repeated key fails inside the server as a unique
    // violation.
    void insert(db::Transaction &t, int id)
    {
        db::exec(t, QStringLiteral("INSERT INTO T (ID) VALUES (:ID)"),
                 {{QStringLiteral("ID"), id}});
    }

    // Reads through whichever transaction it is given, so the result shows what that transaction
    // can see, including its own uncommitted rows.
    static QList<int> ids(db::Transaction &t)
    {
        QList<int> result;
        db::Query q(t, QStringLiteral("SELECT ID FROM T ORDER BY ID"));
        for (q.open(); !q.eof(); q.next())
            result.append(q.field(0).toInt());
        return result;
    }

    // What another workstation sees: a separate attachment and transaction.
    QList<int> idsSeenElsewhere()
    {
        // Each call opens a new attachment and transaction, so only rows already committed at that
        // moment are returned.
        db::Database other = scratch.attachAgain();
        db::Transaction t(other);
        return ids(t);
    }

    // scratch must be declared before tr: members are built in declaration order, and tr is
    // initialized from scratch.database().
    ScratchDatabase scratch;
    db::Transaction tr{scratch.database()};
};

TEST_F(Transactions, CommitRetainingIsDurableAndKeepsTheTransaction)
{
    insert(tr, 1);
    // Checked before commitRetaining, so row 1 can only be visible afterwards because of that
    // call.
    EXPECT_TRUE(idsSeenElsewhere().isEmpty()); // not committed yet: invisible to others
    tr.commitRetaining();
    EXPECT_TRUE(tr.isActive());
    EXPECT_EQ(idsSeenElsewhere(), QList<int>{1});
    insert(tr, 2);
    tr.rollback(); // only the work after the commit-retaining is lost
    EXPECT_EQ(idsSeenElsewhere(), QList<int>{1});
}

TEST_F(Transactions, RollbackRetainingUndoesAndKeepsTheTransaction)
{
    insert(tr, 1);
    tr.commitRetaining();
    insert(tr, 2);
    // Only the insert of 2 after the commitRetaining is undone; tr stays active and still sees row
    // 1.
    tr.rollbackRetaining();
    EXPECT_TRUE(tr.isActive());
    EXPECT_EQ(ids(tr), QList<int>{1});
}

// After the fixture's commit tr is not active. The insert starts it, commit ends it, and ids
// starts it once more for the read.
TEST_F(Transactions, AStatementStartsAnEndedTransaction)
{
    EXPECT_FALSE(tr.isActive());
    insert(tr, 1);
    EXPECT_TRUE(tr.isActive());
    tr.commit();
    EXPECT_FALSE(tr.isActive());
    EXPECT_EQ(ids(tr), QList<int>{1});
    EXPECT_TRUE(tr.isActive());
}

TEST_F(Transactions, DestructorRollsBackWhatIsPending)
{
    {
        // pending is destroyed at the closing brace without a commit, so row 5 never reaches tr.
        db::Transaction pending(scratch.database());
        insert(pending, 5);
    }
    EXPECT_TRUE(ids(tr).isEmpty());
}

TEST_F(Transactions, OthersSeeOnlyCommittedRows)
{
    db::Database other = scratch.attachAgain();
    db::Transaction reader(other); // read committed: sees commits made while it runs
    // Started explicitly so the reader is already running before the insert; the same running
    // transaction then sees row 1 once tr commits.
    reader.start();
    insert(tr, 1);
    EXPECT_TRUE(ids(reader).isEmpty());
    tr.commit();
    EXPECT_EQ(ids(reader), QList<int>{1});
}

TEST_F(Transactions, SavepointGuardUndoesOnlyWhatCameAfterIt)
{
    insert(tr, 1); // the user's earlier, unsaved work
    {
        // Leaving the scope without release rolls back to this savepoint; release keeps the rows,
        // as the second block shows with row 4.
        db::Savepoint sp(tr);
        insert(tr, 2);
        insert(tr, 3);
    } // not released: rolled back to the savepoint
    EXPECT_EQ(ids(tr), QList<int>{1});
    {
        db::Savepoint sp(tr);
        insert(tr, 4);
        sp.release();
    }
    EXPECT_EQ(ids(tr), (QList<int>{1, 4}));
}

TEST_F(Transactions, FailedCommandLeavesEarlierWorkAndNoPartialRows)
{
    insert(tr, 1);
    // A command writing several rows fails half way (the third row repeats a key).
    try {
        // The guard is destroyed while the exception unwinds, before the catch runs, which rolls
        // back rows 10 and 11. Row 1 from before the guard stays, and the transaction remains
        // usable.
        db::Savepoint sp(tr);
        insert(tr, 10);
        insert(tr, 11);
        insert(tr, 1);
        sp.release();
        FAIL() << "the duplicate key was accepted";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.isUniqueViolation());
    }
    EXPECT_TRUE(tr.isActive());
    EXPECT_EQ(ids(tr), QList<int>{1});
    tr.commit();
    EXPECT_EQ(idsSeenElsewhere(), QList<int>{1});
}

TEST_F(Transactions, NestedSavepointsAndExplicitCalls)
{
    db::Savepoint outer(tr);
    insert(tr, 1);
    {
        db::Savepoint inner(tr);
        insert(tr, 2);
        inner.rollback();
        EXPECT_EQ(ids(tr), QList<int>{1});
    }
    // Savepoints can also be set, rolled back and released by name without a guard object.
    tr.setSavepoint(QStringLiteral("MANUAL"));
    insert(tr, 3);
    tr.rollbackToSavepoint(QStringLiteral("MANUAL"));
    tr.releaseSavepoint(QStringLiteral("MANUAL"));
    EXPECT_EQ(ids(tr), QList<int>{1});
    // Rolling back the outer guard also removes row 1, which was inserted after it.
    outer.rollback();
    EXPECT_TRUE(ids(tr).isEmpty());
    // A name carrying extra SQL text is refused with DbError.
    EXPECT_THROW(tr.setSavepoint(QStringLiteral("X; COMMIT")), db::DbError);
}

TEST_F(Transactions, SavepointGuardOutlivingItsTransactionDoesNotThrow)
{
    {
        db::Savepoint sp(tr);
        insert(tr, 1);
        // The guard outlives the commit; its destructor finds no savepoint left to undo and must
        // not throw, and row 1 stays committed.
        tr.commit(); // the guard now has nothing to undo
    }
    EXPECT_EQ(idsSeenElsewhere(), QList<int>{1});
}

TEST_F(Transactions, CommitClosesOpenQueries)
{
    insert(tr, 1);
    insert(tr, 2);
    db::Query q(tr, QStringLiteral("SELECT ID FROM T ORDER BY ID"));
    q.open();
    EXPECT_FALSE(q.eof());
    // A full commit closes q: eof becomes true and next returns false. Opening it again restarts
    // tr and reads from the first row.
    tr.commit();
    EXPECT_FALSE(q.isOpen());
    EXPECT_TRUE(q.eof());
    EXPECT_FALSE(q.next());
    q.open(); // starts the transaction again
    EXPECT_EQ(q.field(0).toInt(), 1);
}

TEST_F(Transactions, CommitRetainingKeepsOpenQueries)
{
    insert(tr, 1);
    insert(tr, 2);
    db::Query q(tr, QStringLiteral("SELECT ID FROM T ORDER BY ID"));
    q.open();
    // A retaining commit keeps the cursor: q was on row 1, so the next row is 2.
    tr.commitRetaining();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.field(0).toInt(), 2);
}

TEST_F(Transactions, DetachRollsBackAndLaterUseIsAnError)
{
    db::Database other = scratch.attachAgain();
    auto t = std::make_unique<db::Transaction>(other);
    auto q = std::make_unique<db::Query>(*t, QStringLiteral("SELECT ID FROM T"));
    insert(*t, 9);
    q->open();
    // Detaching ends t without a commit, so row 9 is gone. Both t and q then throw DbError instead
    // of using the dropped connection.
    other.detach();
    EXPECT_FALSE(t->isActive());
    EXPECT_THROW(insert(*t, 10), db::DbError);
    EXPECT_THROW(q->open(), db::DbError);
    EXPECT_TRUE(ids(tr).isEmpty());
    // Destroyed in the wrong order on purpose: nothing may crash or leak.
    t.reset();
    EXPECT_THROW(q->open(), db::DbError);
    q.reset();
}

TEST(Reattach, QueryPreparedOnAnEarlierAttachmentIsPreparedAgain)
{
    ScratchDatabase scratch;
    db::Transaction tr(scratch.database());
    db::exec(tr, QStringLiteral("CREATE TABLE T (ID INTEGER)"));
    tr.commit();
    db::exec(tr, QStringLiteral("INSERT INTO T VALUES (1)"));
    tr.commit();
    db::Query q(tr, QStringLiteral("SELECT ID FROM T"));
    q.open();
    // q was prepared on the previous attachment; opening it after reattaching prepares it again
    // and reads row 1.
    scratch.database().detach();
    scratch.database().attach(scratch.params());
    q.open();
    EXPECT_EQ(q.field(0).toInt(), 1);
}

} // namespace
