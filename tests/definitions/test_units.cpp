/*
 * Checks the rules for units (BIRIM) and their sub-units (BIRDET) against a test database: list
 * order, the rights of a bound user, deletion and code changes blocked by any referencing row,
 * card validation, and refusals raised by the database itself. The Units fixture writes through
 * main() and commits retaining, then counts through committed(), so a count shows that a row
 * reached the database and not only the open transaction. SubUnits works in second() and leaves
 * committing to the test, which the generator test checks. Refusals come back as outcomes that
 * test false on success and carry a message otherwise.
 */
#include "definitions_database.h"

#include "definitions/unitrules.h"

#include "db/query.h"
#include "ui/tablerecord.h"

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

class Units : public DefinitionsDatabase
{
protected:
    // Commits retaining after the insert, so committed() reads see the row while the transaction
    // stays open for the test's later statements.
    void addUnit(const QString &code, const QString &name)
    {
        exec(QStringLiteral("INSERT INTO BIRIM (BKOD, BIRIM) VALUES (:B, :N)"),
             {{QStringLiteral("B"), code}, {QStringLiteral("N"), name}});
        main().commitRetaining();
    }
    // Reads through committed(), so a count of 1 means the unit was committed, not just written in
    // main()'s transaction.
    int units(const QString &code)
    {
        return committed(QStringLiteral("SELECT COUNT(*) FROM BIRIM WHERE BKOD=:B"),
                         {{QStringLiteral("B"), code}})
            .toInt();
    }
};

// Units are added as 03 then 02, yet the list reads 01, 02, 03: the order comes from listSql, and
// 01 is a unit the fixture database already holds.
TEST_F(Units, ListIsOrderedByCode)
{
    addUnit(QStringLiteral("03"), QStringLiteral("Fen İşleri"));
    addUnit(QStringLiteral("02"), QStringLiteral("Zabıta"));
    db::Query list(main(), units::listSql());
    QStringList codes;
    for (list.open(); !list.eof(); list.next())
        codes << list.field(QStringLiteral("BKOD")).toString();
    EXPECT_EQ(codes,
              (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}));
}

TEST(UnitRights, BoundUserChangesOnlyHisUnitAndDeletesNone)
{
    const QString noRight = QStringLiteral("Bu birim üzerinde değişiklik yetkiniz yoktur.");
    // A bound unit of 0 may change any unit; a user bound to 02 may change 02 only and is refused
    // for 03. An empty outcome means allowed.
    EXPECT_FALSE(units::checkChange(QStringLiteral("0"), QStringLiteral("03")));
    EXPECT_FALSE(units::checkChange(QStringLiteral("02"), QStringLiteral("02")));
    ASSERT_TRUE(units::checkChange(QStringLiteral("02"), QStringLiteral("03")));
    EXPECT_EQ(units::checkChange(QStringLiteral("02"), QStringLiteral("03"))->message, noRight);
    // Deletion passes only for the unbound user 0; the bound unit 02 is refused with a message of
    // its own.
    EXPECT_FALSE(units::checkDelete(QStringLiteral("0")));
    ASSERT_TRUE(units::checkDelete(QStringLiteral("02")));
    EXPECT_EQ(units::checkDelete(QStringLiteral("02"))->message,
              QStringLiteral("Silme yetkiniz yoktur."));
}

TEST_F(Units, UnusedUnitIsDeletedAndCommitted)
{
    addUnit(QStringLiteral("02"), QStringLiteral("Zabıta"));
    // An empty outcome means the unit was deleted; the committed count of zero shows that remove()
    // also committed.
    EXPECT_FALSE(units::remove(main(), QStringLiteral("02")));
    EXPECT_EQ(units(QStringLiteral("02")), 0); // another workstation sees it gone
}

// Every table that names a unit keeps it from being deleted, with the same message.
TEST_F(Units, UnitInUseAnywhereIsNotDeleted)
{
    // One row per referencing place, all naming unit 02; TISLEM appears twice because both BKOD
    // and GBKOD count as uses, and USERS refers to the unit through OZEL.
    const QList<QString> uses = {
        QStringLiteral("INSERT INTO ONAY (KAYNO, TARIH, BKOD) VALUES (1, CURRENT_DATE, '02')"),
        QStringLiteral("INSERT INTO MALZEME (KAYNO, HARNO, BKOD) VALUES (1, 1, '02')"),
        QStringLiteral("INSERT INTO SIPMLZ (KAYNO, HARNO, BKOD) VALUES (1, 1, '02')"),
        QStringLiteral("INSERT INTO TISLEM (KAYNO, BKOD) VALUES (1, '02')"),
        QStringLiteral("INSERT INTO TISLEM (KAYNO, GBKOD) VALUES (2, '02')"),
        QStringLiteral("INSERT INTO ISTEK (KAYNO, BKOD) VALUES (1, '02')"),
        QStringLiteral("INSERT INTO BIRDET (BDKOD, BIRDET, BKOD) VALUES (1, 'Depo', '02')"),
        QStringLiteral("INSERT INTO USERS (HNO, USR, OZEL) VALUES (9, 'AHMET', '02')"),
    };
    addUnit(QStringLiteral("02"), QStringLiteral("Zabıta"));
    for (const QString &use : uses) {
        SCOPED_TRACE(use.toStdString());
        // Opened for each pass, so every use is tried under its own savepoint.
        db::Savepoint only(main());
        exec(use);
        const ui::Outcome outcome = units::remove(main(), QStringLiteral("02"));
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->message,
                  QStringLiteral("DİKKAT! Bu Birim Kullanılmıştır. Silemezsiniz.."));
        // scalar() reads in main()'s transaction, showing the refused delete left the row in place
        // there too.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BIRIM WHERE BKOD='02'")).toInt(), 1);
    }
}

