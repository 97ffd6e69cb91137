// Demonstration: a filtered list screen on a real database, built from the kit as the list
// screens are: a group combo with "TÜMÜ" first, a search box that filters per keystroke, a sort
// order, the grid, and F2 add / F4 change / F10 delete, each followed by the query running
// again and the list standing on the record concerned.
#include "test_form_scratch.h"
#include "test_grid_support.h"
#include "test_screen_support.h"

#include "db/query.h"
#include "ui/filterbar.h"
#include "ui/filterlike.h"
#include "ui/filtersort.h"
#include "ui/functionkeys.h"
#include "ui/grid.h"
#include "ui/lookupcombo.h"
#include "ui/messages.h"
#include "ui/messagesscript.h"
#include "ui/modal.h"
#include "ui/modalscript.h"
#include "ui/querymodel.h"
#include "ui/screen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The material card, opened by the list: mode in Tag (0 new, 1 change), key in SKOD; it writes
// Tag = 1 when saved. Its own work is played by the test.
class FrmDemoBil : public ui::Screen
{
public:
    QString SKOD;
    explicit FrmDemoBil(QWidget *parent = nullptr) : ui::Screen(parent)
    {
        setObjectName(u"FRMDEMOBIL"_s);
    }
};

class FrmDemoLst : public ui::Screen
{
public:
    explicit FrmDemoLst(db::Transaction &transaction) : m_transaction(transaction)
    {
        setObjectName(u"FRMDEMOLST"_s);
        auto *layout = new QVBoxLayout(this);
        CB1 = new ui::LookupCombo(this);
        CB1->setObjectName(u"CB1"_s);
        // The all item stands first with an invalid key; SORGULA treats an invalid key as no group
        // filter, which is why the test selects it with setKey(QVariant()).
        CB1->setAllItem(u"TÜMÜ"_s);
        CB1->setQuery(transaction, u"SELECT GKOD, GRUP FROM GRUP ORDER BY GRUP"_s, u"GKOD"_s,
                      u"GRUP"_s);
        Edit1 = new QLineEdit(this);
        Edit1->setObjectName(u"Edit1"_s);
        // Each choice pairs a label with the text put after ORDER BY; the by-name order adds
        // S.SKOD so that equal names still come in a fixed order.
        RadioGroup1 = new ui::SortChoice(
            u" Sıralama"_s,
            {{u"Koda Göre"_s, u"S.SKOD"_s}, {u"Ada Göre"_s, u"S.STOKADI, S.SKOD"_s}}, this);
        RadioGroup1->setObjectName(u"RadioGroup1"_s);
        DBGrid1 = new ui::Grid(this);
        DBGrid1->setObjectName(u"DBGrid1"_s);
        BitBtn1 = new QPushButton(u"F2-Ekle"_s, this);
        BitBtn2 = new QPushButton(u"F4-Değiştir"_s, this);
        BitBtn3 = new QPushButton(u"F10-Sil"_s, this);
        for (QWidget *w : std::initializer_list<QWidget *>{CB1, Edit1, RadioGroup1, DBGrid1,
                                                           BitBtn1, BitBtn2, BitBtn3})
            layout->addWidget(w);

        QRYLST.setTransaction(transaction);
        QRYLST.setColumns({
            ui::GridColumn(u"SKOD"_s, u"Malzeme Kodu"_s, 90),
            ui::GridColumn(u"STOKADI"_s, u"Malzemenin Adı"_s, 200),
            ui::GridColumn(u"TUR"_s, u"Türü"_s, 80).withCodes(u"STOK.TUR/LISTE"_s),
            ui::GridColumn(u"GRUP"_s, u"Grubu"_s, 120),
        });
        DBGrid1->setGridModel(&QRYLST);

        // Every filter change runs SORGULA: the combo and the sort choice on a change, the search
        // box on each keystroke, so typing "Ka" queries for "K" and then for "Ka".
        m_filters = new ui::FilterTrigger([this] { SORGULA(); }, this);
        m_filters->onChange(CB1);
        m_filters->onEachKeystroke(Edit1);
        m_filters->onChange(RadioGroup1);

        connect(BitBtn1, &QPushButton::clicked, this, [this] { add(); });
        connect(BitBtn2, &QPushButton::clicked, this, [this] { change(); });
        connect(BitBtn3, &QPushButton::clicked, this, [this] { remove(); });
        // A double-click on a row does what F4 does.
        connect(DBGrid1, &ui::Grid::rowDoubleClicked, this, [this] { change(); });
        ui::bindKey(this, Qt::Key_F2, BitBtn1);
        ui::bindKey(this, Qt::Key_F4, BitBtn2);
        ui::bindKey(this, Qt::Key_F10, BitBtn3);
        ui::bindKey(this, Qt::Key_Escape, [this] { closeWith(Accepted); });
    }

