// A picker or a card opened by two callers in a row: each showing adds and saves with the commit
// mode of its own caller, never with the one the previous caller set.
#include "screen_fixture.h"

#include "definitions/frmcarara.h"
#include "definitions/frmcarbil.h"
#include "definitions/frmcarlst.h"
#include "definitions/frmhesbul.h"
#include "definitions/frmkodekle.h"
#include "definitions/frmmlzara.h"
#include "definitions/frmmlzbil.h"
#include "definitions/frmmlzlst.h"

#include "ui/modal.h"
#include "ui/modalscript.h"

namespace ui {
inline void PrintTo(Commit commit, std::ostream *out)
{
    *out << (commit == Commit::Now ? "Commit::Now" : "Commit::ByCaller");
}
} // namespace ui

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

class PickerCallers : public ScreenTest
{
protected:
    // Plays the clerk in a picker that is really shown: "F2" opens `Added` (whose commit mode
    // is recorded), then Esc leaves the picker.
    template <typename Picker, typename Added>
    void expectAddFrom(const QString &pickerName, const QString &addedName, ui::Commit &seen)
    {
        modal().expect<Picker>(pickerName, [this, addedName, &seen](Picker &picker) {
            open(&picker);
            modal().expect<Added>(addedName, [&seen](Added &added) {
                seen = added.commit;
                added.Tag = 0;
                return int(QDialog::Rejected);
            });
            key(&picker, Qt::Key_F2);
            key(&picker, Qt::Key_Escape);
            EXPECT_FALSE(picker.isVisible());
            return picker.result();
        });
    }

    // A screen with uncommitted work of its own (a procurement file, a slip) opens the picker
    // as it is, setting nothing.
    template <typename Picker, typename Added>
    ui::Commit addFromAScreenThatCommitsItself(Picker &picker, const QString &addedName)
    {
        ui::Commit seen = ui::Commit::Now;
        expectAddFrom<Picker, Added>(picker.objectName(), addedName, seen);
        ui::modal().run(picker);
        return seen;
    }

    // The list's "F3-Ara" (cards commit at once), then a screen that commits itself.
    template <typename Picker, typename Card>
    void listThenScreen(QWidget &list, Picker &picker, const QString &cardName)
    {
        open(&list);
        ui::Commit fromList = ui::Commit::ByCaller;
        expectAddFrom<Picker, Card>(picker.objectName(), cardName, fromList);
        key(&list, Qt::Key_F3);
        EXPECT_EQ(fromList, ui::Commit::Now);
        EXPECT_EQ((addFromAScreenThatCommitsItself<Picker, Card>(picker, cardName)),
                  ui::Commit::ByCaller);
        EXPECT_EQ(modal().pendingPlayers(), 0);
    }
};

TEST_F(PickerCallers, MaterialPickerAfterTheMaterialList)
{
    listThenScreen<FrmMlzAra, FrmMlzBil>(screens().FRMMLZLST(), screens().FRMMLZARA(),
                                         u"FRMMLZBIL"_s);
}

TEST_F(PickerCallers, FirmPickerAfterTheFirmList)
{
    listThenScreen<FrmCarAra, FrmCarBil>(screens().FRMCARLST(), screens().FRMCARARA(),
                                         u"FRMCARBIL"_s);
}

TEST_F(PickerCallers, AccountPickerAfterTheMaterialCardOfTheList)
{
    FrmMlzBil &card = screens().FRMMLZBIL();
    card.Tag = 0;
    card.commit = ui::Commit::Now; // as the material list opens it
    open(&card);
    ui::Commit fromCard = ui::Commit::ByCaller;
    expectAddFrom<FrmHesBul, FrmKodEkle>(u"FRMHESBUL"_s, u"FRMKODEKLE"_s, fromCard);
    press(&card, u"HESBUL"_s);
    EXPECT_EQ(fromCard, ui::Commit::Now);
    press(&card, u"F6-Vazgeç"_s);

    FrmHesBul &picker = screens().FRMHESBUL();
    picker.Tag = 1;
    EXPECT_EQ((addFromAScreenThatCommitsItself<FrmHesBul, FrmKodEkle>(picker, u"FRMKODEKLE"_s)),
              ui::Commit::ByCaller);
    EXPECT_EQ(modal().pendingPlayers(), 0);
}

// A screen with work of its own opens the firm card leaving the commit to itself; then the firm
// list opens it setting nothing: that save is committed, as the list's saves always are.
TEST_F(PickerCallers, FirmCardAfterAScreenThatCommitsItself)
{
    exec(u"INSERT INTO FIRMA (FKOD, FIRMA, TUR) VALUES (3, 'Seyhan Belediyesi', 'K')"_s);
    main().commitRetaining();
    FrmCarBil &card = screens().FRMCARBIL();
    const auto saveName = [&](const QString &name) {
        card.FKOD = 3;
        card.Tag = 1;
        open(&card);
        retype(card.editor(u"FIRMA"_s), name);
        press(&card, u"F5-Kayıt"_s);
        settle();
        EXPECT_EQ(card.Tag, 1);
    };
    card.commit = ui::Commit::ByCaller;
    saveName(u"Bekleyen Ad"_s);
    EXPECT_EQ(committed(u"SELECT FIRMA FROM FIRMA WHERE FKOD=3"_s).toString(),
              u"Seyhan Belediyesi"_s);

    saveName(u"Kayıtlı Ad"_s);
    EXPECT_EQ(committed(u"SELECT FIRMA FROM FIRMA WHERE FKOD=3"_s).toString(), u"Kayıtlı Ad"_s);
}

} // namespace