TEST_F(Units, CardRefusesEmptyCodeAndName)
{
    ui::TableRecord card(main(), QStringLiteral("BIRIM"), {QStringLiteral("BKOD")});
    card.setWriteMode(ui::TableRecord::WriteMode::Cached);
    card.append();
    // The code is checked before the name, and each refusal names the field to return to; once the
    // code is 05, the next check is the name.
    ui::Outcome outcome = units::save(main(), card, ui::CardMode::Add);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->message, QStringLiteral("DİKKAT! Birin Kodunu Girmelisiniz."));
    EXPECT_EQ(outcome->field, QStringLiteral("BKOD"));

    card.setValue(QStringLiteral("BKOD"), QStringLiteral("05"));
    outcome = units::save(main(), card, ui::CardMode::Add);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->message, QStringLiteral("DİKKAT! Birin Adını Girmelisiniz."));
    EXPECT_EQ(outcome->field, QStringLiteral("BIRIM"));

    card.setValue(QStringLiteral("BIRIM"), QStringLiteral("Kültür İşleri"));
    // With both fields filled the add succeeds and is committed, as the committed count of 05
    // shows.
    EXPECT_FALSE(units::save(main(), card, ui::CardMode::Add));
    EXPECT_EQ(units(QStringLiteral("05")), 1); // committed
}

TEST_F(Units, CardRefusesACodeAnotherUnitHasAndKeepsTheInput)
{
    ui::TableRecord card(main(), QStringLiteral("BIRIM"), {QStringLiteral("BKOD")});
    card.setWriteMode(ui::TableRecord::WriteMode::Cached);
    card.append();
    card.setValue(QStringLiteral("BKOD"), QStringLiteral("01"));
    card.setValue(QStringLiteral("BIRIM"), QStringLiteral("İkinci"));
    // Code 01 already exists in the fixture database, so the add is refused; the card keeps the
    // typed name and the stored unit stays single.
    const ui::Outcome outcome = units::save(main(), card, ui::CardMode::Add);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->message, QStringLiteral("DİKKAT! Bu Birim Kodu Kayıtlıdır.."));
    EXPECT_EQ(card.value(QStringLiteral("BIRIM")).toString(), QStringLiteral("İkinci"));
    EXPECT_EQ(units(QStringLiteral("01")), 1);
}

TEST_F(Units, ChangingTheCodeOfAUnitInUseIsRefused)
{
    addUnit(QStringLiteral("02"), QStringLiteral("Zabıta"));
    ui::TableRecord card(main(), QStringLiteral("BIRIM"), {QStringLiteral("BKOD")});
    card.setWriteMode(ui::TableRecord::WriteMode::Cached);

    ASSERT_TRUE(card.load(QStringLiteral("02")));
    card.setValue(QStringLiteral("BKOD"), QStringLiteral("07"));
    // Unit 02 has no references, so its code moves to 07: the new code is committed and the old
    // one is gone.
    EXPECT_FALSE(units::save(main(), card, ui::CardMode::Change)); // unused: the code may change
    EXPECT_EQ(units(QStringLiteral("07")), 1);
    EXPECT_EQ(units(QStringLiteral("02")), 0);

    // Written in main() without committing; save() runs on the same connection and sees this
    // reference to 07.
    exec(QStringLiteral("INSERT INTO ONAY (KAYNO, TARIH, BKOD) VALUES (1, CURRENT_DATE, '07')"));
    ASSERT_TRUE(card.load(QStringLiteral("07")));
    card.setValue(QStringLiteral("BKOD"), QStringLiteral("08"));
    // Now 07 is in use, so moving it to 08 is refused with its own message, distinct from the
    // delete message.
    const ui::Outcome outcome = units::save(main(), card, ui::CardMode::Change);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->message,
              QStringLiteral("DİKKAT! Bu Birim Kullanılmıştır. Kodunu Değiştiremezsiniz.."));

    // With the code back at 07, a change to another field saves: only a code change is blocked for
    // a unit in use.
    card.setValue(QStringLiteral("BKOD"), QStringLiteral("07"));
    card.setValue(QStringLiteral("HADSOY"), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_FALSE(units::save(main(), card, ui::CardMode::Change)); // other fields still change
}

