/*
 * Tests the material screens: the list FrmMlzLst, the card FrmMlzBil, the search picker FrmMlzAra
 * and the dialogs they open. They run against two groups and four STOK rows inserted for each
 * test. Dialogs a screen opens are answered by scripts registered with modal().expect. Each script
 * checks the Tag, code and commit mode the caller passes and returns the dialog result.
 * messages().answer scripts the yes/no questions. The commit field says whether a dialog commits
 * itself (Commit::Now) or leaves it to its caller (ByCaller), and the tests check which mode each
 * caller hands down.
 */
#include "screen_fixture.h"

#include "definitions/frmgrpekle.h"
#include "definitions/frmhesbul.h"
#include "definitions/frmmlzara.h"
#include "definitions/frmmlzbil.h"
#include "definitions/frmmlzlst.h"

#include "ui/formradio.h"
#include "ui/lookupcombo.h"
#include "ui/messagesscript.h"
#include "ui/modalscript.h"
#include "ui/querymodel.h"
#include "ui/tablerecord.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

class MaterialScreens : public ScreenTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first so the database is ready before the rows below are inserted.
        ScreenTest::SetUp();
        exec(u"INSERT INTO GRUP (GKOD, GRUP) VALUES (1, 'Kırtasiye')"_s);
        exec(u"INSERT INTO GRUP (GKOD, GRUP) VALUES (2, 'Temizlik')"_s);
        // Columns are SKOD, STOKADI, GKOD, TUR, OLCU, HKOD in that order. The last row has no
        // group and kind D, and its account 255.01 is used by the account check.
        const char *rows[][6] = {
            {"0123", "Kurşun Kalem", "1", "S", "Adet", "150.01.02"},
            {"0200", "A4 Kağıt", "1", "S", "Paket", "150.01.01"},
            {"0300", "Deterjan", "2", "S", "Kg", "150.02"},
            {"0400", "Bilgisayar", "", "D", "Adet", "255.01"},
        };
        // An empty group string is bound as a null QVariant, so that row's GKOD is NULL instead of
        // 0.
        for (const auto &row : rows) {
            exec(u"INSERT INTO STOK (SKOD, STOKADI, GKOD, TUR, OLCU, HKOD) "
                 "VALUES (:S, :N, :G, :T, :O, :H)"_s,
                 {{u"S"_s, QString::fromUtf8(row[0])},
                  {u"N"_s, QString::fromUtf8(row[1])},
                  {u"G"_s, *row[2] ? QVariant(QString::fromUtf8(row[2]).toInt()) : QVariant()},
                  {u"T"_s, QString::fromUtf8(row[3])},
                  {u"O"_s, QString::fromUtf8(row[4])},
                  {u"H"_s, QString::fromUtf8(row[5])}});
        }
        // Commits the rows while keeping the transaction open, so committed() in the tests sees
        // them.
        main().commitRetaining();
    }
    // Collects SKOD row by row in model order, so comparisons check both which rows are shown and
    // their order.
    static QStringList codes(const ui::QueryModel &model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result << model.value(row, u"SKOD"_s).toString();
        return result;
    }
};

