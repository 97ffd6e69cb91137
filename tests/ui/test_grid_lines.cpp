// Editable lines (ui::LineModel): the row lifecycle in both buffering modes, checked in the
// database, and the hooks the slip and file screens need.
#include "test_screen_support.h"

#include "core/currency.h"
#include "db/dberror.h"
#include "db/query.h"
#include "test_form_scratch.h"
#include "ui/gridlookup.h"
#include "ui/gridrowsource.h"
#include "ui/linemodel.h"
#include "ui/messagesscript.h"
#include "ui/modal.h"
#include "ui/modalscript.h"

#include <QDialog>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Buffering = ui::LineModel::Buffering;

namespace {

// Slip lines of slip 1 (two lines) and slip 2 (one line), units of measure, a generator.
class LinesFixture
{
public:
    // The constructor builds a lines table keyed by KAYNO and HARNO, a unit table, and a generator
    // set to 100, so the first key the fixture draws from it is 101. The three seed rows give slip
    // 1 two lines (HARNO 1 and 2) and slip 2 one line with the same HARNO 1, so tests can check
    // that other slips stay untouched.
    LinesFixture()
    {
        db.ddl(u"CREATE TABLE LINES (KAYNO INTEGER NOT NULL, HARNO INTEGER NOT NULL, "
               "HESKOD VARCHAR(18), OLCU VARCHAR(6), MIKTAR DOUBLE PRECISION, "
               "BFIYAT DOUBLE PRECISION, KDVOR DOUBLE PRECISION, KDV DOUBLE PRECISION, "
               "TARIH DATE, PRIMARY KEY (KAYNO, HARNO))"_s);
        db.ddl(u"CREATE TABLE OLCU (OLCU VARCHAR(6), OLCADI VARCHAR(20))"_s);
        db.ddl(u"CREATE GENERATOR GEN_HARNO"_s);
        db.ddl(u"SET GENERATOR GEN_HARNO TO 100"_s);
        exec(u"INSERT INTO LINES VALUES (1, 1, '150.01', 'AD', 2, 10, 18, 3.6, NULL)"_s);
        exec(u"INSERT INTO LINES VALUES (1, 2, '253.02', 'KG', 1, 100, 18, 18, NULL)"_s);
        exec(u"INSERT INTO LINES VALUES (2, 1, '150.02', 'AD', 5, 5, 8, 2, NULL)"_s);
        exec(u"INSERT INTO OLCU VALUES ('AD', 'Adet')"_s);
        exec(u"INSERT INTO OLCU VALUES ('KG', 'Kilogram')"_s);
        // commitRetaining commits the seed rows but keeps the same transaction open. Every later
        // statement and the model share that one transaction.
        db.transaction().commitRetaining();
    }

    // exec and count both go through the fixture's one transaction. Counts therefore see what the
    // model wrote in it before any commit.
    void exec(const QString &sql) { db::exec(db.transaction(), sql); }
    int count(const QString &where)
    {
        // The caller's text is appended after WHERE as it is, so callers pass whole conditions
        // such as "KAYNO=1 AND HARNO=2".
        return db::scalar(db.transaction(), u"SELECT COUNT(*) FROM LINES WHERE "_s + where).toInt();
    }

    // Sets the model up in the order used throughout: transaction, table with its key fields, SQL,
    // buffering, master, hooks, columns, and open last so that every setting applies to the first
    // read. The master fills :KAYNO, so the model shows slip 1's two lines and new lines take
    // KAYNO 1.
    void openLines(ui::LineModel &lines, Buffering buffering)
    {
        lines.setTransaction(db.transaction());
        lines.setTable(u"LINES"_s, {u"KAYNO"_s, u"HARNO"_s});
        lines.setSql(u"SELECT * FROM LINES WHERE KAYNO=:KAYNO ORDER BY HARNO"_s);
        lines.setBuffering(buffering);
        lines.setMaster({{u"KAYNO"_s, 1}});
        // Sets MIKTAR to 0 on each new line. The first lifecycle test shows that this default does
        // not mark the line modified.
        lines.setNewLineHook([](ui::LineModel &l) { l.setValue(u"MIKTAR"_s, 0); });
        // Before-post draws HARNO from GEN_HARNO only while it is still 0, so a line given its own
        // HARNO by hand keeps it. Returning true lets the post go on; later tests show that false
        // refuses it.
        lines.setBeforePost([this](ui::LineModel &l) {
            if (l.value(u"HARNO"_s).toInt() == 0)
                l.setValue(u"HARNO"_s, db::nextGeneratorValue(db.transaction(), u"GEN_HARNO"_s));
            return true;
        });
        // HESKOD gets an ellipsis button. MIKTAR gets a display mask and a separate edit mask (see
        // the parsing test below). BFIYAT has one mask and TARIH has none.
        lines.setColumns({
            ui::GridColumn(u"HESKOD"_s, u"Taşınır Kodu"_s).withEllipsis(),
            ui::GridColumn(u"MIKTAR"_s, u"Miktarı"_s).withMask(u"#,0.00###"_s, u"0.00###"_s),
            ui::GridColumn(u"BFIYAT"_s, u"Birim Fiyatı"_s).withMask(u"#,0.00"_s),
            ui::GridColumn(u"TARIH"_s, u"Tarih"_s),
        });
        lines.open();
    }

