// Two workstations on one Firebird server: a definition deleted on one while the other has
// posted, and not yet committed, a row that names it. The delete rules' counts cannot see
// that row; the database's foreign keys do, so the two can never both succeed.

#include "support/two_workstations.h"

#include "definitions/firmrules.h"
#include "definitions/materialrules.h"
#include "definitions/unitrules.h"

#include "db/dberror.h"
#include "db/query.h"
#include "ui/tablerecord.h"

#include <ibase.h>
#include <iberror.h>

#include <functional>

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

const QString kLockMessage = db::DbError::lockConflict(QString()).sentence();

// The sub-unit dialog's save, posted into `transaction` and left for its caller to commit.
units::SubUnitResult addSubUnit(db::Transaction &transaction, const QString &name,
                                const QString &unit)
{
    ui::TableRecord dialog(transaction, u"BIRDET"_s, QStringList{u"BDKOD"_s});
    dialog.append({{u"BKOD"_s, unit}});
    dialog.setValue(u"BIRDET"_s, name);
    return units::addSubUnit(transaction, dialog);
}

// Two workstations: A deletes, B adds references.
using DeleteRaces = TwoWorkstations;

// One definition, the row that names it, and its delete.
struct RaceCase
{
    const char *name;
    QString addDefinition;                                // committed by A first
    QString definitionCount;                              // 1 while it exists
    std::function<void(db::Transaction &)> addReference;  // posted by B, not committed
    std::function<ui::Outcome(db::Transaction &)> remove; // A's delete command
    QString inUse;                                        // the delete's own message
};

QList<RaceCase> raceCases()
{
    return {
        {"sub-unit of a unit", u"INSERT INTO BIRIM (BKOD, BIRIM) VALUES ('020304', 'Zabıta')"_s,
         u"SELECT COUNT(*) FROM BIRIM WHERE BKOD='020304'"_s,
         [](db::Transaction &t) {
             const units::SubUnitResult added = addSubUnit(t, u"Depo"_s, u"020304"_s);
             ASSERT_FALSE(added.refusal) << added.refusal->message.toStdString();
         },
         [](db::Transaction &t) { return units::remove(t, u"020304"_s); },
         u"DİKKAT! Bu Birim Kullanılmıştır. Silemezsiniz.."_s},
        {"firm asked for offers in a file",
         u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (7, 'Kırtasiye Ltd.')"_s,
         u"SELECT COUNT(*) FROM FIRMA WHERE FKOD=7"_s,
         [](db::Transaction &t) {
             db::exec(t, u"INSERT INTO TEKFIR (KAYNO, FKOD) VALUES (1, 7)"_s);
         },
         [](db::Transaction &t) { return firms::remove(t, 7); },
         u"DİKKAT! Bu Firma Kullanılmıştır. Silemezsiniz.."_s},
        {"material on a file's line",
         u"INSERT INTO STOK (SKOD, STOKADI) VALUES ('0200', 'Kalem')"_s,
         u"SELECT COUNT(*) FROM STOK WHERE SKOD='0200'"_s,
         [](db::Transaction &t) {
             db::exec(t, u"INSERT INTO MALZEME (KAYNO, HARNO, SKOD) VALUES (1, 1, '0200')"_s);
         },
         [](db::Transaction &t) { return materials::remove(t, u"0200"_s); },
         u"DİKKAT! Bu Malzeme Kullanılmıştır. Silemezsiniz.."_s},
    };
}

} // namespace

// B's row is uncommitted while A deletes: the delete ends with its "in use" message or, while
// B still holds the row after the lock time-out, the lock message, and deletes nothing. Once B
// commits, the delete is refused as in use; once B rolls back, the delete goes through.
TEST_F(DeleteRaces, AnUncommittedReferenceAndTheDeleteNeverBothSucceed)
{
    for (const bool bCommits : {false, true}) {
        for (const RaceCase &race : raceCases()) {
            SCOPED_TRACE(std::string(race.name) + (bCommits ? ", B commits" : ", B rolls back"));
            db::exec(*mainA, race.addDefinition);
            mainA->commitRetaining();
            race.addReference(*mainB);

            const ui::Outcome whileOpen = race.remove(*mainA);
            ASSERT_TRUE(whileOpen);
            EXPECT_TRUE(whileOpen->message == race.inUse || whileOpen->message == kLockMessage)
                << whileOpen->message.toStdString();
            EXPECT_EQ(committedCount(race.definitionCount), 1);

            if (bCommits) {
                mainB->commitRetaining();
                const ui::Outcome afterCommit = race.remove(*mainA);
                ASSERT_TRUE(afterCommit);
                EXPECT_EQ(afterCommit->message, race.inUse);
                EXPECT_EQ(committedCount(race.definitionCount), 1);
            } else {
                mainB->rollbackRetaining();
                EXPECT_FALSE(race.remove(*mainA));
                EXPECT_EQ(committedCount(race.definitionCount), 0);
            }
        }
    }
}

