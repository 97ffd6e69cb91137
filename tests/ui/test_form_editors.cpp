// Bound editors of the record forms, on a real table.
#include "test_form_scratch.h"
#include "test_screen_support.h"

#include "db/query.h"
#include "ui/boundlineedit.h"
#include "ui/codecombo.h"
#include "ui/dateedit.h"
#include "ui/formbuilder.h"
#include "ui/formradio.h"
#include "ui/lookupcombo.h"
#include "ui/memoedit.h"
#include "ui/messagesscript.h"
#include "ui/numberedit.h"
#include "ui/picturebox.h"
#include "ui/tablerecord.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using screens_test::ScratchDb;

// Each test gets a KART table holding one row A1, loaded into a TableRecord keyed by KOD. IL and
// ILCE tables feed the lookup editors. A window holds the editors plus a plain line edit, other,
// which takes the focus away when a test needs an editor to finish its edit.
class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Column widths reach the editors. ADI VARCHAR(10) becomes a maxLength of 10, and PSSWD
        // VARCHAR(5) a maxLength of 5. The tests check both.
        db.ddl(QStringLiteral(
            "CREATE TABLE KART (KOD VARCHAR(6) NOT NULL PRIMARY KEY, ADI VARCHAR(10), "
            "PSSWD VARCHAR(5), TARIH DATE, TUTAR DOUBLE PRECISION, RNK CHAR(1), ONIZ CHAR(1), "
            "YMTUR VARCHAR(1), ILKOD INTEGER, ILCEKOD INTEGER, NOTLAR BLOB SUB_TYPE 1, "
            "LOGO BLOB SUB_TYPE 0)"));
        db.ddl(QStringLiteral(
            "CREATE TABLE IL (ILKOD INTEGER NOT NULL PRIMARY KEY, ILADI VARCHAR(20))"));
        db.ddl(QStringLiteral("CREATE TABLE ILCE (ILCEKOD INTEGER NOT NULL PRIMARY KEY, ILKOD "
                              "INTEGER, ILCE VARCHAR(20))"));
        // Row A1 holds the values the tests start from. RNK 'O' shows as Tavo. ONIZ 'E' is radio
        // index 0, and YMTUR '1' is index 1. ILKOD 6 with ILCEKOD 61 shows ANKARA and Çankaya.
        // Province 6 has two districts and province 34 has one.
        for (const char *sql :
             {"INSERT INTO KART (KOD, ADI, TARIH, TUTAR, RNK, ONIZ, YMTUR, ILKOD, ILCEKOD, NOTLAR) "
              "VALUES ('A1', 'Ali', '2025-03-01', 12500.5, 'O', 'E', '1', 6, 61, 'ilk satır')",
              "INSERT INTO IL VALUES (6, 'ANKARA')", "INSERT INTO IL VALUES (34, 'İSTANBUL')",
              "INSERT INTO ILCE VALUES (61, 6, 'Çankaya')",
              "INSERT INTO ILCE VALUES (62, 6, 'Keçiören')",
              "INSERT INTO ILCE VALUES (341, 34, 'Kadıköy')"})
            db.execCommit(QString::fromUtf8(sql));
        record = std::make_unique<ui::TableRecord>(db.transaction(), QStringLiteral("KART"),
                                                   QStringList{QStringLiteral("KOD")});
        record->load(QStringLiteral("A1"));
        // Installed before any editor exists, so every warning an editor or validator raises is
        // captured in texts() rather than shown.
        messages = screens_test::installScriptedMessages();
        window.resize(400, 300);
        // The layout is parented to the window; add() depends on it through window.layout().
        new QVBoxLayout(&window);
        // other is the first widget in the layout. leave() moves the focus to it, which is the
        // moment the tests expect an editor to write into the record.
        other = add(new QLineEdit);
    }

    // Returns the widget with its own type, so a test can create, add and keep a typed pointer in
    // one statement.
    template <typename W> W *add(W *widget)
    {
        window.layout()->addWidget(widget);
        return widget;
    }
    // Shows the window and gives `widget` the focus.
    void focus(QWidget *widget)
    {
        // The window is shown and activated only on the first call. Later calls just move the
        // focus.
        if (!window.isVisible()) {
            window.show();
            ASSERT_TRUE(screens_test::makeActive(&window));
        }
        widget->setFocus();
    }
    void leave() { other->setFocus(); }
    QVariant stored(const QString &field)
    {
        // Reads the database row of A1 rather than the record buffer, so it shows only what post()
        // has written.
        return db::scalar(db.transaction(),
                          QStringLiteral("SELECT %1 FROM KART WHERE KOD='A1'").arg(field));
    }

    screens_test::KitState state;
    ScratchDb db;
    // Declared after db, so the record is destroyed before the database it reads from.
    std::unique_ptr<ui::TableRecord> record;
    ui::ScriptedMessages *messages = nullptr;
    QWidget window;
    QLineEdit *other = nullptr;
};

