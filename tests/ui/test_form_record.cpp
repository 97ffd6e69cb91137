// TableRecord: the record card's row on a real table.
#include "test_form_scratch.h"
#include "test_screen_support.h"

#include "db/dberror.h"
#include "db/query.h"
#include "ui/tablecolumns.h"
#include "ui/tablerecord.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using screens_test::ScratchDb;

// Members are built in declaration order, so state exists before the database and outlives it on
// teardown; each test starts from a new ScratchDb holding the one committed row keyed 'A1'.
class TableRecordTest : public ::testing::Test
{
protected:
    // The table is created through ddl() in its own committed transaction before execCommit
    // inserts into it on the shared one; ONAY is left out of the insert so its DEFAULT 'H'
    // applies, and NOTLAR is a text blob.
    void SetUp() override
    {
        db.ddl(QStringLiteral(
            "CREATE TABLE KART (KOD VARCHAR(6) NOT NULL PRIMARY KEY, ADI VARCHAR(20), "
            "TARIH DATE, TUTAR DOUBLE PRECISION, ADET INTEGER, TUR CHAR(1), "
            "NOTLAR BLOB SUB_TYPE 1, ONAY CHAR(1) DEFAULT 'H')"));
        db.execCommit(
            QStringLiteral("INSERT INTO KART (KOD, ADI, TARIH, TUTAR, ADET, TUR, NOTLAR) "
                           "VALUES ('A1', 'Çaycı Şükrü', '2025-03-01', 12500.5, 3, 'M', 'not')"));
    }

    // Reads a value through the same transaction every TableRecord here writes on, so checks see
    // what a post wrote without a commit, and the cached test can show that nothing reached the
    // table before applyUpdates.
    QVariant column(const QString &sql) { return db::scalar(db.transaction(), sql); }

    screens_test::KitState state;
    ScratchDb db;
};

TEST_F(TableRecordTest, LoadEditPostWritesOnlyTheChangedFields)
{
    // The key list names KOD only; load returns true when that key is found, and false for a
    // missing key, as the empty-source test shows.
    ui::TableRecord record(db.transaction(), QStringLiteral("KART"), {QStringLiteral("KOD")});
    ASSERT_TRUE(record.load(QStringLiteral("A1")));
    EXPECT_EQ(record.value(QStringLiteral("ADI")).toString(), QStringLiteral("Çaycı Şükrü"));
    EXPECT_EQ(record.value(QStringLiteral("TARIH")).toDate(), QDate(2025, 3, 1));
    // The test expects maxLength to be the declared VARCHAR length, 20, and 0 for a DOUBLE
    // PRECISION column, which has no length.
    EXPECT_EQ(record.maxLength(QStringLiteral("ADI")), 20);
    EXPECT_EQ(record.maxLength(QStringLiteral("TUTAR")), 0);
    EXPECT_FALSE(record.isEditing());

    // Another workstation changes NOTLAR meanwhile; our UPDATE must not overwrite it.
    db::exec(db.transaction(), QStringLiteral("UPDATE KART SET NOTLAR='başka' WHERE KOD='A1'"));

    // The spies are attached after load, so only the edit counts: three fieldChanged for the three
    // setValue calls, and two stateChanged, one for entering edit on the first set and one for
    // leaving it on post.
    QSignalSpy changed(&record, &ui::RecordSource::fieldChanged);
    QSignalSpy state(&record, &ui::RecordSource::stateChanged);
    EXPECT_TRUE(record.setValue(QStringLiteral("ADI"), QStringLiteral("Yeni Ad")));
    EXPECT_TRUE(record.isEditing()) << "a field set on a browsed record puts it into edit";
    EXPECT_FALSE(record.isInserting());
    // Typed text is read in the local format: in "1.250,75" the dot groups and the comma is the
    // decimal point, so the table gets 1250.75; "05/04/2025" is read day first, giving 5 April
    // 2025.
    EXPECT_TRUE(record.setValue(QStringLiteral("TUTAR"), QStringLiteral("1.250,75")));
    EXPECT_TRUE(record.setValue(QStringLiteral("TARIH"), QStringLiteral("05/04/2025")));
    EXPECT_EQ(changed.count(), 3);
    // The post is expected to write only ADI, TUTAR and TARIH, so the NOTLAR change made between
    // load and post is still there in the last check.
    record.post();
    EXPECT_FALSE(record.isEditing());
    EXPECT_EQ(state.count(), 2);

    EXPECT_EQ(column(QStringLiteral("SELECT ADI FROM KART WHERE KOD='A1'")).toString(),
              QStringLiteral("Yeni Ad"));
    EXPECT_DOUBLE_EQ(column(QStringLiteral("SELECT TUTAR FROM KART WHERE KOD='A1'")).toDouble(),
                     1250.75);
    EXPECT_EQ(column(QStringLiteral("SELECT TARIH FROM KART WHERE KOD='A1'")).toDate(),
              QDate(2025, 4, 5));
    EXPECT_EQ(column(QStringLiteral("SELECT NOTLAR FROM KART WHERE KOD='A1'")).toString(),
              QStringLiteral("başka"));
}

