// Demonstration: a procurement file on the program's tables, built on the master/detail shape:
// the file (ONAY) with its 1:1 details (ONDET) in forms and its materials (MALZEME) in an
// editable grid, saved as one unit on F5 (the line being edited posted first, the details
// before the file, as the procurement screen writes them) and thrown away on F6.
#include "test_screen_support.h"

#include "db/dberror.h"
#include "db/query.h"
#include "support/test_database.h"
#include "ui/grid.h"
#include "ui/masterdetailscreen.h"
#include "ui/messages.h"
#include "ui/messagesscript.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Part = ui::MasterDetail::Part;

// Tag 1 opens the file KAYNO; anything else begins a new file under a new KAYNO.
class FrmDemoDosya : public ui::MasterDetailScreen
{
public:
    int KAYNO = 0;

    explicit FrmDemoDosya(db::Transaction &transaction)
        : MasterDetailScreen(transaction,
                             {.header = u"ONAY"_s,
                              .headerKey = {u"KAYNO"_s},
                              .detail = u"ONDET"_s,
                              .lines = u"MALZEME"_s,
                              .lineKey = {u"KAYNO"_s, u"HARNO"_s}},
                             u"FRMDEMODOSYA"_s, u"DOĞRUDAN TEMİN DOSYASI"_s, nullptr)
    {
        header().setRequired(u"ISTAN"_s, u"İşin Tanımı"_s);
        auto *file = new QWidget(this);
        buildHeader(
            file,
            {
                {.field = u"TARIH"_s, .caption = u"Tarih"_s, .kind = ui::FieldSpec::Kind::Date},
                {.field = u"SAYI"_s, .caption = u"Sayı"_s},
                {.field = u"ISTAN"_s, .caption = u"İşin Tanımı"_s},
            });
        auto *details = new QWidget(this);
        buildDetail(details, {
                                 {.field = u"GORSAY"_s, .caption = u"Görev Sayısı"_s},
                                 {.field = u"GORACK"_s, .caption = u"Görev Açıklaması"_s},
                             });
        contentLayout()->addWidget(file);
        contentLayout()->addWidget(details);
        contentLayout()->addWidget(grid(), 1);

        lines().setColumns({
            ui::GridColumn(u"HARNO"_s, u"Sıra"_s, 40),
            ui::GridColumn(u"SKOD"_s, u"Malzeme Kodu"_s, 100),
            ui::GridColumn(u"MIKTAR"_s, u"Miktarı"_s, 70).withMask(u"#,0.00###"_s, u"0.00###"_s),
        });
        // A new line takes the highest line number of the file + 1.
        lines().setBeforePost([](ui::LineModel &l) {
            if (l.value(u"HARNO"_s).toInt() == 0) {
                int highest = 0;
                for (int row = 0; row < l.rowCount(); ++row)
                    highest = std::max(highest, l.value(row, u"HARNO"_s).toInt());
                l.setValue(u"HARNO"_s, highest + 1);
            }
            return true;
        });
        unit().setWriteOrder({Part::Detail, Part::Header, Part::Lines});
        unit().setLineRequiredField(u"SKOD"_s);
        resize(700, 500);
    }

protected:
    void onActivate() override
    {
        try {
            if (Tag != 1) {
                KAYNO = int(db::nextGeneratorValue(transaction(), u"GEN_ONKAYNO"_s));
                openNew({{u"KAYNO"_s, KAYNO}}, {{u"TARIH"_s, QDate(2025, 3, 14)}});
            } else if (!openExisting({{u"KAYNO"_s, KAYNO}})) {
                ui::messages().warning(u"DİKKAT! Dosya bulunamadı."_s);
                closeLater(Rejected);
            }
        } catch (const db::DbError &error) {
            ui::messages().error(error.userMessage());
            closeLater(Rejected);
        }
    }
};

class DemoMasterDetailTest : public ::testing::Test
{
protected:
    DemoMasterDetailTest()
    {
        messages = screens_test::installScriptedMessages();
        // The materials the lines name (a line must name a material that exists).
        for (const QString &skod : {u"150.01"_s, u"150.02"_s, u"150.03"_s})
            db::exec(t.transaction(), u"INSERT INTO STOK (SKOD, STOKADI) VALUES (:S, 'Malzeme')"_s,
                     {{u"S"_s, skod}});
        t.transaction().commitRetaining();
    }

