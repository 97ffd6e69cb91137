// Demonstration: slip lines edited in the grid as the slip screens do, on a real database: an
// account code checked as it is typed (a refused code keeps the old one), an ellipsis button
// that picks a code through the account picker (taken without the check), a unit-of-measure
// lookup list, quantity and price changes that cascade into the VAT and the totals, the line's
// VAT amount in an editor under the grid, and the lines written on F5 or dropped on F6.
#include "test_form_scratch.h"
#include "test_grid_support.h"
#include "test_screen_support.h"

#include "core/currency.h"
#include "core/format.h"
#include "core/state.h"
#include "db/query.h"
#include "ui/functionkeys.h"
#include "ui/grid.h"
#include "ui/gridlookup.h"
#include "ui/gridrowsource.h"
#include "ui/linemodel.h"
#include "ui/messages.h"
#include "ui/messagesscript.h"
#include "ui/modal.h"
#include "ui/modalscript.h"
#include "ui/numberedit.h"
#include "ui/picker.h"
#include "ui/screen.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The account-code picker; the test plays its part.
class FrmHesBul : public ui::Picker
{
public:
    QString HKOD;
    explicit FrmHesBul(QWidget *parent) : ui::Picker(parent) { setObjectName(u"FRMHESBUL"_s); }

protected:
    bool takeChoice() override { return true; }
};

class FrmDemoGir : public ui::Screen
{
public:
    int KAYNO = 0; // the slip, set by the caller

    explicit FrmDemoGir(db::Transaction &transaction) : m_transaction(transaction)
    {
        setObjectName(u"FRMDEMOGIR"_s);
        auto *layout = new QVBoxLayout(this);
        DBGrid1 = new ui::Grid(this);
        DBGrid1->setObjectName(u"DBGrid1"_s);
        DBEdit20 = new ui::NumberEdit(this);
        DBEdit20->setMasks(u"#,0.00"_s, u"0.00"_s);
        DBEdit20->setObjectName(u"DBEdit20"_s);
        STTOPAM = new QLabel(this);
        STTOPAM->setObjectName(u"STTOPAM"_s);
        BitBtn2 = new QPushButton(u"F5-Kayıt"_s, this);
        BitBtn1 = new QPushButton(u"F6-Vazgeç"_s, this);
        for (QWidget *w :
             std::initializer_list<QWidget *>{DBGrid1, DBEdit20, STTOPAM, BitBtn2, BitBtn1})
            layout->addWidget(w);
        resize(800, 400);

        auto units = std::make_shared<ui::GridLookup>();
        units->load(transaction, u"SELECT OLCU, OLCADI FROM OLCU ORDER BY OLCU"_s);
        TBLTHAR.setTransaction(transaction);
        TBLTHAR.setTable(u"TASHAR"_s, {u"KAYNO"_s, u"HARNO"_s});
        TBLTHAR.setBuffering(ui::LineModel::Buffering::Cached);
        TBLTHAR.addCalculatedField(u"HESADI"_s, [this](const ui::GridRow &row) {
            return db::scalar(m_transaction, u"SELECT ACIK FROM HPLAN WHERE HKOD=:HK"_s,
                              {{u"HK"_s, row.value(u"HESKOD"_s)}});
        });
        TBLTHAR.addCalculatedField(u"TUTAR"_s, [](const ui::GridRow &row) {
            return (core::Currency::fromDouble(row.number(u"MIKTAR"_s)) *
                    core::Currency::fromDouble(row.number(u"BFIYAT"_s)))
                .toDouble();
        });
        TBLTHAR.setColumns({
            ui::GridColumn(u"HESKOD"_s, u"Taşınır Kodu"_s, 100).withEllipsis(),
            ui::GridColumn(u"HESADI"_s, u"Taşınır Adı"_s, 150),
            ui::GridColumn(u"OLC"_s, u"Ölçü"_s, 80).withLookup(u"OLCU"_s, units),
            ui::GridColumn(u"MIKTAR"_s, u"Miktarı"_s, 70).withMask(u"#,0.00###"_s, u"0.00###"_s),
            ui::GridColumn(u"BFIYAT"_s, u"Birim Fiyatı"_s, 90).withMask(u"#,0.00"_s, u"0.00"_s),
            ui::GridColumn(u"TUTAR"_s, u"Tutarı"_s, 90).withMask(u"#,0.00"_s),
            ui::GridColumn(u"KDVOR"_s, u"KDV.Or."_s, 60),
        });
        TBLTHAR.setValidator(u"HESKOD"_s, [this](ui::LineModel &, const QVariant &code) {
            return accountCodeAccepted(code.toString());
        });
        TBLTHAR.setEllipsisHandler(u"HESKOD"_s, [this](ui::LineModel &) -> std::optional<QVariant> {
            // The picker's closing re-activates the screen: its opening work must not run again.
            ui::guardedShow([this] { ui::modal().run(picker, this); });
            if (picker.Tag != 1)
                return std::nullopt;
            return picker.HKOD;
        });
        TBLTHAR.setChangeHandler(u"MIKTAR"_s, [this](ui::LineModel &l) { quantityOrPrice(l); });
        TBLTHAR.setChangeHandler(u"BFIYAT"_s, [this](ui::LineModel &l) { quantityOrPrice(l); });
        TBLTHAR.setChangeHandler(u"KDVOR"_s, [this](ui::LineModel &l) { computeVat(l); });
        TBLTHAR.setChangeHandler(u"KDV"_s, [this](ui::LineModel &) { ALTTOPLAM(); });
        TBLTHAR.setBeforePost([this](ui::LineModel &l) {
            if (l.value(u"HARNO"_s).toInt() == 0)
                l.setValue(u"HARNO"_s, db::nextGeneratorValue(m_transaction, u"GEN_THARNO"_s));
            return true;
        });
        DBGrid1->setGridModel(&TBLTHAR);
        DBEdit20->bind(TBLTHAR.currentRecord(), u"KDV"_s);

        connect(BitBtn2, &QPushButton::clicked, this, [this] { save(); });
        connect(BitBtn1, &QPushButton::clicked, this, [this] {
            TBLTHAR.cancelUpdates();
            closeWith(Rejected);
        });
        ui::bindKey(this, Qt::Key_F5, BitBtn2);
        ui::bindKey(this, Qt::Key_F6, BitBtn1);
    }

