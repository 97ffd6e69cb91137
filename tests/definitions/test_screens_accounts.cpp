/*
 * Drives the account-code screens through the shared screen fixture: the code list FRMHESKOD, the
 * code card FRMHESBIL, the picker FRMHESBUL and the add dialog FRMKODEKLE. Nested dialogs are
 * played with modal().expect, confirmations are answered through messages(), and shown texts are
 * read with takeMessages. Tag carries the mode into a card (1 add, 2 change in these tests) and
 * carries back whether a picker or dialog ended with a choice. Saved rows are checked with
 * committed() or scalar(), depending on whether the caller or the screen commits.
 */
#include "screen_fixture.h"

#include "definitions/frmhesbil.h"
#include "definitions/frmhesbul.h"
#include "definitions/frmheskod.h"
#include "definitions/frmkodekle.h"

#include "ui/formradio.h"
#include "ui/grid.h"
#include "ui/messagesscript.h"
#include "ui/modalscript.h"
#include "ui/querymodel.h"
#include "ui/tablerecord.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

using AccountScreens = ScreenTest;

int rowOf(ui::QueryModel &model, const QString &code)
{
    // Returns a negative row when the code is not in the model, which the ASSERT_GE checks rely
    // on.
    return model.locate(u"HKOD"_s, code);
}

TEST_F(AccountScreens, CodeScreenSplitsCodesAndSearchesByTheBoxEntered)
{
    FrmHesKod &screen = screens().FRMHESKOD();
    open(&screen);
    const int row = rowOf(screen.model(), u"253.02.05"_s);
    ASSERT_GE(row, 0);
    // The list splits a code at its dots into AKOD and K1 to K3. 253.02.05 has only two levels, so
    // K3 stays empty.
    EXPECT_EQ(screen.model().displayText(row, u"AKOD"_s), u"253"_s);
    EXPECT_EQ(screen.model().displayText(row, u"K1"_s), u"02"_s);
    EXPECT_EQ(screen.model().displayText(row, u"K2"_s), u"05"_s);
    EXPECT_EQ(screen.model().displayText(row, u"K3"_s), QString());

    type(screen.codeBox(), u"254"_s);
    EXPECT_EQ(screen.model().value(0, u"HKOD"_s).toString(), u"254"_s);
    screen.nameBox()->setText(u"eski"_s);
    // A Tab focus empties the name box and switches the search to names. Typing "Tıbbi" then keeps
    // only rows whose ACIK contains it, 253.02.05 among them.
    screen.nameBox()->setFocus(Qt::TabFocusReason); // entering the box empties it, searches by name
    EXPECT_TRUE(screen.nameBox()->text().isEmpty());
    EXPECT_EQ(screen.searchBy(), accounts::SearchBy::Name);
    type(screen.nameBox(), u"Tıbbi"_s);
    for (int r = 0; r < screen.model().rowCount(); ++r)
        EXPECT_TRUE(screen.model().value(r, u"ACIK"_s).toString().contains(u"Tıbbi"_s));
    EXPECT_GE(rowOf(screen.model(), u"253.02.05"_s), 0);
}

TEST_F(AccountScreens, CodeScreenEmptiesASearchBoxOnlyWhenTheClerkMovesIntoIt)
{
    FrmHesKod &screen = screens().FRMHESKOD();
    open(&screen);
    // Only focus reasons that mean the clerk moved into the box (Tab, Backtab, mouse) empty it.
    // Window activation, popups and other reasons keep both the text and the listed rows.
    const std::vector<std::pair<Qt::FocusReason, bool>> reasons = {
        {Qt::TabFocusReason, true},    {Qt::BacktabFocusReason, true},
        {Qt::MouseFocusReason, true},  {Qt::ActiveWindowFocusReason, false},
        {Qt::PopupFocusReason, false}, {Qt::OtherFocusReason, false},
    };
    for (QLineEdit *box : {screen.codeBox(), screen.nameBox()}) {
        const QString text = box == screen.codeBox() ? u"254"_s : u"Tıbbi"_s;
        for (const auto &[reason, empties] : reasons) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + std::to_string(reason));
            retype(box, text);
            // The row count is taken before the focus event, so a kept list can be checked as
            // unchanged.
            const int rows = screen.model().rowCount();
            // The cursor comes back into the box, e.g. when the window is active again.
            QFocusEvent focusIn(QEvent::FocusIn, reason);
            QApplication::sendEvent(box, &focusIn);
            EXPECT_EQ(box->text(), empties ? QString() : text);
            if (!empties) {
                EXPECT_EQ(screen.model().rowCount(), rows); // the list stays as it was
            }
        }
    }

    // After a card, the search typed before is still there.
    retype(screen.codeBox(), u"254"_s);
    ASSERT_GE(screen.model().rowCount(), 1);
    modal().expect<FrmHesBil>(u"FRMHESBIL"_s, [](FrmHesBil &card) {
        card.Tag = 0;
        return int(QDialog::Rejected);
    });
    // F4 opens the card for the current row, and it is rejected. Focus then returns with the
    // window-activation reason, so the code box keeps "254" and its filtered list.
    key(&screen, Qt::Key_F4);
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(screen.codeBox(), &back);
    EXPECT_EQ(screen.codeBox()->text(), u"254"_s);
    EXPECT_EQ(screen.model().value(0, u"HKOD"_s).toString(), u"254"_s);
}

