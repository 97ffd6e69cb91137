// Editing in ui::Grid: the keys and clicks of the row lifecycle on a real table, refused values
// through the cell editor, the ellipsis button, lookup lists, masks in cells, and function keys
// and Esc of the screen while a cell is edited.
#include "test_form_scratch.h"
#include "test_screen_support.h"

#include "db/query.h"
#include "ui/functionkeys.h"
#include "ui/grid.h"
#include "ui/gridlookup.h"
#include "ui/linemodel.h"
#include "ui/messagesscript.h"
#include "ui/screen.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Buffering = ui::LineModel::Buffering;

namespace {

// A screen with the lines of slip 1 in DBGrid1, an F2 command and an Esc command.
class LinesScreen : public ui::Screen
{
public:
    // Builds a screen whose one grid edits the LINES rows of KAYNO 1. The buffering mode decides
    // whether a line is written to the database as it is left, or held until applyUpdates.
    explicit LinesScreen(screens_test::ScratchDb &db, Buffering buffering)
    {
        setObjectName(u"FRMLINES"_s);
        grid = new ui::Grid(this);
        grid->setObjectName(u"DBGrid1"_s);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(grid);
        resize(600, 300);

        // The unit list is read once from OLCU and shared with the OLC column through the shared
        // pointer.
        units = std::make_shared<ui::GridLookup>();
        units->load(db.transaction(), u"SELECT OLCU, OLCADI FROM OLCU ORDER BY OLCU"_s);
        lines.setTransaction(db.transaction());
        lines.setTable(u"LINES"_s, {u"KAYNO"_s, u"HARNO"_s});
        lines.setSql(u"SELECT * FROM LINES WHERE KAYNO=:KAYNO ORDER BY HARNO"_s);
        lines.setBuffering(buffering);
        lines.setMaster({{u"KAYNO"_s, 1}});
        lines.setBeforePost([&db](ui::LineModel &l) {
            if (l.value(u"HARNO"_s).toInt() == 0)
                l.setValue(u"HARNO"_s,
                           db::scalar(db.transaction(), u"SELECT COALESCE(MAX(HARNO), 0) + 1 FROM "
                                                        "LINES WHERE KAYNO=1"_s));
            return true;
        });
        // MIKTAR has a display mask with thousands grouping and a separate edit mask without it.
        // The editor shows "1,50" while the cell can show "1.250,125".
        lines.setColumns({
            ui::GridColumn(u"HESKOD"_s, u"Taşınır Kodu"_s, 120).withEllipsis(),
            ui::GridColumn(u"OLC"_s, u"Ölçü"_s, 90).withLookup(u"OLCU"_s, units),
            ui::GridColumn(u"MIKTAR"_s, u"Miktarı"_s, 90).withMask(u"#,0.00###"_s, u"0.00###"_s),
            ui::GridColumn(u"TARIH"_s, u"Tarih"_s, 90),
            ui::GridColumn(u"ACIK"_s, u"Açıklama"_s, 120),
        });
        lines.open();
        grid->setGridModel(&lines);
        // The F2 and Esc bindings only count presses, so tests can tell whether the screen or the
        // grid took a key.
        ui::bindKey(this, Qt::Key_F2, [this] { ++f2Pressed; });
        ui::bindKey(this, Qt::Key_Escape, [this] { ++escPressed; });
    }

    // The open cell editor is the index widget of the current cell, or nullptr when no cell is
    // being edited.
    QWidget *editor() const { return grid->indexWidget(grid->currentIndex()); }
    // Sets the model's row first, then the grid's column, then gives the grid focus so QTest key
    // clicks reach it.
    void goTo(int row, const QString &field)
    {
        lines.setCurrentRow(row);
        grid->setCurrentField(field);
        grid->setFocus();
    }