TEST_F(TableRecordTest, CancelRestoresTheValuesFromBeforeTheEdit)
{
    ui::TableRecord record(db.transaction(), QStringLiteral("KART"), {QStringLiteral("KOD")});
    record.load(QStringLiteral("A1"));
    // The spy is attached after load, so it counts only the re-show that cancel does when it
    // restores the values from before the edit: exactly one recordChanged.
    QSignalSpy reread(&record, &ui::RecordSource::recordChanged);
    record.setValue(QStringLiteral("ADI"), QStringLiteral("Yanlış"));
    record.cancel();
    EXPECT_EQ(record.value(QStringLiteral("ADI")).toString(), QStringLiteral("Çaycı Şükrü"));
    EXPECT_EQ(reread.count(), 1);
    EXPECT_FALSE(record.isEditing());

    // Cancelling a new row goes back to the row shown before.
    record.append({{QStringLiteral("KOD"), QStringLiteral("B2")}});
    // Here append starts an insert with only KOD preset. Cancelling it shows A1 again, the row
    // shown before the append, not an empty record.
    EXPECT_TRUE(record.isInserting());
    record.cancel();
    EXPECT_EQ(record.value(QStringLiteral("KOD")).toString(), QStringLiteral("A1"));
    EXPECT_FALSE(record.isEmpty());
}

TEST_F(TableRecordTest, AppendWithDefaultsPostsAnInsertAndRequiredFieldsKeepTheRow)
{
    ui::TableRecord record(db.transaction(), QStringLiteral("KART"), {QStringLiteral("KOD")});
    // The second argument is the title used in the refusal message, so the error names "Tarih"
    // rather than the column name.
    record.setRequired(QStringLiteral("TARIH"), QStringLiteral("Tarih"));
    // ADET is given 0 as a default, and the last check expects 0 stored, not an empty column.
    record.append({{QStringLiteral("KOD"), QStringLiteral("B2")}, {QStringLiteral("ADET"), 0}});
    EXPECT_TRUE(record.isInserting());
    record.setValue(QStringLiteral("ADI"), QStringLiteral("İkinci"));

    // A refused post throws RecordError and leaves the insert open with ADI as typed, so setting
    // TARIH and posting again completes the same row.
    try {
        record.post();
        FAIL() << "a required field left empty must refuse the post";
    } catch (const ui::RecordError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Tarih alanı boş bırakılamaz."));
    }
    EXPECT_TRUE(record.isInserting()) << "nothing the clerk typed is lost";
    EXPECT_EQ(record.value(QStringLiteral("ADI")).toString(), QStringLiteral("İkinci"));

    record.setValue(QStringLiteral("TARIH"), QDate(2025, 1, 2));
    record.post();
    EXPECT_FALSE(record.isEditing());
    EXPECT_EQ(column(QStringLiteral("SELECT ADI FROM KART WHERE KOD='B2'")).toString(),
              QStringLiteral("İkinci"));
    EXPECT_EQ(column(QStringLiteral("SELECT ONAY FROM KART WHERE KOD='B2'")).toString(),
              QStringLiteral("H"))
        << "a column left NULL gets its database default";
    EXPECT_EQ(column(QStringLiteral("SELECT ADET FROM KART WHERE KOD='B2'")).toInt(), 0);
}

TEST_F(TableRecordTest, EmptySourceBeginsANewRowWhenAFieldIsSet)
{
    ui::TableRecord record(db.transaction(), QStringLiteral("KART"), {QStringLiteral("KOD")});
    // A missing key makes load return false and leaves the record empty. Setting any field on an
    // empty record begins an insert, so the post writes one row C3 with only KOD set.
    EXPECT_FALSE(record.load(QStringLiteral("YOK")));
    EXPECT_TRUE(record.isEmpty());
    record.setValue(QStringLiteral("KOD"), QStringLiteral("C3"));
    EXPECT_TRUE(record.isInserting());
    record.post();
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM KART WHERE KOD='C3'")).toInt(), 1);
}

