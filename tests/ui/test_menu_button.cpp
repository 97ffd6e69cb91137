// The drop-down command button: a menu of keyed items opened by a click or its function key.
#include "test_form_scratch.h"
#include "test_screen_support.h"

#include "db/query.h"
#include "ui/functionkeys.h"
#include "ui/menubutton.h"
#include "ui/messagesscript.h"
#include "ui/screen.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A screen with a grid and a "Belgeler (F7)" button whose items come from `documents`.
class DocumentsScreen : public ui::Screen
{
public:
    // Two-by-two grid next to the drop-down button; the callbacks record what the tests check.
    DocumentsScreen()
    {
        auto *layout = new QHBoxLayout(this);
        grid = new QTableView(this);
        model.setRowCount(2);
        model.setColumnCount(2);
        grid->setModel(&model);
        // Cells open an editor on double-click or on an explicit edit() call, which the first test
        // uses.
        grid->setEditTriggers(QAbstractItemView::DoubleClicked);
        layout->addWidget(grid);
        // The button takes its caption, its function key and a command; the command receives the
        // chosen item's key, and each call appends it to chosen.
        Belgeler = ui::menuButton(this, layout, u"Belgeler (F7)"_s, Qt::Key_F7,
                                  [this](const QVariant &key) { chosen.append(key.toString()); });
        // The rebuild callback counts its calls and fills the menu from the current documents
        // list, so changing documents between openings changes the items.
        Belgeler->setRebuild([this](ui::MenuButton &button) {
            ++rebuilds;
            for (const auto &[caption, key] : documents)
                button.addItem(caption, key);
        });
        // Counts the screen's own Esc command, so a test can prove that Esc pressed in the open
        // menu never reaches it.
        ui::bindKey(this, Qt::Key_Escape, [this] { ++escapes; });
        resize(500, 200);
    }

    // The popup menu that is open now, if any.
    static QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

    QTableView *grid;
    // The cell editor open in the grid, if any.
    QWidget *cellEditor() const { return grid->indexWidget(grid->currentIndex()); }
    QStandardItemModel model;
    ui::MenuButton *Belgeler;
    // Caption and key pairs, in menu order; the keys differ from the captions so the tests can
    // tell which one reaches the command.
    QList<std::pair<QString, QString>> documents{{u"Onay Belgesi"_s, u"ONAY"_s},
                                                 {u"Teklif Mektubu"_s, u"TEKLIF"_s},
                                                 {u"Piyasa Araştırma Tutanağı"_s, u"PIYASA"_s}};
    QStringList chosen;
    int rebuilds = 0;
    int escapes = 0;
};

// state is declared before screen, so it is set up before the screen and torn down after it.
class MenuButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Errors are recorded instead of shown in a blocking box; the database test reads them.
        messages = screens_test::installScriptedMessages();
        screen.show();
        // Key presses only reach the screen's bindings once it is the active window.
        ASSERT_TRUE(screens_test::makeActive(&screen));
    }
    // An open popup is hidden first so that it cannot leak into the next test.
    void TearDown() override
    {
        if (QMenu *menu = DocumentsScreen::openMenu())
            menu->hide();
        screen.closeWith(0);
    }

    screens_test::KitState state;
    ui::ScriptedMessages *messages = nullptr;
    DocumentsScreen screen;
};

