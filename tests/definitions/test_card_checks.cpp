// The definition cards and dialogs as the clerk meets them: text that cannot be saved keeps the
// card open on its field, nothing is cut silently, suggestions never fail while a name is typed,
// questionable tax and identity numbers are asked about, and no dialog clips its caption.

#include "screen_fixture.h"

#include "definitions/firmrules.h"
#include "definitions/frmbdekle.h"
#include "definitions/frmbirbil.h"
#include "definitions/frmcarbil.h"
#include "definitions/frmflytekle.h"
#include "definitions/frmgrpekle.h"
#include "definitions/frmhesbil.h"
#include "definitions/frmkodekle.h"
#include "definitions/frmmlzbil.h"
#include "definitions/materialrules.h"

#include "db/query.h"
#include "ui/captionwidth.h"
#include "ui/messagesscript.h"
#include "ui/querymodel.h"
#include "ui/tablerecord.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

class CardChecks : public ScreenTest
{
protected:
    // "F5-Kayıt" is refused: its message alone, and the screen stays open on `field`.
    void expectSaveStopsOn(QWidget *screen, QWidget *field, const QString &message)
    {
        press(screen, u"F5-Kayıt"_s);
        EXPECT_EQ(takeMessages(), QStringList{message});
        EXPECT_TRUE(screen->isVisible());
        EXPECT_TRUE(field->hasFocus());
    }
};

QLineEdit *box(QWidget *editor)
{
    return qobject_cast<QLineEdit *>(editor);
}

// A VAT rate that is no number: the message, then the card stays open on the rate with
// nothing saved, in both modes of the account card and in the picker's add dialog.
TEST_F(CardChecks, AVatRateThatIsNoNumberKeepsTheDialogOpenOnTheRate)
{
    const QString noNumber = u"'%1' geçerli bir sayı değil."_s;
    for (const QString &typed : {u"abc"_s, u"1a8"_s}) {
        SCOPED_TRACE(typed.toStdString());
        FrmHesBil &card = screens().FRMHESBIL();
        card.HKOD = u"150.01"_s;
        card.Tag = 1;
        open(&card);
        retype(card.editor(u"HKOD"_s), u"150.01.07"_s);
        retype(card.editor(u"ACIK"_s), u"Yeni hesap"_s);
        retype(card.editor(u"KDV"_s), typed);
        expectSaveStopsOn(&card, card.editor(u"KDV"_s), noNumber.arg(typed));
        EXPECT_EQ(committed(u"SELECT COUNT(*) FROM HPLAN WHERE HKOD='150.01.07'"_s).toInt(), 0);
        press(&card, u"F6-Vazgeç"_s);

        card.HKOD = u"150.01.05"_s;
        card.Tag = 2;
        open(&card);
        retype(card.editor(u"ACIK"_s), u"Yeni ad"_s);
        retype(card.editor(u"KDV"_s), typed);
        expectSaveStopsOn(&card, card.editor(u"KDV"_s), noNumber.arg(typed));
        EXPECT_EQ(card.record().value(u"ACIK"_s).toString(), u"Yeni ad"_s) << "the edit kept";
        EXPECT_EQ(committed(u"SELECT ACIK FROM HPLAN WHERE HKOD='150.01.05'"_s).toString(),
                  u"Basılı Evrak ve Formlar"_s);
        press(&card, u"F6-Vazgeç"_s);
    }

    FrmKodEkle &dialog = screens().FRMKODEKLE();
    dialog.STKOD = u"150.01"_s;
    open(&dialog);
    retype(dialog.editor(u"HKOD"_s), u"150.01.08"_s);
    retype(dialog.editor(u"ACIK"_s), u"Yeni hesap"_s);
    retype(dialog.editor(u"KDV"_s), u"abc"_s);
    expectSaveStopsOn(&dialog, dialog.editor(u"KDV"_s), noNumber.arg(u"abc"_s));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM HPLAN WHERE HKOD='150.01.08'"_s).toInt(), 0);
    press(&dialog, u"F6-Vazgeç"_s);
}