    void open(int tag = 0, int kayno = 0)
    {
        screen.Tag = tag;
        screen.KAYNO = kayno;
        screen.show();
        ASSERT_TRUE(screens_test::makeActive(&screen));
    }
    void type(const QString &field, const QString &text)
    {
        auto *box = qobject_cast<QLineEdit *>(screen.editor(field));
        ASSERT_NE(box, nullptr) << field.toStdString();
        box->setFocus();
        box->selectAll();
        screens_test::typeText(box, text);
    }
    QString shown(const QString &field)
    {
        auto *box = qobject_cast<QLineEdit *>(screen.editor(field));
        return box ? box->text() : QString();
    }
    // Adds a material line; the last one is left being edited, as a clerk leaves it.
    void addLine(const QString &code, double quantity, int harno = 0)
    {
        ui::LineModel &lines = screen.lines();
        ASSERT_TRUE(lines.append());
        if (harno)
            lines.setValue(u"HARNO"_s, harno);
        lines.setValue(u"SKOD"_s, code);
        lines.setValue(u"MIKTAR"_s, quantity);
    }
    void typeFile(const QString &number, const QString &work, const QString &taskNumber)
    {
        type(u"SAYI"_s, number);
        type(u"ISTAN"_s, work);
        type(u"GORSAY"_s, taskNumber);
    }
    void pressF5() { QTest::keyClick(&screen, Qt::Key_F5); }

    // The rows of the file as one text each, in this transaction or as another workstation
    // sees them.
    QStringList rows(db::Transaction &transaction)
    {
        QStringList result;
        for (const QString &sql :
             {u"SELECT 'ONAY', KAYNO, SAYI, ISTAN FROM ONAY"_s,
              u"SELECT 'ONDET', KAYNO, GORSAY, GORACK FROM ONDET"_s,
              u"SELECT 'MALZEME', KAYNO, HARNO, SKOD, MIKTAR FROM MALZEME ORDER BY HARNO"_s}) {
            db::Query query(transaction, sql);
            for (query.open(); !query.eof(); query.next()) {
                QStringList values;
                for (const QVariant &value : query.row())
                    values.append(value.toString());
                result.append(values.join(u'|'));
            }
        }
        return result;
    }
    QStringList rows() { return rows(t.transaction()); }
    QStringList committedRows()
    {
        db::Database other = t.attachAgain();
        db::Transaction theirs(other);
        return rows(theirs);
    }
    QString k() const { return QString::number(screen.KAYNO); }
    // File 3 with its details and one line, committed.
    void addFileThree()
    {
        db::exec(t.transaction(), u"INSERT INTO ONAY (KAYNO, TARIH, SAYI, ISTAN) "
                                  "VALUES (3, '2025-02-01', '2025/3', 'Eski iş')"_s);
        db::exec(t.transaction(), u"INSERT INTO ONDET (KAYNO, GORSAY) VALUES (3, 'G-1')"_s);
        db::exec(t.transaction(), u"INSERT INTO MALZEME (KAYNO, HARNO, SKOD, MIKTAR) "
                                  "VALUES (3, 1, '150.01', 5)"_s);
        t.transaction().commitRetaining();
    }

    screens_test::KitState state;
    testsupport::TestDatabase t;
    ui::ScriptedMessages *messages = nullptr;
    FrmDemoDosya screen{t.transaction()};
};

TEST_F(DemoMasterDetailTest, F5WritesTheFileItsDetailsAndItsLinesOnceAndCommits)
{
    open();
    typeFile(u"2025/14"_s, u"Kırtasiye alımı"_s, u"G-7"_s);
    addLine(u"150.01"_s, 10);
    addLine(u"150.02"_s, 2.5); // still being edited: F5 posts it
    EXPECT_TRUE(rows().isEmpty()) << "nothing is written before the save";

    pressF5();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.Tag, 1);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->lastText().toStdString();
    const QStringList expected{
        u"ONAY|"_s + k() + u"|2025/14|Kırtasiye alımı"_s, u"ONDET|"_s + k() + u"|G-7|"_s,
        u"MALZEME|"_s + k() + u"|1|150.01|10"_s, u"MALZEME|"_s + k() + u"|2|150.02|2.5"_s};
    EXPECT_EQ(committedRows(), expected);
}

