// Demonstration: the offers of two firms typed side by side as the offer screens do, on a real
// database. The grid has no title row: its headings are labels above it (each firm's name,
// read from the database, spans its "Birim Fiyat" and "Tutar" columns) and its totals are
// labels under it, right-aligned under the money columns and recomputed as prices are typed.
// "Belgeler (F7)" drops the file's documents, read again from the database on every opening;
// F7 opens the same menu from anywhere on the screen, grid cell editors included, and the
// chosen document's code goes to the command.
#include "test_form_scratch.h"
#include "test_screen_support.h"

#include "core/currency.h"
#include "core/format.h"
#include "db/query.h"
#include "ui/columnlabels.h"
#include "ui/functionkeys.h"
#include "ui/grid.h"
#include "ui/linemodel.h"
#include "ui/menubutton.h"
#include "ui/messagesscript.h"
#include "ui/screen.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FrmDemoTeklif : public ui::Screen
{
public:
    int KAYNO = 0;       // the procurement file, set by the caller
    QStringList printed; // the documents' codes, in the order they were asked for

    explicit FrmDemoTeklif(db::Transaction &transaction) : m_transaction(transaction)
    {
        setObjectName(u"FRMDEMOTEKLIF"_s);
        setWindowTitle(u"Teklif Girişi"_s);
        TBLTEK.setTransaction(transaction);
        TBLTEK.setTable(u"TEKSATIR"_s, {u"KAYNO"_s, u"HARNO"_s});
        TBLTEK.setBuffering(ui::LineModel::Buffering::Cached);
        for (const char *firm : {"1", "2"}) {
            const QString n = QString::fromLatin1(firm);
            TBLTEK.addCalculatedField(u"TUTAR"_s + n, [n](const ui::GridRow &row) {
                return (core::Currency::fromDouble(row.number(u"MIKTAR"_s)) *
                        core::Currency::fromDouble(row.number(u"FIYAT"_s + n)))
                    .toDouble();
            });
            TBLTEK.setChangeHandler(u"FIYAT"_s + n, [this](ui::LineModel &) { ALTTOPLAM(); });
        }
        TBLTEK.setChangeHandler(u"MIKTAR"_s, [this](ui::LineModel &) { ALTTOPLAM(); });
        TBLTEK.setNewLineHook([this](ui::LineModel &lines) {
            lines.setValueUnchecked(u"HARNO"_s, lines.rowCount());
        });
        TBLTEK.setColumns({
            ui::GridColumn(u"STOKADI"_s, u"Malzeme Adı"_s, 180),
            ui::GridColumn(u"MIKTAR"_s, u"Miktarı"_s, 70).withMask(u"#,0.00###"_s, u"0.00###"_s),
            ui::GridColumn(u"FIYAT1"_s, u"Birim Fiyat"_s, 90).withMask(u"#,0.00"_s, u"0.00"_s),
            ui::GridColumn(u"TUTAR1"_s, u"Tutar"_s, 100).withMask(u"#,0.00"_s),
            ui::GridColumn(u"FIYAT2"_s, u"Birim Fiyat"_s, 90).withMask(u"#,0.00"_s, u"0.00"_s),
            ui::GridColumn(u"TUTAR2"_s, u"Tutar"_s, 100).withMask(u"#,0.00"_s),
        });

        DBGrid1 = new ui::Grid(this);
        DBGrid1->setObjectName(u"DBGrid1"_s);
        DBGrid1->setTitleVisible(false);
        DBGrid1->setGridModel(&TBLTEK);

        // Two rows of headings: the firms over their two columns, then each column's own.
        FIRMALAR = new ui::ColumnLabels(DBGrid1, ui::ColumnLabels::Kind::Headings, this);
        FIRMALAR->addSpan({u"STOKADI"_s, u"MIKTAR"_s}, u"Malzeme"_s);
        LBLFIR1 = FIRMALAR->addSpan({u"FIYAT1"_s, u"TUTAR1"_s});
        LBLFIR1->setObjectName(u"LBLFIR1"_s);
        LBLFIR2 = FIRMALAR->addSpan({u"FIYAT2"_s, u"TUTAR2"_s});
        LBLFIR2->setObjectName(u"LBLFIR2"_s);
        BASLIKLAR = new ui::ColumnLabels(DBGrid1, ui::ColumnLabels::Kind::Headings, this);
        for (const ui::GridColumn &column : TBLTEK.columns())
            BASLIKLAR->addLabel(column.field, column.title);
        TOPLAMLAR = new ui::ColumnLabels(DBGrid1, ui::ColumnLabels::Kind::Totals, this);
        TOPLAMLAR->addLabel(u"STOKADI"_s, u"TOPLAM"_s)->setAlignment(Qt::AlignCenter);
        STTOP1 = TOPLAMLAR->addLabel(u"TUTAR1"_s);
        STTOP1->setObjectName(u"STTOP1"_s);
        STTOP2 = TOPLAMLAR->addLabel(u"TUTAR2"_s);
        STTOP2->setObjectName(u"STTOP2"_s);

        auto *buttons = new QHBoxLayout;
        BitBtn7 = ui::menuButton(this, buttons, u"Belgeler (F7)"_s, Qt::Key_F7,
                                 [this](const QVariant &code) { printed.append(code.toString()); });
        BitBtn7->setRebuild([this](ui::MenuButton &menu) { documentItems(menu); });
        BitBtn1 = new QPushButton(u"F6-Çıkış"_s, this);
        buttons->addStretch();
        buttons->addWidget(BitBtn1);
        connect(BitBtn1, &QPushButton::clicked, this, [this] {
            TBLTEK.cancelUpdates();
            closeWith(Rejected);
        });
        ui::bindKey(this, Qt::Key_F6, BitBtn1);
        // The documents need at least one line of offers.
        connect(&TBLTEK, &QAbstractItemModel::rowsInserted, this, [this] { enableDocuments(); });
        connect(&TBLTEK, &QAbstractItemModel::rowsRemoved, this, [this] { enableDocuments(); });
        connect(&TBLTEK, &QAbstractItemModel::modelReset, this, [this] { enableDocuments(); });

        auto *layout = new QVBoxLayout(this);
        layout->setSpacing(0);
        layout->addWidget(FIRMALAR);
        layout->addWidget(BASLIKLAR);
        layout->addWidget(DBGrid1);
        layout->addWidget(TOPLAMLAR);
        layout->addSpacing(8);
        layout->addLayout(buttons);
        resize(560, 300);
    }

    // The firms' totals under their "Tutar" columns, the line being typed included.
    void ALTTOPLAM()
    {
        STTOP1->setText(core::formatMoney(TBLTEK.total(u"TUTAR1"_s)));
        STTOP2->setText(core::formatMoney(TBLTEK.total(u"TUTAR2"_s)));
    }

    ui::Grid *DBGrid1;
    ui::LineModel TBLTEK;
    ui::ColumnLabels *FIRMALAR, *BASLIKLAR, *TOPLAMLAR;
    QLabel *LBLFIR1, *LBLFIR2, *STTOP1, *STTOP2;
    ui::MenuButton *BitBtn7;
    QPushButton *BitBtn1;

protected:
    void onActivate() override
    {
        // The firms' names head their columns.
        db::Query firms(m_transaction,
                        u"SELECT FKOD, FIRMA FROM FIRMA WHERE KAYNO=:KAYNO ORDER BY FKOD"_s);
        firms.bind(u"KAYNO"_s, KAYNO);
        QStringList names;
        for (firms.open(); !firms.eof(); firms.next())
            names.append(firms.field(u"FIRMA"_s).toString());
        LBLFIR1->setText(names.value(0));
        LBLFIR2->setText(names.value(1));
        TBLTEK.setMaster({{u"KAYNO"_s, KAYNO}});
        TBLTEK.open();
        ALTTOPLAM();
    }

private:
    // The comparison table always, then the templates as the database lists them now.
    void documentItems(ui::MenuButton &menu)
    {
        menu.addItem(u"Teklif Karşılaştırma Tablosu"_s, u"KARSILASTIRMA"_s);
        menu.addSeparator();
        db::Query templates(m_transaction, u"SELECT KOD, ADI FROM SABLON ORDER BY KOD"_s);
        for (templates.open(); !templates.eof(); templates.next())
            menu.addItem(templates.field(u"ADI"_s).toString(), templates.field(u"KOD"_s).value());
    }

    void enableDocuments() { BitBtn7->setEnabled(TBLTEK.rowCount() > 0); }

    db::Transaction &m_transaction;
};