TEST_F(TableRecordTest, RefusedValuesKeepTheOldOne)
{
    ui::TableRecord record(db.transaction(), QStringLiteral("KART"), {QStringLiteral("KOD")});
    record.load(QStringLiteral("A1"));
    // The validator rejects values that are not above zero. setValue then returns false and ADET
    // keeps 3, while setValueUnchecked stores the 0 anyway.
    record.setValidator(QStringLiteral("ADET"), [](const QVariant &v) { return v.toInt() > 0; });

    EXPECT_FALSE(record.setValue(QStringLiteral("ADET"), 0));
    EXPECT_EQ(record.value(QStringLiteral("ADET")).toInt(), 3);
    EXPECT_TRUE(record.setValueUnchecked(QStringLiteral("ADET"), 0))
        << "a picked value bypasses validation";
    EXPECT_EQ(record.value(QStringLiteral("ADET")).toInt(), 0);

    // Each case is a value the column type itself cannot hold: 21 characters for VARCHAR(20),
    // non-numeric text for DOUBLE PRECISION, 31 February for DATE and a fraction for INTEGER.
    // These throw RecordError with the message, unlike the validator's false return.
    const struct
    {
        const char *field;
        QVariant value;
        QString message;
    } refused[] = {
        {"ADI", QStringLiteral("123456789012345678901"),
         QStringLiteral("ADI alanı en fazla 20 karakter olabilir.")},
        {"TUTAR", QStringLiteral("on iki"), QStringLiteral("'on iki' geçerli bir sayı değil.")},
        {"TARIH", QStringLiteral("31/02/2025"),
         QStringLiteral("'31/02/2025' geçerli bir tarih değil.")},
        {"ADET", 2.5, QStringLiteral("ADET alanı tam sayı olmalıdır.")},
    };
    for (const auto &c : refused) {
        const QString field = QString::fromLatin1(c.field);
        const QVariant before = record.value(field);
        try {
            record.setValue(field, c.value);
            ADD_FAILURE() << c.field << " took a value it cannot hold";
        } catch (const ui::RecordError &error) {
            EXPECT_EQ(error.message(), c.message);
        }
        // After every throw the field keeps its earlier value; for ADET that is the 0 stored
        // unchecked above.
        EXPECT_EQ(record.value(field), before) << c.field;
    }
}

TEST_F(TableRecordTest, DatabaseErrorOnPostKeepsTheEdit)
{
    ui::TableRecord record(db.transaction(), QStringLiteral("KART"), {QStringLiteral("KOD")});
    record.append({{QStringLiteral("KOD"), QStringLiteral("A1")}}); // the key exists already
    // The duplicate primary key is reported by the database as db::DbError, not turned into a
    // RecordError, and the insert stays open.
    EXPECT_THROW(record.post(), db::DbError);
    EXPECT_TRUE(record.isInserting());

    // A row deleted by another workstation after it was read: reported, not taken as saved.
    record.cancel();
    // A second record on the same transaction loads A1, then the row is deleted beneath it. Its
    // UPDATE then matches no row, which the test expects post to report as RecordError while
    // keeping the record in edit.
    ui::TableRecord other(db.transaction(), QStringLiteral("KART"), {QStringLiteral("KOD")});
    other.load(QStringLiteral("A1"));
    db::exec(db.transaction(), QStringLiteral("DELETE FROM KART WHERE KOD='A1'"));
    other.setValue(QStringLiteral("ADI"), QStringLiteral("x"));
    EXPECT_THROW(other.post(), ui::RecordError);
    EXPECT_TRUE(other.isEditing());
}

TEST_F(TableRecordTest, CachedModeWritesOnApplyAndCancelUpdatesGoesBack)
{
    ui::TableRecord record(db.transaction(), QStringLiteral("KART"), {QStringLiteral("KOD")});
    // In Cached mode post keeps the change in the record only: hasPendingUpdate turns true and the
    // table keeps the old name until applyUpdates, while cancelUpdates drops the pending change
    // and shows the loaded values again.
    record.setWriteMode(ui::TableRecord::WriteMode::Cached);
    record.load(QStringLiteral("A1"));
    record.setValue(QStringLiteral("ADI"), QStringLiteral("Önbellek"));
    record.post();
    EXPECT_TRUE(record.hasPendingUpdate());
    EXPECT_EQ(column(QStringLiteral("SELECT ADI FROM KART WHERE KOD='A1'")).toString(),
              QStringLiteral("Çaycı Şükrü"))
        << "posted into the cache only";
    record.cancelUpdates();
    EXPECT_EQ(record.value(QStringLiteral("ADI")).toString(), QStringLiteral("Çaycı Şükrü"));

    // The second round inserts D4 into the cache and edits it again before applying, so the stored
    // ADI must be the later "Dört!" and nothing may stay pending.
    record.append({{QStringLiteral("KOD"), QStringLiteral("D4")}});
    record.setValue(QStringLiteral("ADI"), QStringLiteral("Dört"));
    record.post();
    record.setValue(QStringLiteral("ADI"), QStringLiteral("Dört!")); // edited again before apply
    record.applyUpdates();                                           // posts the pending edit first
    EXPECT_FALSE(record.hasPendingUpdate());
    EXPECT_EQ(column(QStringLiteral("SELECT ADI FROM KART WHERE KOD='D4'")).toString(),
              QStringLiteral("Dört!"));
}