// The database refuses a line after the details and the file were written: nothing of the save
// stays, the clerk's earlier work does, everything typed is still on the screen, and a second
// save after the line is corrected writes everything once.
TEST_F(DemoMasterDetailTest, ALineTheDatabaseRefusesLeavesNothingAndKeepsEverythingTyped)
{
    db::exec(t.transaction(), u"INSERT INTO GRUP (GKOD, GRUP) VALUES (9, 'Önceki iş')"_s);
    open();
    typeFile(u"2025/15"_s, u"Temizlik alımı"_s, u"G-8"_s);
    addLine(u"150.01"_s, 4);
    addLine(u"150.03"_s, 6, 1); // the same line number: PK_MALZEME refuses it

    pressF5();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.Tag, 0);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(rows().isEmpty()) << rows().join(u", "_s).toStdString();
    EXPECT_EQ(db::scalar(t.transaction(), u"SELECT GRUP FROM GRUP WHERE GKOD=9"_s).toString(),
              u"Önceki iş"_s);
    EXPECT_EQ(shown(u"SAYI"_s), u"2025/15"_s);
    EXPECT_EQ(shown(u"ISTAN"_s), u"Temizlik alımı"_s);
    EXPECT_EQ(shown(u"GORSAY"_s), u"G-8"_s);
    ASSERT_EQ(screen.lines().rowCount(), 2);
    EXPECT_TRUE(screen.header().hasPendingUpdate());
    EXPECT_TRUE(screen.detail()->hasPendingUpdate());
    EXPECT_TRUE(screen.lines().hasPendingChanges());

    ASSERT_TRUE(screen.lines().setCurrentRow(1));
    screen.lines().setValue(u"HARNO"_s, 2);
    pressF5();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(committedRows(),
              (QStringList{u"ONAY|"_s + k() + u"|2025/15|Temizlik alımı"_s,
                           u"ONDET|"_s + k() + u"|G-8|"_s, u"MALZEME|"_s + k() + u"|1|150.01|4"_s,
                           u"MALZEME|"_s + k() + u"|2|150.03|6"_s}));
    EXPECT_EQ(db::scalar(t.transaction(), u"SELECT COUNT(*) FROM GRUP WHERE GKOD=9"_s).toInt(), 1);
}

// Every order a screen may give: whichever part the database refuses, first, in the middle or
// last, nothing of the save stays, and the save after the correction writes each row once.
TEST_F(DemoMasterDetailTest, EveryWriteOrderIsAllOrNothingWhereverItFails)
{
    {
        db::Transaction ddl(t.database());
        db::exec(ddl, u"ALTER TABLE ONAY ADD CONSTRAINT CK_TEST_ONAY CHECK (SAYI <> 'RED')"_s);
        db::exec(ddl, u"ALTER TABLE ONDET ADD CONSTRAINT CK_TEST_ONDET CHECK (GORSAY <> 'RED')"_s);
        db::exec(ddl, u"ALTER TABLE MALZEME ADD CONSTRAINT CK_TEST_MLZ CHECK (SKOD <> 'RED')"_s);
        ddl.commit();
    }
    t.transaction().commitRetaining();
    const QList<QList<Part>> orders{{Part::Header, Part::Detail, Part::Lines},
                                    {Part::Lines, Part::Header, Part::Detail},
                                    {Part::Detail, Part::Lines, Part::Header}};
    for (const QList<Part> &order : orders) {
        for (const Part failing : order) {
            SCOPED_TRACE(testing::Message() << "order " << int(order[0]) << int(order[1])
                                            << int(order[2]) << ", failing " << int(failing));
            screen.unit().setWriteOrder(order);
            open();
            typeFile(failing == Part::Header ? u"RED"_s : u"S"_s, u"İş"_s,
                     failing == Part::Detail ? u"RED"_s : u"G"_s);
            addLine(u"150.01"_s, 1);
            addLine(failing == Part::Lines ? u"RED"_s : u"150.02"_s, 2);
            messages->clear();
            pressF5();
            ASSERT_TRUE(screen.isVisible());
            EXPECT_TRUE(messages->lastText().contains(u"CK_TEST_"_s))
                << messages->lastText().toStdString();
            EXPECT_EQ(rows(t.transaction()).size(), 0);

            if (failing == Part::Lines) {
                screen.lines().setCurrentRow(1);
                screen.lines().setValue(u"SKOD"_s, u"150.02"_s);
            } else {
                type(failing == Part::Header ? u"SAYI"_s : u"GORSAY"_s, u"D"_s);
            }
            pressF5();
            ASSERT_FALSE(screen.isVisible()) << messages->lastText().toStdString();
            const QStringList written = committedRows();
            EXPECT_EQ(written.size(), 4) << written.join(u", "_s).toStdString();
            for (const QString &row : written)
                EXPECT_TRUE(row.section(u'|', 1, 1) == k()) << row.toStdString();
            db::exec(t.transaction(), u"DELETE FROM MALZEME"_s);
            db::exec(t.transaction(), u"DELETE FROM ONDET"_s);
            db::exec(t.transaction(), u"DELETE FROM ONAY"_s);
            t.transaction().commitRetaining();
        }
    }
}