TEST_F(EditorTest, BoundLineEditTypingEditsAndPostWritesWhatWasTyped)
{
    auto *edit = add(new ui::BoundLineEdit);
    // A second editor on the same field checks that a write through one editor refreshes the
    // other.
    auto *twin = add(new ui::BoundLineEdit);
    edit->bind(record.get(), QStringLiteral("ADI"));
    twin->bind(record.get(), QStringLiteral("ADI"));
    EXPECT_EQ(edit->text(), QStringLiteral("Ali"));
    EXPECT_EQ(edit->maxLength(), 10);

    QSignalSpy live(edit, &QLineEdit::textEdited);
    focus(edit);
    edit->selectAll();
    // The text is 14 characters, but maxLength 10 stops the last four keys. That leaves "Veli Uzun
    // " and ten textEdited signals.
    screens_test::typeText(edit, QStringLiteral("Veli Uzun Adlı"));
    EXPECT_TRUE(record->isEditing()) << "the first typed key puts the record into edit";
    EXPECT_EQ(edit->text(), QStringLiteral("Veli Uzun ")) << "at most the column's width";
    EXPECT_EQ(live.count(), 10) << "one live signal per keystroke";
    EXPECT_EQ(record->value(QStringLiteral("ADI")).toString(), QStringLiteral("Ali"))
        << "nothing written while typing";

    leave();
    EXPECT_EQ(record->value(QStringLiteral("ADI")).toString(), QStringLiteral("Veli Uzun "));
    EXPECT_EQ(twin->text(), QStringLiteral("Veli Uzun "))
        << "two editors on one field stay in step";

    // Typed text still in the box with the focus is written by the post.
    focus(edit);
    // This time the focus never leaves the box before post(), so post() itself must collect the
    // pending text.
    edit->selectAll();
    screens_test::typeText(edit, QStringLiteral("Son"));
    record->post();
    EXPECT_EQ(stored(QStringLiteral("ADI")).toString(), QStringLiteral("Son"));
}

TEST_F(EditorTest, BoundLineEditRefusedValueShowsTheOldOne)
{
    // Rejects any value starting with X, after warning once.
    record->setValidator(QStringLiteral("ADI"), [this](const QVariant &v) {
        if (v.toString().startsWith(QLatin1Char('X'))) {
            ui::messages().warning(QStringLiteral("DİKKAT! Geçersiz ad"));
            return false;
        }
        return true;
    });
    auto *edit = add(new ui::BoundLineEdit);
    edit->bind(record.get(), QStringLiteral("ADI"));
    focus(edit);
    edit->selectAll();
    screens_test::typeText(edit, QStringLiteral("Xyz"));
    // Leaving the box runs the validator. The refused text is replaced by the record's value, and
    // exactly one message is recorded.
    leave();
    EXPECT_EQ(edit->text(), QStringLiteral("Ali"));
    EXPECT_EQ(record->value(QStringLiteral("ADI")).toString(), QStringLiteral("Ali"));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("DİKKAT! Geçersiz ad")});
}

