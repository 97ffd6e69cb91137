// The all-or-nothing write of a command: a savepoint around the write and the commit, so a
// failed command leaves nothing behind and the transaction's earlier work stays.
#include "support/test_database.h"

#include "db/dberror.h"
#include "db/query.h"
#include "ui/allornothing.h"
#include "ui/recordsource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AllOrNothing : public ::testing::Test
{
protected:
    db::Transaction &main() { return t.transaction(); }
    void insertGroup(int gkod, const QString &name)
    {
        db::exec(main(), u"INSERT INTO GRUP (GKOD, GRUP) VALUES (:G, :N)"_s,
                 {{u"G"_s, gkod}, {u"N"_s, name}});
    }
    QStringList groups()
    {
        QStringList names;
        db::Query query(main(), u"SELECT GRUP FROM GRUP ORDER BY GKOD"_s);
        for (query.open(); !query.eof(); query.next())
            names.append(query.field(0).toString());
        return names;
    }
    // What another workstation sees.
    int committedGroups()
    {
        db::Database other = t.attachAgain();
        db::Transaction theirs(other);
        return db::scalar(theirs, u"SELECT COUNT(*) FROM GRUP"_s).toInt();
    }

    testsupport::TestDatabase t;
};

TEST_F(AllOrNothing, CommitsTheWholeCommandOrLeavesItToTheCaller)
{
    EXPECT_EQ(ui::writeAllOrNothing(main(), ui::Commit::ByCaller,
                                    [&] {
                                        insertGroup(1, u"Kırtasiye"_s);
                                        insertGroup(2, u"Temizlik"_s);
                                    }),
              std::nullopt);
    EXPECT_EQ(groups(), (QStringList{u"Kırtasiye"_s, u"Temizlik"_s}));
    EXPECT_EQ(committedGroups(), 0) << "the caller commits";

    EXPECT_EQ(ui::writeAllOrNothing(main(), ui::Commit::Now, [&] { insertGroup(3, u"Gıda"_s); }),
              std::nullopt);
    EXPECT_EQ(committedGroups(), 3) << "its own work and the caller's before it";
}

// A failing write: nothing of the command stays, the earlier work of the transaction does, and
// the refusal carries the database's text (or the record rule's).
TEST_F(AllOrNothing, AFailingWriteUndoesOnlyTheCommand)
{
    insertGroup(1, u"Kırtasiye"_s); // earlier, unrelated and uncommitted
    for (const ui::Commit commit : {ui::Commit::Now, ui::Commit::ByCaller}) {
        const ui::Outcome refusal = ui::writeAllOrNothing(main(), commit, [&] {
            insertGroup(2, u"Temizlik"_s);
            insertGroup(3, u"Kırtasiye"_s); // UQ_GRUP_AD
        });
        ASSERT_TRUE(refusal);
        EXPECT_FALSE(refusal->message.isEmpty());
        EXPECT_EQ(groups(), QStringList{u"Kırtasiye"_s});
    }
    const ui::Outcome rule = ui::writeAllOrNothing(main(), ui::Commit::Now, [&] {
        insertGroup(2, u"Temizlik"_s);
        throw ui::RecordError(u"Tarih alanı boş bırakılamaz."_s);
    });
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->message, u"Tarih alanı boş bırakılamaz."_s);
    EXPECT_EQ(groups(), QStringList{u"Kırtasiye"_s});
    EXPECT_EQ(committedGroups(), 0);
}

// The savepoint covers the commit: a command whose commit fails is rolled back, so a later
// commit of the earlier work does not make it durable behind the clerk's back.
TEST_F(AllOrNothing, ACommandWhoseCommitFailsLeavesNothingForALaterCommit)
{
    {
        db::Transaction ddl(t.database());
        db::exec(ddl, u"CREATE EXCEPTION E_TEST_COMMIT 'Kayıt onaylanamadı'"_s);
        ddl.commit();
    }
    {
        db::Transaction ddl(t.database());
        db::exec(ddl, u"CREATE TRIGGER TR_TEST_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                      "IF (EXISTS(SELECT 1 FROM GRUP WHERE GRUP = 'Onaylanmaz')) THEN "
                      "EXCEPTION E_TEST_COMMIT; END"_s);
        ddl.commit();
    }
    insertGroup(1, u"Kırtasiye"_s); // earlier, unrelated and uncommitted
    const ui::Outcome refusal = ui::writeAllOrNothing(main(), ui::Commit::Now, [&] {
        insertGroup(2, u"Temizlik"_s);
        insertGroup(3, u"Onaylanmaz"_s);
    });
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->message.contains(u"E_TEST_COMMIT"_s) ||
                refusal->message.contains(u"Kayıt onaylanamadı"_s))
        << refusal->message.toStdString();
    EXPECT_EQ(groups(), QStringList{u"Kırtasiye"_s});
    EXPECT_EQ(committedGroups(), 0);

    main().commitRetaining();
    EXPECT_EQ(committedGroups(), 1) << "only the earlier work became durable";
}

} // namespace
