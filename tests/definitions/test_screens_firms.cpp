/*
 * Drives the firm screens through the shared screen fixture: the list FRMCARLST, the card
 * FRMCARBIL, the activity dialog FRMFLYTEKLE and the picker FRMCARARA. The fixture seeds one
 * activity and three firms of kinds T and K in provinces 06 and 01, then commits them. It also
 * sets the province and district in core::ayar(), and a new card starts from that place. names
 * reads the FIRMA column in model order, so tests check ordering as well as filtering.
 */
#include "screen_fixture.h"

#include "definitions/frmcarara.h"
#include "definitions/frmcarbil.h"
#include "definitions/frmcarlst.h"
#include "definitions/frmflytekle.h"

#include "core/state.h"
#include "ui/formradio.h"
#include "ui/grid.h"
#include "ui/lookupcombo.h"
#include "ui/messagesscript.h"
#include "ui/modalscript.h"
#include "ui/querymodel.h"
#include "ui/tablerecord.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

class FirmScreens : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        exec(u"INSERT INTO FAAL (FTKOD, FAAL) VALUES (1, 'Kırtasiye')"_s);
        exec(u"INSERT INTO FIRMA (FKOD, FIRMA, TUR, YETKILI, ILKOD, ILCEKOD, FTKOD) VALUES "
             "(1, 'Yıldız Kırtasiye', 'T', 'Mehmet Kaya', '06', '06007', 1)"_s);
        exec(u"INSERT INTO FIRMA (FKOD, FIRMA, TUR, YETKILI, ILKOD) VALUES "
             "(2, 'Ankara Valiliği', 'K', 'Burak Er', '06')"_s);
        exec(u"INSERT INTO FIRMA (FKOD, FIRMA, TUR, YETKILI, ILKOD, ILCEKOD) VALUES "
             "(3, 'Seyhan Belediyesi', 'K', 'Zeynep Ak', '01', '01012')"_s);
        main().commitRetaining();
        // A new firm card takes these values as its starting province and district, which shows as
        // Çankaya.
        core::ayar().ILKOD = u"06"_s;
        core::ayar().ILCEKD = u"06007"_s;
    }
    static QStringList names(const ui::QueryModel &model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result << model.value(row, u"FIRMA"_s).toString();
        return result;
    }
};

TEST_F(FirmScreens, ListFiltersByKindAndProvinceAndShowsThePlace)
{
    FrmCarLst &list = screens().FRMCARLST();
    open(&list);
    // By default the list is ordered by firm name. TUR K is shown as "Kamu Kurumu". YER shows
    // "district/province", or the province alone when a firm has no district.
    EXPECT_EQ(names(list.model()),
              (QStringList{u"Ankara Valiliği"_s, u"Seyhan Belediyesi"_s, u"Yıldız Kırtasiye"_s}));
    EXPECT_EQ(list.model().displayText(0, u"TUR"_s), u"Kamu Kurumu"_s);
    EXPECT_EQ(list.model().displayText(0, u"YER"_s), u"Ankara"_s);
    EXPECT_EQ(list.model().displayText(2, u"YER"_s), u"Çankaya/Ankara"_s);

    // Filters combine. Kamu leaves two firms, and adding Adana leaves only Seyhan Belediyesi. Each
    // filter is put back to TÜMÜ before the next one is tried.
    chooseItem(list.kindFilter(), u"Kamu"_s);
    EXPECT_EQ(list.model().rowCount(), 2);
    chooseItem(list.provinceFilter(), u"Adana"_s);
    EXPECT_EQ(names(list.model()), QStringList{u"Seyhan Belediyesi"_s});
    chooseItem(list.provinceFilter(), u"TÜMÜ"_s);
    chooseItem(list.kindFilter(), u"TÜMÜ"_s);
    chooseItem(list.activityFilter(), u"Kırtasiye"_s);
    EXPECT_EQ(names(list.model()), QStringList{u"Yıldız Kırtasiye"_s});
    chooseItem(list.activityFilter(), u"TÜMÜ"_s);
    list.order()->findChildren<QRadioButton *>().at(1)->click();  // "Yetkli"
    EXPECT_EQ(names(list.model()).first(), u"Ankara Valiliği"_s); // Burak Er
}

TEST_F(FirmScreens, ListDeletesOnlyAFirmNothingUses)
{
    FrmCarLst &list = screens().FRMCARLST();
    open(&list);
    // An ISTEK row makes firm 2 in use, so deleting it is refused. Firm 3 is unused, so it is
    // deleted from the list and the deletion is committed.
    exec(u"INSERT INTO ISTEK (KAYNO, FKOD) VALUES (1, 2)"_s);
    ASSERT_TRUE(list.model().reselect(u"FKOD"_s, 2));
    messages().answer(true);
    key(&list, Qt::Key_F10);
    EXPECT_EQ(messages().lastText(), u"DİKKAT! Bu Firma Kullanılmıştır. Silemezsiniz.."_s);
    ASSERT_TRUE(list.model().reselect(u"FKOD"_s, 3));
    messages().answer(true);
    key(&list, Qt::Key_F10);
    EXPECT_EQ(list.model().rowCount(), 2);
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM FIRMA WHERE FKOD=3"_s).toInt(), 0);
}

