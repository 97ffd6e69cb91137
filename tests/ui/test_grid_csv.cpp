// "Dışa Aktar (CSV)" on read-only grids: the file a Turkish office suite opens as it is, read
// back byte for byte, and the command's dialog and messages.
#include "test_grid_support.h"
#include "test_screen_support.h"

#include "db/query.h"
#include "ui/filedialogsscript.h"
#include "ui/grid.h"
#include "ui/linemodel.h"
#include "ui/messagesscript.h"
#include "ui/querymodel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GridCsvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid_test::createItems(db, 40);
        messages = screens_test::installScriptedMessages();
        // The script stays reachable through a raw pointer after ownership moves to the installer,
        // so tests can queue answers and read requests. Any problem the script reports is added as
        // a test failure. TearDown installs nullptr so no later test sees this fixture's script.
        auto script = std::make_unique<ui::ScriptedFileDialogs>(
            [](const QString &problem) { ADD_FAILURE() << problem.toStdString(); });
        dialogs = script.get();
        ui::installFileDialogs(std::move(script));
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { ui::installFileDialogs(nullptr); }

    // ITEMS 12..21 with GRP 0 (12, 15, 18, 21), read two rows at a time: only the first two
    // are fetched when the export starts.
    void openItems()
    {
        model.setTransaction(db.transaction());
        // Four rows pass the filter, and a batch of two leaves two of them unread when the grid
        // first shows. The first test asserts this before exporting.
        model.setBatchSize(2);
        model.setSql(u"SELECT ID, NAME, DRM, AMOUNT, TARIH, GRP FROM ITEMS "
                     "WHERE ID BETWEEN :A AND :B ORDER BY ID"_s);
        model.bind(u"A"_s, 12);
        model.bind(u"B"_s, 21);
        // GRP is not in the SQL, so the filter runs on rows after they are read. Of IDs 12..21,
        // only 12, 15, 18 and 21 reach the grid and the file.
        model.setRowFilter([](const ui::GridRow &row) { return row.number(u"GRP"_s) == 0; });
        model.setColumns(grid_test::itemColumns());
        model.open();
    }

    // Right-clicks the grid and returns the menu it shows (nullptr when none).
    QMenu *rightClick(ui::Grid &grid)
    {
        // The menu is asked for at the centre of the first cell by emitting the signal directly,
        // so no real mouse event is involved.
        const QPoint at = grid.visualRect(grid.model()->index(0, 0)).center();
        Q_EMIT grid.customContextMenuRequested(at);
        // Only a menu that became the active popup is found; when the grid shows none, this yields
        // nullptr.
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // Lists the visible actions in order, with separators as "-", so a whole menu can be compared
    // as one list.
    static QStringList texts(const QMenu &menu)
    {
        QStringList result;
        for (const QAction *action : menu.actions()) {
            if (action->isVisible())
                result.append(action->isSeparator() ? u"-"_s : action->text());
        }
        return result;
    }

    // A missing or unreadable file gives an empty array, which fails any comparison with expected
    // content.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    screens_test::KitState state;
    screens_test::ScratchDb db;
    ui::ScriptedMessages *messages = nullptr;
    ui::ScriptedFileDialogs *dialogs = nullptr;
    QTemporaryDir folder;
    ui::QueryModel model;
};

// Runs the whole export from the context menu. It checks the menu, the dialog request, the written
// file, the success message, and that a cancelled dialog changes nothing.
TEST_F(GridCsvTest, TheContextMenuExportsEveryRowAsShownToAFileReadBackByteForByte)
{
    // A name with the separator and quotes, and one with a line break.
    db::exec(db.transaction(), u"UPDATE ITEMS SET NAME = 'Kağıt; \"A4\"' WHERE ID = 12"_s);
    // The CR LF pair inside the name checks that a line break in a value is quoted and kept, not
    // taken as the end of a row.
    db::exec(db.transaction(),
             u"UPDATE ITEMS SET NAME = 'Satır' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'iki' "
             "WHERE ID = 15"_s);
    openItems();
    ui::Grid grid;
    grid.setWindowTitle(u"Malzeme Listesi"_s);
    grid.resize(600, 300);
    grid.setGridModel(&model);
    QMenu screenMenu;
    screenMenu.addAction(u"Yenile"_s);
    grid.setPopupMenu(&screenMenu);
    // Moving visual section 3 to position 1 puts "Tutar" second. The expected header shows that
    // the export follows this on-screen order, not the model's column order.
    grid.horizontalHeader()->moveSection(3, 1); // the clerk dragged "Tutar" next to "No"
    grid.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(model.rowCount(), 2) << "the export must read the rows not fetched yet";

    QMenu *menu = rightClick(grid);
    ASSERT_NE(menu, nullptr);
    // The screen's own items come first, then a separator, then the grid's export command.
    EXPECT_EQ(texts(*menu), (QStringList{u"Yenile"_s, u"-"_s, u"Dışa Aktar (CSV)"_s}));
    // The answer is queued before the action fires. The name has no extension, so the file checked
    // afterwards is liste.csv.
    dialogs->answer(folder.filePath(u"liste"_s)); // ".csv" is added
    menu->actions().constLast()->trigger();
    menu->close();

    ASSERT_EQ(dialogs->requests().size(), 1);
    EXPECT_EQ(dialogs->requests()[0].caption, u"Dışa Aktar (CSV)"_s);
    EXPECT_EQ(dialogs->requests()[0].filter, u"CSV Dosyası (*.csv)"_s);
    // The suggested file name is built from the window title.
    EXPECT_TRUE(dialogs->requests()[0].suggested.endsWith(u"/Malzeme Listesi.csv"_s));
    const QString path = folder.filePath(u"liste.csv"_s);
    // The expected file has the leading byte sequence, ';' separators and CRLF row ends. Numbers
    // use '.' for thousands and ',' for decimals, and dates are day.month.year. Values holding
    // ';', quotes or a line break are quoted, with inner quotes doubled, and row 21's empty Durum
    // is an empty field.
    const QByteArray expected =
        QByteArrayLiteral("\xEF\xBB\xBF") + u"No;Tutar;Adı;Durum;Tarih\r\n"
                                            "12;15.006,00;\"Kağıt; \"\"A4\"\"\";Son.;13.01.2024\r\n"
                                            "15;18.757,50;\"Satır\r\niki\";Devam E.;16.01.2024\r\n"
                                            "18;22.509,00;Malzeme 18;Son.;19.01.2024\r\n"
                                            "21;26.260,50;Malzeme 21;;22.01.2024\r\n"_s.toUtf8();
    EXPECT_EQ(read(path), expected);
    // Success is told once, as an information message giving the row count and the path in native
    // separators.
    EXPECT_EQ(messages->entries().size(), 1);
    EXPECT_EQ(messages->entries()[0].kind, ui::Messages::Kind::Information);
    EXPECT_EQ(messages->lastText(),
              u"4 satır %1 dosyasına yazıldı."_s.arg(QDir::toNativeSeparators(path)));

    // A cancelled dialog writes nothing and says nothing.
    dialogs->answer(std::nullopt);
    // A cancelled dialog makes exportCsv return false and adds no message.
    EXPECT_FALSE(grid.exportCsv());
    EXPECT_EQ(messages->entries().size(), 1);
}