TEST_F(Units, ADatabaseRefusalKeepsTheCardOpenWithItsInput)
{
    // A rule of the database itself (an installation's own trigger) refuses the row.
    {
        // Each DDL statement runs in its own committed transaction; the exception is created and
        // committed before the trigger that raises it.
        db::Transaction ddl(database());
        db::exec(ddl, QStringLiteral("CREATE EXCEPTION E_BIRIM 'Bu birim adı kullanılamaz'"));
        ddl.commit();
    }
    {
        db::Transaction ddl(database());
        db::exec(ddl, QStringLiteral("CREATE TRIGGER T_BIRIM FOR BIRIM BEFORE INSERT AS BEGIN "
                                     "IF (NEW.BIRIM = 'RED') THEN EXCEPTION E_BIRIM; END"));
        ddl.commit();
    }
    ui::TableRecord card(main(), QStringLiteral("BIRIM"), {QStringLiteral("BKOD")});
    card.setWriteMode(ui::TableRecord::WriteMode::Cached);
    card.append();
    card.setValue(QStringLiteral("BKOD"), QStringLiteral("09"));
    card.setValue(QStringLiteral("BIRIM"), QStringLiteral("RED"));
    // The trigger refuses the name RED; the outcome carries the database's exception text, the
    // card keeps code 09, and nothing is committed.
    const ui::Outcome outcome = units::save(main(), card, ui::CardMode::Add);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->message.contains(QStringLiteral("Bu birim adı kullanılamaz")));
    EXPECT_EQ(card.value(QStringLiteral("BKOD")).toString(), QStringLiteral("09"));
    EXPECT_EQ(units(QStringLiteral("09")), 0);

    card.setValue(QStringLiteral("BIRIM"), QStringLiteral("Park Bahçeler"));
    // Changing only the name on the same card lets the next add succeed, so a failed save leaves
    // the card usable.
    EXPECT_FALSE(units::save(main(), card, ui::CardMode::Add)); // the corrected card saves
    EXPECT_EQ(units(QStringLiteral("09")), 1);
}

class SubUnits : public DefinitionsDatabase
{
protected:
    void SetUp() override
    {
        DefinitionsDatabase::SetUp();
        // Unit 02 is inserted and committed through main() before the dialog is made on second(),
        // so sub-units can be filed under it.
        exec(QStringLiteral("INSERT INTO BIRIM (BKOD, BIRIM) VALUES ('02', 'Zabıta')"));
        main().commitRetaining();
        dialog = std::make_unique<ui::TableRecord>(second(), QStringLiteral("BIRDET"),
                                                   QStringList{QStringLiteral("BDKOD")});
    }
    // Appends a fresh dialog row with BKOD preset to the given unit, sets the sub-unit name and
    // hands the row to addSubUnit() in second(); repeated calls reuse the same dialog.
    units::SubUnitResult add(const QString &name, const QString &unit)
    {
        dialog->append({{QStringLiteral("BKOD"), unit}});
        dialog->setValue(QStringLiteral("BIRDET"), name);
        return units::addSubUnit(second(), *dialog);
    }
    std::unique_ptr<ui::TableRecord> dialog;
};

TEST_F(SubUnits, NameAndUnitAreRequiredAndTheNameIsNewInItsUnit)
{
    // An empty name is refused before an empty unit; a name is new only within its unit, so a
    // second Arşiv in 01 is refused but Arşiv in 02 is accepted.
    units::SubUnitResult result = add(QString(), QStringLiteral("01"));
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->message, QStringLiteral("Dikkat! Şube Adını Giriniz.."));
    result = add(QStringLiteral("Arşiv"), QString());
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->message, QStringLiteral("Dikkat! Ana Birimi Seçiniz.."));

    EXPECT_FALSE(add(QStringLiteral("Arşiv"), QStringLiteral("01")).refusal);
    result = add(QStringLiteral("Arşiv"), QStringLiteral("01"));
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->message, QStringLiteral("Dikkat! Bu Şube Kayıtlıdır.."));
    EXPECT_FALSE(add(QStringLiteral("Arşiv"), QStringLiteral("02")).refusal); // other unit
}

TEST_F(SubUnits, NumbersAreTheGeneratorPlusOneAndTheCallerCommits)
{
    // GEN_ID with step 0 reads the generator without moving it. If it reads 10, the first sub-unit
    // gets 12 and the next 13: each number is one above the generator after its increment.
    const qint64 generator =
        scalar(QStringLiteral("SELECT GEN_ID(GEN_BDKOD,0) FROM RDB$DATABASE")).toLongLong();
    const units::SubUnitResult first = add(QStringLiteral("Arşiv"), QStringLiteral("01"));
    const units::SubUnitResult next = add(QStringLiteral("Depo"), QStringLiteral("01"));
    EXPECT_EQ(first.bdkod, generator + 2);
    EXPECT_EQ(next.bdkod, generator + 3);
    // Committed reads see no sub-unit until the test commits second(); after that the first number
    // is found.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM BIRDET")).toInt(), 0);
    second().commitRetaining();
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM BIRDET WHERE BDKOD=:B"),
                        {{QStringLiteral("B"), first.bdkod}})
                  .toInt(),
              1);
}

} // namespace