TEST_F(MaterialScreens, ListFiltersAndOrders)
{
    FrmMlzLst &list = screens().FRMMLZLST();
    open(&list);
    // With no filter, all four rows are shown in code order.
    EXPECT_EQ(codes(list.model()), (QStringList{u"0123"_s, u"0200"_s, u"0300"_s, u"0400"_s}));
    // The stored kind "D" is displayed as "Demirbaş".
    EXPECT_EQ(list.model().displayText(3, u"TUR"_s), u"Demirbaş"_s);
    EXPECT_EQ(list.unitFilter()->currentText(), u"TÜMÜ"_s);

    // Filters combine. "Adet" leaves 0123 and 0400, adding "Sarf" drops the D row, and swapping
    // the unit for the Kırtasiye group leaves the two group-1 rows.
    chooseItem(list.unitFilter(), u"Adet"_s);
    EXPECT_EQ(codes(list.model()), (QStringList{u"0123"_s, u"0400"_s}));
    chooseItem(list.kindFilter(), u"Sarf"_s);
    EXPECT_EQ(codes(list.model()), QStringList{u"0123"_s});
    chooseItem(list.unitFilter(), u"TÜMÜ"_s);
    chooseItem(list.groupFilter(), u"Kırtasiye"_s);
    EXPECT_EQ(codes(list.model()), (QStringList{u"0123"_s, u"0200"_s}));
    // Ordering by name puts "A4 Kağıt" before "Kurşun Kalem", reversing the code order.
    list.order()->findChildren<QRadioButton *>().at(1)->click(); // "Adı"
    EXPECT_EQ(codes(list.model()), (QStringList{u"0200"_s, u"0123"_s}));
}

TEST_F(MaterialScreens, AccountCheckStopsOnTheMaterialToMend)
{
    FrmMlzLst &list = screens().FRMMLZLST();
    open(&list);
    press(&list, u"Taşınır Kontrol"_s);
    EXPECT_EQ(takeMessages(), QStringList{u" Taşınır kodu için Detay kod girmelisiniz."_s});
    // The check leaves 0300, whose account is 150.02, selected for the clerk to mend.
    EXPECT_EQ(list.current(u"SKOD"_s).toString(), u"0300"_s);
    // Starting from the last row (0400, account 255.01), the check again refuses with the same
    // message.
    list.model().setCurrentRow(3);
    press(&list, u"Taşınır Kontrol"_s);
    EXPECT_EQ(takeMessages(),
              QStringList{u" Taşınır kodu için Detay kod girmelisiniz."_s}); // 255.01
}

TEST_F(MaterialScreens, ListSearchesDeletesAndChanges)
{
    FrmMlzLst &list = screens().FRMMLZLST();
    open(&list);
    // F3 opens the picker with Commit::Now. The script answers 0300 with Tag 1, and the list then
    // moves to that row.
    modal().expect<FrmMlzAra>(u"FRMMLZARA"_s, [](FrmMlzAra &picker) {
        EXPECT_EQ(picker.commit, ui::Commit::Now);
        picker.SKOD = u"0300"_s;
        picker.Tag = 1;
        return int(QDialog::Accepted);
    });
    key(&list, Qt::Key_F3);
    EXPECT_EQ(list.current(u"SKOD"_s).toString(), u"0300"_s);

    // An order line that refers to 0300 marks it as used, so the delete is refused even though the
    // question is answered yes.
    exec(u"INSERT INTO SIPMLZ (KAYNO, HARNO, SKOD) VALUES (1, 1, '0300')"_s);
    messages().answer(true);
    key(&list, Qt::Key_F10);
    EXPECT_EQ(messages().lastText(), u"DİKKAT! Bu Malzeme Kullanılmıştır. Silemezsiniz.."_s);

    // F4 opens the card in edit mode (Tag 1) for the current code. Rejecting it leaves the
    // selection on 0300.
    modal().expect<FrmMlzBil>(u"FRMMLZBIL"_s, [](FrmMlzBil &card) {
        EXPECT_EQ(card.Tag, 1);
        EXPECT_EQ(card.SKOD, u"0300"_s);
        EXPECT_EQ(card.commit, ui::Commit::Now);
        card.Tag = 0;
        return int(QDialog::Rejected);
    });
    key(&list, Qt::Key_F4);
    EXPECT_EQ(list.current(u"SKOD"_s).toString(), u"0300"_s);
}

