// Demonstration: a record card on the program's FIRMA table, in add and change modes, built
// from field descriptions on the kit (Screen, TableRecord, FormBuilder, function keys).
#include "test_screen_support.h"

#include "db/dberror.h"
#include "db/query.h"
#include "support/test_database.h"
#include "ui/boundlineedit.h"
#include "ui/codecombo.h"
#include "ui/formbuilder.h"
#include "ui/functionkeys.h"
#include "ui/lookupcombo.h"
#include "ui/messages.h"
#include "ui/messagesscript.h"
#include "ui/screen.h"
#include "ui/tablerecord.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The firm card: Tag 0 = new firm, 1 = change the firm FKOD; after it closes Tag is 1 when
// saved, 0 when cancelled.
class FrmDemoKart : public ui::Screen
{
public:
    // Input in change mode, naming the firm to load; after a save it holds the saved firm's key.
    int FKOD = 0;

    explicit FrmDemoKart(db::Transaction &transaction)
        : m_transaction(transaction),
          m_record(transaction, QStringLiteral("FIRMA"), {QStringLiteral("FKOD")})
    {
        setObjectName(QStringLiteral("FRMDEMOKART"));
        // Esc and the window's close leave the card open, as RefusedValuesKeepTheCardOpen shows;
        // only F5 and F6 close it.
        setChrome(Chrome::NoCloseBox);
        // An empty firm name makes post() refuse with "Firma Adı alanı boş bırakılamaz.".
        m_record.setRequired(QStringLiteral("FIRMA"), QStringLiteral("Firma Adı"));
        // Only digits and spaces pass. For "0312-ABC", the '-' gives one warning and the value is
        // refused, and the test sees the old value come back. An empty value passes.
        m_record.setValidator(QStringLiteral("TEL1"), [](const QVariant &value) {
            for (const QChar ch : value.toString()) {
                if (!ch.isDigit() && ch != QLatin1Char(' ')) {
                    ui::messages().warning(
                        QStringLiteral("DİKKAT! Telefon numarası rakamlardan oluşmalıdır."));
                    return false;
                }
            }
            return true;
        });

        auto *layout = new QVBoxLayout(this);
        auto *page = new QWidget(this);
        layout->addWidget(page);
        using Kind = ui::FieldSpec::Kind;
        ui::FormBuilder form(&m_record, &transaction);
        // Each editor is named after its field and limited by its column; the test sees 50 for
        // FIRMA.
        form.build(page,
                   {
                       {.field = QStringLiteral("FIRMA"), .caption = QStringLiteral("Firma Adı")},
                       {.field = QStringLiteral("TUR"),
                        .caption = QStringLiteral("Türü"),
                        .kind = Kind::Code,
                        .codeColumn = QStringLiteral("FIRMA.TUR")},
                       {.field = QStringLiteral("ILKOD"),
                        .caption = QStringLiteral("İli"),
                        .kind = Kind::Lookup,
                        .lookupSql = QStringLiteral("SELECT ILKOD, ILADI FROM IL ORDER BY ILADI"),
                        .lookupKey = QStringLiteral("ILKOD"),
                        .lookupList = QStringLiteral("ILADI")},
                       {.field = QStringLiteral("ILCEKOD"),
                        .caption = QStringLiteral("İlçesi"),
                        .kind = Kind::Lookup,
                        .lookupSql = QStringLiteral(
                            "SELECT ILCEKOD, ILCE FROM ILCE WHERE ILKOD=:IL ORDER BY ILCE"),
                        .lookupKey = QStringLiteral("ILCEKOD"),
                        .lookupList = QStringLiteral("ILCE")},
                       {.field = QStringLiteral("TEL1"), .caption = QStringLiteral("Telefon")},
                   });
        // The district list is filled from the :IL parameter, taken from the chosen province;
        // İstanbul gives 39 districts in the test.
        auto *district = form.editor<ui::LookupCombo>(QStringLiteral("ILCEKOD"));
        district->dependOn(form.editor<ui::LookupCombo>(QStringLiteral("ILKOD")),
                           QStringLiteral("IL"));

        save = new QPushButton(QStringLiteral("F5-Kayıt"), this);
        save->setObjectName(QStringLiteral("BitBtn1"));
        cancel = new QPushButton(QStringLiteral("F6-Vazgeç"), this);
        cancel->setObjectName(QStringLiteral("BitBtn2"));
        layout->addWidget(save);
        layout->addWidget(cancel);
        connect(save, &QPushButton::clicked, this, [this] { saveCard(); });
        connect(cancel, &QPushButton::clicked, this, [this] { cancelCard(); });
        // F5 and F6 click the buttons, so a key and a click take the same path.
        ui::bindKey(this, Qt::Key_F5, save);
        ui::bindKey(this, Qt::Key_F6, cancel);
    }