// Nothing beyond the column is cut silently: a paste that does not fit is refused whole with the
// record's message; one that fits replaces the selection. A number that is no number makes
// updateRecord() name its field, so that a save stops there.
TEST_F(EditorTest, BoundLineEditRefusesAPasteBeyondTheColumnWhole)
{
    // A NumberEdit on the same record is used for the second half of the test.
    auto *edit = add(new ui::BoundLineEdit);
    edit->bind(record.get(), QStringLiteral("ADI"));
    auto *amount = add(new ui::NumberEdit);
    amount->bind(record.get(), QStringLiteral("TUTAR"));
    focus(edit);
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("Veli Uzun Adlı"));
    // The 14-character clipboard text against a 10-character column is refused whole. The box
    // keeps Ali, and one message names the field and its width.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("Ali"));
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("ADI alanı en fazla 10 karakter olabilir.")});
    // Exactly ten characters fit, so the paste replaces the selected Ali.
    QGuiApplication::clipboard()->setText(QStringLiteral("Veli Uzun "));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("Veli Uzun "));
    EXPECT_TRUE(record->updateRecord());
    // Cleared so the later check sees only the number's message.
    messages->clear();

    focus(amount);
    amount->selectAll();
    // "1a8" is no number. updateRecord() fails, and refusedField() reports TUTAR.
    screens_test::typeText(amount, QStringLiteral("1a8"));
    EXPECT_FALSE(record->updateRecord());
    EXPECT_EQ(record->refusedField(), QStringLiteral("TUTAR"));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("'1a8' geçerli bir sayı değil.")});
}

TEST_F(EditorTest, PasswordEchoAndReadOnlyVariants)
{
    auto *password = add(new ui::BoundLineEdit);
    // The echo mode is set before binding. Eight typed characters are cut to the column's five and
    // displayed as five asterisks.
    ui::setPasswordEcho(password);
    password->bind(record.get(), QStringLiteral("PSSWD"));
    EXPECT_EQ(password->maxLength(), 5);
    screens_test::typeText(password, QStringLiteral("gizli123"));
    EXPECT_EQ(password->text(), QStringLiteral("gizli"));
    EXPECT_EQ(password->displayText(), QStringLiteral("*****"));

    // Cancelling drops the password edit before the calculated field is added.
    record->cancel();
    // The field is derived from ADI. Its editor is read-only, follows each change of ADI, and
    // ignores typing.
    record->addCalculatedField(QStringLiteral("BUYUK"), [](const ui::TableRecord &r) {
        return r.value(QStringLiteral("ADI")).toString().toUpper();
    });
    auto *calculated = add(new ui::BoundLineEdit);
    calculated->bind(record.get(), QStringLiteral("BUYUK"));
    EXPECT_TRUE(calculated->isReadOnly());
    EXPECT_EQ(calculated->text(), QStringLiteral("ALI"));
    record->setValue(QStringLiteral("ADI"), QStringLiteral("veli"));
    EXPECT_EQ(calculated->text(), QStringLiteral("VELI")) << "recomputed and shown again";
    screens_test::typeText(calculated, QStringLiteral("x"));
    EXPECT_EQ(calculated->text(), QStringLiteral("VELI"));
}

TEST_F(EditorTest, DateEditTypingEmptyAndInvalid)
{
    auto *date = add(new ui::DateEdit);
    date->bind(record.get(), QStringLiteral("TARIH"));
    // The DATE value 2025-03-01 is shown day first: 01/03/2025.
    EXPECT_EQ(date->text(), QStringLiteral("01/03/2025"));
    EXPECT_EQ(date->displayText(), QStringLiteral("01/03/2025"));

    // The typed forms cover bare digits filling the mask, digits typed with slashes, and an empty
    // box, which stores NULL.
    const struct
    {
        QString typed;
        QVariant expected;
    } cases[] = {
        {QStringLiteral("05042025"), QDate(2025, 4, 5)},
        {QStringLiteral("07/08/2024"), QDate(2024, 8, 7)},
        {QString(), QVariant()}, // empty box: NULL
    };
    for (const auto &c : cases) {
        focus(date);
        date->selectAll();
        // The box is emptied and the cursor set to 0, so the typed characters fill the mask from
        // its first position.
        QTest::keyClick(date, Qt::Key_Delete);
        date->setCursorPosition(0);
        screens_test::typeText(date, c.typed);
        leave();
        EXPECT_EQ(record->value(QStringLiteral("TARIH")), c.expected) << c.typed.toStdString();
    }
    // The last case emptied the box, so the mask shows only its placeholders.
    EXPECT_EQ(date->displayText(), QStringLiteral("__/__/____"));

    // 31 February 2025 does not exist. After the refusal the box shows the record's 15/01/2025
    // again, and one message quotes the typed date in slash form.
    record->setValue(QStringLiteral("TARIH"), QDate(2025, 1, 15));
    focus(date);
    date->setCursorPosition(0);
    screens_test::typeText(date, QStringLiteral("31022025"));
    leave();
    EXPECT_EQ(record->value(QStringLiteral("TARIH")).toDate(), QDate(2025, 1, 15))
        << "old value kept";
    EXPECT_EQ(date->text(), QStringLiteral("15/01/2025"));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(
        messages->lastText().startsWith(QStringLiteral("'31/02/2025' geçerli bir tarih değil.")));

    // post() writes the value that was kept, not the refused one.
    record->post();
    EXPECT_EQ(stored(QStringLiteral("TARIH")).toDate(), QDate(2025, 1, 15));
}

