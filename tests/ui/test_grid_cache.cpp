// The texts a grid shows are worked out once per row and kept: every change of a row must drop
// them, or the grid shows what is no longer there.
#include "test_grid_support.h"
#include "test_screen_support.h"

#include "db/query.h"
#include "ui/grid.h"
#include "ui/griddelegate.h"
#include "ui/gridlookup.h"
#include "ui/linemodel.h"
#include "ui/querymodel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The texts of a column, top to bottom, as the grid shows them.
QStringList shown(const ui::GridModel &model, const QString &field)
{
    QStringList texts;
    const int column = model.columnOf(field);
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.data(model.index(row, column)).toString());
    return texts;
}

// The widget painted into images of the formats a window's backing store has.
QList<QImage> paint(QWidget &widget)
{
    QList<QImage> images;
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage image(widget.size(), format);
        widget.render(&image);
        images.append(image);
    }
    return images;
}

class GridCacheTest : public ::testing::Test
{
protected:
    screens_test::KitState state;
    screens_test::ScratchDb db;
};

TEST_F(GridCacheTest, AnEditableGridShowsEachChangeOfItsLines)
{
    db.ddl(u"CREATE TABLE LINES (KAYNO INTEGER NOT NULL, HARNO INTEGER NOT NULL, "
           "MIKTAR DOUBLE PRECISION, PRIMARY KEY (KAYNO, HARNO))"_s);
    db.execCommit(u"INSERT INTO LINES VALUES (1, 1, 2)"_s);
    db.execCommit(u"INSERT INTO LINES VALUES (1, 2, 1)"_s);
    ui::LineModel lines;
    lines.setTransaction(db.transaction());
    lines.setTable(u"LINES"_s, {u"KAYNO"_s, u"HARNO"_s});
    lines.setSql(u"SELECT * FROM LINES WHERE KAYNO=:KAYNO ORDER BY HARNO"_s);
    lines.setBuffering(ui::LineModel::Buffering::Cached);
    lines.setMaster({{u"KAYNO"_s, 1}});
    lines.setNewLineHook([](ui::LineModel &l) { l.setValue(u"MIKTAR"_s, 9); });
    lines.setColumns({ui::GridColumn(u"HARNO"_s, u"No"_s),
                      ui::GridColumn(u"MIKTAR"_s, u"Miktarı"_s).withMask(u"#,0.00"_s)});
    lines.open();
    ui::Grid grid; // a view that paints, as the clerk's does
    grid.resize(300, 200);
    grid.setGridModel(&lines);
    grid.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(lines, u"MIKTAR"_s), (QStringList{u"2,00"_s, u"1,00"_s}));

    // A cell edited, the edit cancelled, edited again and posted.
    ASSERT_TRUE(lines.setValue(u"MIKTAR"_s, 3.5));
    EXPECT_EQ(shown(lines, u"MIKTAR"_s), (QStringList{u"3,50"_s, u"1,00"_s}));
    lines.cancel();
    EXPECT_EQ(shown(lines, u"MIKTAR"_s), (QStringList{u"2,00"_s, u"1,00"_s}));
    ASSERT_TRUE(lines.setValue(u"MIKTAR"_s, 7));
    ASSERT_TRUE(lines.post());
    EXPECT_EQ(shown(lines, u"MIKTAR"_s), (QStringList{u"7,00"_s, u"1,00"_s}));

    // A line inserted before the others moves their texts down; dropping it moves them back.
    ASSERT_TRUE(lines.insert());
    EXPECT_EQ(shown(lines, u"MIKTAR"_s), (QStringList{u"9,00"_s, u"7,00"_s, u"1,00"_s}));
    lines.cancel();
    EXPECT_EQ(shown(lines, u"MIKTAR"_s), (QStringList{u"7,00"_s, u"1,00"_s}));

    // A line removed, then the changes given up: the lines as read.
    ASSERT_TRUE(lines.remove());
    EXPECT_EQ(shown(lines, u"HARNO"_s), QStringList{u"2"_s});
    lines.cancelUpdates();
    EXPECT_EQ(shown(lines, u"MIKTAR"_s), (QStringList{u"2,00"_s, u"1,00"_s}));

    // Read again after another workstation changed a line.
    db.execCommit(u"UPDATE LINES SET MIKTAR = 4 WHERE HARNO = 2"_s);
    lines.open();
    EXPECT_EQ(shown(lines, u"MIKTAR"_s), (QStringList{u"2,00"_s, u"4,00"_s}));
}