TEST_F(CardChecks, AStoredMaterialsCodeCannotBeEmptied)
{
    exec(u"INSERT INTO STOK (SKOD, STOKADI, TUR, OLCU, HKOD) "
         "VALUES ('0123', 'Kurşun Kalem', 'S', 'Adet', '150.01.02')"_s);
    main().commitRetaining();
    FrmMlzBil &card = screens().FRMMLZBIL();
    card.SKOD = u"0123"_s;
    card.Tag = 1;
    open(&card);
    retype(card.editor(u"SKOD"_s), QString());
    expectSaveStopsOn(&card, card.editor(u"SKOD"_s), u"DİKKAT! Malzeme Kodu Boş Olamaz.."_s);
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM STOK WHERE SKOD='0123'"_s).toInt(), 1);
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM STOK WHERE SKOD=''"_s).toInt(), 0);
    press(&card, u"F6-Vazgeç"_s);
}

// With materials stored, a name pattern longer than the column used to fail on every
// keystroke ("string right truncation"). Names as long as the column, full of "%" and "_",
// are suggested without an error, and the typed name stays as typed, the cursor at its end.
TEST_F(CardChecks, NameSuggestionsNeverFailWhileTheNameIsTyped)
{
    const QString longName = QString(38, u'ş') + u"50"_s; // as long as the column (40)
    exec(u"INSERT INTO STOK (SKOD, STOKADI) VALUES ('1', :N)"_s, {{u"N"_s, longName}});
    exec(u"INSERT INTO STOK (SKOD, STOKADI) VALUES ('2', 'Toner %50 indirimli')"_s);
    exec(u"INSERT INTO STOK (SKOD, STOKADI) VALUES ('3', 'Toner 500 gr')"_s);
    main().commitRetaining();

    for (int length : {38, 39, 40}) {
        for (const QChar c : {u'a', u'%', u'_'}) {
            const QString name(length, c);
            for (const ui::ListQuery &query :
                 {materials::nameSuggestions(name), materials::accountSuggestions(name)}) {
                db::Query run(main(), query.sql);
                for (auto it = query.params.cbegin(); it != query.params.cend(); ++it)
                    run.bind(it.key(), it.value());
                EXPECT_NO_THROW(run.open()) << length << " × " << QString(c).toStdString();
            }
        }
    }

    FrmMlzBil &card = screens().FRMMLZBIL();
    card.Tag = 0;
    open(&card);
    QLineEdit *name = box(card.editor(u"STOKADI"_s));
    type(name, longName);
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_EQ(name->text(), longName);
    EXPECT_EQ(name->cursorPosition(), 40);
    EXPECT_EQ(card.nameSuggestions().rowCount(), 1);

    retype(name, u"%50"_s); // "%" and "_" are looked for as themselves
    EXPECT_EQ(takeMessages(), QStringList());
    ASSERT_EQ(card.nameSuggestions().rowCount(), 1);
    EXPECT_EQ(card.nameSuggestions().value(0, u"STOKADI"_s).toString(), u"Toner %50 indirimli"_s);
    QTest::keyClick(name, Qt::Key_Return); // written into the record
    EXPECT_EQ(name->cursorPosition(), 3) << "writing its own text does not move the cursor";
    press(&card, u"F6-Vazgeç"_s);
}

// The telephone holds what its column holds (12), and a character more is refused with the
// record's message, never cut silently; so does the group dialog's name (30).
TEST_F(CardChecks, TextTakesTheWholeColumnAndMoreIsRefusedNeverCut)
{
    FrmCarBil &card = screens().FRMCARBIL();
    card.Tag = 0;
    open(&card);
    type(card.editor(u"FIRMA"_s), u"Kaya İnşaat"_s);
    type(card.editor(u"TEL1"_s), u"0312 5551234"_s);
    EXPECT_EQ(takeMessages(), QStringList());
    type(card.editor(u"TEL1"_s), u"5"_s);
    EXPECT_EQ(takeMessages(), QStringList{u"Telefon 1 alanı en fazla 12 karakter olabilir."_s});
    EXPECT_EQ(box(card.editor(u"TEL1"_s))->text(), u"0312 5551234"_s);
    press(&card, u"F5-Kayıt"_s);
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(
        committed(u"SELECT TEL1 FROM FIRMA WHERE FKOD=:F"_s, {{u"F"_s, card.FKOD}}).toString(),
        u"0312 5551234"_s);

    FrmGrpEkle &dialog = screens().FRMGRPEKLE();
    open(&dialog);
    type(dialog.nameBox(), QString(30, u'ş'));
    EXPECT_EQ(takeMessages(), QStringList());
    type(dialog.nameBox(), u"x"_s);
    EXPECT_EQ(takeMessages(), QStringList{u"Malzeme Grubu alanı en fazla 30 karakter olabilir."_s});
    EXPECT_EQ(dialog.nameBox()->text(), QString(30, u'ş'));
    dialog.cancel();
}