// A screen whose caller commits (a slip opened from another screen, the file's documents)
// writes the unit into the transaction and leaves it uncommitted.
TEST_F(DemoMasterDetailTest, AScreenWhoseCallerCommitsLeavesTheSaveUncommitted)
{
    screen.unit().setCommit(ui::Commit::ByCaller);
    open();
    typeFile(u"2025/16"_s, u"Boya alımı"_s, u"G-9"_s);
    addLine(u"150.01"_s, 3);
    pressF5();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(rows().size(), 3);
    EXPECT_TRUE(committedRows().isEmpty());
}

// A file that exists: the changes of the failed save are written by the next one, as changes.
TEST_F(DemoMasterDetailTest, AChangedFileIsWrittenByTheSaveAfterAFailedOne)
{
    addFileThree();
    open(1, 3);
    type(u"SAYI"_s, u"2025/4"_s);
    type(u"GORSAY"_s, u"G-2"_s);
    screen.lines().setValue(u"MIKTAR"_s, 7);
    addLine(u"150.02"_s, 1, 1); // the line number is taken
    pressF5();
    ASSERT_TRUE(screen.isVisible());

    screen.lines().setValue(u"HARNO"_s, 2);
    pressF5();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(committedRows(), (QStringList{u"ONAY|3|2025/4|Eski iş"_s, u"ONDET|3|G-2|"_s,
                                            u"MALZEME|3|1|150.01|7"_s, u"MALZEME|3|2|150.02|1"_s}));
}

// F6 throws away the changes of the file, its details and its lines, even after a save that
// failed; nothing reaches the database, not even with a later commit.
TEST_F(DemoMasterDetailTest, F6ThrowsAwayTheFileItsDetailsAndItsLines)
{
    addFileThree();
    const QStringList before = rows();

    open(1, 3);
    EXPECT_EQ(shown(u"SAYI"_s), u"2025/3"_s);
    EXPECT_EQ(shown(u"GORSAY"_s), u"G-1"_s);
    ASSERT_EQ(screen.lines().rowCount(), 1);
    typeFile(u"2025/4"_s, u"Yeni iş"_s, u"G-2"_s);
    screen.lines().setValue(u"MIKTAR"_s, 7);
    addLine(u"150.02"_s, 1, 1); // refused at the save: the line number is taken
    pressF5();
    ASSERT_TRUE(screen.isVisible());
    EXPECT_EQ(rows(), before);

    QTest::keyClick(&screen, Qt::Key_F6);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.Tag, 0);
    EXPECT_EQ(screen.header().value(u"SAYI"_s).toString(), u"2025/3"_s);
    EXPECT_EQ(screen.detail()->value(u"GORSAY"_s).toString(), u"G-1"_s);
    EXPECT_EQ(screen.lines().rowCount(), 1);
    EXPECT_EQ(screen.lines().value(0, u"MIKTAR"_s).toDouble(), 5.0);
    t.transaction().commitRetaining();
    EXPECT_EQ(committedRows(), before);
}

} // namespace