    // Builds the query from the filters and runs it, standing on the same record again.
    void SORGULA()
    {
        // "WHERE 1 = 1" lets each filter below append " AND ..." without tracking whether a
        // condition came before it.
        QString sql = u"SELECT S.SKOD, S.STOKADI, S.TUR, G.GRUP FROM STOK S "
                      "LEFT JOIN GRUP G ON G.GKOD = S.GKOD WHERE 1 = 1"_s;
        const QVariant group = CB1->key();
        // The condition here and the binding further down test the same thing; they must stay in
        // step, or the SQL names a parameter that gets no value, or a value is bound that the SQL
        // does not name.
        if (group.isValid())
            sql += u" AND S.GKOD = :GK"_s;
        if (!Edit1->text().isEmpty())
            sql += u" AND "_s + ui::likeCondition(u"S.STOKADI"_s, u"ARA"_s);
        sql += u" ORDER BY "_s + RadioGroup1->orderBy();
        // The key is read before setSql and open replace the rows; with no current row it is
        // invalid and nothing is reselected.
        const QVariant key = QRYLST.value(u"SKOD"_s);
        QRYLST.setSql(sql);
        if (group.isValid())
            QRYLST.bind(u"GK"_s, group);
        if (!Edit1->text().isEmpty())
            QRYLST.bind(u"ARA"_s, ui::likePattern(Edit1->text(), ui::LikeMatch::StartsWith));
        QRYLST.open();
        if (key.isValid())
            QRYLST.reselect(u"SKOD"_s, key);
    }

    ui::LookupCombo *CB1;
    QLineEdit *Edit1;
    ui::SortChoice *RadioGroup1;
    ui::Grid *DBGrid1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
    ui::QueryModel QRYLST;
    // One card serves both add and change, so each of them sets Tag and SKOD again before running
    // it.
    FrmDemoBil card{this};

protected:
    // Each activation runs the query again and keeps the current record.
    void onActivate() override { SORGULA(); }

private:
    void add()
    {
        card.Tag = 0;
        // Clearing the key keeps one left over from an earlier change out of a new record.
        card.SKOD.clear();
        ui::modal().run(card, this);
        // Only a saved card (Tag 1) moves the list; its SKOD then names the record to stand on, as
        // 150.04 lands on row 3 in the test.
        if (card.Tag == 1)
            QRYLST.reselect(u"SKOD"_s, card.SKOD);
    }

    void change()
    {
        // With an empty list, or no row chosen, there is nothing to change.
        if (QRYLST.currentRow() < 0)
            return;
        card.Tag = 1;
        card.SKOD = QRYLST.value(u"SKOD"_s).toString();
        ui::modal().run(card, this);
    }

    void remove()
    {
        if (QRYLST.currentRow() < 0)
            return;
        // A No returns before anything is written, so the list keeps all its rows.
        if (!ui::messages().yesNo(u"DİKKAT! Bu Malzeme Silinecektir.Onaylıyormusunuz"_s))
            return;
        // The position is kept because the query run below cannot find the deleted key again.
        const int row = QRYLST.currentRow();
        db::exec(m_transaction, u"DELETE FROM STOK WHERE SKOD = :S"_s,
                 {{u"S"_s, QRYLST.value(u"SKOD"_s)}});
        // commitRetaining commits the delete, and the same transaction goes on serving the list's
        // queries.
        m_transaction.commitRetaining();
        SORGULA();
        // The row is clamped to the new last row: deleting 150.02 from row 1 of 4 leaves 150.03 on
        // row 1, and deleting the last row moves up one. If the list is now empty, this sets row
        // -1.
        QRYLST.setCurrentRow(std::min(row, QRYLST.rowCount() - 1));
    }

    db::Transaction &m_transaction;
    ui::FilterTrigger *m_filters;
};

class DemoListTest : public ::testing::Test
{
protected:
    DemoListTest()
    {
        // The tables must exist first, because the list's constructor already queries GRUP for the
        // combo.
        grid_test::createDemoTables(db);
        // The scripted messages and modal runs are installed before the screen is built, so no
        // real dialog waits for a user.
        messages = screens_test::installScriptedMessages();
        modal = screens_test::installScriptedModal();
        list = std::make_unique<FrmDemoLst>(db.transaction());
        list->resize(500, 400);
        list->show();
        EXPECT_TRUE(screens_test::makeActive(list.get()));
    }

    // Lists the codes of every row in the order the model holds them.
    QStringList codes()
    {
        QStringList result;
        for (int row = 0; row < list->QRYLST.rowCount(); ++row)
            result.append(list->QRYLST.value(row, u"SKOD"_s).toString());
        return result;
    }

    screens_test::KitState state;
    screens_test::ScratchDb db;
    ui::ScriptedMessages *messages = nullptr;
    ui::ScriptedModal *modal = nullptr;
    std::unique_ptr<FrmDemoLst> list; // made once the tables are there
};