TEST(FirmNumbers, IdentityNumbersNeedTheirCheckDigits)
{
    const struct
    {
        const char *number;
        bool valid;
    } cases[] = {
        {"10000000146", true},
        {"12345678950", true},
        {"19090909018", true},  // the tenth digit's
                                // sum is negative
                                // before "mod 10"
        {"10000000147", false}, // eleventh digit wrong
        {"10000000156", false}, // tenth digit wrong
        {"01234567890", false}, // starts with 0
        {"1000000014", false},
        {"100000001460", false},
        {"1000000014a", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(firms::isValidIdentityNumber(QString::fromLatin1(c.number)), c.valid) << c.number;
}

// A tax number that is not 10 digits, or an identity number that is not a valid one, is asked
// about at save: No keeps the card open on the number, Yes saves. Numbers an old record already
// holds are not asked about again.
TEST_F(CardChecks, QuestionableTaxAndIdentityNumbersAreAskedAboutNotRefused)
{
    exec(u"INSERT INTO FIRMA (FKOD, FIRMA, VERNO, TCKNO) VALUES (1, 'Eski Firma', '12', 'x')"_s);
    main().commitRetaining();
    const QString bothWrong = u"DİKKAT! T.C. Kimlik No 11 haneli geçerli bir kimlik numarası "
                              "değil.\nDİKKAT! Vergi Numarası 10 haneli olmalıdır.\nYine de "
                              "kaydedilsin mi?"_s;

    FrmCarBil &card = screens().FRMCARBIL();
    card.Tag = 0;
    open(&card);
    type(card.editor(u"FIRMA"_s), u"Yeni Firma"_s);
    type(card.editor(u"TCKNO"_s), u"10000000147"_s);
    type(card.editor(u"VERNO"_s), u"123456789"_s);
    messages().answer(false);
    expectSaveStopsOn(&card, card.editor(u"TCKNO"_s), bothWrong);
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM FIRMA"_s).toInt(), 1);

    retype(card.editor(u"TCKNO"_s), u"10000000146"_s);
    retype(card.editor(u"VERNO"_s), u"1234567890"_s);
    press(&card, u"F5-Kayıt"_s); // both right: no question
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_FALSE(card.isVisible());

    card.FKOD = 1;
    card.Tag = 1;
    open(&card);
    retype(card.editor(u"YETKILI"_s), u"Ayşe Kaya"_s);
    press(&card, u"F5-Kayıt"_s); // the old numbers as they were: saved without a question
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_FALSE(card.isVisible());

    open(&card);
    retype(card.editor(u"VERNO"_s), u"12345"_s);
    messages().answer(true);
    press(&card, u"F5-Kayıt"_s);
    EXPECT_EQ(takeMessages(), QStringList{u"DİKKAT! Vergi Numarası 10 haneli olmalıdır.\nYine de "
                                          "kaydedilsin mi?"_s});
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(committed(u"SELECT VERNO FROM FIRMA WHERE FKOD=1"_s).toString(), u"12345"_s);
}

// Every small dialog and card of the definitions opens wide enough for its whole caption.
TEST_F(CardChecks, DialogsAreAsWideAsTheirCaptions)
{
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    QList<ui::Screen *> dialogs{&screens().FRMGRPEKLE(), &screens().FRMFLYTEKLE(),
                                &screens().FRMBDEKLE(), &screens().FRMKODEKLE()};
    for (ui::Screen *dialog : dialogs) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        open(dialog);
        EXPECT_GT(ui::captionWidth(dialog), metrics.horizontalAdvance(dialog->windowTitle()));
        EXPECT_GE(dialog->width(), ui::captionWidth(dialog));
        dialog->closeWith(QDialog::Rejected);
    }
    FrmHesBil &card = screens().FRMHESBIL();
    card.HKOD = u"150.01.05"_s;
    card.Tag = 2;
    open(&card); // the caption changes with the mode once the card is shown
    EXPECT_EQ(card.windowTitle(), u"TAŞINIR TANIMI (DEĞİŞİKLİK)"_s);
    EXPECT_GE(card.width(), ui::captionWidth(&card));
    press(&card, u"F6-Vazgeç"_s);
}

} // namespace