    // Totals with the grid's display left alone and the current line where it is.
    void ALTTOPLAM()
    {
        const core::Currency total = TBLTHAR.total(u"TUTAR"_s) + TBLTHAR.total(u"KDV"_s);
        STTOPAM->setText(core::formatMoney(total));
    }

    ui::Grid *DBGrid1;
    ui::NumberEdit *DBEdit20;
    QLabel *STTOPAM;
    QPushButton *BitBtn2, *BitBtn1;
    ui::LineModel TBLTHAR;
    FrmHesBul picker{this};

protected:
    void onActivate() override
    {
        if (ui::Screen::hazir()) {
            core::gecis().HAZIR = false; // back from the screen's own dialog
            return;
        }
        TBLTHAR.setMaster({{u"KAYNO"_s, KAYNO}});
        TBLTHAR.open();
        ALTTOPLAM();
    }

private:
    bool accountCodeAccepted(const QString &code)
    {
        if (code.isEmpty())
            return true;
        if (db::scalar(m_transaction, u"SELECT COUNT(*) FROM HPLAN WHERE HKOD=:HK"_s,
                       {{u"HK"_s, code}})
                .toInt() == 0) {
            ui::messages().warning(u"DİKKAT! Hesap Kodu Hatalı.."_s);
            return false;
        }
        const QString pattern = code.size() == 18 ? code : code + u"%"_s;
        if (db::scalar(m_transaction, u"SELECT COUNT(*) SAY FROM HPLAN WHERE HKOD LIKE :HK"_s,
                       {{u"HK"_s, pattern}})
                .toInt() >= 2) {
            ui::messages().warning(u"DİKKAT! Detay Hesap için İşlem Yapmalısınız.."_s);
            return false;
        }
        return true;
    }

