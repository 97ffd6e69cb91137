// The read-only grid: a QueryModel over query rows, shown by ui::Grid.
#include "test_grid_support.h"
#include "test_screen_support.h"

#include "core/currency.h"
#include "db/dberror.h"
#include "db/query.h"
#include "ui/grid.h"
#include "ui/gridrowsource.h"
#include "ui/gridstrings.h"
#include "ui/messagesscript.h"
#include "ui/querymodel.h"

#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every test starts from 1000 ITEMS rows and uses the one model below.
class GridQueryTest : public ::testing::Test
{
protected:
    void SetUp() override { grid_test::createItems(db, 1000); }

    // A model over ITEMS ordered by ID, with the usual columns.
    void openItems(int batch = 100)
    {
        // The batch size is how many rows each fetch reads. open binds :FROM and reads the first
        // batch only.
        model.setTransaction(db.transaction());
        model.setBatchSize(batch);
        model.setSql(u"SELECT ID, NAME, DRM, AMOUNT, TARIH, GRP FROM ITEMS WHERE ID >= :FROM "
                     "ORDER BY ID"_s);
        // FROM 1 keeps every row.
        model.bind(u"FROM"_s, 1);
        model.setColumns(grid_test::itemColumns());
        model.open();
    }

    QString cell(int row, const QString &field)
    {
        // Returns the display text, after masks and code words.
        return model.data(model.index(row, model.columnOf(field))).toString();
    }

    screens_test::KitState state;
    screens_test::ScratchDb db;
    ui::QueryModel model;
};

TEST_F(GridQueryTest, FetchesRowsInBatchesAsTheViewNeedsThem)
{
    openItems(50);
    // Open has read one batch: 50 of 1000 rows, with more to fetch, and row 0 is current.
    EXPECT_EQ(model.rowCount(), 50);
    EXPECT_TRUE(model.canFetchMore({}));
    EXPECT_EQ(model.currentRow(), 0);

    ui::Grid grid;
    grid.resize(400, 200);
    grid.setGridModel(&model);
    grid.show();
    QCoreApplication::processEvents();
    // The shown grid asks for more rows through canFetchMore and fetchMore, but a 200-pixel view
    // needs only a few batches.
    EXPECT_LT(model.rowCount(), 1000) << "a small view must not read every row";

    // Scrolling to the bottom reads on, batch by batch.
    for (int i = 0; i < 100 && model.canFetchMore({}); ++i) {
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(model.rowCount(), 1000);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(cell(999, u"ID"_s), u"1000"_s);
}

TEST_F(GridQueryTest, LocateReadsOnOnlyAsFarAsTheRowItLooksFor)
{
    openItems(100);
    // Locating ID 250 reads batches until that row has been read: three batches of 100 give 300
    // rows. It returns row index 249.
    EXPECT_EQ(model.locate(u"ID"_s, 250), 249);
    EXPECT_EQ(model.rowCount(), 300);
    // Row 6 has already been read, so nothing more is fetched.
    EXPECT_EQ(model.locate(u"NAME"_s, u"Malzeme 7"_s), 6);
    // A value that is not there reads to the end and returns -1.
    EXPECT_EQ(model.locate(u"ID"_s, 5000), -1);
    EXPECT_EQ(model.rowCount(), 1000);
}

TEST_F(GridQueryTest, CellsShowMasksCodeWordsAndDates)
{
    openItems();
    // Dot grouping and comma decimals come from the column mask.
    EXPECT_EQ(cell(0, u"AMOUNT"_s), u"1.250,50"_s);
    EXPECT_EQ(cell(9, u"AMOUNT"_s), u"12.505,00"_s);
    EXPECT_EQ(cell(0, u"DRM"_s), u"Devam E."_s); // the list's words, not the card's
    EXPECT_EQ(cell(1, u"DRM"_s), u"Son."_s);
    EXPECT_EQ(cell(6, u"DRM"_s), QString()) << "an unknown letter shows nothing";
    EXPECT_EQ(cell(0, u"TARIH"_s), u"02.01.2024"_s);
    // The numeric column is aligned right and the text column left.
    EXPECT_EQ(
        model.data(model.index(0, model.columnOf(u"AMOUNT"_s)), Qt::TextAlignmentRole).toInt() &
            Qt::AlignRight,
        Qt::AlignRight);
    EXPECT_EQ(model.data(model.index(0, model.columnOf(u"NAME"_s)), Qt::TextAlignmentRole).toInt() &
                  Qt::AlignLeft,
              Qt::AlignLeft);
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), u"Tutar"_s);

    // A screen's own table of words, and NULL shown empty.
    db::exec(db.transaction(), u"UPDATE ITEMS SET DRM = NULL, AMOUNT = NULL WHERE ID = 1"_s);
    auto columns = model.columns();
    columns[2].codes = {{u"D"_s, u"Devam"_s}, {u"S"_s, u"Sonuç"_s}, {u"X"_s, u"İptal"_s}};
    model.setColumns(columns);
    model.open();
    // NULL shows empty, not a code word or 0,00.
    EXPECT_EQ(cell(0, u"DRM"_s), QString());
    EXPECT_EQ(cell(0, u"AMOUNT"_s), QString());
    EXPECT_EQ(cell(6, u"DRM"_s), u"İptal"_s);
}