TEST_F(MaterialScreens, CardKeepsWhatWasTypedAcrossThePickerAndTakesItsCode)
{
    FrmMlzBil &card = screens().FRMMLZBIL();
    // Tag 0 opens an empty card for a new material, with Adet and kind S as defaults and focus on
    // the name.
    card.Tag = 0;
    open(&card);
    EXPECT_EQ(card.record().value(u"OLCU"_s).toString(), u"Adet"_s);
    EXPECT_EQ(card.record().value(u"TUR"_s).toString(), u"S"_s);
    EXPECT_TRUE(card.editor(u"STOKADI"_s)->hasFocus());
    type(card.editor(u"STOKADI"_s), u"Zımba"_s);

    // The card hands the account picker Tag 1 and Commit::Now. The name typed before the picker
    // opens must survive the chosen account code.
    modal().expect<FrmHesBul>(u"FRMHESBUL"_s, [](FrmHesBul &picker) {
        EXPECT_EQ(picker.Tag, 1);
        EXPECT_EQ(picker.commit, ui::Commit::Now);
        picker.HKOD = u"150.01.02"_s;
        picker.Tag = 1;
        return int(QDialog::Accepted);
    });
    press(&card, u"HESBUL"_s);
    EXPECT_EQ(card.record().value(u"HKOD"_s).toString(), u"150.01.02"_s);
    EXPECT_EQ(card.record().value(u"STOKADI"_s).toString(), u"Zımba"_s);
    // The account lookup follows HKOD and shows the account's name.
    EXPECT_EQ(card.findChild<ui::LookupCombo *>(u"HPLAN"_s)->currentText(),
              u"Yazı ve Çizim Malzemeleri"_s);

    press(&card, u"F5-Kayıt"_s);
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(card.Tag, 1);
    EXPECT_FALSE(card.SKOD.isEmpty()); // drawn from GEN_SKOD
    EXPECT_EQ(committed(u"SELECT HKOD FROM STOK WHERE SKOD=:S"_s, {{u"S"_s, card.SKOD}}).toString(),
              u"150.01.02"_s);
}

TEST_F(MaterialScreens, SuggestedAccountsFollowTheNameAndRefuseGroupCodes)
{
    FrmMlzBil &card = screens().FRMMLZBIL();
    card.Tag = 0;
    open(&card);
    // Typing the name fills the account suggestions from names that contain it; the two matches
    // come back newest code first.
    type(card.editor(u"STOKADI"_s), u"Kırtasiye"_s);
    ui::QueryModel &suggested = card.accountSuggestions();
    ASSERT_EQ(suggested.rowCount(), 2);
    EXPECT_EQ(suggested.value(0, u"HKOD"_s).toString(), u"150.01.99"_s); // newest code first
    // Row 1 holds a group code, which is refused with a warning and leaves HKOD empty.
    card.takeSuggestedAccount(1);                                        // 150.01
    EXPECT_EQ(takeMessages(), QStringList{u"DİKKAT! Detay Hesap için İşlem Yapmalısınız.."_s});
    EXPECT_TRUE(card.record().value(u"HKOD"_s).toString().isEmpty());
    card.takeSuggestedAccount(0);
    EXPECT_EQ(card.record().value(u"HKOD"_s).toString(), u"150.01.99"_s);
    press(&card, u"HESADIAL"_s); // the account's name becomes the material's
    EXPECT_EQ(card.record().value(u"STOKADI"_s).toString(), u"Diğer Kırtasiye Malzemeleri"_s);
    // Cancel leaves Tag 0, and STOK still holds only the four rows from setup.
    press(&card, u"F6-Vazgeç"_s);
    EXPECT_EQ(card.Tag, 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM STOK"_s).toInt(), 4);
}

TEST_F(MaterialScreens, GroupAddedFromTheCardIsChosenAndCommitted)
{
    FrmMlzBil &card = screens().FRMMLZBIL();
    card.Tag = 0;
    // ByCaller is passed on to the group dialog, so the new group is posted but not committed.
    card.commit = ui::Commit::ByCaller; // opened by a screen that commits itself
    open(&card);
    modal().expect<FrmGrpEkle>(u"FRMGRPEKLE"_s, [](FrmGrpEkle &dialog) {
        EXPECT_EQ(dialog.commit, ui::Commit::ByCaller);
        dialog.nameBox()->setText(u"Elektrik"_s);
        dialog.save();
        return dialog.result();
    });
    auto *groups = qobject_cast<ui::LookupCombo *>(card.editor(u"GKOD"_s));
    groups->actions().first()->trigger(); // "Grup Ekle"
    // The new group gets the next code after 1 and 2 and becomes the card's choice.
    EXPECT_EQ(card.record().value(u"GKOD"_s).toInt(), 3);
    EXPECT_EQ(groups->currentText(), u"Elektrik"_s);
    // Uncommitted, yet visible in the open transaction.
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM GRUP WHERE GKOD=3"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT GRUP FROM GRUP WHERE GKOD=3"_s).toString(), u"Elektrik"_s);
}