    void quantityOrPrice(ui::LineModel &lines)
    {
        if (lines.value(u"OLCU"_s).toString().isEmpty())
            ui::messages().warning(u"Lütfen Ölçü alanına Bilgi Giriniz.."_s);
        // The rate of the longest code of the plan that the line's code begins with.
        const QVariant rate =
            db::scalar(m_transaction,
                       u"SELECT FIRST 1 KDV FROM HPLAN WHERE KDV > 0 AND :HK STARTING WITH HKOD "
                       "ORDER BY CHAR_LENGTH(HKOD) DESC"_s,
                       {{u"HK"_s, lines.value(u"HESKOD"_s).toString()}});
        if (rate.isValid())
            lines.setValue(u"KDVOR"_s, rate); // its own change handler computes the VAT
        computeVat(lines);
    }

    void computeVat(ui::LineModel &lines)
    {
        const core::Currency amount =
            core::Currency::fromDouble(lines.value(u"MIKTAR"_s).toDouble()) *
            core::Currency::fromDouble(lines.value(u"BFIYAT"_s).toDouble());
        const core::Currency vat =
            amount * core::Currency::fromDouble(lines.value(u"KDVOR"_s).toDouble()) / 100;
        lines.setValue(u"KDV"_s, vat.roundedTo(2).toDouble());
        ALTTOPLAM();
    }

    void save()
    {
        if (!TBLTHAR.finishPending(u"HESKOD"_s))
            return;
        db::Savepoint savepoint(m_transaction);
        if (!TBLTHAR.applyUpdates())
            return;
        savepoint.release();
        TBLTHAR.commitUpdates();
        closeWith(Accepted);
    }

    db::Transaction &m_transaction;
};

class DemoEditGridTest : public ::testing::Test
{
protected:
    DemoEditGridTest()
    {
        grid_test::createDemoTables(db);
        messages = screens_test::installScriptedMessages();
        modal = screens_test::installScriptedModal();
        screen = std::make_unique<FrmDemoGir>(db.transaction());
        screen->KAYNO = 7;
        screen->show();
        EXPECT_TRUE(screens_test::makeActive(screen.get()));
        screen->DBGrid1->setFocus();
    }