TEST_F(GridQueryTest, CalculatedFieldsAreComputedForTheRowsAskedAndForgottenOnRequery)
{
    openItems();
    int calls = 0;
    // Computed only when read: nothing at setup, then once per row, with the result kept. An
    // invalid QVariant shows blank.
    model.addCalculatedField(u"DOUBLED"_s, [&](const ui::GridRow &row) {
        ++calls;
        if (row.number(u"ID"_s) == 3)
            return QVariant(); // not computed: blank
        // A calculated value may run SQL of its own.
        return db::scalar(db.transaction(), u"SELECT AMOUNT * 2 FROM ITEMS WHERE ID = :I"_s,
                          {{u"I"_s, row.value(u"ID"_s)}});
    });
    auto columns = model.columns();
    columns.append(ui::GridColumn(u"DOUBLED"_s, u"İki Kat"_s).withMask(u"#,0.00"_s));
    model.setColumns(columns);

    EXPECT_EQ(calls, 0);
    // Row 0: 1250.5 × 2 = 2501, shown by "#,0.00" as 2.501,00.
    EXPECT_EQ(cell(0, u"DOUBLED"_s), u"2.501,00"_s);
    // The second read uses the kept value, so calls does not grow.
    EXPECT_EQ(cell(0, u"DOUBLED"_s), u"2.501,00"_s);
    EXPECT_EQ(cell(2, u"DOUBLED"_s), QString());
    EXPECT_EQ(calls, 2) << "each row once, only the rows asked for";

    db::exec(db.transaction(), u"UPDATE ITEMS SET AMOUNT = 1 WHERE ID = 1"_s);
    // Kept values survive a change in the database; only open clears them.
    EXPECT_EQ(cell(0, u"DOUBLED"_s), u"2.501,00"_s) << "kept until the query runs again";
    model.open();
    // AMOUNT 1 × 2 = 2, shown as 2,00.
    EXPECT_EQ(cell(0, u"DOUBLED"_s), u"2,00"_s);

    // A calculation that fails shows empty and says so.
    QSignalSpy failed(&model, &ui::GridModel::calculationFailed);
    // A calculation that throws is caught. The value reads invalid and calculationFailed fires
    // once.
    model.addCalculatedField(u"BROKEN"_s, [&](const ui::GridRow &) {
        return db::scalar(db.transaction(), u"SELECT NOPE FROM ITEMS"_s);
    });
    EXPECT_FALSE(model.value(0, u"BROKEN"_s).isValid());
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(GridQueryTest, CellStylesColourCellsAndMayChangeTheirMask)
{
    openItems();
    // Asked for each row and field. A default CellStyle leaves the colour roles invalid, and
    // displayMask replaces the column's mask for that cell only.
    model.setCellStyler([](const ui::GridRow &row, const QString &field) {
        ui::CellStyle style;
        if (field == u"AMOUNT"_s && row.number(u"ID"_s) == 2) {
            style.foreground = QColor(Qt::darkRed);
            style.background = QColor(Qt::yellow);
            style.displayMask = u"0.0"_s;
        }
        return style;
    });
    const QModelIndex marked = model.index(1, model.columnOf(u"AMOUNT"_s));
    EXPECT_EQ(model.data(marked, Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkRed));
    EXPECT_EQ(model.data(marked, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    // Row 1 (ID 2): 2501 under "0.0" gives 2501,0 with no grouping.
    EXPECT_EQ(model.data(marked).toString(), u"2501,0"_s);
    // Column 3 is AMOUNT; row 0 is not styled.
    EXPECT_FALSE(model.data(model.index(0, 3), Qt::ForegroundRole).isValid());
}

TEST_F(GridQueryTest, RequeryKeepsTheCurrentRowByKey)
{
    openItems(100);
    // reselect reads on until the first row with ID 420 and makes it current, at index 419.
    ASSERT_TRUE(model.reselect(u"ID"_s, 420));
    EXPECT_EQ(model.currentRow(), 419);

    // Rows before it disappear; the same key is current again after the query runs again.
    db::exec(db.transaction(), u"DELETE FROM ITEMS WHERE ID < 11"_s);
    QSignalSpy scrolled(&model, &ui::GridModel::currentRowChanged);
    // requery runs the query again and looks up the current row's ID. With IDs 1–10 gone, 420 is
    // at index 409, and currentRowChanged fires.
    EXPECT_TRUE(model.requery(u"ID"_s));
    EXPECT_EQ(model.value(u"ID"_s).toInt(), 420);
    EXPECT_EQ(model.currentRow(), 409);
    EXPECT_GE(scrolled.count(), 1);

    // The key is gone: the first row.
    db::exec(db.transaction(), u"DELETE FROM ITEMS WHERE ID = 420"_s);
    // When the key is gone, requery returns false and the first row becomes current.
    EXPECT_FALSE(model.requery(u"ID"_s));
    EXPECT_EQ(model.currentRow(), 0);

    // The first row whose field matches.
    EXPECT_TRUE(model.reselect(u"GRP"_s, 0));
    EXPECT_EQ(model.value(u"ID"_s).toInt(), 12);
}

TEST_F(GridQueryTest, RowFilterLeavesOutRowsByACalculatedValue)
{
    openItems();
    model.addCalculatedField(u"STOCK"_s, [](const ui::GridRow &row) {
        return row.number(u"ID"_s) - 995; // positive for the last five only
    });
    // The filter uses the calculated value and is set before open, so the read leaves rows out.
    // Only IDs 996–1000 pass.
    model.setRowFilter([](const ui::GridRow &row) { return row.number(u"STOCK"_s) > 0; });
    model.open();
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.value(0, u"ID"_s).toInt(), 996);
    EXPECT_EQ(model.value(4, u"STOCK"_s).toInt(), 5);
}

TEST_F(GridQueryTest, TotalWalksEveryRowWithoutMovingTheCursor)
{
    openItems(100);
    model.setCurrentRow(5);
    QSignalSpy scrolled(&model, &ui::GridModel::currentRowChanged);
    // 1250.5 * (1 + ... + 1000)
    EXPECT_EQ(model.total(u"AMOUNT"_s), core::Currency::fromDouble(1250.5 * 500500));
    EXPECT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(model.currentRow(), 5);
    EXPECT_EQ(scrolled.count(), 0);
}

TEST_F(GridQueryTest, DetailFollowsTheMasterRowAfterScroll)
{
    openItems();
    db.ddl(u"CREATE TABLE PARTS (ITEM INTEGER, PART VARCHAR(20))"_s);
    db::exec(db.transaction(), u"INSERT INTO PARTS VALUES (1, 'a')"_s);
    db::exec(db.transaction(), u"INSERT INTO PARTS VALUES (2, 'b')"_s);
    db::exec(db.transaction(), u"INSERT INTO PARTS VALUES (2, 'c')"_s);

    ui::QueryModel detail;
    detail.setTransaction(db.transaction());
    detail.setSql(u"SELECT PART FROM PARTS WHERE ITEM = :ITEM ORDER BY PART"_s);
    // The detail is bound and reopened on each currentRowChanged of the master, so it follows
    // every move.
    QObject::connect(&model, &ui::GridModel::currentRowChanged, &detail, [&](int row) {
        detail.bind(u"ITEM"_s, model.value(row, u"ID"_s));
        detail.open();
    });
    // Row 1 is ID 2, which has parts b and c.
    model.setCurrentRow(1);
    EXPECT_EQ(detail.rowCount(), 2);
    model.setCurrentRow(0);
    EXPECT_EQ(detail.rowCount(), 1);
    EXPECT_EQ(detail.value(0, u"PART"_s).toString(), u"a"_s);

    // A label bound to the current row follows it too.
    ui::GridRowSource *record = model.currentRecord();
    QSignalSpy changed(record, &ui::RecordSource::recordChanged);
    model.setCurrentRow(3);
    EXPECT_EQ(record->value(u"NAME"_s).toString(), u"Malzeme 4"_s);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(record->isReadOnly(u"NAME"_s));
    EXPECT_FALSE(record->setValue(u"NAME"_s, u"x"_s));
}

TEST_F(GridQueryTest, QueryMovesToAnotherConnectionAtRunTime)
{
    openItems();
    screens_test::ScratchDb other;
    other.ddl(u"CREATE TABLE ITEMS (ID INTEGER, NAME VARCHAR(30), DRM CHAR(1), "
              "AMOUNT DOUBLE PRECISION, TARIH DATE, GRP INTEGER)"_s);
    db::exec(other.transaction(), u"INSERT INTO ITEMS (ID, NAME) VALUES (7, 'Öteki')"_s);

    // Switching connections means setting the transaction, setting the SQL again, binding again
    // and reopening.
    const QString sql = model.sql();
    model.setTransaction(other.transaction());
    model.setSql(sql);
    model.bind(u"FROM"_s, 1);
    model.open();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.value(0, u"NAME"_s).toString(), u"Öteki"_s);

    model.setTransaction(db.transaction());
    model.setSql(sql);
    model.bind(u"FROM"_s, 990);
    model.open();
    // FROM 990 gives IDs 990–1000: 11 rows.
    EXPECT_EQ(model.rowCount(), 11);
}

TEST_F(GridQueryTest, ErrorsOfTheQueryReachTheCaller)
{
    model.setTransaction(db.transaction());
    model.setSql(u"SELECT NOPE FROM ITEMS"_s);
    // A bad query throws DbError from open and leaves no rows and no current row (-1).
    EXPECT_THROW(model.open(), db::DbError);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.currentRow(), -1);
    // Binding an unknown parameter throws as well.
    EXPECT_THROW(model.bind(u"UNKNOWN"_s, 1), db::DbError);
}