TEST_F(GridCacheTest, AListShowsItsRowsAsReadAgainFilteredRestyledOrRecomputed)
{
    grid_test::createItems(db, 300);
    ui::QueryModel model;
    model.setTransaction(db.transaction());
    model.setBatchSize(100);
    model.setSql(u"SELECT ID, NAME, AMOUNT, GRP FROM ITEMS ORDER BY ID"_s);
    int round = 1;
    model.addCalculatedField(u"ROUND"_s, [&](const ui::GridRow &) { return round; });
    auto groups = std::make_shared<ui::GridLookup>();
    groups->setItems({{0, u"Sıfır"_s}, {1, u"Bir"_s}, {2, u"İki"_s}});
    model.setColumns({ui::GridColumn(u"ID"_s, u"No"_s), ui::GridColumn(u"NAME"_s, u"Adı"_s),
                      ui::GridColumn(u"AMOUNT"_s, u"Tutar"_s).withMask(u"#,0.00"_s),
                      ui::GridColumn(u"ROUND"_s, u"Tur"_s),
                      ui::GridColumn(u"GRPADI"_s, u"Grup"_s).withLookup(u"GRP"_s, groups)});
    model.open();
    ui::Grid grid;
    grid.resize(400, 200);
    grid.setGridModel(&model);
    grid.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(model, u"NAME"_s).first(), u"Malzeme 1"_s);

    // Rows fetched as the view scrolls are shown as read; the rows before them stay right.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_GT(model.rowCount(), 100);
    EXPECT_EQ(shown(model, u"NAME"_s).at(100), u"Malzeme 101"_s);
    EXPECT_EQ(shown(model, u"NAME"_s).at(0), u"Malzeme 1"_s);

    // Read again after the row changed in the database.
    db.execCommit(u"UPDATE ITEMS SET NAME = 'Değişti', AMOUNT = 1 WHERE ID = 1"_s);
    model.open();
    EXPECT_EQ(shown(model, u"NAME"_s).first(), u"Değişti"_s);
    EXPECT_EQ(shown(model, u"AMOUNT"_s).first(), u"1,00"_s);

    // A filter leaves rows out: every row shows its own texts.
    model.setRowFilter([](const ui::GridRow &row) { return row.number(u"ID"_s) > 250; });
    model.open();
    EXPECT_EQ(shown(model, u"ID"_s).first(), u"251"_s);
    EXPECT_EQ(shown(model, u"NAME"_s).first(), u"Malzeme 251"_s);

    // A cell style that changes the mask, and a calculated value computed again.
    model.setCellStyler([](const ui::GridRow &, const QString &field) {
        ui::CellStyle style;
        if (field == u"AMOUNT"_s)
            style.displayMask = u"0.0"_s;
        return style;
    });
    EXPECT_EQ(shown(model, u"AMOUNT"_s).first(), u"313875,5"_s);
    EXPECT_EQ(shown(model, u"ROUND"_s).first(), u"1"_s);
    round = 2;
    model.invalidateCalculated();
    EXPECT_EQ(shown(model, u"ROUND"_s).first(), u"2"_s);

    // The list behind a lookup column read again: its names show at once.
    EXPECT_EQ(shown(model, u"GRPADI"_s).first(), u"İki"_s); // row 251, group 2
    groups->setItems({{2, u"İkinci Grup"_s}});
    EXPECT_EQ(shown(model, u"GRPADI"_s).first(), u"İkinci Grup"_s);
}