TEST_F(AccountScreens, CodeScreenDeletesOnlyUnusedCodes)
{
    FrmHesKod &screen = screens().FRMHESKOD();
    open(&screen);
    // A material now uses 150.01.03, so deleting 150.01 is refused after the confirmation. The two
    // expected texts are the question followed by the refusal.
    exec(u"INSERT INTO STOK (SKOD, STOKADI, HKOD) VALUES ('1', 'Klasör', '150.01.03')"_s);
    ASSERT_TRUE(screen.model().reselect(u"HKOD"_s, u"150.01"_s));
    messages().answer(true);
    screen.deleteCode();
    EXPECT_EQ(takeMessages(), (QStringList{u"DİKKAT! Bu Kayıt Silinecektir. Onaylıyormusunuz.?"_s,
                                           u"Dikkat! Bu Kayıt Kullanılmıştır Silemezsiniz.."_s}));
    ASSERT_TRUE(screen.model().reselect(u"HKOD"_s, u"150.02"_s));
    messages().answer(true);
    screen.deleteCode();
    // Deleting 150.02 removes only that code and commits at once, while 150.02.01 below it is
    // kept.
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM HPLAN WHERE HKOD='150.02'"_s).toInt(), 0);
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM HPLAN WHERE HKOD='150.02.01'"_s).toInt(), 1);
}

TEST_F(AccountScreens, CodeScreenOpensTheCardToAddOrChange)
{
    FrmHesKod &screen = screens().FRMHESKOD();
    open(&screen);
    ASSERT_TRUE(screen.model().reselect(u"HKOD"_s, u"150.02"_s));
    modal().expect<FrmHesBil>(u"FRMHESBIL"_s, [](FrmHesBil &card) {
        EXPECT_EQ(card.Tag, 1);
        EXPECT_EQ(card.HKOD, u"150.02"_s);
        card.Tag = 0;
        return int(QDialog::Rejected);
    });
    // F2 opens the card in add mode (Tag 1), prefilled with the current code 150.02. F4 opens the
    // card in change mode (Tag 2) for the current row. After both rejections the current row stays
    // 150.02.01.
    key(&screen, Qt::Key_F2);
    ASSERT_TRUE(screen.model().reselect(u"HKOD"_s, u"150.02.01"_s));
    modal().expect<FrmHesBil>(u"FRMHESBIL"_s, [](FrmHesBil &card) {
        EXPECT_EQ(card.Tag, 2);
        EXPECT_EQ(card.HKOD, u"150.02.01"_s);
        card.Tag = 0;
        return int(QDialog::Rejected);
    });
    key(&screen, Qt::Key_F4);
    EXPECT_EQ(screen.current(u"HKOD"_s).toString(), u"150.02.01"_s);
    EXPECT_EQ(modal().pendingPlayers(), 0);
}

