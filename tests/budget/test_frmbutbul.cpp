// FRMBUTBUL on a real accounting database in both layouts: the list and its filters, the
// spending columns, picking, closing, the failed open, the explanations, the copy and the print.

#include "budget/budgetscreens.h"
#include "budget/frmbutbul.h"
#include "budget/frmekacik.h"
#include "core/state.h"
#include "db/query.h"
#include "report/previewdialog.h"
#include "report/printdialogsscript.h"
#include "screen_support.h"
#include "ui/grid.h"
#include "ui/messagesscript.h"
#include "ui/modalscript.h"
#include "ui/rowsmodel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "qt_printers.h"

#include <gtest/gtest.h>

using budget::FrmButBul;
using namespace Qt::StringLiterals;

namespace {

// The single message expected when the accounting database cannot be opened.
const QString kNotOpened = u"DİKKAT! Muhasebe veritabanı açılamadı."_s;

// KAYNO of every listed line in display order, so a filter result can be compared as one vector.
std::vector<int> listed(const FrmButBul &screen)
{
    std::vector<int> numbers;
    for (const budget::BudgetLine &line : screen.lines())
        numbers.push_back(line.KAYNO);
    return numbers;
}

// Row index of the line with this KAYNO in the current list, or -1 when it is filtered out or
// absent.
int rowOf(const FrmButBul &screen, int kayno)
{
    for (std::size_t i = 0; i < screen.lines().size(); ++i) {
        if (screen.lines()[i].KAYNO == kayno)
            return int(i);
    }
    return -1;
}

// Looks a widget up by object name and records a failure naming it when it is missing, so a
// renamed widget shows which name broke.
template <typename W> W *child(const QWidget &parent, const char *name)
{
    W *widget = parent.findChild<W *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Every item text in order, including the leading "TÜMÜ" item of a filter combo.
QStringList items(QComboBox *combo)
{
    QStringList result;
    for (int i = 0; i < combo->count(); ++i)
        result << combo->itemText(i);
    return result;
}

// ASSERT_GE returns only from this helper, so a missing item fails the test while the caller goes
// on with the combo unchanged.
void choose(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
}

class FrmButBulTest : public BudgetScreenTest
{
};

TEST_P(FrmButBulTest, OpensWithTheListTheFilterCombosAndTheCurrentLinesDetails)
{
    FrmButBul screen(link);
    // Tag 0 marks an opening from the menu rather than an opening to pick a line.
    screen.Tag = 0;
    screen.show();
    ASSERT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.windowTitle(), u"GİDER BÜTÇESİ LİSTESİ");
    EXPECT_TRUE(messages->texts().isEmpty());

    // The list is not in KAYNO order; the expected numbers are checked in exactly this order.
    EXPECT_EQ(listed(screen), (std::vector<int>{1, 4, 2, 6, 3}));
    auto *institutional = child<QComboBox>(screen, "ComboBox1");
    QStringList units = items(institutional);
    // The first item is the all-units choice; the rest are sorted so only the set of units is
    // compared.
    EXPECT_EQ(units.takeFirst(), u"TÜMÜ");
    units.sort();
    EXPECT_EQ(units, (QStringList{u"46.01.31.01"_s, u"46.01.31.02"_s, u"46.01.97.02"_s}));
    EXPECT_EQ(items(child<QComboBox>(screen, "ComboBox2")).size(), 3);
    EXPECT_EQ(items(child<QComboBox>(screen, "ComboBox3")).size(), 5);
    EXPECT_TRUE(items(child<QComboBox>(screen, "ComboBox2")).contains(QString()))
        << "a code without a name is an empty item";
    // BitBtn6 is visible only while the database is open; the failed-open test checks that it is
    // hidden.
    EXPECT_FALSE(child<QPushButton>(screen, "BitBtn6")->isHidden());
    EXPECT_TRUE(institutional->isEnabled());

    // The first line: its unit and the names of its code levels; no spending without the tick.
    EXPECT_EQ(child<QLineEdit>(screen, "DBEdit1")->text(), u"MALİ HİZMETLER MÜDÜRLÜĞÜ");
    // Each code level is written as "level:name", one per line; a level with no name leaves
    // nothing after the colon.
    EXPECT_EQ(child<QPlainTextEdit>(screen, "FMEMO")->toPlainText(),
              u"01:GENEL KAMU HİZMETLERİ\n3:GENEL HİZMETLER\n9:\n00:Diğer Genel Hizmetler"_s);
    EXPECT_EQ(child<QPlainTextEdit>(screen, "EMEMO")->toPlainText(),
              u"03:MAL VE HİZMET ALIM GİDERLERİ\n2:TÜKETİME YÖNELİK MAL VE MALZEME ALIMLARI\n"
              "1:Kırtasiye ve Büro Malzemesi Alımları\n01:Kırtasiye Alımları"_s);
    EXPECT_EQ(child<QLineEdit>(screen, "DBEdit2")->text(), QString());
    // Without the Harcama Durumu tick the spending columns stay blank, while ODENEK is shown.
    for (const QString &field : {u"AKTARMA"_s, u"TOPLAM"_s, u"HARCAMA"_s, u"KALAN"_s})
        EXPECT_EQ(screen.model().displayText(0, field), QString()) << field.toStdString();
    EXPECT_EQ(screen.model().displayText(0, u"ODENEK"_s), u"10.000,00");

    // Moving to another line follows it.
    screen.model().setCurrentRow(rowOf(screen, 3));
    // The unit and economic levels follow the current row; the economic levels of KAYNO 3 have no
    // names.
    EXPECT_EQ(child<QLineEdit>(screen, "DBEdit1")->text(), u"Belde Belediyesi");
    EXPECT_TRUE(child<QPlainTextEdit>(screen, "EMEMO")->toPlainText().startsWith(u"06:\n1:\n"_s));

    screen.cancel();
}

TEST_P(FrmButBulTest, GridColumnsInTheirOrderWithTitles)
{
    // The column order is fixed, and the model looks columns up by these field names.
    EXPECT_EQ(FrmButBul::columnFields(),
              (QStringList{u"K1"_s, u"K2"_s, u"K3"_s, u"K4"_s, u"F1"_s, u"F2"_s, u"F3"_s, u"F4"_s,
                           u"FTIP"_s, u"E1"_s, u"E2"_s, u"E3"_s, u"E4"_s, u"ACIK"_s, u"ODENEK"_s,
                           u"AKTARMA"_s, u"TOPLAM"_s, u"HARCAMA"_s, u"KALAN"_s}));
    FrmButBul screen(link);
    QStringList titles;
    for (const ui::GridColumn &column : screen.model().columns())
        titles << column.title;
    EXPECT_EQ(titles,
              (QStringList{u"I"_s, u"II"_s, u"III"_s, u"IV"_s, u"I"_s, u"II"_s, u"III"_s, u"IV"_s,
                           u"I"_s, u"I"_s, u"II"_s, u"III"_s, u"IV"_s, u"Açıklama"_s, u"Ödenek"_s,
                           u"Aktarma (+/-)"_s, u"Toplam"_s, u"Harcanan"_s, u"Kalan"_s}));
    // The four code groups stand on four different backgrounds.
    screen.show();
    QSet<QRgb> backgrounds;
    for (const QString &field : {u"K1"_s, u"F1"_s, u"FTIP"_s, u"E1"_s}) {
        // Reads the background of row 0 in the first column of each code group through the model's
        // BackgroundRole.
        const QModelIndex index = screen.model().index(0, screen.model().columnOf(field));
        backgrounds.insert(screen.model().data(index, Qt::BackgroundRole).value<QColor>().rgb());
    }
    // Four distinct colours, one for each group.
    EXPECT_EQ(backgrounds.size(), 4);
    screen.cancel();
}

TEST_P(FrmButBulTest, HarcamaDurumuShowsTheSpendingAndKeepsItsStateBetweenShowings)
{
    FrmButBul screen(link);
    screen.show();
    auto *tick = child<QCheckBox>(screen, "CheckBox1");
    EXPECT_EQ(tick->text(), u"Harcama Durumu");
    // Ticking fills the spending columns at once, without showing the screen again.
    tick->setChecked(true);

    const int first = rowOf(screen, 1);
    // The expected amounts agree with TOPLAM = ODENEK + AKTARMA and KALAN = TOPLAM − HARCAMA:
    // 10.000,00 + 1.650,25 = 11.750,25, and 11.750,25 − 3.200,12 = 8.550,13.
    EXPECT_EQ(screen.model().displayText(first, u"AKTARMA"_s), u"1.650,25");
    EXPECT_EQ(screen.model().displayText(first, u"TOPLAM"_s), u"11.750,25");
    EXPECT_EQ(screen.model().displayText(first, u"HARCAMA"_s), u"3.200,12");
    EXPECT_EQ(screen.model().displayText(first, u"KALAN"_s), u"8.550,13");
    // A negative transfer is shown with a leading minus.
    EXPECT_EQ(screen.model().displayText(rowOf(screen, 6), u"AKTARMA"_s), u"-1.500,00");
    // Same codes, other FTIP: the same spending.
    EXPECT_EQ(screen.model().displayText(rowOf(screen, 2), u"HARCAMA"_s), u"3.200,12");
    screen.model().setCurrentRow(first);
    // DBEdit2, empty without the tick, shows a figure for the current line once the tick is set.
    EXPECT_EQ(child<QLineEdit>(screen, "DBEdit2")->text(), u"300,00");

    // Filters and the name box start afresh at the next showing; the tick stays.
    child<QLineEdit>(screen, "Edit1")->setText(u"Kır"_s);
    choose(child<QComboBox>(screen, "ComboBox1"), u"46.01.31.01"_s);
    // The name prefix and the unit filter combine: only KAYNO 1 and 2 match both.
    EXPECT_EQ(listed(screen), (std::vector<int>{1, 2}));
    screen.cancel();
    screen.show();
    // cancel() hides the screen; the tick survives it, while show() resets the name box and the
    // unit combo.
    EXPECT_TRUE(tick->isChecked());
    EXPECT_EQ(child<QLineEdit>(screen, "Edit1")->text(), QString());
    EXPECT_EQ(child<QComboBox>(screen, "ComboBox1")->currentIndex(), 0);
    EXPECT_EQ(listed(screen), (std::vector<int>{1, 4, 2, 6, 3}));
    // The spending columns are filled again after the new showing because the tick was kept.
    EXPECT_EQ(screen.model().displayText(rowOf(screen, 3), u"KALAN"_s), u"18.615,25");

    tick->setChecked(false);
    // Unticking clears them at once.
    EXPECT_EQ(screen.model().displayText(rowOf(screen, 3), u"KALAN"_s), QString());
    screen.cancel();
}

TEST_P(FrmButBulTest, FiltersByCodesByNamesAndByTheNamePrefix)
{
    FrmButBul screen(link);
    screen.show();
    auto *institutional = child<QComboBox>(screen, "ComboBox1");
    auto *functional = child<QComboBox>(screen, "ComboBox2");
    auto *economic = child<QComboBox>(screen, "ComboBox3");
    auto *name = child<QLineEdit>(screen, "Edit1");

    choose(economic, u"Büro Mefruşatı Alımları"_s);
    // The economic filter is chosen by the code's name and matches only KAYNO 3.
    EXPECT_EQ(listed(screen), (std::vector<int>{3}));
    choose(institutional, u"46.01.31.01"_s);
    EXPECT_TRUE(listed(screen).empty());
    economic->setCurrentIndex(0);
    // Index 0 is "TÜMÜ", which lifts that filter.
    EXPECT_EQ(listed(screen), (std::vector<int>{1, 4, 2}));
    institutional->setCurrentIndex(0);

    choose(functional, QString()); // the code without a name
    // The empty item selects only codes that have no name, here KAYNO 6; it differs from "TÜMÜ".
    EXPECT_EQ(listed(screen), (std::vector<int>{6}));
    choose(functional, u"Diğer Genel Hizmetler"_s);
    EXPECT_EQ(listed(screen), (std::vector<int>{1, 4, 2, 3}));
    functional->setCurrentIndex(0);

    name->setText(u"kır"_s);
    EXPECT_TRUE(listed(screen).empty()) << "letter case counts";
    name->setText(u"Kır"_s);
    // The name box matches the start of the name with exact letter case.
    EXPECT_EQ(listed(screen), (std::vector<int>{1, 2}));
    name->setText(u"AB"_s);
    EXPECT_TRUE(listed(screen).empty());
    name->setText(u"ab"_s);
    // "ab" finds KAYNO 6 while "AB" finds nothing, so case matters here too.
    EXPECT_EQ(listed(screen), (std::vector<int>{6}));
    screen.cancel();
}

TEST_P(FrmButBulTest, AUserBoundToAUnitCannotChangeTheInstitutionalFilter)
{
    // A non-empty OZEL binds the user to a unit, and the unit filter is then locked.
    core::ayar().OZEL = u"01"_s;
    FrmButBul screen(link);
    screen.show();
    EXPECT_FALSE(child<QComboBox>(screen, "ComboBox1")->isEnabled());
    screen.cancel();
}

TEST_P(FrmButBulTest, OnlyVazgecAndAPickClose)
{
    FrmButBul screen(link);
    // Tag 1 marks an opening to pick a line; cancelling must reset it.
    screen.Tag = 1;
    screen.show();
    // close(), reject() and Esc are each refused while the screen is shown.
    screen.close();
    screen.reject();
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_TRUE(screen.isVisible()) << "the close box, Alt+F4 and Esc do nothing";

    // BitBtn1 leaves without picking, and it sets Tag to 0.
    child<QPushButton>(screen, "BitBtn1")->click();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.Tag, 0) << "cancelled";
    EXPECT_EQ(child<QPushButton>(screen, "BitBtn1")->text(), u"F6-Vazgeç");
}