TEST_F(DemoListTest, FiltersNarrowTheListAndSortItsOrder)
{
    // The default order is by code, with no group and no search text.
    EXPECT_EQ(codes(), (QStringList{u"150.01"_s, u"150.02"_s, u"150.03"_s, u"253.01"_s}));
    EXPECT_EQ(list->CB1->itemText(0), u"TÜMÜ"_s);
    EXPECT_EQ(list->QRYLST.displayText(0, u"TUR"_s), u"Sarf"_s);
    EXPECT_EQ(list->QRYLST.displayText(3, u"TUR"_s), u"Demirbaş"_s);

    // keyOf turns a group's name into the key that the filter binds.
    list->CB1->setKey(list->CB1->keyOf(u"Temizlik"_s));
    EXPECT_EQ(codes(), (QStringList{u"150.03"_s, u"253.01"_s}));
    list->RadioGroup1->setCurrent(1);
    EXPECT_EQ(codes(), (QStringList{u"150.03"_s, u"253.01"_s})); // Deterjan, Masa
    list->CB1->setKey(QVariant());                               // TÜMÜ
    // By name, in the database's order of the letters: Deterjan, Kalem, Kağıt, Masa.
    EXPECT_EQ(codes(), (QStringList{u"150.03"_s, u"150.02"_s, u"150.01"_s, u"253.01"_s}));

    QTest::keyClicks(list->Edit1, u"Ka"_s); // per keystroke: "K", then "Ka"
    EXPECT_EQ(codes(), (QStringList{u"150.02"_s, u"150.01"_s}));
    QTest::keyClicks(list->Edit1, u"l"_s);
    EXPECT_EQ(codes(), QStringList{u"150.02"_s});
    list->Edit1->setText(u"%"_s); // the clerk's '%' is a character, not a wildcard
    EXPECT_TRUE(codes().isEmpty());
}

TEST_F(DemoListTest, F2AddsThroughTheCardAndTheListStandsOnTheNewRecord)
{
    // The script plays the card: it checks the mode, inserts the row itself, and reports it as
    // saved through SKOD and Tag.
    modal->expect(u"FRMDEMOBIL"_s, [this](QDialog &dialog) {
        auto &card = static_cast<FrmDemoBil &>(dialog);
        EXPECT_EQ(card.Tag, 0);
        db::exec(db.transaction(), u"INSERT INTO STOK VALUES ('150.04', 'Silgi', 1, 'S')"_s);
        card.SKOD = u"150.04"_s;
        card.Tag = 1;
        return int(QDialog::Accepted);
    });
    QTest::keyClick(list->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(modal->opened(), QStringList{u"FRMDEMOBIL"_s});
    EXPECT_EQ(list->QRYLST.value(u"SKOD"_s).toString(), u"150.04"_s);
    EXPECT_EQ(list->DBGrid1->currentIndex().row(), 3);
}

TEST_F(DemoListTest, F4ChangesTheRecordAndTheListStaysOnIt)
{
    // With the by-name order, renaming 253.01 to "Abaküs" moves it to the top, so the list must
    // follow it to row 0.
    list->RadioGroup1->setCurrent(1); // by name: a renamed record moves in the list
    ASSERT_TRUE(list->QRYLST.reselect(u"SKOD"_s, u"253.01"_s));
    modal->expect(u"FRMDEMOBIL"_s, [this](QDialog &dialog) {
        auto &card = static_cast<FrmDemoBil &>(dialog);
        EXPECT_EQ(card.Tag, 1);
        EXPECT_EQ(card.SKOD, u"253.01"_s);
        db::exec(db.transaction(), u"UPDATE STOK SET STOKADI = 'Abaküs' WHERE SKOD = '253.01'"_s);
        return int(QDialog::Accepted);
    });
    QTest::keyClick(list->DBGrid1, Qt::Key_F4);
    EXPECT_EQ(list->QRYLST.value(u"SKOD"_s).toString(), u"253.01"_s);
    EXPECT_EQ(list->QRYLST.currentRow(), 0);
    EXPECT_EQ(list->QRYLST.value(u"STOKADI"_s).toString(), u"Abaküs"_s);
}

TEST_F(DemoListTest, F10AsksAndDeletesOnlyOnYes)
{
    ASSERT_TRUE(list->QRYLST.reselect(u"SKOD"_s, u"150.02"_s));
    // The first question is answered No and the second Yes, so only the second F10 deletes.
    messages->answer(false);
    QTest::keyClick(list->DBGrid1, Qt::Key_F10);
    EXPECT_EQ(codes().size(), 4);
    messages->answer(true);
    QTest::keyClick(list->DBGrid1, Qt::Key_F10);
    EXPECT_EQ(codes(), (QStringList{u"150.01"_s, u"150.03"_s, u"253.01"_s}));
    EXPECT_EQ(list->QRYLST.value(u"SKOD"_s).toString(), u"150.03"_s);
    EXPECT_EQ(messages->texts(),
              QStringList(2, u"DİKKAT! Bu Malzeme Silinecektir.Onaylıyormusunuz"_s));
    EXPECT_EQ(db::scalar(db.transaction(), u"SELECT COUNT(*) FROM STOK"_s).toInt(), 3);
}

} // namespace