TEST_F(GridQueryTest, GridFollowsAndMovesTheCurrentRowAndHandsBackDoubleClicks)
{
    openItems();
    ui::Grid grid;
    grid.setObjectName(u"DBGrid1"_s);
    grid.resize(500, 300);
    grid.setGridModel(&model);
    QMenu popup;
    popup.addAction(u"Yenile"_s);
    grid.setPopupMenu(&popup);
    grid.setTitleVisible(false);
    grid.show();
    QCoreApplication::processEvents();

    // itemColumns hides GRP and sizes NAME to 150. setTitleVisible(false) hides the header, and a
    // popup menu makes the context menu custom.
    EXPECT_TRUE(grid.isColumnHidden(model.columnOf(u"GRP"_s)));
    EXPECT_EQ(grid.columnWidth(1), 150);
    EXPECT_FALSE(grid.horizontalHeader()->isVisible());
    EXPECT_EQ(grid.contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);

    // Headings from data and columns hidden at run time.
    model.setColumnTitle(u"NAME"_s, u"Firma 1"_s);
    // Titles and hidden columns set at run time reach the grid.
    model.setColumnHidden(u"TARIH"_s, true);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), u"Firma 1"_s);
    EXPECT_TRUE(grid.isColumnHidden(model.columnOf(u"TARIH"_s)));

    // The model's current row drives the grid's current index, and a key press in the grid moves
    // the model.
    model.setCurrentRow(4);
    EXPECT_EQ(grid.currentIndex().row(), 4);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(model.currentRow(), 5);

    // rowDoubleClicked carries the row and the field name; enterPressed carries the current row.
    QSignalSpy doubleClicked(&grid, &ui::Grid::rowDoubleClicked);
    QSignalSpy enter(&grid, &ui::Grid::enterPressed);
    const QRect cell = grid.visualRect(model.index(2, 1));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0).at(0).toInt(), 2);
    EXPECT_EQ(doubleClicked.at(0).at(1).toString(), u"NAME"_s);
    QTest::keyClick(&grid, Qt::Key_Return);
    ASSERT_EQ(enter.count(), 1);
    EXPECT_EQ(enter.at(0).at(0).toInt(), model.currentRow());
}