    ui::Grid *grid;
    ui::LineModel lines;
    std::shared_ptr<ui::GridLookup> units;
    int f2Pressed = 0;
    int escPressed = 0;
};

class GridEditTest : public ::testing::Test
{
protected:
    // Two stored lines for slip 1 and two units. The scripted messages record warnings instead of
    // showing dialogs.
    GridEditTest()
    {
        db.ddl(u"CREATE TABLE LINES (KAYNO INTEGER NOT NULL, HARNO INTEGER NOT NULL, "
               "HESKOD VARCHAR(18), OLCU VARCHAR(6), MIKTAR DOUBLE PRECISION, TARIH DATE, "
               "ACIK VARCHAR(10), PRIMARY KEY (KAYNO, HARNO))"_s);
        db.ddl(u"CREATE TABLE OLCU (OLCU VARCHAR(6), OLCADI VARCHAR(20))"_s);
        db.execCommit(u"INSERT INTO LINES VALUES (1, 1, '150.01', 'AD', 2, NULL, 'bir')"_s);
        db.execCommit(u"INSERT INTO LINES VALUES (1, 2, '253.02', 'KG', 1.5, NULL, 'iki')"_s);
        db.execCommit(u"INSERT INTO OLCU VALUES ('AD', 'Adet')"_s);
        db.execCommit(u"INSERT INTO OLCU VALUES ('KG', 'Kilogram')"_s);
        messages = screens_test::installScriptedMessages();
    }

    // Counts stored rows, so tests see what reached the database rather than what the model holds.
    int count(const QString &where)
    {
        return db::scalar(db.transaction(), u"SELECT COUNT(*) FROM LINES WHERE "_s + where).toInt();
    }

    // Types text into the current cell: the first key opens the editor.
    void type(LinesScreen &screen, const QString &text)
    {
        // The first character goes to the grid, which opens the editor; the rest are sent straight
        // to that editor widget.
        QTest::keyClicks(screen.grid, text.left(1));
        ASSERT_NE(screen.editor(), nullptr) << "typing opens the cell editor";
        QTest::keyClicks(screen.editor(), text.mid(1));
    }