    ui::TableRecord &record() { return m_record; }
    QPushButton *save;
    QPushButton *cancel;

protected:
    void onActivate() override
    {
        // Tag 0 appends a row with TUR "T", which the combo shows as "Tüzel". Otherwise FKOD is
        // loaded. A missing row warns and closes later with Rejected, so exec() returns that.
        if (Tag == 0) {
            m_record.append({{QStringLiteral("TUR"), QStringLiteral("T")}});
        } else if (!m_record.load(FKOD)) {
            ui::messages().warning(QStringLiteral("DİKKAT! Firma bulunamadı."));
            closeLater(Rejected);
            return;
        }
        if (auto *name = findChild<QWidget *>(QStringLiteral("FIRMA")))
            name->setFocus();
    }

private:
    void saveCard()
    {
        try {
            if (m_record.isInserting()) {
                // The next key is MAX(FKOD)+1: with firm 7 stored this gives 8. On an empty table
                // the null MAX reads as 0, giving 1.
                const int next =
                    db::scalar(m_transaction, QStringLiteral("SELECT MAX(FKOD) YENINO FROM FIRMA"))
                        .toInt() +
                    1;
                m_record.setValueUnchecked(QStringLiteral("FKOD"), next);
            }
            // The commit keeps the transaction open and makes the row visible to other
            // attachments.
            m_record.post();
            m_transaction.commitRetaining();
        } catch (const ui::RecordError &error) {
            ui::messages().warning(error.message());
            return;
        } catch (const db::DbError &error) {
            m_transaction.rollbackRetaining();
            ui::messages().error(error.userMessage());
            return;
        }
        // The key is read back after post(), so it is the one actually written.
        FKOD = m_record.value(QStringLiteral("FKOD")).toInt();
        Tag = 1;
        closeWith(Accepted);
    }

    void cancelCard()
    {
        m_record.cancel();
        Tag = 0;
        closeWith(Rejected);
    }

    db::Transaction &m_transaction;
    ui::TableRecord m_record;
};

class DemoCardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Firm 7 is committed so the card and the other attachments in committed() can see it.
        for (const char *sql : {"INSERT INTO FIRMA (FKOD, FIRMA, TUR, ILKOD, ILCEKOD, TEL1) "
                                "VALUES (7, 'Yıldız Kırtasiye', 'G', '06', '06007', '3124445566')"})
            db::exec(t.transaction(), QString::fromUtf8(sql));
        t.transaction().commitRetaining();
        // Messages are recorded as texts instead of shown, so tests can compare them.
        messages = screens_test::installScriptedMessages();
    }

    void open(int tag, int fkod = 0)
    {
        card.Tag = tag;
        card.FKOD = fkod;
        card.show();
        ASSERT_TRUE(screens_test::makeActive(&card));
    }
    template <typename W> W *editor(const char *name)
    {
        return card.findChild<W *>(QString::fromLatin1(name));
    }
    void choose(QComboBox *combo, const QString &text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which only user interaction sends, so the
        // signal is emitted here to act as a user's choice.
        Q_EMIT combo->activated(index);
    }
    // What another workstation sees (only committed rows).
    QVariant committed(const QString &sql)
    {
        // A separate attachment whose new transaction sees committed rows only.
        db::Database other = t.attachAgain();
        db::Transaction transaction(other);
        return db::scalar(transaction, sql);
    }

    screens_test::KitState state;
    testsupport::TestDatabase t;
    ui::ScriptedMessages *messages = nullptr;
    // Declared after t, so the card is built on an existing transaction and destroyed before it.
    FrmDemoKart card{t.transaction()};
};