// The other way round: a unit deleted on A and not yet committed cannot get a new sub-unit on
// B; B's save ends with a clear message and writes nothing, before and after A commits.
TEST_F(DeleteRaces, AReferenceToADefinitionDeletedElsewhereIsRefused)
{
    db::exec(*mainA, u"INSERT INTO BIRIM (BKOD, BIRIM) VALUES ('05', 'Zabıta')"_s);
    mainA->commitRetaining();
    db::exec(*mainA, u"DELETE FROM BIRIM WHERE BKOD='05'"_s);

    const units::SubUnitResult whileOpen = addSubUnit(*mainB, u"Depo"_s, u"05"_s);
    ASSERT_TRUE(whileOpen.refusal);
    const QString gone = db::DbError(QString(), isc_foreign_key_target_doesnt_exist).sentence();
    EXPECT_TRUE(whileOpen.refusal->message.startsWith(kLockMessage) ||
                whileOpen.refusal->message.startsWith(gone))
        << whileOpen.refusal->message.toStdString();

    mainA->commitRetaining();
    const units::SubUnitResult afterCommit = addSubUnit(*mainB, u"Depo"_s, u"05"_s);
    ASSERT_TRUE(afterCommit.refusal);
    EXPECT_TRUE(afterCommit.refusal->message.startsWith(gone))
        << afterCommit.refusal->message.toStdString();
    mainB->commitRetaining();
    EXPECT_EQ(committedCount(u"SELECT COUNT(*) FROM BIRDET WHERE BKOD='05'"_s), 0);
}

// Clerks who only add references do not wait on each other: with no lock wait at all, both
// workstations add a sub-unit to the same unit while the other's is still uncommitted.
TEST_F(DeleteRaces, ClerksAddingReferencesToOneUnitDoNotWait)
{
    db::exec(*mainA, u"INSERT INTO BIRIM (BKOD, BIRIM) VALUES ('06', 'Zabıta')"_s);
    mainA->commitRetaining();
    db::Transaction noWaitA(a, options(0));
    db::Transaction noWaitB(b, options(0));

    const units::SubUnitResult first = addSubUnit(noWaitA, u"Depo"_s, u"06"_s);
    const units::SubUnitResult second = addSubUnit(noWaitB, u"Arşiv"_s, u"06"_s);
    EXPECT_FALSE(first.refusal) << first.refusal->message.toStdString();
    EXPECT_FALSE(second.refusal) << second.refusal->message.toStdString();
    noWaitA.commit();
    noWaitB.commit();
    EXPECT_EQ(committedCount(u"SELECT COUNT(*) FROM BIRDET WHERE BKOD='06'"_s), 2);
}

// While another workstation holds the definition's own row (its card saved, not committed),
// the delete ends with the lock message alone, without the database's text, and deletes
// nothing; once that workstation commits, the delete goes through.
TEST_F(DeleteRaces, ADefinitionHeldElsewhereEndsTheDeleteWithTheLockMessage)
{
    db::exec(*mainA, u"INSERT INTO FIRMA (FKOD, FIRMA) VALUES (8, 'Kırtasiye Ltd.')"_s);
    mainA->commitRetaining();
    db::exec(*mainB, u"UPDATE FIRMA SET YETKILI='Ayşe Kaya' WHERE FKOD=8"_s);

    const ui::Outcome whileHeld = firms::remove(*mainA, 8);
    ASSERT_TRUE(whileHeld);
    EXPECT_EQ(whileHeld->message, kLockMessage);
    EXPECT_EQ(committedCount(u"SELECT COUNT(*) FROM FIRMA WHERE FKOD=8"_s), 1);

    mainB->commitRetaining();
    EXPECT_FALSE(firms::remove(*mainA, 8));
    EXPECT_EQ(committedCount(u"SELECT COUNT(*) FROM FIRMA WHERE FKOD=8"_s), 0);
}