TEST_F(GridCsvTest, AFileThatCannotBeWrittenIsToldWithItsReason)
{
    openItems();
    ui::Grid grid;
    grid.setGridModel(&model);
    // A folder named klasor.csv makes the second case collide: the chosen name "klasor" becomes
    // klasor.csv once the extension is added.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"klasor.csv"_s));
    const struct
    {
        QString chosen;
        QString reason;
    } cases[] = {
        {folder.filePath(u"yok/liste.csv"_s), u"klasör bulunamadı"_s},
        {folder.filePath(u"klasor"_s), u"bu adda bir klasör var"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        messages->clear();
        dialogs->answer(c.chosen);
        EXPECT_FALSE(grid.exportCsv());
        // Follows the grid's rule: ".csv" is appended only when the chosen name lacks it, and the
        // error names that final path.
        const QString path = c.chosen.endsWith(u".csv"_s) ? c.chosen : c.chosen + u".csv"_s;
        ASSERT_EQ(messages->entries().size(), 1);
        EXPECT_EQ(messages->entries()[0].kind, ui::Messages::Kind::Error);
        EXPECT_EQ(messages->lastText(),
                  u"%1 dosyasına yazılamadı: %2"_s.arg(QDir::toNativeSeparators(path), c.reason));
    }
    // A failed export does not create the missing folder.
    EXPECT_FALSE(QFile::exists(folder.filePath(u"yok"_s)));
}

TEST_F(GridCsvTest, AnEditableGridDoesNotOfferTheExport)
{
    db.ddl(u"CREATE TABLE LINES (KAYNO INTEGER NOT NULL, HARNO INTEGER NOT NULL, "
           "MIKTAR DOUBLE PRECISION, PRIMARY KEY (KAYNO, HARNO))"_s);
    db.execCommit(u"INSERT INTO LINES VALUES (1, 1, 2.5)"_s);
    ui::LineModel lines;
    lines.setTransaction(db.transaction());
    lines.setTable(u"LINES"_s, {u"KAYNO"_s, u"HARNO"_s});
    lines.setMaster({{u"KAYNO"_s, 1}});
    lines.setColumns({ui::GridColumn(u"MIKTAR"_s, u"Miktarı"_s).withMask(u"#,0.00"_s)});
    lines.open();
    ui::Grid grid;
    grid.resize(300, 200);
    grid.setGridModel(&lines);
    grid.show();
    QCoreApplication::processEvents();

    // An editable line grid offers no command at all, so no menu shows and exportCsv refuses
    // before asking for a file.
    EXPECT_EQ(rightClick(grid), nullptr) << "no menu: the grid has no command to offer";
    EXPECT_FALSE(grid.exportCsv()) << "and no dialog is asked for";

    // Lines that cannot be edited (a concluded file) are a list like any other.
    lines.setEditable(false);
    QMenu *menu = rightClick(grid);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts(*menu), QStringList{u"Dışa Aktar (CSV)"_s});
    menu->close();
    dialogs->answer(folder.filePath(u"satirlar.csv"_s));
    EXPECT_TRUE(grid.exportCsv());
    // The header is the column title, not the field name, and 2.5 is written as the "#,0.00" mask
    // formats it.
    EXPECT_EQ(read(folder.filePath(u"satirlar.csv"_s)),
              QByteArrayLiteral("\xEF\xBB\xBF") + "Miktar\xC4\xB1\r\n2,50\r\n");
}

} // namespace