    QWidget *editor() { return screen->DBGrid1->indexWidget(screen->DBGrid1->currentIndex()); }
    // Types into the cell of the field on the current line and presses Enter.
    void typeCell(const QString &field, const QString &text)
    {
        screen->DBGrid1->setCurrentField(field);
        QTest::keyClicks(screen->DBGrid1, text.left(1));
        ASSERT_NE(editor(), nullptr);
        QTest::keyClicks(editor(), text.mid(1));
        QTest::keyClick(editor(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QString cell(int row, const QString &field) { return screen->TBLTHAR.displayText(row, field); }

    screens_test::KitState state;
    screens_test::ScratchDb db;
    ui::ScriptedMessages *messages = nullptr;
    ui::ScriptedModal *modal = nullptr;
    std::unique_ptr<FrmDemoGir> screen; // made once the tables are there
};

TEST_F(DemoEditGridTest, LinesAreTypedCheckedPickedAndCascadeIntoTheTotals)
{
    // Typing into the empty grid begins the first line; a wrong code is refused.
    typeCell(u"HESKOD"_s, u"999"_s);
    ASSERT_EQ(screen->TBLTHAR.rowCount(), 1);
    EXPECT_EQ(cell(0, u"HESKOD"_s), QString());
    typeCell(u"HESKOD"_s, u"150"_s);
    EXPECT_EQ(cell(0, u"HESKOD"_s), QString());
    EXPECT_EQ(messages->texts(), (QStringList{u"DİKKAT! Hesap Kodu Hatalı.."_s,
                                              u"DİKKAT! Detay Hesap için İşlem Yapmalısınız.."_s}));
    typeCell(u"HESKOD"_s, u"150.01"_s);
    EXPECT_EQ(cell(0, u"HESADI"_s), u"Kırtasiye Malzemesi"_s);

    // The unit from its lookup list, then quantity and price: VAT 8 % from the plan's "150".
    screen->DBGrid1->setCurrentField(u"OLC"_s);
    screen->DBGrid1->edit(screen->DBGrid1->currentIndex());
    auto *units = qobject_cast<QComboBox *>(editor());
    ASSERT_NE(units, nullptr);
    units->setCurrentText(u"Adet"_s);
    QTest::keyClick(units, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->TBLTHAR.value(u"OLCU"_s).toString(), u"AD"_s);
    messages->clear();
    typeCell(u"MIKTAR"_s, u"2"_s);
    typeCell(u"BFIYAT"_s, u"10"_s);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(cell(0, u"TUTAR"_s), u"20,00"_s);
    EXPECT_EQ(screen->TBLTHAR.value(u"KDVOR"_s).toDouble(), 8.0);
    EXPECT_EQ(screen->DBEdit20->text(), u"1,60"_s);
    EXPECT_EQ(screen->STTOPAM->text(), u"21,60"_s);

    // Down appends the second line; its code comes from the picker, unchecked (a group code).
    QTest::keyClick(screen->DBGrid1, Qt::Key_Down);
    ASSERT_EQ(screen->TBLTHAR.rowCount(), 2);
    EXPECT_EQ(screen->TBLTHAR.value(0, u"HARNO"_s).toInt(), 1) << "the first line was posted";
    modal->expect(u"FRMHESBUL"_s, [this](QDialog &) {
        screen->picker.HKOD = u"253"_s;
        screen->picker.Tag = 1;
        return int(QDialog::Accepted);
    });
    screen->DBGrid1->setCurrentField(u"HESKOD"_s);
    ASSERT_TRUE(screen->DBGrid1->ellipsisButton()->isVisible());
    QTest::mouseClick(screen->DBGrid1->ellipsisButton(), Qt::LeftButton);
    EXPECT_EQ(cell(1, u"HESKOD"_s), u"253"_s);
    EXPECT_EQ(cell(1, u"HESADI"_s), u"Makine ve Cihazlar"_s);
    EXPECT_TRUE(messages->texts().isEmpty());

    // Quantity without a unit: the warning, and the change stands. No rate in the plan.
    typeCell(u"MIKTAR"_s, u"1"_s);
    typeCell(u"BFIYAT"_s, u"100"_s);
    EXPECT_EQ(messages->texts(), QStringList(2, u"Lütfen Ölçü alanına Bilgi Giriniz.."_s));
    EXPECT_EQ(cell(1, u"TUTAR"_s), u"100,00"_s);
    EXPECT_EQ(screen->STTOPAM->text(), u"121,60"_s);

    // A VAT amount typed by hand under the grid goes into the current line and the totals.
    screen->DBEdit20->setFocus();
    screen->DBEdit20->selectAll();
    QTest::keyClicks(screen->DBEdit20, u"5"_s);
    QTest::keyClick(screen->DBEdit20, Qt::Key_Return);
    EXPECT_EQ(screen->TBLTHAR.value(1, u"KDV"_s).toDouble(), 5.0);
    EXPECT_EQ(screen->STTOPAM->text(), u"126,60"_s);

    // F5: the pending line is posted and the lines are written, none before.
    EXPECT_EQ(db::scalar(db.transaction(), u"SELECT COUNT(*) FROM TASHAR"_s).toInt(), 0);
    QTest::keyClick(screen->DBGrid1, Qt::Key_F5);
    EXPECT_FALSE(screen->isVisible());
    db::Query written(db.transaction(), u"SELECT KAYNO, HARNO, HESKOD, OLCU, MIKTAR, BFIYAT, "
                                        "KDVOR, KDV FROM TASHAR ORDER BY HARNO"_s);
    QStringList rows;
    for (written.open(); !written.eof(); written.next()) {
        QStringList values;
        for (const QVariant &v : written.row())
            values.append(v.toString());
        rows.append(values.join(u'|'));
    }
    EXPECT_EQ(rows, (QStringList{u"7|1|150.01|AD|2|10|8|1.6"_s, u"7|2|253||1|100||5"_s}));
}

TEST_F(DemoEditGridTest, F6DropsEveryLineTyped)
{
    typeCell(u"HESKOD"_s, u"150.02"_s);
    QTest::keyClick(screen->DBGrid1, Qt::Key_Down);
    QTest::keyClick(screen->DBGrid1, Qt::Key_F6);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->TBLTHAR.rowCount(), 0);
    EXPECT_EQ(db::scalar(db.transaction(), u"SELECT COUNT(*) FROM TASHAR"_s).toInt(), 0);
}

} // namespace