TEST_F(GridQueryTest, ACalculationThatFailsWhileTheGridPaintsIsShownOnce)
{
    // Messages are captured here instead of shown.
    ui::ScriptedMessages *messages = screens_test::installScriptedMessages();
    openItems();
    model.addCalculatedField(u"BROKEN"_s, [&](const ui::GridRow &) {
        return db::scalar(db.transaction(), u"SELECT NOPE FROM ITEMS"_s);
    });
    auto columns = model.columns();
    columns.append(ui::GridColumn(u"BROKEN"_s, u"Hatalı"_s));
    model.setColumns(columns);
    ui::Grid grid;
    grid.resize(600, 300);
    grid.setGridModel(&model);
    grid.show();
    // The message comes after the paint event; on a busy machine that may take a while.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->entries().empty(); }, 5000));
    QTest::qWait(50); // more paints, no second message
    // The cell is painted again and again, but only one error message is raised.
    ASSERT_EQ(messages->entries().size(), 1);
    EXPECT_EQ(messages->entries()[0].kind, ui::Messages::Kind::Error);
    EXPECT_TRUE(messages->texts()[0].contains(u"NOPE"_s));
}

TEST(StringGridTest, DoubleClickHandsBackTheCellsTextButNotAnEmptyCell)
{
    ui::StringGrid grid;
    grid.resize(400, 200);
    // Five texts in a four-column grid wrap onto a second row, so 105 sits at (1, 0).
    for (const QString &number : {u"101"_s, u"102"_s, u"103"_s, u"104"_s, u"105"_s})
        grid.appendText(number);
    grid.show();
    EXPECT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(1, 0), u"105"_s);
    EXPECT_FALSE(grid.horizontalHeader()->isVisible());

    QSignalSpy picked(&grid, &ui::StringGrid::cellPicked);
    // A double click on (0, 2) hands back 103. Cell (1, 3) is empty and emits nothing.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {},
                       grid.visualRect(grid.model()->index(0, 2)).center());
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {},
                       grid.visualRect(grid.model()->index(1, 3)).center());
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toString(), u"103"_s);

    // clearCells removes every row.
    grid.clearCells();
    EXPECT_EQ(grid.rowCount(), 0);
}

} // namespace
