// Demonstration: a list screen that opens a nested card through ui::Modal (played by the test),
// reads the card's hand-back field and Tag, and re-selects the new row after its own
// activation ran the query again; and a delete confirmed through the scripted ui::Messages.
#include "test_screen_support.h"

#include "db/query.h"
#include "support/test_database.h"
#include "ui/functionkeys.h"
#include "ui/messages.h"
#include "ui/messagesscript.h"
#include "ui/modal.h"
#include "ui/modalscript.h"
#include "ui/screen.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The material card as the list sees it: mode in Tag, the key handed back in SKOD.
class FrmDemoBil : public ui::Screen
{
public:
    // Written by the card with the key of the material it saved; the list reads it only when the
    // card's Tag is 1 after the modal run.
    QString SKOD;
    FrmDemoBil() { setObjectName(QStringLiteral("FRMDEMOBIL")); }
};

// Lists STOK in a two-column grid: F2 opens the card through ui::modal() and re-selects what it
// added, F10 deletes the current material after a yes/no question, and Escape closes the list as
// Rejected.
class FrmDemoLst : public ui::Screen
{
public:
    // Both the transaction and the log are held by reference, so they must outlive the screen; the
    // fixture declares them before the list, so they are built first and destroyed last.
    FrmDemoLst(db::Transaction &transaction, screens_test::ActivationLog &log)
        : m_transaction(transaction), m_log(log)
    {
        setObjectName(QStringLiteral("FRMDEMOLST"));
        auto *layout = new QVBoxLayout(this);
        // Column 0 holds SKOD and column 1 holds STOKADI; currentKey() and select() rely on the
        // key being in column 0.
        grid = new QTableWidget(this);
        grid->setObjectName(QStringLiteral("DBGrid1"));
        grid->setColumnCount(2);
        auto *add = new QPushButton(QStringLiteral("F2-Yeni"), this);
        auto *remove = new QPushButton(QStringLiteral("F10-Sil"), this);
        auto *exit = new QPushButton(QStringLiteral("Çıkış"), this);
        layout->addWidget(grid);
        layout->addWidget(add);
        layout->addWidget(remove);
        layout->addWidget(exit);
        connect(add, &QPushButton::clicked, this, [this] { newMaterial(); });
        connect(remove, &QPushButton::clicked, this, [this] { deleteMaterial(); });
        connect(exit, &QPushButton::clicked, this, [this] { closeWith(Rejected); });
        // The tests send F2 and F10 to the grid, not to the buttons, and expect the add and the
        // delete to run, so these bindings have to reach the buttons from a child widget.
        ui::bindKey(this, Qt::Key_F2, add);
        ui::bindKey(this, Qt::Key_F10, remove);
        ui::bindKey(this, Qt::Key_Escape, exit);
    }

    QTableWidget *grid;
    // One card is reused for every opening, so newMaterial() resets its Tag before each run;
    // otherwise a 1 left from an earlier save would be read as a new save.
    FrmDemoBil card;

    // Returns an empty key when the grid has no current row, and deleteMaterial() then does
    // nothing.
    QString currentKey() const
    {
        const QTableWidgetItem *item = grid->item(grid->currentRow(), 0);
        return item ? item->text() : QString();
    }

protected:
    // This also runs again when the card closes, before newMaterial() continues, so the list is
    // always read fresh after the modal call.
    void onActivate() override
    {
        m_log.add(QStringLiteral("LST.activate"));
        SORGULA();
    }

private:
    // Rows are sorted by name. With Kalem (1) and Silgi (2), row 1 is key 2, which is the row the
    // delete test picks.
    void SORGULA()
    {
        grid->setRowCount(0);
        db::Query query(m_transaction,
                        QStringLiteral("SELECT SKOD, STOKADI FROM STOK ORDER BY STOKADI"));
        for (query.open(); !query.eof(); query.next()) {
            const int row = grid->rowCount();
            grid->insertRow(row);
            grid->setItem(row, 0, new QTableWidgetItem(query.field(0).toString()));
            grid->setItem(row, 1, new QTableWidgetItem(query.field(1).toString()));
        }
        // Every re-read moves the selection back to the first row. So after a card left without
        // saving, the list sits on key 1 even if row 1 was current before.
        grid->setCurrentCell(0, 0);
    }

    // Scans every row and does not stop at a match. If no row matches, the selection stays on the
    // first row that SORGULA() set.
    void select(const QString &key)
    {
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (grid->item(row, 0)->text() == key)
                grid->setCurrentCell(row, 0);
        }
    }

    void newMaterial()
    {
        // Tag 0 asks the card for add mode; the played card checks this.
        card.Tag = 0;
        ui::modal().run(card, this);
        m_log.add(QStringLiteral("LST.after-modal"));
        if (card.Tag == 1)
            select(card.SKOD); // the list was read again by the activation: the new row is there
    }

    // The key is read before the question is asked. Answering No leaves the table and the grid
    // untouched. Answering Yes deletes the row, commits it at once and re-reads the list, so two
    // rows become one.
    void deleteMaterial()
    {
        const QString key = currentKey();
        if (key.isEmpty())
            return;
        if (!ui::messages().yesNo(
                QStringLiteral("DİKKAT! Bu Malzeme Bilgileri Silinecektir.Onaylıyormusunuz")))
            return;
        db::exec(m_transaction, QStringLiteral("DELETE FROM STOK WHERE SKOD=:S"),
                 {{QStringLiteral("S"), key}});
        m_transaction.commitRetaining();
        SORGULA();
    }

    db::Transaction &m_transaction;
    screens_test::ActivationLog &m_log;
};