TEST_F(TableRecordTest, CalculatedFieldsFollowTheirColumns)
{
    ui::TableRecord record(db.transaction(), QStringLiteral("KART"), {QStringLiteral("KOD")});
    // The calculated field is worked out from the record's other values, here TUR. It appears in
    // fieldNames and is read-only, and the final check expects setValue on it to throw.
    record.addCalculatedField(QStringLiteral("TURADI"), [](const ui::TableRecord &r) {
        return r.value(QStringLiteral("TUR")).toString() == QStringLiteral("M")
                   ? QStringLiteral("MAL")
                   : QStringLiteral("HİZMET");
    });
    record.load(QStringLiteral("A1"));
    EXPECT_EQ(record.value(QStringLiteral("TURADI")).toString(), QStringLiteral("MAL"));
    EXPECT_TRUE(record.isReadOnly(QStringLiteral("TURADI")));
    EXPECT_TRUE(record.fieldNames().contains(QStringLiteral("TURADI")));

    QStringList changed;
    QObject::connect(&record, &ui::RecordSource::fieldChanged,
                     [&](const QString &field) { changed.append(field); });
    int cascades = 0;
    // This callback subscribes to TUR alone, so it runs once. Meanwhile fieldChanged reports TUR
    // and then the recomputed TURADI, in that order.
    ui::onFieldChanged(&record, QStringLiteral("TUR"), &record, [&] { ++cascades; });
    record.setValue(QStringLiteral("TUR"), QStringLiteral("H"));
    EXPECT_EQ(record.value(QStringLiteral("TURADI")).toString(), QStringLiteral("HİZMET"));
    EXPECT_EQ(changed, QStringList({QStringLiteral("TUR"), QStringLiteral("TURADI")}));
    EXPECT_EQ(cascades, 1);
    EXPECT_THROW(record.setValue(QStringLiteral("TURADI"), QStringLiteral("x")), ui::RecordError);
}

// The one conversion the record card, the editable lines and the one-row records share: what a
// column keeps of a typed text or a value.
TEST(ColumnValueTest, ValuesAsTheColumnStoresThem)
{
    using ui::TableColumn;
    // Builds a bare column with only name, type, scale and length set, the fields the conversion
    // is tested against.
    auto column = [](int type, int scale = 0, int length = 0) {
        TableColumn c;
        c.name = QStringLiteral("ALAN");
        c.type = type;
        c.scale = scale;
        c.length = length;
        return c;
    };
    // The BigInt column has scale -2: the test expects "12,50" with a comma decimal point to give
    // 12.5.
    const TableColumn money = column(TableColumn::BigInt, -2);
    const TableColumn text = column(TableColumn::Varchar, 0, 5);
    const TableColumn stamp = column(TableColumn::Timestamp);
    const QDateTime noon(QDate(2025, 3, 10), QTime(12, 0));

    EXPECT_EQ(ui::columnValue(money, QStringLiteral("12,50"), ui::EmptyText::Empty), 12.5);
    // Blank text, or a date mask showing only its separators, is expected to give a null value.
    // EmptyText matters for an empty text column only: a null QString with Null gives null, and ""
    // with Empty is kept as "".
    EXPECT_EQ(ui::columnValue(money, QStringLiteral(" "), ui::EmptyText::Empty), QVariant());
    EXPECT_EQ(ui::columnValue(text, QString(), ui::EmptyText::Null), QVariant());
    EXPECT_EQ(ui::columnValue(text, QStringLiteral(""), ui::EmptyText::Empty), QStringLiteral(""));
    // A timestamp column takes a QDateTime as it is. Date-only text with dot separators gives that
    // day with an empty QTime.
    EXPECT_EQ(ui::columnValue(stamp, noon, ui::EmptyText::Empty), noon);
    EXPECT_EQ(ui::columnValue(stamp, QStringLiteral("10.03.2025"), ui::EmptyText::Empty),
              QDateTime(QDate(2025, 3, 10), QTime()));
    EXPECT_EQ(ui::columnValue(column(TableColumn::Date), QStringLiteral("  .  .    "),
                              ui::EmptyText::Empty),
              QVariant());
    // A value of the wrong kind, such as a QDate for an Integer column, throws RecordError instead
    // of being converted.
    EXPECT_THROW(
        ui::columnValue(column(TableColumn::Integer), QDate(2025, 3, 10), ui::EmptyText::Empty),
        ui::RecordError);
}

} // namespace