    screens_test::KitState state;
    screens_test::ScratchDb db;
};

// Parameterised on Buffering, so the instantiation below runs each lifecycle test once in
// Immediate and once in Cached mode.
class LineLifecycleTest : public ::testing::TestWithParam<Buffering>, public LinesFixture
{
protected:
    // Changes are in the database: at once (Immediate), or after the save applies them.
    void save(ui::LineModel &lines)
    {
        // In Cached mode, applyUpdates writes the held changes and commitUpdates then drops the
        // model's record of them. In Immediate mode each post has already written, so nothing is
        // left to do.
        if (GetParam() == Buffering::Cached) {
            ASSERT_TRUE(lines.applyUpdates());
            lines.commitUpdates();
        }
    }
    // Picks the expected count before save: Immediate writes on post, Cached only on save.
    bool immediate() const { return GetParam() == Buffering::Immediate; }
};

TEST_P(LineLifecycleTest, AppendPostsOnLeavingTheLineWithDefaultsAndAKeyFromTheGenerator)
{
    ui::LineModel lines;
    openLines(lines, GetParam());
    ASSERT_EQ(lines.rowCount(), 2);

    // append adds the line at the end, so with two lines the new one is row 2 and becomes current.
    ASSERT_TRUE(lines.append());
    EXPECT_EQ(lines.state(), ui::LineModel::State::Insert);
    EXPECT_EQ(lines.currentRow(), 2);
    EXPECT_EQ(lines.value(u"KAYNO"_s).toInt(), 1) << "the master's key";
    EXPECT_EQ(lines.value(u"MIKTAR"_s).toDouble(), 0.0) << "the new-line default";
    // The master key and the new-line default do not count as user changes; isModified turns true
    // only with setValue.
    EXPECT_FALSE(lines.isModified());
    ASSERT_TRUE(lines.setValue(u"HESKOD"_s, u"150.03"_s));
    ASSERT_TRUE(lines.setValue(u"MIKTAR"_s, 4));

    // Leaving the line posts it. Before-post finds HARNO 0 and takes 101 from the generator that
    // was set to 100.
    ASSERT_TRUE(lines.setCurrentRow(0)); // leaving the line posts it
    EXPECT_EQ(lines.state(), ui::LineModel::State::Browse);
    EXPECT_EQ(lines.value(2, u"HARNO"_s).toInt(), 101);
    EXPECT_EQ(count(u"KAYNO=1 AND HARNO=101 AND MIKTAR=4"_s), immediate() ? 1 : 0);
    save(lines);
    EXPECT_EQ(count(u"KAYNO=1 AND HARNO=101 AND MIKTAR=4 AND HESKOD='150.03'"_s), 1);
    // After save neither mode holds anything pending.
    EXPECT_FALSE(lines.hasPendingChanges());
}

TEST_P(LineLifecycleTest, AnUntouchedNewLineIsDroppedWhenLeft)
{
    ui::LineModel lines;
    openLines(lines, GetParam());
    // An appended line that was never given a value is removed, not posted, when the cursor leaves
    // it. The row count stays 2 and save writes nothing.
    ASSERT_TRUE(lines.append());
    ASSERT_TRUE(lines.setCurrentRow(0));
    EXPECT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.currentRow(), 0);
    save(lines);
    EXPECT_EQ(count(u"KAYNO=1"_s), 2);

    // Inserted before the current line and left downwards: the target moves up with it.
    ASSERT_TRUE(lines.insert());
    EXPECT_EQ(lines.rowCount(), 3);
    ASSERT_TRUE(lines.setCurrentRow(2));
    EXPECT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.value(u"HARNO"_s).toInt(), 2);
}

TEST_P(LineLifecycleTest, InsertPutsTheLineBeforeTheCurrentOne)
{
    ui::LineModel lines;
    openLines(lines, GetParam());
    // With row 1 current, insert puts the new line at row 1 and pushes HARNO 2 down to row 2.
    ASSERT_TRUE(lines.setCurrentRow(1));
    ASSERT_TRUE(lines.insert());
    EXPECT_EQ(lines.currentRow(), 1);
    EXPECT_EQ(lines.rowCount(), 3);
    lines.setValue(u"HESKOD"_s, u"150.09"_s);
    ASSERT_TRUE(lines.post());
    // The old line keeps row 2 and its HARNO 2 after the new line is posted in front of it.
    EXPECT_EQ(lines.value(2, u"HARNO"_s).toInt(), 2);
    save(lines);
    EXPECT_EQ(count(u"KAYNO=1 AND HESKOD='150.09'"_s), 1);
}