TEST_F(MenuButtonTest, F7FromAGridEditorOpensTheMenuAndTheChosenItemsKeyRunsTheCommand)
{
    // The button is found by its caption used as its object name.
    EXPECT_EQ(screen.findChild<ui::MenuButton *>(u"Belgeler (F7)"_s), screen.Belgeler);
    screen.grid->setCurrentIndex(screen.model.index(1, 1));
    // Opens a cell editor at row 1, column 1; the F7 below goes to this editor, not to the grid.
    screen.grid->edit(screen.grid->currentIndex());
    QWidget *editor = screen.cellEditor();
    ASSERT_NE(editor, nullptr);

    QTest::keyClick(editor, Qt::Key_F7);
    QMenu *menu = DocumentsScreen::openMenu();
    ASSERT_EQ(menu, screen.Belgeler->dropMenu());
    EXPECT_EQ(menu->activeAction(), screen.Belgeler->items().first());
    EXPECT_EQ(screen.cellEditor(), editor) << "opening the menu leaves the cell being typed alone";

    // Arrows and Enter choose; the command gets the item's key, not its caption.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(screen.chosen, QStringList{u"TEKLIF"_s});
    EXPECT_FALSE(menu->isVisible());

    // A click opens the same menu; Esc closes it without a choice and stays in the menu (the
    // screen's own Esc command does not run).
    QTest::mouseClick(screen.Belgeler, Qt::LeftButton);
    ASSERT_EQ(DocumentsScreen::openMenu(), menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(screen.chosen, QStringList{u"TEKLIF"_s});
    EXPECT_EQ(screen.escapes, 0);
    // After Esc the button must not be left drawn as pressed.
    EXPECT_FALSE(screen.Belgeler->isDown());
}

TEST_F(MenuButtonTest, DisabledButtonIgnoresItsKey)
{
    // While disabled, F7 opens nothing and the rebuild is never called, so rebuilds stays 0.
    screen.Belgeler->setEnabled(false);
    QTest::keyClick(screen.grid, Qt::Key_F7);
    EXPECT_EQ(DocumentsScreen::openMenu(), nullptr);
    EXPECT_EQ(screen.rebuilds, 0);

    screen.Belgeler->setEnabled(true);
    QTest::keyClick(screen.grid, Qt::Key_F7);
    EXPECT_EQ(DocumentsScreen::openMenu(), screen.Belgeler->dropMenu());
}

TEST_F(MenuButtonTest, ItemsAreBuiltAfreshBeforeEveryOpening)
{
    // First opening, rebuild 1; Esc closes it without a choice.
    QTest::keyClick(screen.grid, Qt::Key_F7);
    ASSERT_NE(DocumentsScreen::openMenu(), nullptr);
    QTest::keyClick(DocumentsScreen::openMenu(), Qt::Key_Escape);

    // Changes the list between openings; the second F7 makes rebuild 2 and the items follow the
    // new list.
    screen.documents.removeFirst();
    screen.documents.append({u"Muayene Kabul Tutanağı"_s, u"MUAYENE"_s});
    QTest::keyClick(screen.grid, Qt::Key_F7);
    ASSERT_NE(DocumentsScreen::openMenu(), nullptr);
    EXPECT_EQ(screen.rebuilds, 2);
    QStringList captions;
    for (QAction *item : screen.Belgeler->items())
        captions.append(item->text());
    EXPECT_EQ(captions, (QStringList{u"Teklif Mektubu"_s, u"Piyasa Araştırma Tutanağı"_s,
                                     u"Muayene Kabul Tutanağı"_s}));
    // Up from the first item wraps to the last, MUAYENE.
    QTest::keyClick(DocumentsScreen::openMenu(), Qt::Key_Up); // round to the last item
    QTest::keyClick(DocumentsScreen::openMenu(), Qt::Key_Return);
    EXPECT_EQ(screen.chosen, QStringList{u"MUAYENE"_s});

    // Nothing to choose: the menu does not open.
    screen.documents.clear();
    QTest::keyClick(screen.grid, Qt::Key_F7);
    EXPECT_EQ(DocumentsScreen::openMenu(), nullptr);
}

TEST_F(MenuButtonTest, ARebuildThatFailsInTheDatabaseShowsTheErrorAndKeepsTheMenuClosed)
{
    // This fresh database has no SABLON table, so the query inside the rebuild fails.
    screens_test::ScratchDb db;
    // The lambda holds db by reference; db lives until the end of the test, and the rebuild only
    // runs inside it.
    screen.Belgeler->setRebuild([&db](ui::MenuButton &button) {
        db::Query query(db.transaction(), u"SELECT KOD, ADI FROM SABLON ORDER BY KOD"_s);
        for (query.open(); !query.eof(); query.next())
            button.addItem(query.field(u"ADI"_s).toString(), query.field(u"KOD"_s).value());
    });
    QTest::keyClick(screen.grid, Qt::Key_F7);
    EXPECT_EQ(DocumentsScreen::openMenu(), nullptr);
    // The failure becomes exactly one recorded Error message, and no command runs.
    ASSERT_EQ(messages->entries().size(), 1);
    EXPECT_EQ(messages->entries().first().kind, ui::Messages::Kind::Error);
    EXPECT_TRUE(screen.chosen.isEmpty());
}

} // namespace