TEST_F(AccountScreens, CardCaptionsAndChecksByMode)
{
    FrmHesBil &card = screens().FRMHESBIL();
    card.HKOD = u"150.01"_s;
    card.Tag = 1;
    open(&card);
    EXPECT_EQ(card.windowTitle(), u"TAŞINIR KOD TANIMI (EKLEME)"_s);
    EXPECT_EQ(card.record().value(u"HKOD"_s).toString(), u"150.01"_s);
    type(card.editor(u"ACIK"_s), u"Kopya"_s);
    press(&card, u"F5-Kayıt"_s);
    // Add mode starts from the prefilled code 150.01, which already exists, so saving is refused
    // and the card stays open. A new code saves, closes the card and is committed.
    EXPECT_EQ(takeMessages(), QStringList{u"DİKKAT! Bu Kod Tanımı Mevcuttur.."_s});
    EXPECT_TRUE(card.isVisible());
    retype(card.editor(u"HKOD"_s), u"150.01.06"_s);
    press(&card, u"F5-Kayıt"_s);
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(committed(u"SELECT ACIK FROM HPLAN WHERE HKOD='150.01.06'"_s).toString(), u"Kopya"_s);

    card.HKOD = u"150.01.05"_s;
    card.Tag = 2;
    open(&card);
    EXPECT_EQ(card.windowTitle(), u"TAŞINIR TANIMI (DEĞİŞİKLİK)"_s);
    EXPECT_EQ(card.record().value(u"ACIK"_s).toString(), u"Basılı Evrak ve Formlar"_s);
    press(&card, u"F6-Vazgeç"_s);

    card.HKOD = u"999"_s;
    card.Tag = 2;
    open(&card);
    // Change mode with an unknown code shows the general error and closes the card. settle lets
    // that close happen before visibility is checked.
    settle();
    EXPECT_EQ(takeMessages(), QStringList{u"DİKKAT! Bilinmeyen Hata Oluştu..."_s});
    EXPECT_FALSE(card.isVisible());
}

TEST_F(AccountScreens, PickerRefusesCodesWithCodesBelowAndHandsBackADetailCode)
{
    FrmHesBul &picker = screens().FRMHESBUL();
    picker.searchCode = u"150.01"_s;
    picker.Tag = 1; // the caller's signal; the picker starts from 0
    // The caller's Tag is reset to 0 when the picker opens. searchCode prefills the box, so the
    // first listed code is 150.01.
    open(&picker);
    EXPECT_EQ(picker.Tag, 0);
    EXPECT_EQ(picker.codeBox()->text(), u"150.01"_s);
    EXPECT_EQ(picker.codeModel().value(0, u"HKOD"_s).toString(), u"150.01"_s);
    // 150.01 has codes below it: drawn red, and it cannot be chosen.
    EXPECT_EQ(
        picker.codeModel().data(picker.codeModel().index(0, 0), Qt::ForegroundRole).value<QColor>(),
        QColor(Qt::red));
    EXPECT_FALSE(
        picker.codeModel().data(picker.codeModel().index(1, 0), Qt::ForegroundRole).isValid());
    // Row 0, 150.01, is drawn red because codes lie below it, so Return refuses it and the picker
    // stays open. Row 1 is a detail code with no colour set; choosing it closes the picker with
    // Tag 1 and hands back that code in HKOD.
    key(&picker, Qt::Key_Return);
    EXPECT_EQ(takeMessages(), QStringList{u"DİKKAT! Detay Hesap için İşlem Yapmalısınız.."_s});
    EXPECT_TRUE(picker.isVisible());
    picker.codeModel().setCurrentRow(1);
    picker.codeBox()->setFocus();
    key(&picker, Qt::Key_Return);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.Tag, 1);
    EXPECT_EQ(picker.HKOD, u"150.01.01"_s);
}

TEST_F(AccountScreens, PickerGroupsAndLevels)
{
    FrmHesBul &picker = screens().FRMHESBUL();
    picker.searchCode.clear();
    open(&picker);
    EXPECT_EQ(
        picker.codeModel().data(picker.codeModel().index(0, 0), Qt::ForegroundRole).value<QColor>(),
        QColor(0x80, 0x00, 0x00)); // "150", a main account
    EXPECT_EQ(picker.mainAccount()->index(), 0);
    EXPECT_EQ(picker.levelModel().value(0, u"HKOD"_s).toString(), u"150"_s);
    picker.mainAccount()->findChildren<QRadioButton *>().at(2)->click(); // "Taşıtlar"
    picker.level()->setCurrentIndex(2);
    ASSERT_GT(picker.levelModel().rowCount(), 0);
    for (int row = 0; row < picker.levelModel().rowCount(); ++row) {
        const QString code = picker.levelModel().value(row, u"HKOD"_s).toString();
        // Level index 2 for the third main account lists codes like 254.01.01: 3 + 1 + 2 + 1 + 2 =
        // 9 characters, all starting with "254.".
        EXPECT_TRUE(code.startsWith(u"254."_s) && code.size() == 9) << code.toStdString();
    }
    // A code of the right-hand list narrows the left one.
    Q_EMIT picker.levelCodes()->rowDoubleClicked(0, u"HKOD"_s);
    EXPECT_EQ(picker.codeBox()->text(), picker.levelModel().value(0, u"HKOD"_s).toString());
    EXPECT_EQ(picker.codeModel().value(0, u"HKOD"_s), picker.levelModel().value(0, u"HKOD"_s));
    // Escape closes the picker with no choice, so Tag stays 0.
    key(&picker, Qt::Key_Escape);
    EXPECT_EQ(picker.Tag, 0);
}