TEST_P(LineLifecycleTest, EditIsPostedOnLeavingAndCancelRestoresTheLine)
{
    ui::LineModel lines;
    openLines(lines, GetParam());
    QSignalSpy restored(&lines, &ui::LineModel::lineRestored);
    // setValue on a browsed line puts it into Edit without a separate edit() call.
    ASSERT_TRUE(lines.setValue(u"MIKTAR"_s, 7));
    EXPECT_EQ(lines.state(), ui::LineModel::State::Edit);
    // cancel brings back the 2 read from the database and emits lineRestored once.
    lines.cancel();
    EXPECT_EQ(lines.value(u"MIKTAR"_s).toDouble(), 2.0);
    EXPECT_EQ(lines.state(), ui::LineModel::State::Browse);
    EXPECT_EQ(restored.count(), 1);

    ASSERT_TRUE(lines.setValue(u"MIKTAR"_s, 9));
    // Leaving row 0 posts the edit of MIKTAR to 9.
    ASSERT_TRUE(lines.setCurrentRow(1));
    EXPECT_EQ(count(u"KAYNO=1 AND HARNO=1 AND MIKTAR=9"_s), immediate() ? 1 : 0);
    save(lines);
    EXPECT_EQ(count(u"KAYNO=1 AND HARNO=1 AND MIKTAR=9"_s), 1);
    // The update is keyed by both KAYNO and HARNO, so slip 2's line with the same HARNO 1 keeps 5.
    EXPECT_EQ(count(u"KAYNO=2 AND HARNO=1 AND MIKTAR=5"_s), 1) << "other slips untouched";
}

TEST_P(LineLifecycleTest, DeleteRemovesTheLine)
{
    ui::LineModel lines;
    openLines(lines, GetParam());
    // remove deletes the current line (row 0, HARNO 1). The HARNO 2 line moves up to row 0 and
    // becomes current.
    ASSERT_TRUE(lines.remove());
    EXPECT_EQ(lines.rowCount(), 1);
    EXPECT_EQ(lines.currentRow(), 0);
    EXPECT_EQ(lines.value(u"HARNO"_s).toInt(), 2);
    // Immediate deletes at once. Cached keeps HARNO 1 in the table until save.
    EXPECT_EQ(count(u"KAYNO=1 AND HARNO=1"_s), immediate() ? 0 : 1);
    save(lines);
    EXPECT_EQ(count(u"KAYNO=1"_s), 1);
}

// The third argument names each instance, so test names end in Immediate or Cached.
INSTANTIATE_TEST_SUITE_P(Buffering, LineLifecycleTest,
                         ::testing::Values(Buffering::Immediate, Buffering::Cached),
                         [](const auto &info) {
                             return info.param == Buffering::Immediate ? "Immediate" : "Cached";
                         });

// Each test here chooses its buffering mode itself.
class LinesTest : public ::testing::Test, public LinesFixture
{
};

TEST_F(LinesTest, CachedChangesApplyInOrderAndCancelGoesBackToTheLinesAsRead)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Cached);
    // Delete line 2, then add a line that takes number 2 again: the delete must go first.
    ASSERT_TRUE(lines.setCurrentRow(1));
    ASSERT_TRUE(lines.remove());
    ASSERT_TRUE(lines.append());
    // HARNO is set by hand, so before-post leaves it alone and the new line reuses the deleted
    // line's key.
    lines.setValue(u"HARNO"_s, 2);
    lines.setValue(u"HESKOD"_s, u"150.05"_s);
    ASSERT_TRUE(lines.setValue(u"MIKTAR"_s, 3));
    // Leaving the new line posts it into the cache. Row 0 is then edited as a third held change.
    ASSERT_TRUE(lines.setCurrentRow(0));
    ASSERT_TRUE(lines.setValue(u"MIKTAR"_s, 8));
    EXPECT_TRUE(lines.hasPendingChanges());

    // cancelUpdates drops all three held changes and returns to the lines as first read, without
    // touching the database.
    lines.cancelUpdates();
    EXPECT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.value(0, u"MIKTAR"_s).toDouble(), 2.0);
    EXPECT_EQ(lines.value(1, u"HESKOD"_s).toString(), u"253.02"_s);
    EXPECT_FALSE(lines.hasPendingChanges());

    ASSERT_TRUE(lines.setCurrentRow(1));
    ASSERT_TRUE(lines.remove());
    ASSERT_TRUE(lines.append());
    lines.setValue(u"HARNO"_s, 2);
    lines.setValue(u"HESKOD"_s, u"150.05"_s);
    ASSERT_TRUE(lines.applyUpdates()); // posts the pending line first
    lines.commitUpdates();
    // Two lines remain and the new code sits at HARNO 2. The held delete therefore ran before the
    // held insert; in the other order the insert would collide with the primary key (KAYNO,
    // HARNO).
    EXPECT_EQ(count(u"KAYNO=1 AND HARNO=2 AND HESKOD='150.05'"_s), 1);
    EXPECT_EQ(count(u"KAYNO=1"_s), 2);
}