TEST_F(EditorTest, UnboundDateEdit)
{
    auto *date = add(new ui::DateEdit);
    QSignalSpy changed(date, &ui::DateEdit::dateChanged);
    EXPECT_TRUE(date->isEmpty());
    focus(date);
    screens_test::typeText(date, QStringLiteral("01.02.2025"));
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(date->date(), std::optional<QDate>(QDate(2025, 2, 1)));
    EXPECT_EQ(changed.count(), 1);

    // Emptying on double click is off until enabled. When it happens it counts as a second date
    // change.
    date->setEmptiedByDoubleClick(true);
    QTest::mouseDClick(date, Qt::LeftButton);
    EXPECT_TRUE(date->isEmpty());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(EditorTest, NumberEditDisplayAndEditMasks)
{
    auto *amount = add(new ui::NumberEdit);
    // The display mask applies while unfocused and the edit mask while focused. In the expected
    // texts a dot groups thousands and a comma marks decimals: 12500.5 reads 12.500,50 unfocused
    // and 12500,50 focused.
    amount->setMasks(QStringLiteral("#,0.00"), QStringLiteral("0.00"));
    amount->bind(record.get(), QStringLiteral("TUTAR"));
    EXPECT_EQ(amount->text(), QStringLiteral("12.500,50"));
    focus(amount);
    EXPECT_EQ(amount->text(), QStringLiteral("12500,50")) << "the edit mask while editing";
    amount->selectAll();
    // The record keeps all of 1250.756. Only the display rounds it, to 1.250,76.
    screens_test::typeText(amount, QStringLiteral("1.250,756"));
    leave();
    EXPECT_DOUBLE_EQ(record->value(QStringLiteral("TUTAR")).toDouble(), 1250.756);
    EXPECT_EQ(amount->text(), QStringLiteral("1.250,76"));

    focus(amount);
    amount->selectAll();
    // Text that is no number leaves the stored 1250.756 and the display unchanged, and adds one
    // message.
    screens_test::typeText(amount, QStringLiteral("on iki"));
    leave();
    EXPECT_DOUBLE_EQ(record->value(QStringLiteral("TUTAR")).toDouble(), 1250.756);
    EXPECT_EQ(amount->text(), QStringLiteral("1.250,76"));
    EXPECT_EQ(messages->lastText(), QStringLiteral("'on iki' geçerli bir sayı değil."));

    focus(amount);
    amount->selectAll();
    // An emptied box stores NULL, not zero.
    QTest::keyClick(amount, Qt::Key_Delete);
    leave();
    EXPECT_FALSE(record->value(QStringLiteral("TUTAR")).isValid());
}

TEST_F(EditorTest, CodeComboStoresTheLetterOfTheMappingTable)
{
    auto *combo = add(new ui::CodeCombo);
    // The letters and texts come from the mapping named TANIM.RNK. O maps to Tavo, so matching a
    // text's first letter would be wrong.
    combo->setColumn(QStringLiteral("TANIM.RNK"));
    combo->bind(record.get(), QStringLiteral("RNK"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Tavo")) << "O is Tavo, not the first letter";

    const int turuncu = combo->findText(QStringLiteral("Turuncu"));
    combo->setCurrentIndex(turuncu);
    // activated is emitted by hand, as a user's choice would be. The record enters edit and stores
    // Turuncu's letter T.
    Q_EMIT combo->activated(turuncu);
    EXPECT_EQ(record->value(QStringLiteral("RNK")).toString(), QStringLiteral("T"));
    EXPECT_TRUE(record->isEditing());

    // A letter absent from the mapping selects nothing, and code() returns an empty string.
    record->setValue(QStringLiteral("RNK"), QStringLiteral("Z"));
    EXPECT_EQ(combo->currentIndex(), -1) << "an unknown letter shows as empty";
    EXPECT_EQ(combo->code(), QString());
}

TEST_F(EditorTest, RadioGroupsStoreALetterOrAnIndex)
{
    auto *preview = add(new ui::RadioGroup);
    // Items given codes store the code letter. kind has no codes, so it stores the item's index as
    // text: YMTUR '1' selects the second item, and clicking the first stores "0".
    preview->setItems({QStringLiteral("Evet"), QStringLiteral("Hayır")},
                      {QStringLiteral("E"), QStringLiteral("H")});
    preview->bind(record.get(), QStringLiteral("ONIZ"));
    EXPECT_EQ(preview->index(), 0);
    auto *kind = add(new ui::RadioGroup);
    kind->setItems({QStringLiteral("Ortalama"), QStringLiteral("En Düşük")});
    kind->bind(record.get(), QStringLiteral("YMTUR"));
    EXPECT_EQ(kind->index(), 1);

    preview->findChildren<QRadioButton *>().at(1)->click();
    kind->findChildren<QRadioButton *>().at(0)->click();
    EXPECT_EQ(record->value(QStringLiteral("ONIZ")).toString(), QStringLiteral("H"));
    EXPECT_EQ(record->value(QStringLiteral("YMTUR")).toString(), QStringLiteral("0"));

    // A NULL field leaves no button selected.
    record->setValue(QStringLiteral("ONIZ"), QVariant());
    EXPECT_EQ(preview->index(), -1);
}

TEST_F(EditorTest, LookupCombosWithADependentList)
{
    auto *province = add(new ui::LookupCombo);
    auto *district = add(new ui::LookupCombo);
    province->setQuery(db.transaction(),
                       QStringLiteral("SELECT ILKOD, ILADI FROM IL ORDER BY ILADI"),
                       QStringLiteral("ILKOD"), QStringLiteral("ILADI"));
    // The district query takes :IL from the province combo's key. Changing the province re-reads
    // the districts.
    district->dependOn(province, QStringLiteral("IL"));
    district->setQuery(
        db.transaction(),
        QStringLiteral("SELECT ILCEKOD, ILCE FROM ILCE WHERE ILKOD=:IL ORDER BY ILCE"),
        QStringLiteral("ILCEKOD"), QStringLiteral("ILCE"));
    province->bind(record.get(), QStringLiteral("ILKOD"));
    district->bind(record.get(), QStringLiteral("ILCEKOD"));
    EXPECT_EQ(province->currentText(), QStringLiteral("ANKARA"));
    EXPECT_EQ(district->count(), 2);
    EXPECT_EQ(district->currentText(), QStringLiteral("Çankaya"));

    const int istanbul = province->findText(QStringLiteral("İSTANBUL"));
    province->setCurrentIndex(istanbul);
    // Choosing İSTANBUL writes 34 and re-reads the districts with IL=34, leaving only Kadıköy. The
    // stored 61 is not in that list, so no item is selected.
    Q_EMIT province->activated(istanbul);
    EXPECT_EQ(record->value(QStringLiteral("ILKOD")).toInt(), 34);
    EXPECT_EQ(district->count(), 1) << "the districts are read again for the new province";
    EXPECT_EQ(district->itemText(0), QStringLiteral("Kadıköy"));
    EXPECT_EQ(district->currentIndex(), -1) << "61 is no district of İstanbul";

    // Index 0 is Kadıköy, so key 341 is written and then posted.
    Q_EMIT district->activated(0);
    EXPECT_EQ(record->value(QStringLiteral("ILCEKOD")).toInt(), 341);
    record->post();
    EXPECT_EQ(stored(QStringLiteral("ILCEKOD")).toInt(), 341);
}

TEST_F(EditorTest, LookupComboAddFromPopupAndCtrlB)
{
    auto *province = add(new ui::LookupCombo);
    province->setQuery(db.transaction(),
                       QStringLiteral("SELECT ILKOD, ILADI FROM IL ORDER BY ILADI"),
                       QStringLiteral("ILKOD"), QStringLiteral("ILADI"));
    province->bind(record.get(), QStringLiteral("ILKOD"));
    // Emptying by Ctrl+B is off until enabled.
    province->setEmptiedByCtrlB(true);
    // The popup item's callback inserts İZMİR and returns its key 35. The combo re-reads its list
    // before selecting that key, or İZMİR would not be found.
    QAction *addItem = province->addPopupItem(QStringLiteral("İl Ekle"), [this] {
        db::exec(db.transaction(), QStringLiteral("INSERT INTO IL VALUES (35, 'İZMİR')"));
        return QVariant(35);
    });
    EXPECT_EQ(province->actions().size(), 1);
    addItem->trigger();
    EXPECT_EQ(province->currentText(), QStringLiteral("İZMİR"))
        << "the list was read again before the key was set";
    EXPECT_EQ(record->value(QStringLiteral("ILKOD")).toInt(), 35);

    // Ctrl+B sets ILKOD to NULL and clears the selection.
    QTest::keyClick(province, Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(record->value(QStringLiteral("ILKOD")).isValid());
    EXPECT_EQ(province->currentIndex(), -1);
}

TEST_F(EditorTest, UnboundFilterComboWithTumuFirst)
{
    auto *units = add(new ui::LookupCombo);
    // The all item comes first, at index 0, and stands for no key. keyOf maps a list text to its
    // key without changing the selection.
    units->setAllItem(QStringLiteral("TÜMÜ"));
    units->setQuery(db.transaction(), QStringLiteral("SELECT ILKOD, ILADI FROM IL ORDER BY ILADI"),
                    QStringLiteral("ILKOD"), QStringLiteral("ILADI"));
    EXPECT_EQ(units->itemText(0), QStringLiteral("TÜMÜ"));
    EXPECT_EQ(units->currentIndex(), 0);
    EXPECT_FALSE(units->key().isValid());
    EXPECT_EQ(units->keyOf(QStringLiteral("İSTANBUL")).toInt(), 34);
    QSignalSpy changed(units, &ui::LookupCombo::keyChanged);
    // Choosing ANKARA sets key 6 and emits keyChanged once. rowValue reads another column of the
    // chosen row.
    Q_EMIT units->activated(units->findText(QStringLiteral("ANKARA")));
    EXPECT_EQ(units->key().toInt(), 6);
    EXPECT_EQ(units->rowValue(QStringLiteral("ILADI")).toString(), QStringLiteral("ANKARA"));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(EditorTest, MemoOnATextBlob)
{
    auto *memo = add(new ui::MemoEdit);
    // A text blob is shown as plain text. appendText writes into the record at once and puts it
    // into edit, without a focus change.
    memo->bind(record.get(), QStringLiteral("NOTLAR"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ilk satır"));
    memo->appendText(QStringLiteral("\nŞablon metni"));
    EXPECT_TRUE(record->isEditing());
    EXPECT_EQ(record->value(QStringLiteral("NOTLAR")).toString(),
              QStringLiteral("ilk satır\nŞablon metni"));
    focus(memo);
    memo->moveCursor(QTextCursor::End);
    // Turkish letters typed after the appended template must reach the blob unchanged through
    // post().
    screens_test::typeText(memo, QStringLiteral(" ğüşiöç"));
    record->post();
    EXPECT_EQ(stored(QStringLiteral("NOTLAR")).toString(),
              QStringLiteral("ilk satır\nŞablon metni ğüşiöç"));
}

TEST_F(EditorTest, PictureOnABlob)
{
    // Two files in a temporary directory: an 8×8 red ICO, and a .bmp holding bytes that are not a
    // picture.
    QTemporaryDir dir;
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    const QString iconPath = dir.filePath(QStringLiteral("logo.ico"));
    ASSERT_TRUE(icon.save(iconPath, "ICO"));
    const QString brokenPath = dir.filePath(QStringLiteral("bozuk.bmp"));
    {
        QFile broken(brokenPath);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }

    auto *picture = add(new ui::PictureBox);
    picture->bind(record.get(), QStringLiteral("LOGO"));
    EXPECT_TRUE(picture->image().isNull());
    // The unreadable file is refused with one message, and the record stays out of edit.
    EXPECT_FALSE(picture->loadFromFile(brokenPath));
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_FALSE(record->isEditing()) << "nothing changes for an unreadable file";

    // Loading the ICO succeeds and puts the record into edit. After post the blob begins with
    // "BM", the bitmap header, and the shown image is still 8×8.
    ASSERT_TRUE(picture->loadFromFile(iconPath));
    EXPECT_TRUE(record->isEditing());
    record->post();
    const QByteArray blob = stored(QStringLiteral("LOGO")).toByteArray();
    EXPECT_TRUE(blob.startsWith("BM")) << "stored as a bitmap, whatever the file was";
    EXPECT_EQ(picture->image().size(), QSize(8, 8));

    // An unreadable stored picture shows as empty.
    record->setValue(QStringLiteral("LOGO"), QByteArray("garbage"));
    // clearPicture stores NULL rather than an empty blob.
    EXPECT_TRUE(picture->image().isNull());
    picture->clearPicture();
    EXPECT_FALSE(record->value(QStringLiteral("LOGO")).isValid());
}

TEST_F(EditorTest, FormBuilderMakesNamedBoundEditors)
{
    // The builder creates editors bound to the record. The transaction serves the Lookup kind's
    // query.
    ui::FormBuilder form(record.get(), &db.transaction());
    QWidget page;
    using Kind = ui::FieldSpec::Kind;
    // adi names no kind, and the test expects a BoundLineEdit for it.
    ui::FieldSpec adi{.field = QStringLiteral("ADI"), .caption = QStringLiteral("Adı")};
    ui::FieldSpec tarih{
        .field = QStringLiteral("TARIH"), .caption = QStringLiteral("Tarih"), .kind = Kind::Date};
    ui::FieldSpec tutar{
        .field = QStringLiteral("TUTAR"), .caption = QStringLiteral("Tutar"), .kind = Kind::Number};
    ui::FieldSpec rnk{.field = QStringLiteral("RNK"),
                      .caption = QStringLiteral("Renk"),
                      .kind = Kind::Code,
                      .codeColumn = QStringLiteral("TANIM.RNK")};
    // objectName replaces the field name as the editor's name. The lookup is therefore found as
    // CBIL, while the other editors are found under their field names.
    ui::FieldSpec il{.field = QStringLiteral("ILKOD"),
                     .caption = QStringLiteral("İl"),
                     .kind = Kind::Lookup,
                     .lookupSql = QStringLiteral("SELECT ILKOD, ILADI FROM IL"),
                     .lookupKey = QStringLiteral("ILKOD"),
                     .lookupList = QStringLiteral("ILADI"),
                     .objectName = QStringLiteral("CBIL")};
    // Five specs give five editors, each with a label; the last check counts five QLabels on the
    // page.
    form.build(&page, {adi, tarih, tutar, rnk, il});

    EXPECT_EQ(page.findChild<ui::BoundLineEdit *>(QStringLiteral("ADI"))->text(),
              QStringLiteral("Ali"));
    EXPECT_EQ(form.editor<ui::DateEdit>(QStringLiteral("TARIH"))->text(),
              QStringLiteral("01/03/2025"));
    EXPECT_EQ(form.editor<ui::NumberEdit>(QStringLiteral("TUTAR"))->text(),
              QStringLiteral("12.500,50"));
    EXPECT_EQ(form.editor<ui::CodeCombo>(QStringLiteral("RNK"))->currentText(),
              QStringLiteral("Tavo"));
    EXPECT_EQ(page.findChild<ui::LookupCombo *>(QStringLiteral("CBIL"))->currentText(),
              QStringLiteral("ANKARA"));
    EXPECT_EQ(page.findChildren<QLabel *>().size(), 5);
}

} // namespace
