/*
 * Tests the unit list FrmBirLst, the unit card FrmBirBil and the sub-unit dialog FrmBdEkle. A
 * second unit '02' is added and committed in SetUp, next to the unit '01' the tests already
 * expect. Questions are answered through messages().answer and dialogs through modal().expect
 * scripts. The text of each message is checked with takeMessages(). core::ayar().OZEL binds the
 * user to one unit and narrows what the list allows.
 */
#include "screen_fixture.h"

#include "definitions/frmbdekle.h"
#include "definitions/frmbirbil.h"
#include "definitions/frmbirlst.h"

#include "core/state.h"
#include "ui/lookupcombo.h"
#include "ui/messagesscript.h"
#include "ui/modalscript.h"
#include "ui/querymodel.h"
#include "ui/tablerecord.h"

#include <QLineEdit>

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

class UnitScreens : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        exec(u"INSERT INTO BIRIM (BKOD, BIRIM, HADSOY) VALUES ('02', 'Zabıta', 'Ali Veli')"_s);
        // Commits the new unit while keeping the transaction open, so the list and committed()
        // both see two units.
        main().commitRetaining();
    }
};

TEST_F(UnitScreens, ListDeletesAfterYesAndCommits)
{
    FrmBirLst &list = screens().FRMBIRLST();
    open(&list);
    ASSERT_EQ(list.model().rowCount(), 2);
    ASSERT_TRUE(list.model().reselect(u"BKOD"_s, u"02"_s));
    // A declined question keeps the row; the accepted one deletes it and commits. The question is
    // recorded both times.
    messages().answer(false);
    key(&list, Qt::Key_F10);
    EXPECT_EQ(list.model().rowCount(), 2);
    messages().answer(true);
    key(&list, Qt::Key_F10);
    EXPECT_EQ(takeMessages(),
              (QStringList{u"DİKKAT! Bu Birim Bilgileri Silinecektir.Onaylıyormusunuz"_s,
                           u"DİKKAT! Bu Birim Bilgileri Silinecektir.Onaylıyormusunuz"_s}));
    EXPECT_EQ(list.model().rowCount(), 1);
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM BIRIM WHERE BKOD='02'"_s).toInt(), 0);

    // An ONAY row referring to unit 01 makes it used, so the delete is refused even after yes.
    exec(u"INSERT INTO ONAY (KAYNO, TARIH, BKOD) VALUES (1, CURRENT_DATE, '01')"_s);
    messages().answer(true);
    key(&list, Qt::Key_F10);
    EXPECT_EQ(messages().lastText(), u"DİKKAT! Bu Birim Kullanılmıştır. Silemezsiniz.."_s);
    key(&list, Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
}

TEST_F(UnitScreens, UserBoundToAUnitChangesOnlyItAndDeletesNone)
{
    // Binding the user to unit 02 blocks every delete without a question, and allows changes only
    // to unit 02.
    core::ayar().OZEL = u"02"_s;
    FrmBirLst &list = screens().FRMBIRLST();
    open(&list);
    key(&list, Qt::Key_F10); // no question is asked
    EXPECT_EQ(takeMessages(), QStringList{u"Silme yetkiniz yoktur."_s});

    ASSERT_TRUE(list.model().reselect(u"BKOD"_s, u"01"_s));
    key(&list, Qt::Key_F4);
    EXPECT_EQ(takeMessages(), QStringList{u"Bu birim üzerinde değişiklik yetkiniz yoktur."_s});

    ASSERT_TRUE(list.model().reselect(u"BKOD"_s, u"02"_s));
    modal().expect<FrmBirBil>(u"FRMBIRBIL"_s, [](FrmBirBil &card) {
        EXPECT_EQ(card.BKOD, u"02"_s);
        EXPECT_EQ(card.Tag, 1);
        card.Tag = 0;
        return int(QDialog::Rejected);
    });
    key(&list, Qt::Key_F4);
    // Zero pending scripts shows that F4 really opened the card for unit 02 with Tag 1.
    EXPECT_EQ(modal().pendingPlayers(), 0);
    EXPECT_EQ(list.current(u"BKOD"_s).toString(), u"02"_s);
}

TEST_F(UnitScreens, CardKeepsTheInputOnEveryRefusalAndSavesOnce)
{
    // The checks run in order (code, name, duplicate), and each refusal moves focus to the field
    // at fault and keeps what was typed.
    FrmBirBil &card = screens().FRMBIRBIL();
    card.Tag = 0;
    open(&card);
    press(&card, u"F5-Kayıt"_s);
    EXPECT_EQ(takeMessages(), QStringList{u"DİKKAT! Birin Kodunu Girmelisiniz."_s});
    EXPECT_TRUE(card.editor(u"BKOD"_s)->hasFocus());

    type(card.editor(u"BKOD"_s), u"02"_s);
    press(&card, u"F5-Kayıt"_s);
    EXPECT_EQ(takeMessages(), QStringList{u"DİKKAT! Birin Adını Girmelisiniz."_s});
    EXPECT_TRUE(card.editor(u"BIRIM"_s)->hasFocus());

    type(card.editor(u"BIRIM"_s), u"Kültür İşleri"_s);
    key(&card, Qt::Key_F5);
    EXPECT_EQ(takeMessages(), QStringList{u"DİKKAT! Bu Birim Kodu Kayıtlıdır.."_s});
    EXPECT_TRUE(card.isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit *>(card.editor(u"BIRIM"_s))->text(), u"Kültür İşleri"_s);

    // The new code 05 passes every check, so the card saves once, closes, reports Tag 1 and hands
    // back the code.
    retype(card.editor(u"BKOD"_s), u"05"_s);
    key(&card, Qt::Key_F5);
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(card.Tag, 1);
    EXPECT_EQ(card.BKOD, u"05"_s);
    EXPECT_EQ(committed(u"SELECT BIRIM FROM BIRIM WHERE BKOD='05'"_s).toString(),
              u"Kültür İşleri"_s);
}

TEST_F(UnitScreens, CardForAMissingUnitSaysSoAndCloses)
{
    FrmBirBil &card = screens().FRMBIRBIL();
    // Tag 1 asks the card to edit unit 99, which does not exist.
    card.BKOD = u"99"_s;
    card.Tag = 1;
    open(&card);
    // settle() lets the card's deferred load run, which reports the error, closes the card and
    // resets Tag to 0.
    settle();
    EXPECT_EQ(takeMessages(), QStringList{u"Dikkat bir hata oluşru..."_s});
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(card.Tag, 0);
}

TEST_F(UnitScreens, SubUnitDialogPostsIntoTheSecondTransaction)
{
    FrmBdEkle &dialog = screens().FRMBDEKLE();
    // Preselecting unit 02 makes the lookup show its name when the dialog opens.
    dialog.BKOD = u"02"_s;
    open(&dialog);
    auto *unit = qobject_cast<ui::LookupCombo *>(dialog.editor(u"BKOD"_s));
    EXPECT_EQ(unit->currentText(), u"Zabıta"_s);
    dialog.close(); // the close box does nothing: the dialog has its own close flag
    EXPECT_TRUE(dialog.isVisible());

    type(dialog.editor(u"BIRDET"_s), u"Arşiv"_s);
    // Ctrl+B empties the unit, and a sub-unit needs one.
    unit->setFocus();
    key(&dialog, Qt::Key_B, Qt::ControlModifier);
    press(&dialog, u"F5-Kayıt"_s);
    EXPECT_EQ(takeMessages(), QStringList{u"Dikkat! Ana Birimi Seçiniz.."_s});

    chooseItem(unit, u"Zabıta"_s);
    press(&dialog, u"F5-Kayıt"_s);
    // The code taken for the new sub-unit is positive and is handed back in BDKOD.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Tag, 1);
    EXPECT_GT(dialog.BDKOD, 0);
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM BIRDET"_s).toInt(), 0); // the caller commits
    // Only after the second transaction commits does the new row become visible with its unit 02.
    second().commitRetaining();
    EXPECT_EQ(
        committed(u"SELECT BKOD FROM BIRDET WHERE BDKOD=:B"_s, {{u"B"_s, dialog.BDKOD}}).toString(),
        u"02"_s);
}

} // namespace