TEST_F(LinesTest, AFailedApplyWritesNothingAndKeepsTheChangesForTheNextTry)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Cached);
    db::Transaction &tr = db.transaction();
    // The first change is fine, the second clashes with line 2.
    ASSERT_TRUE(lines.setValue(u"MIKTAR"_s, 11));
    // The appended line is posted to the cache with HARNO 2, which slip 1 already has, so its
    // insert fails when applied.
    ASSERT_TRUE(lines.append());
    lines.setValue(u"HARNO"_s, 2);
    ASSERT_TRUE(lines.post());
    // applyUpdates reports the clash by throwing DbError. The MIKTAR 11 update from the same apply
    // is not left in the database, and every change stays held.
    EXPECT_THROW(lines.applyUpdates(), db::DbError);
    EXPECT_EQ(count(u"KAYNO=1 AND MIKTAR=11"_s), 0) << "nothing of a failed apply stays";
    EXPECT_TRUE(lines.hasPendingChanges());

    // setValue without a row writes the current line, still the appended one. Changing it to HARNO
    // 3 and posting again corrects the held insert.
    lines.setValue(u"HARNO"_s, 3);
    ASSERT_TRUE(lines.post());
    ASSERT_TRUE(lines.applyUpdates());
    lines.commitUpdates();
    // Commits the transaction. The counts then see both the update and the corrected insert.
    tr.commitRetaining();
    EXPECT_EQ(count(u"KAYNO=1 AND MIKTAR=11"_s), 1);
    EXPECT_EQ(count(u"KAYNO=1 AND HARNO=3"_s), 1);
}

TEST_F(LinesTest, ApplyKeepsItsRecordUntilCommittedSoARolledBackSaveCanApplyAgain)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Cached);
    ASSERT_TRUE(lines.append());
    lines.setValue(u"HESKOD"_s, u"150.07"_s);
    {
        // The savepoint lives for this block. Leaving the block without releasing it undoes the
        // apply, as the count of 0 after it shows.
        db::Savepoint save(db.transaction());
        ASSERT_TRUE(lines.applyUpdates());
        EXPECT_EQ(count(u"HESKOD='150.07'"_s), 1);
        // The header's write fails: the screen's savepoint undoes the lines too.
    }
    EXPECT_EQ(count(u"HESKOD='150.07'"_s), 0);
    // commitUpdates was not called, so the model still holds the insert and a second apply writes
    // it again.
    ASSERT_TRUE(lines.applyUpdates());
    lines.commitUpdates();
    EXPECT_EQ(count(u"HESKOD='150.07'"_s), 1);
}

TEST_F(LinesTest, ImmediatePostRetriesWithANewKeyWhenAnotherWorkstationTookIt)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Immediate);
    // Another workstation wrote line 3 since the lines were read (highest + 1 numbering).
    exec(u"INSERT INTO LINES (KAYNO, HARNO) VALUES (1, 3)"_s);
    // This before-post replaces the fixture's. It sets HARNO to 3, which the row inserted just
    // above already has.
    lines.setBeforePost([](ui::LineModel &l) {
        if (l.value(u"HARNO"_s).toInt() == 0)
            l.setValue(u"HARNO"_s, 3);
        return true;
    });
    // Called when an immediate post hits an existing key. It sets HARNO to MAX(HARNO)+1 for slip 1
    // (here 4) and returns setValue's result. The post then goes through with the new key.
    lines.setKeyClashHandler([this](ui::LineModel &l) {
        return l.setValue(
            u"HARNO"_s,
            db::scalar(db.transaction(), u"SELECT MAX(HARNO) + 1 FROM LINES WHERE KAYNO=1"_s));
    });
    ASSERT_TRUE(lines.append());
    lines.setValue(u"HESKOD"_s, u"150.08"_s);
    ASSERT_TRUE(lines.post());
    EXPECT_EQ(count(u"KAYNO=1 AND HARNO=4 AND HESKOD='150.08'"_s), 1);
}

TEST_F(LinesTest, ValidationRefusesAndKeepsTheOldValueButAPickedValueBypassesIt)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Cached);
    QStringList shown;
    // The validator sees the proposed value before it is stored. Returning false refuses setValue
    // and keeps the old value. Here codes starting with "9" are refused, and the message a screen
    // would show is recorded.
    lines.setValidator(u"HESKOD"_s, [&](ui::LineModel &, const QVariant &value) {
        if (value.toString().startsWith(u"9"_s)) {
            shown.append(u"DİKKAT! Hesap Kodu Hatalı.."_s);
            return false;
        }
        return true;
    });
    // Refused: HESKOD stays 150.01 and exactly one message is recorded.
    EXPECT_FALSE(lines.setValue(u"HESKOD"_s, u"999"_s));
    EXPECT_EQ(lines.value(u"HESKOD"_s).toString(), u"150.01"_s);
    EXPECT_EQ(shown, QStringList{u"DİKKAT! Hesap Kodu Hatalı.."_s});
    EXPECT_TRUE(lines.setValue(u"HESKOD"_s, u"150.04"_s));

    // The ellipsis: a picker, then the line goes into edit and takes the code unchecked.
    lines.cancel();
    // The handler stands in for the picker. A returned value is the pick; std::nullopt means
    // nothing was chosen.
    lines.setEllipsisHandler(u"HESKOD"_s, [](ui::LineModel &) { return QVariant(u"999.9"_s); });
    // Pressing the ellipsis on row 1 makes that row current, puts it into edit and stores the pick
    // without calling the validator, so the message count stays at one.
    ASSERT_TRUE(lines.pressEllipsis(1, u"HESKOD"_s));
    EXPECT_EQ(lines.currentRow(), 1);
    EXPECT_TRUE(lines.isEditing());
    EXPECT_EQ(lines.value(u"HESKOD"_s).toString(), u"999.9"_s);
    EXPECT_EQ(shown.size(), 1);

    // No choice in the picker: nothing changes.
    lines.cancel();
    lines.setEllipsisHandler(u"HESKOD"_s, [](ui::LineModel &) { return std::nullopt; });
    // With no pick, pressEllipsis returns false and the line does not enter edit.
    EXPECT_FALSE(lines.pressEllipsis(1, u"HESKOD"_s));
    EXPECT_FALSE(lines.isEditing());
}