TEST_F(DemoCardTest, AddModeInsertsACommittedRow)
{
    open(0);
    EXPECT_TRUE(card.record().isInserting());
    auto *name = editor<ui::BoundLineEdit>("FIRMA");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->maxLength(), 50);
    EXPECT_EQ(editor<ui::CodeCombo>("TUR")->currentText(), QStringLiteral("Tüzel"))
        << "the default";

    screens_test::typeText(
        name, QStringLiteral("Güneş Büro Malzemeleri Ticaret ve Sanayi Limited Şirketi"));
    choose(editor<ui::LookupCombo>("ILKOD"), QStringLiteral("İstanbul"));
    auto *district = editor<ui::LookupCombo>("ILCEKOD");
    ASSERT_EQ(district->count(), 39) << "the districts of the chosen province";
    choose(district, QStringLiteral("Kadıköy"));
    screens_test::typeText(editor<ui::BoundLineEdit>("TEL1"), QStringLiteral("2165554433"));
    QTest::keyClick(editor<ui::BoundLineEdit>("TEL1"), Qt::Key_F5);

    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(card.Tag, 1);
    // Firm 7 is the only row, so MAX+1 gives 8.
    EXPECT_EQ(card.FKOD, 8);
    // The 56 typed characters keep their first 50; the 6 refused keys give the 6 messages below.
    EXPECT_EQ(committed(QStringLiteral("SELECT FIRMA FROM FIRMA WHERE FKOD=8")).toString(),
              QStringLiteral("Güneş Büro Malzemeleri Ticaret ve Sanayi Limited Ş"))
        << "at most the column's 50 characters";
    // Each key beyond the column was refused with the record's message, none cut silently.
    const QString tooLong = QStringLiteral("Firma Adı alanı en fazla 50 karakter olabilir.");
    EXPECT_EQ(messages->texts(), QStringList(6, tooLong));
    messages->clear();
    // Expected as "T" + "34" + "34023" + "2165554433", that is TUR, ILKOD, ILCEKOD and TEL1
    // joined.
    EXPECT_EQ(committed(QStringLiteral("SELECT TUR||ILKOD||ILCEKOD||TEL1 FROM FIRMA WHERE FKOD=8"))
                  .toString(),
              QStringLiteral("T34340232165554433"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(DemoCardTest, ChangeModeUpdatesTheRow)
{
    open(1, 7);
    EXPECT_EQ(editor<ui::BoundLineEdit>("FIRMA")->text(), QStringLiteral("Yıldız Kırtasiye"));
    EXPECT_EQ(editor<ui::CodeCombo>("TUR")->currentText(), QStringLiteral("Gerçek"));
    EXPECT_EQ(editor<ui::LookupCombo>("ILCEKOD")->currentText(), QStringLiteral("Çankaya"));

    // The caption "Kamu" is stored as "K".
    choose(editor<ui::CodeCombo>("TUR"), QStringLiteral("Kamu"));
    card.save->click();
    EXPECT_EQ(card.Tag, 1);
    EXPECT_EQ(committed(QStringLiteral("SELECT TUR FROM FIRMA WHERE FKOD=7")).toString(),
              QStringLiteral("K"));
    // Still one row: change mode updated firm 7 rather than inserting.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM FIRMA")).toInt(), 1);
}

TEST_F(DemoCardTest, CancelWritesNothing)
{
    open(1, 7);
    auto *name = editor<ui::BoundLineEdit>("FIRMA");
    name->selectAll();
    screens_test::typeText(name, QStringLiteral("Başka Ad"));
    QTest::keyClick(name, Qt::Key_F6);
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(card.Tag, 0);
    // Read through the card's own transaction, which shows that cancel posted nothing, not even
    // uncommitted.
    EXPECT_EQ(db::scalar(t.transaction(), QStringLiteral("SELECT FIRMA FROM FIRMA WHERE FKOD=7"))
                  .toString(),
              QStringLiteral("Yıldız Kırtasiye"));

    // The same card object is shown again and reloads firm 7 on activation.
    open(1, 7); // the long-lived card shows the stored row again
    EXPECT_EQ(editor<ui::BoundLineEdit>("FIRMA")->text(), QStringLiteral("Yıldız Kırtasiye"));
    card.cancel->click();
}

TEST_F(DemoCardTest, RefusedValuesKeepTheCardOpen)
{
    open(1, 7);
    auto *phone = editor<ui::BoundLineEdit>("TEL1");
    phone->selectAll();
    screens_test::typeText(phone, QStringLiteral("0312-ABC"));
    // Return finishes the edit, so the validator runs and the refused value is replaced by the
    // stored one.
    QTest::keyClick(phone, Qt::Key_Return);
    EXPECT_EQ(phone->text(), QStringLiteral("3124445566")) << "the old value comes back";
    EXPECT_EQ(messages->lastText(),
              QStringLiteral("DİKKAT! Telefon numarası rakamlardan oluşmalıdır."));

    auto *name = editor<ui::BoundLineEdit>("FIRMA");
    name->selectAll();
    // With the name emptied, F5 fails the required check; the card stays open and the record stays
    // in edit mode.
    QTest::keyClick(name, Qt::Key_Delete);
    QTest::keyClick(name, Qt::Key_F5);
    EXPECT_TRUE(card.isVisible());
    EXPECT_EQ(messages->lastText(), QStringLiteral("Firma Adı alanı boş bırakılamaz."));
    EXPECT_TRUE(card.record().isEditing()) << "nothing typed is lost";

    // Neither Esc nor the window's close work on the card: only its commands close it.
    QTest::keyClick(name, Qt::Key_Escape);
    card.close();
    EXPECT_TRUE(card.isVisible());
    card.cancel->click();
    EXPECT_FALSE(card.isVisible());
}

TEST_F(DemoCardTest, MissingRowClosesTheCardFromItsActivation)
{
    card.Tag = 1;
    card.FKOD = 99;
    // exec() shows the card modally; activation finds no firm 99, so it returns Rejected after
    // exactly one warning.
    EXPECT_EQ(card.exec(), QDialog::Rejected);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("DİKKAT! Firma bulunamadı.")});
}

} // namespace