TEST_P(FrmButBulTest, FunctionKeysWorkWindowWide)
{
    FrmButBul screen(link);
    screen.show();
    // Key presses reach only an active window; where the platform cannot activate one, the test is
    // skipped instead of failing.
    if (!makeActive(&screen))
        GTEST_SKIP() << "the platform does not activate windows";
    // The preview is answered with Rejected as soon as it opens.
    modal->expect(u"ONIZLEME"_s, [](QDialog &) { return int(QDialog::Rejected); });
    // The keys go to the grid, yet the screen handles them: F7 opens the preview, Ctrl+G copies,
    // F6 leaves.
    QTest::keyClick(screen.grid(), Qt::Key_F7);
    EXPECT_EQ(modal->opened(), QStringList{u"ONIZLEME"_s});

    QTest::keyClick(screen.grid(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(messages->lastText(), u"Aktarma İşlemlemi Tamamlandı.");

    QTest::keyClick(screen.grid(), Qt::Key_F6);
    EXPECT_FALSE(screen.isVisible());
}

TEST_P(FrmButBulTest, PickHandsBackTheLineByDoubleClickOrEnter)
{
    FrmButBul screen(link);
    screen.Tag = 1;
    screen.show();
    const int row = rowOf(screen, 6);
    screen.model().setCurrentRow(row);
    // Double-clicks the centre of the chosen row's first cell in the grid's viewport, where mouse
    // events are delivered.
    const QRect cell = screen.grid()->visualRect(screen.model().index(row, 0));
    QTest::mouseDClick(screen.grid()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(screen.isVisible());
    // A pick keeps Tag 1 and stores the line's KAYNO for the caller to read.
    EXPECT_EQ(screen.Tag, 1);
    EXPECT_EQ(screen.KAYNO, 6);
    EXPECT_TRUE(messages->texts().isEmpty());

    // Opened from the menu, Enter on a row still closes; the menu reads nothing back.
    screen.Tag = 0;
    screen.show();
    screen.model().setCurrentRow(rowOf(screen, 3));
    QTest::keyClick(screen.grid(), Qt::Key_Return);
    EXPECT_FALSE(screen.isVisible());
    // KAYNO is set even though a Tag 0 caller does not read it.
    EXPECT_EQ(screen.KAYNO, 3);
}

TEST(ReserveWarningTest, OnlyForEconomicCodesOfTheReserveGroup)
{
    budget::BudgetLine line;
    line.EKOD = u"09.1.1.01"_s;
    // Each EKOD change is followed by splitCodes so the split levels match the new code.
    line.splitCodes();
    EXPECT_EQ(budget::reserveWarning(line),
              u"DİKKAT! Yedek Ödenekler Harcama İçin Kullanılamaz...."_s);
    line.EKOD = u"03.9.1.01"_s;
    line.splitCodes();
    // A 9 in a lower level gives no warning.
    EXPECT_FALSE(budget::reserveWarning(line).has_value());
    line.EKOD = u"009.1"_s;
    line.splitCodes();
    // Neither does a first level written as 009.
    EXPECT_FALSE(budget::reserveWarning(line).has_value());
}

TEST_P(FrmButBulTest, AReserveLineIsWarnedAboutAndStillPicked)
{
    // The list shows "03.", "05." and "06." lines only, so a reserve line is handed over the
    // way a row of the grid would be.
    FrmButBul screen(link);
    screen.Tag = 1;
    screen.show();
    budget::BudgetLine reserve;
    reserve.KAYNO = 5;
    reserve.EKOD = u"09.1.1.01"_s;
    reserve.splitCodes();
    // pick() with a line hands it over directly; the warning appears and the pick still completes.
    screen.pick(reserve);
    EXPECT_EQ(messages->texts(),
              QStringList{u"DİKKAT! Yedek Ödenekler Harcama İçin Kullanılamaz...."_s});
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.Tag, 1);
    EXPECT_EQ(screen.KAYNO, 5);
}

TEST_P(FrmButBulTest, AnAccountingDatabaseThatCannotBeOpenedClosesTheScreen)
{
    // Settings aimed at a path under the sample folder, with this run's layout code; the open is
    // expected to fail.
    writeAccountingSettings(
        {{u"YOL"_s, QString(sample.folder() + u"/yok"_s)}, {u"VTSM"_s, layoutCode(GetParam())}});
    FrmButBul screen(link);
    screen.Tag = 1;
    screen.KAYNO = 4; // left over from an earlier pick
    screen.show();
    // The message appears during show() itself.
    EXPECT_EQ(messages->texts(), QStringList{kNotOpened});
    // The screen is expected to be hidden once pending events have run, so visibility is checked
    // only after that.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.Tag, 0) << "no line can be picked";
    // The explanations button stays hidden while no database is open.
    EXPECT_TRUE(child<QPushButton>(screen, "BitBtn6")->isHidden());
    // The failed attempt leaves the link unused.
    EXPECT_FALSE(link.inUse());

    // The next showing tries again; once open, the connection is kept and the settings are
    // not read again.
    useSampleSettings(sample);
    messages->clear();
    screen.show();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_FALSE(child<QPushButton>(screen, "BitBtn6")->isHidden());
    screen.cancel();
    // With empty settings the screen still opens with all five lines, through the connection kept
    // from the previous showing.
    writeAccountingSettings({});
    screen.show();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(listed(screen).size(), 5u);
    screen.cancel();
}

TEST_P(FrmButBulTest, KodAciklamalariOpensTheExplanationsAndTheListIsActivatedAgain)
{
    // The explanation is committed so that the viewer's own read sees it.
    sample.fixture.addExplanation(u"03.2.1.01"_s, u"Kırtasiye alımları için."_s);
    sample.fixture.commit();
    FrmButBul screen(link);
    screen.show();
    child<QLineEdit>(screen, "Edit1")->setText(u"Kır"_s);
    // The callback runs when FRMEKACIK is opened, and its return is the dialog's result; it checks
    // that the viewer lists the one explanation and refuses close().
    modal->expect<budget::FrmEkAcik>(u"FRMEKACIK"_s, [](budget::FrmEkAcik &viewer) {
        viewer.show();
        EXPECT_EQ(viewer.rows().size(), 1u);
        viewer.close();
        EXPECT_TRUE(viewer.isVisible()) << "only ESC-Çıkış closes the viewer";
        viewer.exit();
        return int(QDialog::Rejected);
    });
    child<QPushButton>(screen, "BitBtn6")->click();
    EXPECT_EQ(modal->opened(), QStringList{u"FRMEKACIK"_s});
    // When the viewer returns, the list is activated again, which clears the name box as a new
    // showing does.
    EXPECT_EQ(child<QLineEdit>(screen, "Edit1")->text(), QString()) << "activated again";
    screen.close();
    EXPECT_TRUE(screen.isVisible()) << "still closed only by its own commands";
    screen.cancel();
}

TEST_P(FrmButBulTest, GiderKodlariGuncelleCopiesTheLinesIntoTheProgramsDatabase)
{
    FrmButBul screen(link);
    screen.show();
    // The menu action copies the lines into the program's database and confirms with the message
    // below.
    child<QAction>(screen, "MuhasebeEitle1")->trigger();
    EXPECT_EQ(messages->texts(), QStringList{u"Aktarma İşlemlemi Tamamlandı."_s});
    db::Database other; // another workstation: sees only what was committed
    // A second attachment sees only committed rows, so finding the rows there shows that the copy
    // was committed.
    other.attach(program.params());
    {
        db::Transaction tr(other);
        // The ordered subquery lets the KAYNO values be compared as one string; the expected set
        // 1,2,3,6 is not the same as the five listed lines.
        EXPECT_EQ(db::scalar(tr, u"SELECT LIST(KAYNO) FROM (SELECT KAYNO FROM GIDBUT ORDER BY "
                                 "KAYNO)"_s)
                      .toString(),
                  u"1,2,3,6"_s);
    }
    other.detach();
    screen.cancel();
}

TEST_P(FrmButBulTest, PrintShowsTheListInThePreviewAfterThePrinterDialog)
{
    FrmButBul screen(link);
    screen.show();
    // The tick and the name filter are set first, so the print follows the filtered list with its
    // spending columns.
    child<QCheckBox>(screen, "CheckBox1")->setChecked(true);
    child<QLineEdit>(screen, "Edit1")->setText(u"Kır"_s);
    QString printed;
    modal->expect<report::PreviewDialog>(u"ONIZLEME"_s, [&](report::PreviewDialog &preview) {
        // The preview's document text is captured before the preview is rejected.
        printed = preview.document().text();
        return int(QDialog::Rejected);
    });
    child<QPushButton>(screen, "BitBtn4")->click();
    EXPECT_TRUE(printed.contains(u"BÜTÇE HAREKETLERİ LİSTESİ"_s));
    // The two lines of the filtered list, with the spent and remaining amounts, and totals.
    EXPECT_EQ(printed.count(u"Kırtasiye Alımları"_s), 2);
    // 8.550,13 is the KALAN of KAYNO 1, as worked out in the spending test.
    EXPECT_TRUE(printed.contains(u"8.550,13"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"15.000,00"_s));
    EXPECT_TRUE(printed.contains(u"6.400,25"_s));
    EXPECT_EQ(child<QLineEdit>(screen, "Edit1")->text(), QString())
        << "the preview's closing activates the list again";

    // A cancelled printer dialog prints nothing.
    printing->playPrinter([](QPrinter &) { return false; });
    child<QPushButton>(screen, "BitBtn4")->click();
    EXPECT_EQ(modal->opened(), QStringList{u"ONIZLEME"_s});
    screen.cancel();
}

class BudgetScreensTest : public BudgetScreenTest
{
};

TEST_P(BudgetScreensTest, MenuAndProcurementOpenTheOneList)
{
    // A single screens object serves both the procurement pick and the menu.
    budget::BudgetScreens screens(program.dm(), u"masterkey"_s);
    // The procurement file picks line 6.
    modal->expect<FrmButBul>(u"FRMBUTBUL"_s, [](FrmButBul &list) {
        // A procurement pick opens the list with Tag 1.
        EXPECT_EQ(list.Tag, 1);
        list.show();
        // Row 3 in the order 1,4,2,6,3 is KAYNO 6, which pickBudgetLine must return.
        list.model().setCurrentRow(3);
        list.pick();
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(screens.pickBudgetLine(), std::optional<int>(6));
    // Left with F6: nothing picked.
    modal->expect<FrmButBul>(u"FRMBUTBUL"_s, [](FrmButBul &list) {
        list.show();
        list.cancel();
        return int(QDialog::Rejected);
    });
    // Leaving with F6 gives no value rather than a leftover KAYNO.
    EXPECT_EQ(screens.pickBudgetLine(), std::nullopt);
    // The main menu: Tag 0 in, nothing read back; the same screen and connection.
    modal->expect<FrmButBul>(u"FRMBUTBUL"_s, [&](FrmButBul &list) {
        // The menu reuses the same screen object.
        EXPECT_EQ(&list, &screens.FRMBUTBUL());
        EXPECT_EQ(list.Tag, 0);
        list.show();
        EXPECT_EQ(list.lines().size(), 5u);
        list.cancel();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(screens.openBudgetList(0), 0);
    // The connection stays open after the list closes.
    EXPECT_TRUE(screens.link().inUse());
    // The explanation screen reached from the list is the one the screens object hands out.
    EXPECT_EQ(&screens.FRMEKACIK(), &screens.FRMBUTBUL().explanationScreen());
}

BUDGET_LAYOUTS(FrmButBulTest);
BUDGET_LAYOUTS(BudgetScreensTest);

} // namespace