TEST_F(LinesTest, TypedTextIsParsedByTheColumnAndBadTextIsRefused)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Cached);
    // columnOf maps a field name to its model column for index() and setEditText.
    const int quantity = lines.columnOf(u"MIKTAR"_s);
    const int date = lines.columnOf(u"TARIH"_s);
    ASSERT_TRUE(lines.setValue(u"MIKTAR"_s, 12500.125));
    // The display role uses "#,0.00###", shown with dot grouping and comma decimals: 12500.125
    // becomes 12.500,125. The edit role uses "0.00###", so it has no grouping.
    EXPECT_EQ(lines.data(lines.index(0, quantity)).toString(), u"12.500,125"_s);
    EXPECT_EQ(lines.data(lines.index(0, quantity), Qt::EditRole).toString(), u"12500,125"_s);

    // setEditText parses the typed text by the column's format: "1.250,5" becomes 1250.5.
    ASSERT_TRUE(lines.setEditText(0, quantity, u"1.250,5"_s));
    EXPECT_EQ(lines.value(u"MIKTAR"_s).toDouble(), 1250.5);
    // Text that does not parse throws RecordError and leaves the stored value as it was.
    EXPECT_THROW(lines.setEditText(0, quantity, u"on iki"_s), ui::RecordError);
    EXPECT_EQ(lines.value(u"MIKTAR"_s).toDouble(), 1250.5);

    // TARIH has no mask. Typed dates are read day/month/year, shown with dots and edited with
    // slashes.
    ASSERT_TRUE(lines.setEditText(0, date, u"15/03/2024"_s));
    EXPECT_EQ(lines.value(u"TARIH"_s).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(lines.data(lines.index(0, date)).toString(), u"15.03.2024"_s);
    EXPECT_EQ(lines.data(lines.index(0, date), Qt::EditRole).toString(), u"15/03/2024"_s);
    // 31 February is not a date, so it throws and 15 March stays.
    EXPECT_THROW(lines.setEditText(0, date, u"31/02/2024"_s), ui::RecordError);
    EXPECT_EQ(lines.value(u"TARIH"_s).toDate(), QDate(2024, 3, 15));
    // The blank date pattern clears the field to NULL, which is an invalid QVariant.
    ASSERT_TRUE(lines.setEditText(0, date, u"__/__/____"_s));
    EXPECT_FALSE(lines.value(u"TARIH"_s).isValid()) << "an empty date is NULL";

    // Text longer than the column is refused, never cut.
    EXPECT_EQ(lines.maxLength(u"HESKOD"_s), 18);
    EXPECT_THROW(lines.setValue(u"HESKOD"_s, QString(19, u'1')), ui::RecordError);
}

TEST_F(LinesTest, BeforeEditAndBeforeDeleteRefuse)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Cached);
    // Fixed-asset lines (not 150...) in use may not be changed or deleted.
    auto inUse = [](ui::LineModel &l) {
        return l.value(u"HESKOD"_s).toString().startsWith(u"150"_s);
    };
    lines.setBeforeEdit(inUse);
    lines.setBeforeDelete(inUse);
    // refused is emitted once for each refused call: edit, setValue and remove make 3.
    QSignalSpy refused(&lines, &ui::LineModel::refused);
    ASSERT_TRUE(lines.setCurrentRow(1));
    EXPECT_FALSE(lines.edit());
    // setValue that would start an edit goes through before-edit too, so it is refused and MIKTAR
    // keeps 1.
    EXPECT_FALSE(lines.setValue(u"MIKTAR"_s, 5));
    EXPECT_EQ(lines.value(u"MIKTAR"_s).toDouble(), 1.0);
    EXPECT_FALSE(lines.remove());
    EXPECT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(refused.count(), 3);

    // Row 0's code starts with 150, so both hooks allow the change and the delete.
    ASSERT_TRUE(lines.setCurrentRow(0));
    EXPECT_TRUE(lines.setValue(u"MIKTAR"_s, 5));
    EXPECT_TRUE(lines.remove());
}

TEST_F(LinesTest, CellsLockPerRowAndTheLockChangesAtRunTime)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Cached);
    const int quantity = lines.columnOf(u"MIKTAR"_s);
    // The lock is asked for each row and field whenever flags() is called, so it follows the row's
    // current values; true locks the cell. At first only row 0's MIKTAR is locked.
    lines.setCellLock([](const ui::GridRow &row, const QString &field) {
        return field == u"MIKTAR"_s && row.text(u"HESKOD"_s).startsWith(u"150"_s);
    });
    EXPECT_FALSE(lines.flags(lines.index(0, quantity)) & Qt::ItemIsEditable);
    EXPECT_TRUE(lines.flags(lines.index(1, quantity)) & Qt::ItemIsEditable);
    // Changing row 0's code to 253.01 unlocks its MIKTAR at once.
    ASSERT_TRUE(lines.setValue(u"HESKOD"_s, u"253.01"_s));
    EXPECT_TRUE(lines.flags(lines.index(0, quantity)) & Qt::ItemIsEditable);
    // Passes if setData refuses the new code or, once it is stored, row 1's MIKTAR is locked. With
    // && the flags are read only when setData succeeds.
    EXPECT_FALSE(lines.setData(lines.index(1, lines.columnOf(u"HESKOD"_s)), u"150.9"_s) &&
                 lines.flags(lines.index(1, quantity)) & Qt::ItemIsEditable);

    // A whole grid shown read-only (a concluded file).
    lines.setEditable(false);
    EXPECT_FALSE(lines.flags(lines.index(1, quantity)) & Qt::ItemIsEditable);
}