    // Enter in a cell editor: the view commits the text on its next turn of the event loop.
    void enter(QWidget *editor)
    {
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    screens_test::KitState state;
    screens_test::ScratchDb db;
    ui::ScriptedMessages *messages = nullptr;
};

TEST_F(GridEditTest, TypingEditsTheLineAndLeavingItWritesItAtOnce)
{
    LinesScreen screen(db, Buffering::Immediate);
    screen.show();
    ASSERT_TRUE(screens_test::makeActive(&screen));
    screen.goTo(0, u"ACIK"_s);
    // Ctrl+A is sent first, so the test also covers a modified key that must not open the editor
    // or put text in the cell.
    QTest::keyClick(screen.grid, Qt::Key_A, Qt::ControlModifier); // not a typing key
    type(screen, u"yeni"_s);
    EXPECT_TRUE(screen.lines.isEditing());
    // Down from inside the editor leaves the line, which posts it. With Immediate buffering, the
    // count below already finds 'yeni' in the database.
    QTest::keyClick(screen.editor(), Qt::Key_Down);
    EXPECT_EQ(screen.lines.currentRow(), 1);
    EXPECT_FALSE(screen.lines.isEditing());
    EXPECT_EQ(count(u"HARNO=1 AND ACIK='yeni'"_s), 1);
}

TEST_F(GridEditTest, DownOnTheLastLineAppendsAndInsertInserts)
{
    LinesScreen screen(db, Buffering::Cached);
    screen.show();
    ASSERT_TRUE(screens_test::makeActive(&screen));
    screen.goTo(1, u"HESKOD"_s);
    // On the last line, Down appends a new line in insert state and moves the grid's cursor onto
    // it.
    QTest::keyClick(screen.grid, Qt::Key_Down);
    EXPECT_EQ(screen.lines.rowCount(), 3);
    EXPECT_TRUE(screen.lines.isInserting());
    EXPECT_EQ(screen.grid->currentIndex().row(), 2);
    // Down again on the untouched new line stays there.
    QTest::keyClick(screen.grid, Qt::Key_Down);
    EXPECT_EQ(screen.lines.rowCount(), 3);

    type(screen, u"150.05"_s);
    enter(screen.editor());
    // Leaving the new line posts it, and the before-post hook gives it HARNO 3, one past the two
    // stored lines.
    QTest::keyClick(screen.grid, Qt::Key_Up); // posts the new line
    EXPECT_EQ(screen.lines.rowCount(), 3);
    EXPECT_EQ(screen.lines.value(2, u"HARNO"_s).toInt(), 3);
    EXPECT_EQ(screen.lines.value(2, u"HESKOD"_s).toString(), u"150.05"_s);

    // After Up the cursor is on row 1. Insert adds the new line there, so the count goes to 4 and
    // the current row stays 1.
    QTest::keyClick(screen.grid, Qt::Key_Insert);
    EXPECT_EQ(screen.lines.rowCount(), 4);
    EXPECT_EQ(screen.lines.currentRow(), 1);
    EXPECT_TRUE(screen.lines.isInserting());
    QTest::keyClick(screen.grid, Qt::Key_Down); // an untouched inserted line is dropped
    EXPECT_EQ(screen.lines.rowCount(), 3);
    // Esc drops a new inserted line, and that line only.
    QTest::keyClick(screen.grid, Qt::Key_Insert);
    EXPECT_EQ(screen.lines.rowCount(), 4);
    // Only the inserted line goes; the line posted earlier keeps its value at row 2.
    QTest::keyClick(screen.grid, Qt::Key_Escape);
    EXPECT_EQ(screen.lines.rowCount(), 3);
    EXPECT_EQ(screen.lines.value(2, u"HESKOD"_s).toString(), u"150.05"_s);

    // With Cached buffering nothing is stored until applyUpdates writes the held lines.
    ASSERT_TRUE(screen.lines.applyUpdates());
    EXPECT_EQ(count(u"HARNO=3 AND HESKOD='150.05'"_s), 1);
}

TEST_F(GridEditTest, EscCancelsTheLinesEditInsteadOfTheScreensEscCommand)
{
    LinesScreen screen(db, Buffering::Immediate);
    screen.show();
    ASSERT_TRUE(screens_test::makeActive(&screen));
    screen.goTo(0, u"ACIK"_s);
    type(screen, u"degisti"_s);
    enter(screen.editor()); // the cell takes the text
    EXPECT_EQ(screen.lines.value(0, u"ACIK"_s).toString(), u"degisti"_s);

    // With the line in edit, Esc on the grid cancels the whole line, restores 'bir', and never
    // runs the screen's Esc binding.
    QTest::keyClick(screen.grid, Qt::Key_Escape);
    EXPECT_FALSE(screen.lines.isEditing());
    EXPECT_EQ(screen.lines.value(0, u"ACIK"_s).toString(), u"bir"_s);
    EXPECT_EQ(screen.escPressed, 0);

    // Esc inside an open cell editor belongs to the cell too.
    type(screen, u"x"_s);
    QTest::keyClick(screen.editor(), Qt::Key_Escape);
    EXPECT_EQ(screen.escPressed, 0);

    // With no line in edit, Esc is the screen's.
    screen.lines.cancel();
    QTest::keyClick(screen.grid, Qt::Key_Escape);
    EXPECT_EQ(screen.escPressed, 1);
    // Although buffering is Immediate, the cancelled text never reached the database.
    EXPECT_EQ(count(u"ACIK='bir'"_s), 1);
}

TEST_F(GridEditTest, FunctionKeyInACellEditorReachesTheScreen)
{
    LinesScreen screen(db, Buffering::Cached);
    screen.show();
    ASSERT_TRUE(screens_test::makeActive(&screen));
    screen.goTo(0, u"ACIK"_s);
    type(screen, u"abc"_s);
    QWidget *editor = screen.editor();
    ASSERT_NE(editor, nullptr);
    // F2 inside the editor runs the screen's binding without closing the editor.
    QTest::keyClick(editor, Qt::Key_F2);
    EXPECT_EQ(screen.f2Pressed, 1);
    EXPECT_EQ(screen.editor(), editor) << "the cell editor stays as it was";

    // F2 on the grid itself: the screen's command, not QTableView's edit key.
    enter(editor);
    // QTableView would open an editor on F2; here the screen's binding takes the key and no editor
    // opens.
    QTest::keyClick(screen.grid, Qt::Key_F2);
    EXPECT_EQ(screen.f2Pressed, 2);
    EXPECT_EQ(screen.editor(), nullptr);
}

TEST_F(GridEditTest, ARefusedValueShowsItsMessageAndTheCellKeepsTheOldValue)
{
    LinesScreen screen(db, Buffering::Cached);
    // Warns and refuses any HESKOD starting with "9"; the warning is recorded by the scripted
    // messages.
    screen.lines.setValidator(u"HESKOD"_s, [](ui::LineModel &, const QVariant &value) {
        if (value.toString().startsWith(u"9"_s)) {
            ui::messages().warning(u"DİKKAT! Hesap Kodu Hatalı.."_s);
            return false;
        }
        return true;
    });
    screen.show();
    ASSERT_TRUE(screens_test::makeActive(&screen));
    screen.goTo(0, u"HESKOD"_s);
    type(screen, u"999"_s);
    enter(screen.editor());
    EXPECT_EQ(messages->texts(), QStringList{u"DİKKAT! Hesap Kodu Hatalı.."_s});
    EXPECT_EQ(screen.lines.value(0, u"HESKOD"_s).toString(), u"150.01"_s);
    // After the refusal, both the stored value and the displayed data of column 0 still read the
    // old code.
    EXPECT_EQ(screen.lines.data(screen.lines.index(0, 0)).toString(), u"150.01"_s);

    // A number that is no number and a date that is no date are refused with a message.
    messages->clear();
    screen.grid->setCurrentField(u"MIKTAR"_s);
    // MIKTAR refuses non-numeric text with no validator of its own and keeps 2.
    type(screen, u"iki"_s);
    enter(screen.editor());
    EXPECT_EQ(messages->texts(), QStringList{u"'iki' geçerli bir sayı değil."_s});
    EXPECT_EQ(screen.lines.value(0, u"MIKTAR"_s).toDouble(), 2.0);
}

TEST_F(GridEditTest, CellEditorsUseTheEditMaskTheDateMaskAndTheLookupList)
{
    LinesScreen screen(db, Buffering::Cached);
    screen.show();
    ASSERT_TRUE(screens_test::makeActive(&screen));
    screen.goTo(1, u"MIKTAR"_s);
    // The display mask shows 1.5 as "1,50" with a comma decimal, and the editor opens with that
    // same text.
    EXPECT_EQ(screen.lines.data(screen.grid->currentIndex()).toString(), u"1,50"_s);
    screen.grid->edit(screen.grid->currentIndex());
    auto *number = qobject_cast<QLineEdit *>(screen.editor());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), u"1,50"_s);
    // "1250,125" is read with ',' as the decimal sign, giving 1250.125. The cell then shows '.'
    // thousands grouping and all three decimals that '###' allows.
    number->setText(u"1250,125"_s);
    enter(number);
    EXPECT_EQ(screen.lines.value(1, u"MIKTAR"_s).toDouble(), 1250.125);
    EXPECT_EQ(screen.lines.data(screen.grid->currentIndex()).toString(), u"1.250,125"_s);

