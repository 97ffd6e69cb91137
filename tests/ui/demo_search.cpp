// Demonstration: a search dialog built from the kit, handing back a code by the picker
// contract (Tag 1 with the code in SKOD, Tag 0 when left), with a search box that filters per
// keystroke and a grid to choose from.
#include "test_form_scratch.h"
#include "test_grid_support.h"
#include "test_screen_support.h"

#include "ui/filterbar.h"
#include "ui/filterlike.h"
#include "ui/functionkeys.h"
#include "ui/grid.h"
#include "ui/messages.h"
#include "ui/messagesscript.h"
#include "ui/picker.h"
#include "ui/querymodel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A picker that the tests drive through its Tag field and SKOD. After activation Tag reads 0.
// After a choice Tag is 1, SKOD holds the chosen code and the dialog is hidden. After leaving, Tag
// is 0.
class FrmMlzAra : public ui::Picker
{
public:
    // Written only by takeChoice, and only when the query has a current row. A later leave does
    // not clear it.
    QString SKOD; // hand-back

    // The widgets are stacked top to bottom: search box, grid, choose button, leave button. The
    // query is only configured here. It is first opened by SORGULA from onActivate.
    explicit FrmMlzAra(db::Transaction &transaction)
    {
        setObjectName(u"FRMMLZARA"_s);
        auto *layout = new QVBoxLayout(this);
        Edit1 = new QLineEdit(this);
        Edit1->setObjectName(u"Edit1"_s);
        DBGrid1 = new ui::Grid(this);
        DBGrid1->setObjectName(u"DBGrid1"_s);
        BitBtn1 = new QPushButton(u"F5-Seç"_s, this);
        BitBtn2 = new QPushButton(u"Çıkış"_s, this);
        layout->addWidget(Edit1);
        layout->addWidget(DBGrid1);
        layout->addWidget(BitBtn1);
        layout->addWidget(BitBtn2);

        QRYARA.setTransaction(transaction);
        // likeCondition builds the condition on STOKADI around the named parameter ARA. SORGULA
        // binds a value under that same name, so the two strings must stay equal.
        QRYARA.setSql(u"SELECT SKOD, STOKADI FROM STOK WHERE "_s +
                      ui::likeCondition(u"STOKADI"_s, u"ARA"_s) + u" ORDER BY STOKADI"_s);
        QRYARA.setColumns({ui::GridColumn(u"SKOD"_s, u"Malzeme Kodu"_s, 90),
                           ui::GridColumn(u"STOKADI"_s, u"Malzemenin Adı"_s, 200)});
        DBGrid1->setGridModel(&QRYARA);

        // SORGULA runs on every keystroke in Edit1. Typing "le" therefore re-reads the list twice,
        // and the four demo rows narrow to Kalem alone.
        auto *filters = new ui::FilterTrigger([this] { SORGULA(); }, this);
        filters->onEachKeystroke(Edit1);
        // The first two tests rely on this. A double click on a grid row chooses it, and Enter in
        // the search box chooses the current row.
        chooseFrom(DBGrid1);
        chooseOnEnter(Edit1);
        connect(BitBtn1, &QPushButton::clicked, this, [this] { choose(); });
        connect(BitBtn2, &QPushButton::clicked, this, [this] { leave(); });
        // F5 is routed to BitBtn1, whose click calls choose().
        ui::bindKey(this, Qt::Key_F5, BitBtn1); // Esc leaves: the picker's own key
    }

    // Binds the box text as a "contains" pattern and reopens the query. With an empty box the
    // tests expect all four demo rows.
    void SORGULA()
    {
        QRYARA.bind(u"ARA"_s, ui::likePattern(Edit1->text(), ui::LikeMatch::Contains));
        QRYARA.open();
    }

    QLineEdit *Edit1;
    ui::Grid *DBGrid1;
    QPushButton *BitBtn1, *BitBtn2;
    ui::QueryModel QRYARA;

protected:
    // The box is cleared before SORGULA, so each activation reopens the full list. Focus then goes
    // to the box so typing and Enter reach it.
    void onActivate() override
    {
        Edit1->clear(); // a fresh search at every opening
        SORGULA();
        Edit1->setFocus();
    }