TEST_F(LinesTest, ChangeHandlersCascadeAndCanBeSilenced)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Cached);
    QStringList log;
    // recalc stores KDV = MIKTAR × BFIYAT × KDVOR / 100, computed in Currency and rounded to 2
    // places. Storing KDV then fires the KDV handler, so one change cascades.
    auto recalc = [&](ui::LineModel &l) {
        log.append(u"KDV"_s);
        const core::Currency amount = core::Currency::fromDouble(l.value(u"MIKTAR"_s).toDouble()) *
                                      core::Currency::fromDouble(l.value(u"BFIYAT"_s).toDouble());
        l.setValue(u"KDV"_s,
                   (amount * core::Currency::fromDouble(l.value(u"KDVOR"_s).toDouble()) / 100)
                       .roundedTo(2)
                       .toDouble());
    };
    lines.setChangeHandler(u"MIKTAR"_s, recalc);
    lines.setChangeHandler(u"BFIYAT"_s, recalc);
    lines.setChangeHandler(u"KDVOR"_s, recalc);
    lines.setChangeHandler(u"KDV"_s, [&](ui::LineModel &) { log.append(u"TOPLAM"_s); });

    // Row 0: 3 × 10 × 18 / 100 = 5.4. The log shows recalc first, then the KDV handler it set off.
    ASSERT_TRUE(lines.setValue(u"MIKTAR"_s, 3));
    EXPECT_EQ(lines.value(u"KDV"_s).toDouble(), 5.4);
    EXPECT_EQ(log, (QStringList{u"KDV"_s, u"TOPLAM"_s}));

    log.clear();
    // With change events off, setValue stores MIKTAR 4 without calling handlers, so KDV stays 5.4.
    // Turning them back on does not replay the change.
    lines.setChangeEventsEnabled(false);
    ASSERT_TRUE(lines.setValue(u"MIKTAR"_s, 4));
    lines.setChangeEventsEnabled(true);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(lines.value(u"KDV"_s).toDouble(), 5.4);

    // A handler that opens a modal dialog (the stock groups dialog of the exit slip).
    screens_test::installScriptedModal()->expect(u"GROUPS"_s, [](QDialog &dialog) {
        dialog.setProperty("choice", 42.0);
        return int(QDialog::Accepted);
    });
    QDialog groups;
    groups.setObjectName(u"GROUPS"_s);
    // This handler runs the modal in the middle of a change. On accept it writes BFIYAT, which
    // cascades into recalc.
    lines.setChangeHandler(u"HESKOD"_s, [&](ui::LineModel &l) {
        if (ui::modal().run(groups) == QDialog::Accepted)
            l.setValue(u"BFIYAT"_s, groups.property("choice"));
    });
    ASSERT_TRUE(lines.setValue(u"HESKOD"_s, u"150.11"_s));
    EXPECT_EQ(lines.value(u"BFIYAT"_s).toDouble(), 42.0);
    // After the cascade: 4 × 42 = 168, then 168 × 18 / 100 = 30.24.
    EXPECT_EQ(lines.value(u"KDV"_s).toDouble(), 30.24);
}