    screen.grid->setCurrentField(u"TARIH"_s);
    screen.grid->edit(screen.grid->currentIndex());
    auto *date = qobject_cast<QLineEdit *>(screen.editor());
    ASSERT_NE(date, nullptr);
    // The date editor carries an input mask. The eight digits 05032024 fill day, month and year,
    // giving 5 March 2024.
    EXPECT_EQ(date->inputMask(), u"99/99/0000;_"_s);
    QTest::keyClicks(date, u"05032024"_s);
    enter(date);
    EXPECT_EQ(screen.lines.value(1, u"TARIH"_s).toDate(), QDate(2024, 3, 5));

    screen.grid->setCurrentField(u"OLC"_s);
    screen.grid->edit(screen.grid->currentIndex());
    // The lookup column edits through a combo box of names: the KG line shows "Kilogram", and
    // picking "Adet" stores the code "AD".
    auto *unit = qobject_cast<QComboBox *>(screen.editor());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->currentText(), u"Kilogram"_s);
    unit->setCurrentText(u"Adet"_s);
    enter(unit);
    EXPECT_EQ(screen.lines.value(1, u"OLCU"_s).toString(), u"AD"_s);
}

TEST_F(GridEditTest, TheEllipsisButtonPicksAValueAlsoOnAReadOnlyColumn)
{
    LinesScreen screen(db, Buffering::Cached);
    auto columns = screen.lines.columns();
    // HESKOD is column 0. It is made read-only and given a validator that refuses everything, yet
    // the value picked through the ellipsis is still taken.
    columns[0].readOnly = true;
    screen.lines.setColumns(columns);
    screen.lines.setValidator(u"HESKOD"_s, [](ui::LineModel &, const QVariant &) { return false; });
    int picks = 0;
    screen.lines.setEllipsisHandler(u"HESKOD"_s, [&](ui::LineModel &) {
        ++picks;
        return QVariant(u"253.99"_s);
    });
    screen.show();
    ASSERT_TRUE(screens_test::makeActive(&screen));
    screen.goTo(1, u"ACIK"_s);
    // The button shows only while the current column is the one marked withEllipsis.
    EXPECT_FALSE(screen.grid->ellipsisButton()->isVisible());
    screen.grid->setCurrentField(u"HESKOD"_s);
    ASSERT_TRUE(screen.grid->ellipsisButton()->isVisible());
    QTest::mouseClick(screen.grid->ellipsisButton(), Qt::LeftButton);
    EXPECT_EQ(picks, 1);
    // Picking a value puts the line in edit, as typing would.
    EXPECT_TRUE(screen.lines.isEditing());
    EXPECT_EQ(screen.lines.value(1, u"HESKOD"_s).toString(), u"253.99"_s);

    // Ctrl+Return on the grid runs the same handler as the button.
    QTest::keyClick(screen.grid, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(picks, 2);

    // The grid of a concluded file: no button.
    screen.lines.setEditable(false);
    // The button is updated as the current field changes, so the test moves away and back after
    // making the model read-only.
    screen.grid->setCurrentField(u"ACIK"_s);
    screen.grid->setCurrentField(u"HESKOD"_s);
    EXPECT_FALSE(screen.grid->ellipsisButton()->isVisible());
}

TEST_F(GridEditTest, ALineThatRefusesToBePostedKeepsTheCursor)
{
    LinesScreen screen(db, Buffering::Cached);
    // Refuses to post any line whose ACIK is 'yok', with a warning.
    screen.lines.setBeforePost([](ui::LineModel &l) {
        if (l.value(u"ACIK"_s).toString() == u"yok"_s) {
            ui::messages().warning(u"Açıklama kabul edilmedi."_s);
            return false;
        }
        return true;
    });
    screen.show();
    ASSERT_TRUE(screens_test::makeActive(&screen));
    screen.goTo(0, u"ACIK"_s);
    type(screen, u"yok"_s);
    enter(screen.editor());
    // Clicking row 1 tries to leave row 0. The refused post keeps the model's row and the grid's
    // cursor on 0, with the line still in edit.
    QTest::mouseClick(screen.grid->viewport(), Qt::LeftButton, {},
                      screen.grid->visualRect(screen.lines.index(1, 0)).center());
    EXPECT_EQ(screen.lines.currentRow(), 0);
    EXPECT_EQ(screen.grid->currentIndex().row(), 0);
    EXPECT_TRUE(screen.lines.isEditing());
    EXPECT_EQ(messages->texts(), QStringList{u"Açıklama kabul edilmedi."_s});
}

} // namespace