TEST_F(MaterialScreens, CardRefusesADuplicateCodeAndStaysOpen)
{
    FrmMlzBil &card = screens().FRMMLZBIL();
    card.Tag = 0;
    open(&card);
    // 0200 already exists, so saving is refused; the card stays open with focus back on the code
    // and the typed name kept.
    type(card.editor(u"SKOD"_s), u"0200"_s);
    type(card.editor(u"STOKADI"_s), u"Fotokopi Kağıdı"_s);
    type(card.editor(u"HKOD"_s), u"150.01.01"_s);
    press(&card, u"F5-Kayıt"_s);
    EXPECT_EQ(takeMessages(), QStringList{u"DİKKAT! Bu Malzeme Kodu Kayıtlıdır.."_s});
    EXPECT_TRUE(card.isVisible());
    EXPECT_TRUE(card.editor(u"SKOD"_s)->hasFocus());
    EXPECT_EQ(card.record().value(u"STOKADI"_s).toString(), u"Fotokopi Kağıdı"_s);
    press(&card, u"F6-Vazgeç"_s);
}

TEST_F(MaterialScreens, SearchDialogStartsAfreshAndReportsNoChoiceOnEsc)
{
    FrmMlzAra &picker = screens().FRMMLZARA();
    open(&picker);
    // The picker lists by name: A4 Kağıt, Bilgisayar, Deterjan, Kurşun Kalem.
    EXPECT_EQ(codes(picker.model()), (QStringList{u"0200"_s, u"0400"_s, u"0300"_s, u"0123"_s}));
    type(picker.searchText(), u"Kağ"_s);
    EXPECT_EQ(codes(picker.model()), QStringList{u"0200"_s});
    // Return takes the only row, closes the picker and reports Tag 1 with its code.
    key(&picker, Qt::Key_Return);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.Tag, 1);
    EXPECT_EQ(picker.SKOD, u"0200"_s);

    open(&picker);
    // Reopening clears the search text and shows all rows again.
    EXPECT_TRUE(picker.searchText()->text().isEmpty());
    EXPECT_EQ(picker.model().rowCount(), 4);
    // Searching by code makes "12" match only 0123.
    picker.searchColumn()->findChildren<QRadioButton *>().at(1)->click(); // "Kodu"
    type(picker.searchText(), u"12"_s);
    EXPECT_EQ(codes(picker.model()), QStringList{u"0123"_s});
    // F2 opens a new material card (Tag 0) with ByCaller. Rejecting it leaves the picker open, and
    // Esc then closes it reporting no choice (Tag 0).
    modal().expect<FrmMlzBil>(u"FRMMLZBIL"_s, [](FrmMlzBil &card) {
        EXPECT_EQ(card.Tag, 0);
        EXPECT_EQ(card.commit, ui::Commit::ByCaller);
        return int(QDialog::Rejected);
    });
    key(&picker, Qt::Key_F2);
    key(&picker, Qt::Key_Escape);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.Tag, 0);
}

} // namespace