TEST_F(LinesTest, LinesAppendedInALoopRunTheirCascadesAndTotalsDoNotMoveTheCursor)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Cached);
    // TUTAR is not a table field. Its function computes MIKTAR × BFIYAT from the row each time it
    // is read.
    lines.addCalculatedField(u"TUTAR"_s, [](const ui::GridRow &row) {
        return (core::Currency::fromDouble(row.number(u"MIKTAR"_s)) *
                core::Currency::fromDouble(row.number(u"BFIYAT"_s)))
            .toDouble();
    });
    // Each new line gets KDVOR 18 only through this cascade from BFIYAT.
    lines.setChangeHandler(u"BFIYAT"_s, [](ui::LineModel &l) { l.setValue(u"KDVOR"_s, 18); });
    // Each append posts the line typed before it. Three appends leave two new lines posted and the
    // third still in Insert: 2 + 3 = 5 rows.
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(lines.append());
        lines.setValue(u"HESKOD"_s, QString(u"150.2"_s + QString::number(i)));
        lines.setValue(u"MIKTAR"_s, i);
        lines.setValue(u"BFIYAT"_s, 10.0);
    }
    EXPECT_EQ(lines.rowCount(), 5);
    EXPECT_EQ(lines.value(4, u"KDVOR"_s).toDouble(), 18.0);
    // Row 4 is the third new line: 3 × 10 = 30.
    EXPECT_EQ(lines.value(4, u"TUTAR"_s).toDouble(), 30.0);
    EXPECT_TRUE(lines.isInserting()) << "the last line is still being entered";

    // Totals with the current line in edit: no after-scroll, the line stays current and in
    // edit, and an editor bound to the current line hears nothing.
    QSignalSpy scrolled(&lines, &ui::GridModel::currentRowChanged);
    QSignalSpy record(lines.currentRecord(), &ui::RecordSource::recordChanged);
    // Walks all five rows, the one in Insert included: 2×10 + 1×100 + 1×10 + 2×10 + 3×10. It
    // neither moves the current row nor signals the record.
    EXPECT_EQ(lines.total(u"TUTAR"_s), core::Currency::fromDouble(20 + 100 + 10 + 20 + 30));
    // MIKTAR summed: 2 + 1 + 1 + 2 + 3 = 9.
    EXPECT_EQ(lines.total(u"MIKTAR"_s), core::Currency::fromDouble(9));
    EXPECT_EQ(scrolled.count(), 0);
    EXPECT_EQ(record.count(), 0);
    EXPECT_EQ(lines.currentRow(), 4);
    EXPECT_TRUE(lines.isInserting());

    // A calculated cell follows its line.
    lines.setValue(u"MIKTAR"_s, 5);
    // The calculated value is computed again from the new MIKTAR: 5 × 10 = 50.
    EXPECT_EQ(lines.value(4, u"TUTAR"_s).toDouble(), 50.0);
}

TEST_F(LinesTest, LookupColumnShowsTheNameAndStoresTheCode)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Cached);
    // One lookup of OLCU to OLCADI pairs, shared by both new columns.
    auto units = std::make_shared<ui::GridLookup>();
    units->load(db.transaction(), u"SELECT OLCU, OLCADI FROM OLCU ORDER BY OLCU"_s);
    auto columns = lines.columns();
    // OLC is a lookup column on OLCU. It shows the name for the line's code, and typed names are
    // turned back into the code stored in OLCU.
    columns.append(ui::GridColumn(u"OLC"_s, u"Ölçü"_s).withLookup(u"OLCU"_s, units));
    columns.append(
        ui::GridColumn(u"OLCADI"_s, u"Ölçü Adı"_s).withLookup(u"OLCU"_s, units).asReadOnly());
    lines.setColumns(columns);
    const int unit = lines.columnOf(u"OLC"_s);
    // Row 1's OLCU is KG, shown as Kilogram.
    EXPECT_EQ(lines.data(lines.index(1, unit)).toString(), u"Kilogram"_s);
    EXPECT_TRUE(lines.flags(lines.index(1, unit)) & Qt::ItemIsEditable);
    EXPECT_FALSE(lines.flags(lines.index(1, lines.columnOf(u"OLCADI"_s))) & Qt::ItemIsEditable);

    QStringList changed;
    lines.setChangeHandler(
        u"OLCU"_s, [&](ui::LineModel &l) { changed.append(l.value(u"OLCU"_s).toString()); });
    // Typing the name Adet stores the code AD in OLCU. The OLCU change handler fires once and sees
    // the code, not the name.
    ASSERT_TRUE(lines.setEditText(1, unit, u"Adet"_s));
    EXPECT_EQ(lines.value(1, u"OLCU"_s).toString(), u"AD"_s);
    EXPECT_EQ(lines.value(1, u"OLC"_s).toString(), u"Adet"_s);
    EXPECT_EQ(changed, QStringList{u"AD"_s});
    ASSERT_TRUE(lines.post());
    ASSERT_TRUE(lines.applyUpdates());
    // The database row gets the code AD.
    EXPECT_EQ(count(u"KAYNO=1 AND HARNO=2 AND OLCU='AD'"_s), 1);
}

TEST_F(LinesTest, PendingLineOnSaveIsPostedOrCancelledWhenItsCodeIsEmpty)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Cached);
    ASSERT_TRUE(lines.append());
    lines.setValue(u"MIKTAR"_s, 3);
    // finishPending is given the field that must be filled. With HESKOD empty, the pending line is
    // cancelled and the call still returns true, so two rows remain.
    ASSERT_TRUE(lines.finishPending(u"HESKOD"_s));
    EXPECT_EQ(lines.rowCount(), 2) << "a line without its code is dropped";

    ASSERT_TRUE(lines.append());
    lines.setValue(u"HESKOD"_s, u"150.30"_s);
    // With HESKOD filled, the line is posted and leaves edit, giving three rows.
    ASSERT_TRUE(lines.finishPending(u"HESKOD"_s));
    EXPECT_EQ(lines.rowCount(), 3);
    EXPECT_FALSE(lines.isEditing());

    // A before-post rule that refuses keeps the line in edit.
    lines.setBeforePost([](ui::LineModel &) { return false; });
    // setValue on the current row 2 puts it back into edit for the refusing before-post below.
    lines.setValue(u"MIKTAR"_s, 1);
    // The refused post makes finishPending return false and the line stays in edit.
    EXPECT_FALSE(lines.finishPending(u"HESKOD"_s));
    EXPECT_TRUE(lines.isEditing());
    // Leaving a line must post it first, so setCurrentRow fails and the cursor stays on row 2.
    EXPECT_FALSE(lines.setCurrentRow(0)) << "a refused line cannot be left";
    EXPECT_EQ(lines.currentRow(), 2);
}