TEST_F(AccountScreens, PickerAddsADetailCodeAndSelectsIt)
{
    FrmHesBul &picker = screens().FRMHESBUL();
    picker.searchCode = u"150.01"_s;
    open(&picker);
    // Opened from a picker that the test showed with nothing set, the add dialog gets the parent
    // code and name and leaves the commit to its caller. The new code is therefore selected and
    // visible with KDV 18 but not yet committed.
    modal().expect<FrmKodEkle>(u"FRMKODEKLE"_s, [this](FrmKodEkle &dialog) {
        EXPECT_EQ(dialog.STKOD, u"150.01"_s);
        EXPECT_EQ(dialog.STAD, u"Kırtasiye Malzemeleri"_s);
        EXPECT_EQ(dialog.commit, ui::Commit::ByCaller);
        open(&dialog);
        retype(dialog.editor(u"HKOD"_s), u"150.01.06"_s);
        type(dialog.editor(u"ACIK"_s), u"Zarflar"_s);
        dialog.save();
        return dialog.result();
    });
    key(&picker, Qt::Key_F2);
    EXPECT_EQ(picker.codeModel().value(u"HKOD"_s).toString(), u"150.01.06"_s);
    EXPECT_EQ(scalar(u"SELECT KDV FROM HPLAN WHERE HKOD='150.01.06'"_s).toDouble(), 18.0);
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM HPLAN WHERE HKOD='150.01.06'"_s).toInt(), 0);
}

TEST_F(AccountScreens, AddDialogProposesKdv18AndChecksThePrefix)
{
    FrmKodEkle &dialog = screens().FRMKODEKLE();
    dialog.STKOD = u"150.01"_s;
    dialog.STAD = u"Kırtasiye Malzemeleri"_s;
    dialog.commit = ui::Commit::Now;
    open(&dialog);
    // The dialog proposes the parent code and KDV 18. Saving checks in this order: same code as
    // the parent, a code outside the parent, and a missing name.
    EXPECT_EQ(dialog.record().value(u"HKOD"_s).toString(), u"150.01"_s);
    EXPECT_EQ(dialog.record().value(u"KDV"_s).toDouble(), 18.0);
    EXPECT_EQ(dialog.model().value(0, u"HKOD"_s).toString(), u"150.01.99"_s);
    press(&dialog, u"F5-Kayıt"_s);
    EXPECT_EQ(takeMessages(),
              QStringList{u"Dikkat! Ana Hesap Kodu İle Aynı Kodu Giremezsiniz.."_s});
    retype(dialog.editor(u"HKOD"_s), u"150.02.01"_s);
    // The dialog's list follows what is typed into HKOD.
    EXPECT_EQ(dialog.model().value(0, u"HKOD"_s).toString(), u"150.02.01"_s); // follows typing
    press(&dialog, u"F5-Kayıt"_s);
    EXPECT_EQ(takeMessages(), QStringList{u"Dikkat! Ana Hesap Kodu İle Uyuşmazlık Var.."_s});
    retype(dialog.editor(u"HKOD"_s), u"150.01.07"_s);
    press(&dialog, u"F5-Kayıt"_s);
    EXPECT_EQ(takeMessages(), QStringList{u"Dikkat! Hesap Adını Giriniz.."_s});
    type(dialog.editor(u"ACIK"_s), u"Mühürler"_s);
    dialog.close(); // no close box: refused
    EXPECT_TRUE(dialog.isVisible());
    press(&dialog, u"F5-Kayıt"_s);
    // Saved with Commit::Now, the dialog ends with Tag 1, hands back the code, and the row is
    // already committed with KDV 18.
    EXPECT_EQ(dialog.Tag, 1);
    EXPECT_EQ(dialog.HKOD, u"150.01.07"_s);
    EXPECT_EQ(committed(u"SELECT KDV FROM HPLAN WHERE HKOD='150.01.07'"_s).toDouble(), 18.0);
}

} // namespace
