// Every search box of the definition screens finds what the clerk typed: "%", "_" and "\" are
// characters like any other, letter case still counts, and a text longer than the column finds
// nothing instead of failing.
#include "screen_fixture.h"

#include "definitions/accountrules.h"
#include "definitions/frmcarara.h"
#include "definitions/frmhesbul.h"
#include "definitions/frmheskod.h"
#include "definitions/frmmlzara.h"

#include "ui/formradio.h"
#include "ui/messagesscript.h"
#include "ui/querymodel.h"

#include <QLineEdit>
#include <QRadioButton>

#include <functional>

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

// Each stem stands for one row of every table searched: a material "<stem> Kalem" with the code
// "K<stem>", a firm of that name whose contact has the same name, and an account "<stem>.01"
// named "<stem> Kalem".
const QStringList kStems = {u"AXB"_s, u"A_B"_s, u"50%"_s, u"500"_s, u"a\\b"_s, u"aXb"_s};

struct Search
{
    QString text;
    QStringList anywhere;   // the rows found by a box that searches anywhere, by stem
    QStringList startsWith; // ... and by one that searches the start of the column
};

// Found as typed; before, "_" and "%" matched any character.
const QList<Search> kSearches = {
    {u"A_B"_s, {u"A_B"_s}, {u"A_B"_s}},
    {u"50%"_s, {u"50%"_s}, {u"50%"_s}},
    {u"a\\b"_s, {u"a\\b"_s}, {u"a\\b"_s}},
    {u"_"_s, {u"A_B"_s}, {}},
    {u"%"_s, {u"50%"_s}, {}},
    {u"AXB"_s, {u"AXB"_s}, {u"AXB"_s}}, // plain text; the case of the letters counts
    {u"500"_s, {u"500"_s}, {u"500"_s}},
};

enum class Box { Anywhere, StartsWith };

class Searches : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        int fkod = 900;
        for (const QString &stem : kStems) {
            const QString name = stem + u" Kalem"_s;
            exec(u"INSERT INTO STOK (SKOD, STOKADI, TUR, OLCU) VALUES (:S, :N, 'H', 'Adet')"_s,
                 {{u"S"_s, QString(u'K' + stem)}, {u"N"_s, name}});
            exec(u"INSERT INTO FIRMA (FKOD, FIRMA, YETKILI) VALUES (:F, :N, :N)"_s,
                 {{u"F"_s, ++fkod}, {u"N"_s, name}});
            exec(u"INSERT INTO HPLAN (HKOD, ACIK) VALUES (:H, :N)"_s,
                 {{u"H"_s, QString(stem + u".01"_s)}, {u"N"_s, name}});
        }
    }

    // The stems among the rows a model shows in `field`, after cutting `prefix`/`suffix`.
    static QStringList stemsIn(ui::QueryModel &model, const QString &field, const QString &prefix,
                               const QString &suffix)
    {
        model.fetchAll();
        QStringList found;
        for (int row = 0; row < model.rowCount(); ++row) {
            QString text = model.value(row, field).toString();
            if (!text.startsWith(prefix) || !text.endsWith(suffix))
                continue;
            text = text.mid(prefix.size(), text.size() - prefix.size() - suffix.size());
            if (kStems.contains(text))
                found.append(text);
        }
        found.sort();
        return found;
    }

    // Runs the table of searches through one search box.
    void checkAll(const char *where, const std::function<QStringList(const QString &)> &search,
                  Box box = Box::Anywhere)
    {
        for (const Search &s : kSearches) {
            QStringList expected = box == Box::Anywhere ? s.anywhere : s.startsWith;
            expected.sort();
            EXPECT_EQ(search(s.text), expected) << where << ": " << s.text.toStdString();
        }
        // Longer than any column: nothing found, and no database error.
        EXPECT_TRUE(search(QString(60, u'x')).isEmpty()) << where;
        EXPECT_TRUE(messages().texts().isEmpty()) << where;
    }

    void pickColumn(ui::SearchPicker &picker, int column)
    {
        picker.searchColumn()->findChildren<QRadioButton *>().at(column)->click();
    }
};

TEST_F(Searches, MaterialPickerByNameAndByCode)
{
    FrmMlzAra &picker = screens().FRMMLZARA();
    open(&picker);
    checkAll("FRMMLZARA Malzeme Adı", [&](const QString &text) {
        retype(picker.searchText(), text);
        return stemsIn(picker.model(), u"STOKADI"_s, QString(), u" Kalem"_s);
    });
    pickColumn(picker, 1);
    checkAll("FRMMLZARA Kodu", [&](const QString &text) {
        retype(picker.searchText(), text);
        return stemsIn(picker.model(), u"SKOD"_s, u"K"_s, QString());
    });
}

TEST_F(Searches, FirmPickerByNameAndByContact)
{
    FrmCarAra &picker = screens().FRMCARARA();
    open(&picker);
    checkAll("FRMCARARA Hesap Adı", [&](const QString &text) {
        retype(picker.searchText(), text);
        return stemsIn(picker.model(), u"FIRMA"_s, QString(), u" Kalem"_s);
    });
    pickColumn(picker, 1);
    checkAll("FRMCARARA Yetkili", [&](const QString &text) {
        retype(picker.searchText(), text);
        return stemsIn(picker.model(), u"YETKILI"_s, QString(), u" Kalem"_s);
    });
}

TEST_F(Searches, AccountCodeScreenAndPickerByCodeAndByName)
{
    // The code box finds codes that start with the text, the name box names holding it.
    auto checkBoxes = [&](const char *where, QLineEdit *code, QLineEdit *name,
                          ui::QueryModel &model) {
        checkAll(
            where,
            [&](const QString &text) {
                retype(code, text);
                return stemsIn(model, u"HKOD"_s, QString(), u".01"_s);
            },
            Box::StartsWith);
        checkAll(where, [&](const QString &text) {
            retype(name, text);
            return stemsIn(model, u"ACIK"_s, QString(), u" Kalem"_s);
        });
    };
    FrmHesKod &screen = screens().FRMHESKOD();
    open(&screen);
    checkBoxes("FRMHESKOD", screen.codeBox(), screen.nameBox(), screen.model());
    FrmHesBul &picker = screens().FRMHESBUL();
    open(&picker);
    checkBoxes("FRMHESBUL", picker.codeBox(), picker.nameBox(), picker.codeModel());
}

TEST_F(Searches, CodesBelowAndUsesAreFoundByTheCodeAsWritten)
{
    // Without its own "A_B.01", "A_B" has no codes below it: "AXB.01" does not count.
    EXPECT_TRUE(accounts::hasCodesBelow(main(), u"AXB"_s));
    exec(u"DELETE FROM HPLAN WHERE HKOD='A_B.01'"_s);
    EXPECT_FALSE(accounts::hasCodesBelow(main(), u"A_B"_s));
    // A material under "AXB.01" does not make "A_B" used.
    exec(u"UPDATE STOK SET HKOD='AXB.01' WHERE SKOD='KAXB'"_s);
    EXPECT_EQ(accounts::usageCount(main(), u"A_B"_s), 0);
    EXPECT_EQ(accounts::usageCount(main(), u"AXB"_s), 1);
}

} // namespace