class DemoOfferTest : public ::testing::Test
{
protected:
    DemoOfferTest()
    {
        db.ddl(u"CREATE TABLE FIRMA (KAYNO INTEGER NOT NULL, FKOD INTEGER NOT NULL, "
               "FIRMA VARCHAR(50), PRIMARY KEY (KAYNO, FKOD))"_s);
        db.ddl(u"CREATE TABLE SABLON (KOD VARCHAR(10) NOT NULL PRIMARY KEY, ADI VARCHAR(50))"_s);
        db.ddl(u"CREATE TABLE TEKSATIR (KAYNO INTEGER NOT NULL, HARNO INTEGER NOT NULL, "
               "STOKADI VARCHAR(50), MIKTAR DOUBLE PRECISION, FIYAT1 DOUBLE PRECISION, "
               "FIYAT2 DOUBLE PRECISION, PRIMARY KEY (KAYNO, HARNO))"_s);
        db.execCommit(u"INSERT INTO FIRMA VALUES (3, 1, 'Yıldız Kırtasiye Ltd.')"_s);
        db.execCommit(u"INSERT INTO FIRMA VALUES (3, 2, 'Deniz Büro Malzemeleri')"_s);
        db.execCommit(u"INSERT INTO SABLON VALUES ('T01', 'Teklif Mektubu')"_s);
        db.execCommit(u"INSERT INTO SABLON VALUES ('T02', 'Piyasa Fiyat Araştırma Tutanağı')"_s);
        messages = screens_test::installScriptedMessages();
        screen = std::make_unique<FrmDemoTeklif>(db.transaction());
        screen->KAYNO = 3;
        screen->show();
        EXPECT_TRUE(screens_test::makeActive(screen.get()));
        screen->DBGrid1->setFocus();
    }
    ~DemoOfferTest() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->hide();
    }

    QWidget *editor() { return screen->DBGrid1->indexWidget(screen->DBGrid1->currentIndex()); }
    // Types into the cell of the field on the current line; Enter unless `stayInCell`.
    void typeCell(const QString &field, const QString &text, bool stayInCell = false)
    {
        screen->DBGrid1->setCurrentField(field);
        screens_test::typeText(screen->DBGrid1, text.left(1));
        ASSERT_NE(editor(), nullptr);
        screens_test::typeText(editor(), text.mid(1));
        if (!stayInCell)
            QTest::keyClick(editor(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    static QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }
    // The label's left edge and width on the grid's viewport.
    std::pair<int, int> placeOf(const QLabel *label)
    {
        const QWidget *viewport = screen->DBGrid1->viewport();
        return {viewport->mapFromGlobal(label->mapToGlobal(QPoint(0, 0))).x(), label->width()};
    }
    std::pair<int, int> placeOf(const QString &field)
    {
        const int column = screen->TBLTEK.columnOf(field);
        return {screen->DBGrid1->columnViewportPosition(column),
                screen->DBGrid1->columnWidth(column)};
    }

    screens_test::KitState state;
    screens_test::ScratchDb db;
    ui::ScriptedMessages *messages = nullptr;
    std::unique_ptr<FrmDemoTeklif> screen; // made once the tables are there
};

TEST_F(DemoOfferTest, FirmsHeadTheirColumnsAndTheTotalsFollowThePrices)
{
    EXPECT_EQ(screen->LBLFIR1->text(), u"Yıldız Kırtasiye Ltd."_s);
    EXPECT_EQ(screen->LBLFIR2->text(), u"Deniz Büro Malzemeleri"_s);
    EXPECT_EQ(placeOf(screen->LBLFIR2).second, 90 + 100) << "over Birim Fiyat and Tutar";

    typeCell(u"STOKADI"_s, u"A4 Fotokopi Kağıdı"_s);
    typeCell(u"MIKTAR"_s, u"10"_s);
    typeCell(u"FIYAT1"_s, u"125,5"_s);
    typeCell(u"FIYAT2"_s, u"119,9"_s);
    EXPECT_EQ(screen->STTOP1->text(), u"1.255,00"_s);
    EXPECT_EQ(screen->STTOP2->text(), u"1.199,00"_s);
    QTest::keyClick(screen->DBGrid1, Qt::Key_Down);
    typeCell(u"STOKADI"_s, u"Tükenmez Kalem"_s);
    typeCell(u"MIKTAR"_s, u"200"_s);
    typeCell(u"FIYAT1"_s, u"4,25"_s);
    EXPECT_EQ(screen->STTOP1->text(), u"2.105,00"_s) << "the new line counts before it is posted";
    EXPECT_EQ(screen->STTOP2->text(), u"1.199,00"_s);

    // The second firm's columns scrolled into view: the totals stay under their columns.
    screen->DBGrid1->setColumnWidth(screen->TBLTEK.columnOf(u"STOKADI"_s), 260);
    QScrollBar *across = screen->DBGrid1->horizontalScrollBar();
    across->setValue(across->maximum());
    QCoreApplication::processEvents();
    ASSERT_GT(across->maximum(), 0);
    EXPECT_EQ(placeOf(screen->STTOP2), placeOf(u"TUTAR2"_s));
    EXPECT_EQ(placeOf(screen->BASLIKLAR->label(u"FIYAT2"_s)), placeOf(u"FIYAT2"_s));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(DemoOfferTest, DocumentsDropFromTheButtonOrF7InsideAGridEditor)
{
    // No lines yet: the button is disabled and F7 does nothing.
    EXPECT_FALSE(screen->BitBtn7->isEnabled());
    QTest::keyClick(screen->DBGrid1, Qt::Key_F7);
    EXPECT_EQ(openMenu(), nullptr);

    // F7 while a price is being typed: the menu drops over the open cell editor.
    typeCell(u"STOKADI"_s, u"Zımba"_s);
    typeCell(u"FIYAT1"_s, u"35"_s, /*stayInCell=*/true);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_F7);
    QMenu *menu = openMenu();
    ASSERT_EQ(menu, screen->BitBtn7->dropMenu());
    fprintf(stderr, "DBG after F7 %p row %d col %d rows %d focus %s\n", (void *)editor(),
            screen->DBGrid1->currentIndex().row(), screen->DBGrid1->currentIndex().column(),
            screen->TBLTEK.rowCount(), QApplication::focusWidget()->metaObject()->className());
    QStringList captions;
    for (QAction *item : screen->BitBtn7->items())
        captions.append(item->text());
    EXPECT_EQ(captions, (QStringList{u"Teklif Karşılaştırma Tablosu"_s, u"Teklif Mektubu"_s,
                                     u"Piyasa Fiyat Araştırma Tutanağı"_s}));
    QTest::keyClick(menu, Qt::Key_Down); // over the separator
    QTest::keyClick(menu, Qt::Key_Down);
    fprintf(stderr, "DBG before Return %p row %d col %d rows %d popup %p\n", (void *)editor(),
            screen->DBGrid1->currentIndex().row(), screen->DBGrid1->currentIndex().column(),
            screen->TBLTEK.rowCount(), (void *)QApplication::activePopupWidget());
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(screen->printed, QStringList{u"T02"_s});
    // The menu took the focus from the cell: the price typed went into the line, still unposted.
    EXPECT_EQ(screen->TBLTEK.value(u"FIYAT1"_s).toDouble(), 35.0);
    EXPECT_TRUE(screen->TBLTEK.isInserting());

    // A template added in the meantime is on the menu at the next opening; a click opens it.
    db.execCommit(u"INSERT INTO SABLON VALUES ('T03', 'Muayene ve Kabul Tutanağı')"_s);
    QTest::mouseClick(screen->BitBtn7, Qt::LeftButton);
    ASSERT_EQ(openMenu(), menu);
    EXPECT_EQ(screen->BitBtn7->items().last()->text(), u"Muayene ve Kabul Tutanağı"_s);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(screen->printed, (QStringList{u"T02"_s, u"KARSILASTIRMA"_s}));

    // Esc closes the menu without a choice and leaves the screen open.
    QTest::keyClick(screen->DBGrid1, Qt::Key_F7);
    ASSERT_EQ(openMenu(), menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(screen->printed.size(), 2);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(messages->texts().isEmpty());
}

} // namespace