    // Returning false with no current row leaves SKOD as it was.
    bool takeChoice() override
    {
        if (QRYARA.currentRow() < 0)
            return false;
        SKOD = QRYARA.value(u"SKOD"_s).toString();
        return true;
    }
};

class DemoSearchTest : public ::testing::Test
{
protected:
    // This body runs after every member, including picker, is built. That order works because the
    // picker's constructor does not open its query.
    DemoSearchTest() { grid_test::createDemoTables(db); }

    void open(int tag)
    {
        // Tag is set before showing, so the tests can check that activation resets it. The first
        // test passes 1 and then expects 0.
        picker.Tag = tag;
        picker.show();
        // An ASSERT failure here returns only from this helper; the calling test continues.
        ASSERT_TRUE(screens_test::makeActive(&picker));
    }

    screens_test::KitState state;
    // db is declared before picker, so db.transaction() already exists when picker is constructed
    // from it.
    screens_test::ScratchDb db;
    FrmMlzAra picker{db.transaction()};
};

TEST_F(DemoSearchTest, TypingNarrowsTheListAndEnterHandsBackTheCode)
{
    open(1);
    EXPECT_EQ(picker.Tag, 0) << "no choice yet";
    EXPECT_EQ(picker.QRYARA.rowCount(), 4);
    // "le" occurs only in Kalem among Deterjan, Kalem, Kağıt and Masa.
    QTest::keyClicks(picker.Edit1, u"le"_s);
    ASSERT_EQ(picker.QRYARA.rowCount(), 1);
    EXPECT_EQ(picker.QRYARA.value(u"STOKADI"_s).toString(), u"Kalem"_s);
    QTest::keyClick(picker.Edit1, Qt::Key_Return);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.Tag, 1);
    EXPECT_EQ(picker.SKOD, u"150.02"_s);
}

TEST_F(DemoSearchTest, DoubleClickOnARowChoosesItAndEscAfterwardsReportsNoChoice)
{
    open(0);
    // In STOKADI order, row 3 is Masa, whose SKOD is 253.01. Its rectangle is read before the
    // click.
    const QRect masa = picker.DBGrid1->visualRect(picker.QRYARA.index(3, 1));
    // A model reset count of 0 shows the double click chose the row without re-reading the query.
    // Both the view's signal and the grid's own signal must each fire once.
    QSignalSpy resets(&picker.QRYARA, &QAbstractItemModel::modelReset);
    QSignalSpy clicks(picker.DBGrid1, &QAbstractItemView::doubleClicked);
    QSignalSpy mine(picker.DBGrid1, &ui::Grid::rowDoubleClicked);
    QTest::mouseDClick(picker.DBGrid1->viewport(), Qt::LeftButton, {}, masa.center());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(mine.count(), 1);
    EXPECT_EQ(picker.Tag, 1);
    EXPECT_EQ(picker.SKOD, u"253.01"_s);

    open(0);
    EXPECT_TRUE(picker.Edit1->text().isEmpty()) << "the search starts afresh";
    QTest::keyClick(picker.Edit1, Qt::Key_Escape);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.Tag, 0);
}

TEST_F(DemoSearchTest, F5ChoosesTheRowTheGridStandsOn)
{
    open(0);
    picker.DBGrid1->setFocus();
    // Moving the model's current row must also move the grid's current index, because F5 chooses
    // the row the grid stands on.
    picker.QRYARA.setCurrentRow(1);
    EXPECT_EQ(picker.DBGrid1->currentIndex().row(), 1);
    QTest::keyClick(picker.DBGrid1, Qt::Key_F5);
    EXPECT_EQ(picker.Tag, 1);
    EXPECT_EQ(picker.SKOD, u"150.02"_s); // Deterjan, Kalem, Kağıt, Masa
}

} // namespace