// A text painted again is copied from the picture made of it: the grid must look exactly as
// when its glyphs were drawn, the selected row, narrow (shortened) columns, bold and coloured
// cells too, and the focused cell, whose frame is copied with it.
TEST_F(GridCacheTest, AGridPaintedAgainLooksTheSame)
{
    grid_test::createItems(db, 40);
    ui::QueryModel model;
    model.setTransaction(db.transaction());
    model.setSql(u"SELECT ID, NAME, DRM, AMOUNT, TARIH, GRP FROM ITEMS ORDER BY ID"_s);
    QList<ui::GridColumn> columns = grid_test::itemColumns();
    columns[1].width = 45; // "Malzeme 12" shortened with "…"
    model.setColumns(columns);
    model.setCellStyler([](const ui::GridRow &row, const QString &field) {
        ui::CellStyle style;
        if (field == u"AMOUNT"_s && int(row.number(u"ID"_s)) % 3 == 0)
            style.bold = true;
        if (field == u"TARIH"_s && int(row.number(u"ID"_s)) % 2 == 0)
            style.background = QColor(0xFF, 0xE0, 0xE0);
        if (field == u"TARIH"_s && int(row.number(u"ID"_s)) % 5 == 0)
            style.background = QColor(0, 0, 0xFF, 0x40); // not opaque: the grid shows through
        return style;
    });
    model.open();
    ui::Grid grid;
    grid.resize(420, 260);
    grid.setGridModel(&model);
    grid.show();
    grid.activateWindow();
    grid.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    QCoreApplication::processEvents();
    ASSERT_TRUE(grid.hasFocus()); // the current cell has its focus frame
    ASSERT_TRUE(model.setCurrentRow(2));
    auto *delegate = new ui::GridDelegate(&grid);
    grid.setItemDelegate(delegate);
    delegate->setPicturesUsed(false);
    const QList<QImage> drawn = paint(*grid.viewport()); // every glyph drawn
    delegate->setPicturesUsed(true);
    const QList<QImage> copied = paint(*grid.viewport()); // painted a second time: pictures
    const QList<QImage> again = paint(*grid.viewport());
    for (int i = 0; i < drawn.size(); ++i) {
        ASSERT_FALSE(drawn[i].isNull());
        EXPECT_TRUE(drawn[i] == copied[i]) << drawn[i].format();
        EXPECT_TRUE(drawn[i] == again[i]) << drawn[i].format();
    }
}

// Paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The title row repaints when a title, a width or a hidden column changes, not when the rows
// are read again or the cursor moves (its titles look the same).
TEST_F(GridCacheTest, TheTitlesRepaintWhenTheyChangeOnly)
{
    grid_test::createItems(db, 40);
    ui::QueryModel model;
    model.setTransaction(db.transaction());
    model.setSql(u"SELECT ID, NAME, DRM, AMOUNT, TARIH, GRP FROM ITEMS ORDER BY ID"_s);
    model.setColumns(grid_test::itemColumns());
    model.open();
    ui::Grid grid;
    grid.resize(420, 260);
    grid.setGridModel(&model);
    grid.show();
    QCoreApplication::processEvents();
    PaintCounter titles(grid.horizontalHeader()->viewport());
    const auto repainted = [&] {
        const int before = titles.count;
        QCoreApplication::processEvents();
        return titles.count > before;
    };

    model.open();
    EXPECT_FALSE(repainted()) << "rows read again";
    ASSERT_TRUE(model.setCurrentRow(5));
    EXPECT_FALSE(repainted()) << "cursor moved";

    model.setColumnTitle(u"NAME"_s, u"Malzemenin Adı"_s);
    EXPECT_TRUE(repainted()) << "title";
    model.setColumnHidden(u"DRM"_s, true);
    EXPECT_TRUE(repainted()) << "column hidden";
    grid.setColumnWidth(0, 90);
    EXPECT_TRUE(repainted()) << "width";
    QList<ui::GridColumn> columns = grid_test::itemColumns();
    columns[0].title = u"Sıra"_s;
    model.setColumns(columns);
    EXPECT_TRUE(repainted()) << "new columns";
    EXPECT_EQ(grid.horizontalHeader()->count(), columns.size());
    model.setSql(u"SELECT ID, NAME FROM ITEMS ORDER BY ID"_s);
    model.setColumns({ui::GridColumn(u"ID"_s, u"No"_s), ui::GridColumn(u"NAME"_s, u"Adı"_s)});
    model.open();
    EXPECT_TRUE(repainted()) << "fewer columns";
    EXPECT_EQ(grid.horizontalHeader()->count(), 2);
}

} // namespace