TEST_F(LinesTest, MasterDetailByAPairOfKeys)
{
    // Three-field key; the master supplies two of the fields.
    db.ddl(u"CREATE TABLE OFFERS (KAYNO INTEGER NOT NULL, FKOD INTEGER NOT NULL, "
           "HARNO INTEGER NOT NULL, TEKLIF DOUBLE PRECISION, PRIMARY KEY (KAYNO, FKOD, HARNO))"_s);
    exec(u"INSERT INTO OFFERS VALUES (1, 7, 1, 10)"_s);
    exec(u"INSERT INTO OFFERS VALUES (1, 8, 1, 20)"_s);
    exec(u"INSERT INTO OFFERS VALUES (2, 7, 1, 30)"_s);
    ui::LineModel offers;
    offers.setTransaction(db.transaction());
    offers.setTable(u"OFFERS"_s, {u"KAYNO"_s, u"FKOD"_s, u"HARNO"_s});
    offers.setColumns({ui::GridColumn(u"TEKLIF"_s, u"Teklif"_s)});
    // There is no setSql: the model reads OFFERS rows whose KAYNO and FKOD equal the master
    // values, and only (1, 8, 1) matches.
    offers.setMaster({{u"KAYNO"_s, 1}, {u"FKOD"_s, 8}});
    offers.open();
    ASSERT_EQ(offers.rowCount(), 1);
    EXPECT_EQ(offers.value(0, u"TEKLIF"_s).toDouble(), 20.0);

    // append fills KAYNO and FKOD from the master. HARNO is set by hand because this model has no
    // before-post hook.
    ASSERT_TRUE(offers.append());
    offers.setValue(u"HARNO"_s, 2);
    offers.setValue(u"TEKLIF"_s, 25);
    // The count right after post shows the row is written at once.
    ASSERT_TRUE(offers.post());
    EXPECT_EQ(db::scalar(db.transaction(),
                         u"SELECT COUNT(*) FROM OFFERS WHERE KAYNO=1 AND FKOD=8 AND HARNO=2"_s)
                  .toInt(),
              1);

    // Moving to another master writes the offer being typed first.
    ASSERT_TRUE(offers.setValue(u"TEKLIF"_s, 26));
    // setMaster first posts the edited TEKLIF 26 to the old master's line, then reads the lines of
    // KAYNO 2, FKOD 7.
    ASSERT_TRUE(offers.setMaster({{u"KAYNO"_s, 2}, {u"FKOD"_s, 7}}));
    ASSERT_EQ(offers.rowCount(), 1);
    EXPECT_EQ(offers.value(0, u"TEKLIF"_s).toDouble(), 30.0);
    EXPECT_EQ(db::scalar(db.transaction(),
                         u"SELECT TEKLIF FROM OFFERS WHERE KAYNO=1 AND FKOD=8 AND HARNO=2"_s)
                  .toDouble(),
              26.0);

    // A line that refuses to be posted keeps the master and stays in edit.
    offers.setBeforePost([](ui::LineModel &) { return false; });
    ASSERT_TRUE(offers.setValue(u"TEKLIF"_s, 31));
    // The refused post makes setMaster fail, and the master stays at KAYNO 2.
    EXPECT_FALSE(offers.setMaster({{u"KAYNO"_s, 1}, {u"FKOD"_s, 7}}));
    EXPECT_EQ(offers.master().value(u"KAYNO"_s).toInt(), 2);
    EXPECT_TRUE(offers.isEditing());
}

TEST_F(LinesTest, EditorsOutsideTheGridReadAndWriteTheCurrentLine)
{
    ui::LineModel lines;
    openLines(lines, Buffering::Cached);
    // currentRecord gives one object that always reflects the current line, for editors outside
    // the grid. The spies stay attached to it as the row changes.
    ui::GridRowSource *line = lines.currentRecord();
    QSignalSpy fields(line, &ui::RecordSource::fieldChanged);
    QSignalSpy moved(line, &ui::RecordSource::recordChanged);
    QSignalSpy states(line, &ui::RecordSource::stateChanged);

    EXPECT_EQ(line->value(u"KDVOR"_s).toDouble(), 18.0);
    EXPECT_EQ(line->maxLength(u"HESKOD"_s), 18);
    // Writing through it edits row 0 of the model. fieldChanged fires once and stateChanged at
    // least once as the line enters edit.
    ASSERT_TRUE(line->setValue(u"KDV"_s, 4.5)); // typed by hand under the grid
    EXPECT_TRUE(line->isEditing());
    EXPECT_EQ(lines.value(0, u"KDV"_s).toDouble(), 4.5);
    EXPECT_EQ(fields.count(), 1);
    EXPECT_GE(states.count(), 1);

    // Moving emits recordChanged once, and the same object now reads row 1.
    lines.setCurrentRow(1);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(line->value(u"HESKOD"_s).toString(), u"253.02"_s);
    line->cancel();
    EXPECT_FALSE(line->isEditing());
}

} // namespace
