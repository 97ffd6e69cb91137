#pragma once

#include <memory>

class QWidget;

namespace data {
class DM;
}
namespace db {
class Transaction;
}

namespace definitions {

class FrmBdEkle;
class FrmBirBil;
class FrmBirLst;
class FrmCarAra;
class FrmCarBil;
class FrmCarLst;
class FrmFlyTekle;
class FrmGenTan;
class FrmGrpEkle;
class FrmHesBil;
class FrmHesBul;
class FrmHesKod;
class FrmKodEkle;
class FrmMlzAra;
class FrmMlzBil;
class FrmMlzLst;

// The definition screens, each created once and shown as often as needed. The main menu opens
// the lists and FRMGENTAN; procurement and movable-property screens use the pickers and cards:
//
//   auto &picker = screens.FRMMLZARA();
//   ui::modal().run(picker, this);
//   if (picker.Tag == 1) use(picker.SKOD);
//
// `main` is IBTransaction1, `second` IBTransaction2 (the sub-unit dialog posts there).
class DefinitionScreens
{
public:
    DefinitionScreens(db::Transaction &main, db::Transaction &second,
                      QWidget *mainWindow = nullptr);
    // On the data module's IBTransaction1 and IBTransaction2.
    explicit DefinitionScreens(data::DM &dm, QWidget *mainWindow = nullptr);
    ~DefinitionScreens();
    DefinitionScreens(const DefinitionScreens &) = delete;
    DefinitionScreens &operator=(const DefinitionScreens &) = delete;

    FrmGenTan &FRMGENTAN() const { return *m_genTan; }
    FrmBirLst &FRMBIRLST() const { return *m_birLst; }
    FrmBirBil &FRMBIRBIL() const { return *m_birBil; }
    FrmBdEkle &FRMBDEKLE() const { return *m_bdEkle; }
    FrmMlzLst &FRMMLZLST() const { return *m_mlzLst; }
    FrmMlzBil &FRMMLZBIL() const { return *m_mlzBil; }
    FrmMlzAra &FRMMLZARA() const { return *m_mlzAra; }
    FrmGrpEkle &FRMGRPEKLE() const { return *m_grpEkle; }
    FrmCarLst &FRMCARLST() const { return *m_carLst; }
    FrmCarBil &FRMCARBIL() const { return *m_carBil; }
    FrmCarAra &FRMCARARA() const { return *m_carAra; }
    FrmFlyTekle &FRMFLYTEKLE() const { return *m_flyTekle; }
    FrmHesKod &FRMHESKOD() const { return *m_hesKod; }
    FrmHesBil &FRMHESBIL() const { return *m_hesBil; }
    FrmHesBul &FRMHESBUL() const { return *m_hesBul; }
    FrmKodEkle &FRMKODEKLE() const { return *m_kodEkle; }

private:
    // Declared in the order they are made: dialogs before the screens that open them.
    std::unique_ptr<FrmGenTan> m_genTan;
    std::unique_ptr<FrmBirBil> m_birBil;
    std::unique_ptr<FrmBirLst> m_birLst;
    std::unique_ptr<FrmBdEkle> m_bdEkle;
    std::unique_ptr<FrmKodEkle> m_kodEkle;
    std::unique_ptr<FrmHesBul> m_hesBul;
    std::unique_ptr<FrmHesBil> m_hesBil;
    std::unique_ptr<FrmHesKod> m_hesKod;
    std::unique_ptr<FrmGrpEkle> m_grpEkle;
    std::unique_ptr<FrmMlzBil> m_mlzBil;
    std::unique_ptr<FrmMlzAra> m_mlzAra;
    std::unique_ptr<FrmMlzLst> m_mlzLst;
    std::unique_ptr<FrmFlyTekle> m_flyTekle;
    std::unique_ptr<FrmCarBil> m_carBil;
    std::unique_ptr<FrmCarAra> m_carAra;
    std::unique_ptr<FrmCarLst> m_carLst;
};

} // namespace definitions