TEST_F(FirmScreens, NewFirmStartsInTheInstitutionsPlaceAndIsSelectedAfterSaving)
{
    FrmCarLst &list = screens().FRMCARLST();
    open(&list);
    modal().expect<FrmCarBil>(u"FRMCARBIL"_s, [this](FrmCarBil &card) {
        EXPECT_EQ(card.commit, ui::Commit::Now);
        open(&card);
        // Opened from the list, the card commits at once and starts with kind G. After saving, the
        // list selects the new firm, FKOD 4.
        EXPECT_EQ(card.record().value(u"TUR"_s).toString(), u"G"_s);
        auto *district = qobject_cast<ui::LookupCombo *>(card.editor(u"ILCEKOD"_s));
        EXPECT_EQ(district->currentText(), u"Çankaya"_s);
        type(card.editor(u"FIRMA"_s), u"Kaya İnşaat"_s);
        card.save();
        return card.result();
    });
    key(&list, Qt::Key_F2);
    EXPECT_EQ(list.current(u"FKOD"_s).toInt(), 4);
    EXPECT_EQ(committed(u"SELECT FIRMA FROM FIRMA WHERE FKOD=4"_s).toString(), u"Kaya İnşaat"_s);
}

TEST_F(FirmScreens, CardDistrictListFollowsTheProvince)
{
    FrmCarBil &card = screens().FRMCARBIL();
    card.FKOD = 3;
    card.Tag = 1;
    open(&card);
    auto *province = qobject_cast<ui::LookupCombo *>(card.editor(u"ILKOD"_s));
    auto *district = qobject_cast<ui::LookupCombo *>(card.editor(u"ILCEKOD"_s));
    EXPECT_EQ(province->currentText(), u"Adana"_s);
    EXPECT_EQ(district->currentText(), u"Seyhan"_s);
    // With province Adana the district list holds 15 entries. Choosing Ankara writes ILKOD 06 and
    // reloads the list, so only Ankara's districts remain.
    EXPECT_EQ(district->count(), 15);
    chooseItem(province, u"Ankara"_s);
    EXPECT_EQ(card.record().value(u"ILKOD"_s).toString(), u"06"_s);
    EXPECT_EQ(district->findText(u"Seyhan"_s), -1); // only Ankara's districts now
    EXPECT_GE(district->findText(u"Çankaya"_s), 0);
    chooseItem(district, u"Çankaya"_s);
    press(&card, u"F5-Kayıt"_s);
    EXPECT_EQ(committed(u"SELECT ILCEKOD FROM FIRMA WHERE FKOD=3"_s).toString(), u"06007"_s);
}

TEST_F(FirmScreens, CardRefusesAnEmptyNameAndAddsAnActivity)
{
    FrmCarBil &card = screens().FRMCARBIL();
    card.Tag = 0;
    open(&card);
    // An empty name is refused and the card stays open.
    press(&card, u"F5-Kayıt"_s);
    EXPECT_EQ(takeMessages(), QStringList{u"DİKKAT! Cari Hesap Adı Boş Olamaz.."_s});
    EXPECT_TRUE(card.isVisible());
    modal().expect<FrmFlyTekle>(u"FRMFLYTEKLE"_s, [](FrmFlyTekle &dialog) {
        dialog.nameBox()->setText(u"Gıda"_s);
        dialog.save();
        return dialog.result();
    });
    auto *activity = qobject_cast<ui::LookupCombo *>(card.editor(u"FTKOD"_s));
    activity->actions().first()->trigger(); // "Faaliyet Türü Ekle"
    // The new activity gets FTKOD 2 after the seeded 1 and becomes the card's choice. It is
    // committed at once, even though the card itself is then cancelled with Tag 0.
    EXPECT_EQ(card.record().value(u"FTKOD"_s).toInt(), 2);
    EXPECT_EQ(activity->currentText(), u"Gıda"_s);
    EXPECT_EQ(committed(u"SELECT FAAL FROM FAAL WHERE FTKOD=2"_s).toString(), u"Gıda"_s);
    press(&card, u"F6-Vazgeç"_s);
    EXPECT_EQ(card.Tag, 0);
}

TEST_F(FirmScreens, SearchDialogPicksByContactAndForgetsAnEarlierChoice)
{
    FrmCarAra &picker = screens().FRMCARARA();
    open(&picker);
    EXPECT_EQ(picker.model().rowCount(), 3);
    picker.searchColumn()->findChildren<QRadioButton *>().at(1)->click(); // "Yetkili"
    // Searching the contact column for "Ak" leaves only firm 3, shown with its place
    // "Seyhan/Adana". Return on the grid picks it with Tag 1 and FKOD 3.
    type(picker.searchText(), u"Ak"_s);
    ASSERT_EQ(picker.model().rowCount(), 1);
    EXPECT_EQ(picker.model().displayText(0, u"YER"_s), u"Seyhan/Adana"_s);
    picker.grid()->setFocus();
    QTest::keyClick(picker.grid(), Qt::Key_Return);
    EXPECT_EQ(picker.Tag, 1);
    EXPECT_EQ(picker.FKOD, 3);

    open(&picker);
    // Reopening resets the search column to the first option, so an earlier choice is not carried
    // over.
    EXPECT_EQ(picker.searchColumn()->index(), 0);
    key(&picker, Qt::Key_Escape);
    EXPECT_EQ(picker.Tag, 0);
}

} // namespace