class DemoModalTest : public ::testing::Test
{
protected:
    // The two materials are committed before the list is shown, so its first activation lists
    // them. The scripted messages and modal are installed before that activation too.
    void SetUp() override
    {
        for (const char *sql : {"INSERT INTO STOK (SKOD, STOKADI) VALUES ('1', 'Kalem')",
                                "INSERT INTO STOK (SKOD, STOKADI) VALUES ('2', 'Silgi')"})
            db::exec(t.transaction(), QString::fromUtf8(sql));
        t.transaction().commitRetaining();
        messages = screens_test::installScriptedMessages();
        modal = screens_test::installScriptedModal();
        list.show();
        ASSERT_TRUE(screens_test::makeActive(&list));
    }
    void TearDown() override { list.closeWith(0); }

    // Counts in the fixture's own transaction, so it sees uncommitted changes made there.
    int rows(const QString &key)
    {
        return db::scalar(t.transaction(),
                          QStringLiteral("SELECT COUNT(*) FROM STOK WHERE SKOD=:S"),
                          {{QStringLiteral("S"), key}})
            .toInt();
    }

    screens_test::KitState state;
    testsupport::TestDatabase t;
    screens_test::ActivationLog log;
    ui::ScriptedMessages *messages = nullptr;
    ui::ScriptedModal *modal = nullptr;
    FrmDemoLst list{t.transaction(), log};
};

TEST_F(DemoModalTest, NestedCardPlayedByTheTestHandsBackItsKey)
{
    // The player inserts into the same transaction the list queries, so the re-read after the
    // modal shows row 3 without a commit.
    modal->expect<FrmDemoBil>(QStringLiteral("FRMDEMOBIL"), [&](FrmDemoBil &card) {
        EXPECT_EQ(card.Tag, 0) << "the list opens the card in add mode";
        log.add(QStringLiteral("BIL.save"));
        db::exec(t.transaction(),
                 QStringLiteral("INSERT INTO STOK (SKOD, STOKADI) VALUES ('3', 'Cetvel')"));
        card.SKOD = QStringLiteral("3");
        card.Tag = 1;
        return int(QDialog::Accepted);
    });
    QTest::keyClick(list.grid, Qt::Key_F2);

    EXPECT_EQ(modal->opened(), QStringList{QStringLiteral("FRMDEMOBIL")});
    EXPECT_EQ(log.entries(),
              QStringList({QStringLiteral("LST.activate"), QStringLiteral("BIL.save"),
                           QStringLiteral("LST.activate"), QStringLiteral("LST.after-modal")}))
        << "the list's activation ran again before its code after the modal call";
    EXPECT_EQ(list.grid->rowCount(), 3);
    EXPECT_EQ(list.currentKey(), QStringLiteral("3")) << "re-selected by the key handed back";
}

TEST_F(DemoModalTest, CardLeftWithoutSavingReportsTagZero)
{
    // Rejected with Tag 0 means select() is skipped. pendingPlayers() being 0 shows that the one
    // queued player was used.
    modal->expect<FrmDemoBil>(QStringLiteral("FRMDEMOBIL"), [](FrmDemoBil &card) {
        card.Tag = 0;
        return int(QDialog::Rejected);
    });
    list.grid->setCurrentCell(1, 0);
    QTest::keyClick(list.grid, Qt::Key_F2);
    EXPECT_EQ(list.grid->rowCount(), 2);
    EXPECT_EQ(list.currentKey(), QStringLiteral("1"))
        << "the activation's query put it on the first row";
    EXPECT_EQ(modal->pendingPlayers(), 0);
}

TEST_F(DemoModalTest, DeleteAskedYesNoThroughScriptedMessages)
{
    list.grid->setCurrentCell(1, 0); // Silgi
    // Each answer serves one question, and each F10 asks exactly one, so two entries are recorded.
    messages->answer(false);
    QTest::keyClick(list.grid, Qt::Key_F10);
    EXPECT_EQ(rows(QStringLiteral("2")), 1) << "No: nothing deleted";

    list.grid->setCurrentCell(1, 0);
    messages->answer(true);
    QTest::keyClick(list.grid, Qt::Key_F10);
    EXPECT_EQ(rows(QStringLiteral("2")), 0);
    EXPECT_EQ(list.grid->rowCount(), 1);

    ASSERT_EQ(messages->entries().size(), 2);
    for (const auto &entry : messages->entries()) {
        EXPECT_EQ(entry.kind, ui::Messages::Kind::Question);
        EXPECT_EQ(entry.text,
                  QStringLiteral("DİKKAT! Bu Malzeme Bilgileri Silinecektir.Onaylıyormusunuz"));
        EXPECT_EQ(entry.title, QStringLiteral("KORVELIKA")) << "no title given";
    }
}

TEST_F(DemoModalTest, UnexpectedNestedScreenIsReported)
{
    QStringList problems;
    // This replaces the scripted runner with one that reports problems to the callback. The first
    // F2 has no player and the second has one for a different screen; each gives one problem, and
    // the card ends Rejected.
    auto runner =
        std::make_unique<ui::ScriptedModal>([&](const QString &p) { problems.append(p); });
    ui::ScriptedModal *strict = runner.get();
    ui::installModal(std::move(runner));
    QTest::keyClick(list.grid, Qt::Key_F2); // nobody plays the card
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains(QStringLiteral("FRMDEMOBIL")));

    strict->expect(QStringLiteral("FRMBASKA"), [](QDialog &) { return int(QDialog::Accepted); });
    QTest::keyClick(list.grid, Qt::Key_F2); // the wrong screen opens
    EXPECT_EQ(problems.size(), 2);
    EXPECT_EQ(list.card.result(), QDialog::Rejected);
}

} // namespace
