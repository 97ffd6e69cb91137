// The picker contract: Tag 1/0, the hand-back field, inputs, the ways to choose.
#include "test_form_scratch.h"
#include "test_screen_support.h"

#include "db/query.h"
#include "ui/functionkeys.h"
#include "ui/messages.h"
#include "ui/messagesscript.h"
#include "ui/picker.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A material picker over a real table: hands back SKOD; refuses group codes (ending in ".").
class FrmDemoAra : public ui::Picker
{
public:
    // Set only by takeChoice when a choice is accepted; an Esc or a refusal leaves it as it was.
    QString SKOD; // hand-back
    // Bound to LIKE: empty becomes "%", which lists every group; "B" lists only group B.
    QString GKOD; // input: the group to list ("" = all)
    // Both are written in onActivate, so they show what Tag looked like at activation.
    int callerTagSeen = -1;
    int tagSeen = -1;

    // Keeps a reference to the transaction, which must outlive the picker; the fixture declares db
    // before the picker for this.
    explicit FrmDemoAra(db::Transaction &transaction) : m_transaction(transaction)
    {
        setObjectName(QStringLiteral("FRMDEMOARA"));
        auto *layout = new QVBoxLayout(this);
        search = new QLineEdit(this);
        grid = new QTableWidget(this);
        grid->setColumnCount(2);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        chooseButton = new QPushButton(QStringLiteral("F5-Seç"), this);
        layout->addWidget(search);
        layout->addWidget(grid);
        layout->addWidget(chooseButton);
        // The button, its F5 binding and the two choose hooks below all lead to choose(), which
        // calls takeChoice.
        connect(chooseButton, &QPushButton::clicked, this, [this] { choose(); });
        ui::bindKey(this, Qt::Key_F5, chooseButton);
        // Registers the grid as a place to choose from; the tests choose in it by double-click and
        // by Enter.
        chooseFrom(grid);
        // Enter in the search box also chooses the grid's current row.
        chooseOnEnter(search);
    }

    QLineEdit *search;
    QTableWidget *grid;
    QPushButton *chooseButton;

protected:
    // Runs on every showing; by then Tag has already been reset to 0, while callerTag() still
    // reports what the caller set.
    void onActivate() override
    {
        callerTagSeen = callerTag();
        tagSeen = Tag;
        search->clear(); // a fresh search on every opening
        // Empties the grid before the query so that reopening does not add the rows a second time.
        grid->setRowCount(0);
        db::Query query(
            m_transaction,
            QStringLiteral("SELECT SKOD, STOKADI FROM STOK WHERE GKOD LIKE :G ORDER BY SKOD"));
        query.bind(QStringLiteral("G"), GKOD.isEmpty() ? QStringLiteral("%") : GKOD);
        for (query.open(); !query.eof(); query.next()) {
            const int row = grid->rowCount();
            grid->insertRow(row);
            grid->setItem(row, 0, new QTableWidgetItem(query.field(0).toString()));
            grid->setItem(row, 1, new QTableWidgetItem(query.field(1).toString()));
        }
        // Puts the first row first, so a bare Enter or F5 chooses it.
        grid->setCurrentCell(0, 0);
        // Focus in the search box lets Enter, F5 and Esc pressed there reach the picker.
        search->setFocus();
    }

    // Returning false keeps the picker open with Tag 0; returning true leads to Tag 1 and an
    // accepted result, as the tests check.
    bool takeChoice() override
    {
        // With no current row, currentRow() is -1, item() gives null, and nothing is chosen.
        const QTableWidgetItem *item = grid->item(grid->currentRow(), 0);
        if (!item)
            return false;
        // Codes ending in "." are groups: the choice is refused with a warning and the picker
        // stays open.
        if (item->text().endsWith(QLatin1Char('.'))) {
            ui::messages().warning(QStringLiteral("DİKKAT! Detay Hesap Seçiniz."));
            return false;
        }
        SKOD = item->text();
        return true;
    }

private:
    db::Transaction &m_transaction;
};

class PickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.ddl(QStringLiteral("CREATE TABLE STOK (SKOD VARCHAR(20) NOT NULL PRIMARY KEY, STOKADI "
                              "VARCHAR(50), GKOD VARCHAR(5))"));
        // Sorted by SKOD the rows are 150. (row 0, a group), 150.01 (row 1), 150.02 (row 2) and
        // 253.01 (row 3).
        for (const char *sql : {"INSERT INTO STOK VALUES ('150.', 'Grup', 'A')",
                                "INSERT INTO STOK VALUES ('150.01', 'Kağıt', 'A')",
                                "INSERT INTO STOK VALUES ('150.02', 'Kalem', 'A')",
                                "INSERT INTO STOK VALUES ('253.01', 'Masa', 'B')"})
            db.execCommit(QString::fromUtf8(sql));
        // The refusal warning is recorded instead of blocking, so messages->texts() can check it.
        messages = screens_test::installScriptedMessages();
    }

    // Opens the picker as its caller would (non-blocking here) and makes it the active window.
    void open(int tag = 0)
    {
        // Stands in for a caller that sets Tag and then shows the picker.
        picker.Tag = tag;
        picker.show();
        // A failing ASSERT here only returns from open(); the test itself goes on.
        ASSERT_TRUE(screens_test::makeActive(&picker));
    }

    screens_test::KitState state;
    screens_test::ScratchDb db;
    ui::ScriptedMessages *messages = nullptr;
    // Declared after db, so it is built with a live transaction and destroyed before db.
    FrmDemoAra picker{db.transaction()};
};

// Every way targets row 1, so each must close the picker, accepted, with 150.01 and no messages.
TEST_F(PickerTest, DoubleClickEnterAndF5Choose)
{
    const struct
    {
        const char *way;
        std::function<void(FrmDemoAra &)> act;
    } ways[] = {
        {"double-click",
         [](FrmDemoAra &p) {
             QWidget *cell = p.grid->viewport();
             const QRect rect = p.grid->visualRect(p.grid->model()->index(1, 1));
             // The cell's centre must lie inside the viewport, or the clicks would miss it.
             ASSERT_TRUE(cell->rect().contains(rect.center()));
             // The single click makes row 1 current before the double-click chooses it.
             QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, rect.center());
             QTest::mouseDClick(cell, Qt::LeftButton, Qt::NoModifier, rect.center());
         }},
        {"Enter in the grid",
         [](FrmDemoAra &p) {
             p.grid->setFocus();
             p.grid->setCurrentCell(1, 0);
             QTest::keyClick(p.grid, Qt::Key_Return);
         }},
        {"Enter in the search box",
         [](FrmDemoAra &p) {
             p.grid->setCurrentCell(1, 0);
             QTest::keyClick(p.search, Qt::Key_Enter);
         }},
        {"F5",
         [](FrmDemoAra &p) {
             p.grid->setCurrentCell(1, 0);
             QTest::keyClick(p.search, Qt::Key_F5);
         }},
    };
    for (const auto &way : ways) {
        // Clearing SKOD makes sure each way sets it again itself; open() reshows the same picker
        // and onActivate refills the grid.
        picker.SKOD.clear();
        open();
        way.act(picker);
        EXPECT_FALSE(picker.isVisible()) << way.way;
        EXPECT_EQ(messages->texts(), QStringList()) << way.way;
        EXPECT_EQ(picker.Tag, 1) << way.way;
        EXPECT_EQ(picker.result(), QDialog::Accepted) << way.way;
        EXPECT_EQ(picker.SKOD, QStringLiteral("150.01")) << way.way;
    }
}

TEST_F(PickerTest, LeavingAfterAnEarlierChoiceReportsNoChoice)
{
    open();
    // Row 2 is 150.02.
    picker.grid->setCurrentCell(2, 0);
    picker.choose();
    EXPECT_EQ(picker.Tag, 1);
    EXPECT_EQ(picker.SKOD, QStringLiteral("150.02"));

    open();
    // Tag is already back to 0 inside onActivate, even though the last choice had set it to 1.
    EXPECT_EQ(picker.tagSeen, 0) << "Tag is 0 from the moment the picker is shown";
    // Esc leaves without a choice: the picker closes, rejected, with Tag 0.
    QTest::keyClick(picker.search, Qt::Key_Escape);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.Tag, 0);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
}

TEST_F(PickerTest, RefusedChoiceStaysOpen)
{
    open();
    // Row 0 holds "150.", so takeChoice refuses it.
    picker.grid->setCurrentCell(0, 0); // "150." is a group
    QTest::keyClick(picker.search, Qt::Key_F5);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.Tag, 0);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("DİKKAT! Detay Hesap Seçiniz.")});
    // Closes the picker, which is still open after the refused choice.
    picker.leave();
}

TEST_F(PickerTest, InputsSetBeforeShowing)
{
    picker.GKOD = QStringLiteral("B");
    // GKOD "B" leaves one row, 253.01; Tag goes in as 1 but is 0 again by the time onActivate
    // runs.
    open(1); // the caller passes 1 in Tag, as some callers do
    EXPECT_EQ(picker.callerTagSeen, 1);
    EXPECT_EQ(picker.tagSeen, 0);
    ASSERT_EQ(picker.grid->rowCount(), 1);
    // Enter in the search box chooses the only row, the one onActivate made current.
    QTest::keyClick(picker.search, Qt::Key_Return);
    EXPECT_EQ(picker.SKOD, QStringLiteral("253.01"));
}

} // namespace
