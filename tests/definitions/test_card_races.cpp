// Two workstations change one firm on its card. A save never overwrites what the other
// workstation saved since the card read the row: it says so and offers to read the row again.
// Every card has this from the card shell; the firm card stands for them here.

#include "support/two_workstations.h"

#include "definitions/frmcarbil.h"
#include "definitions/frmflytekle.h"

#include "core/state.h"
#include "db/dberror.h"
#include "db/query.h"
#include "ui/messagesscript.h"
#include "ui/modalscript.h"
#include "ui/tablerecord.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

const QString kChanged =
    u"DİKKAT! Bu kayıt siz açtıktan sonra başka bir kullanıcı tarafından değiştirilmiş."_s;
const QString kReload = u"Kaydın son hali yeniden okunsun mu?\nEvet: yaptığınız değişiklikler "
                        "bırakılır. Hayır: kart yazdıklarınızla açık kalır."_s;

void failTest(const QString &problem)
{
    ADD_FAILURE() << problem.toStdString();
}

// Workstation A has the firm card open on firm 8 and changes its contact.
class CardRaces : public TwoWorkstations
{
protected:
    void SetUp() override
    {
        TwoWorkstations::SetUp();
        if (HasFatalFailure())
            return;
        core::resetState();
        auto messages = std::make_unique<ui::ScriptedMessages>(failTest);
        m_messages = messages.get();
        ui::installMessages(std::move(messages));
        ui::installModal(std::make_unique<ui::ScriptedModal>(failTest));
        for (const char *sql : {"INSERT INTO FIRMA (FKOD, FIRMA, YETKILI) VALUES (8, 'Kırtasiye "
                                "Ltd.', 'Ali Er')",
                                "INSERT INTO FIRMA (FKOD, FIRMA, YETKILI) VALUES (9, 'Yıldız "
                                "Büro', 'Can Ak')"})
            db::exec(*mainA, QString::fromUtf8(sql));
        mainA->commitRetaining();
        activities = std::make_unique<FrmFlyTekle>(*mainA);
        card = std::make_unique<FrmCarBil>(*mainA, *activities);
    }
    void TearDown() override
    {
        card.reset();
        activities.reset();
        ui::installMessages(nullptr);
        ui::installModal(nullptr);
        core::resetState();
        TwoWorkstations::TearDown();
    }

    void openCard()
    {
        card->FKOD = 8;
        card->Tag = 1;
        card->show();
        (void)QTest::qWaitForWindowActive(card.get());
    }
    QLineEdit *contact() const { return qobject_cast<QLineEdit *>(card->editor(u"YETKILI"_s)); }
    void typeContact(const QString &text)
    {
        contact()->setFocus();
        contact()->selectAll();
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, contact(), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
    void save() { card->findChild<QAbstractButton *>(u"F5-Kayıt"_s)->click(); }
    // B changes a firm and commits.
    void bChanges(qint64 fkod, const QString &contact)
    {
        db::exec(*mainB, u"UPDATE FIRMA SET YETKILI=:Y WHERE FKOD=:F"_s,
                 {{u"Y"_s, contact}, {u"F"_s, fkod}});
        mainB->commitRetaining();
    }
    QString committedContact(int fkod)
    {
        return committedValue(u"SELECT YETKILI FROM FIRMA WHERE FKOD=%1"_s.arg(fkod)).toString();
    }
    QStringList takeMessages()
    {
        const QStringList texts = m_messages->texts();
        m_messages->clear();
        return texts;
    }

    ui::ScriptedMessages *m_messages = nullptr;
    std::unique_ptr<FrmFlyTekle> activities;
    std::unique_ptr<FrmCarBil> card;
};

// B saves the same firm first: A's save says so and writes nothing. No keeps A's card open
// with what A typed; Yes reads B's row and drops A's edit, and A's next save goes through.
TEST_F(CardRaces, ASaveNeverOverwritesWhatAnotherWorkstationSavedSince)
{
    openCard();
    typeContact(u"Ayşe Kaya"_s);
    bChanges(8, u"Burak Er"_s);

    m_messages->answer(false);
    save();
    EXPECT_EQ(takeMessages(), (QStringList{kChanged, kReload}));
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(contact()->text(), u"Ayşe Kaya"_s);
    EXPECT_EQ(committedContact(8), u"Burak Er"_s);

    m_messages->answer(true);
    save();
    EXPECT_EQ(takeMessages(), (QStringList{kChanged, kReload}));
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(contact()->text(), u"Burak Er"_s) << "the row as B saved it";
    EXPECT_TRUE(card->record().isEditing());

    typeContact(u"Ayşe Kaya"_s);
    save();
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(card->Tag, 1);
    EXPECT_EQ(committedContact(8), u"Ayşe Kaya"_s);
}

// B changes another firm: A's save goes through as always.
TEST_F(CardRaces, AChangeToAnotherRowDoesNotStopTheSave)
{
    openCard();
    typeContact(u"Ayşe Kaya"_s);
    bChanges(9, u"Burak Er"_s);
    save();
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(committedContact(8), u"Ayşe Kaya"_s);
    EXPECT_EQ(committedContact(9), u"Burak Er"_s);
}

// While B still holds its change uncommitted, A's save waits for the lock, then ends with the
// lock message and writes nothing; once B has committed, A hears that the row changed.
TEST_F(CardRaces, ARowHeldElsewhereEndsTheSaveWithTheLockMessage)
{
    openCard();
    typeContact(u"Ayşe Kaya"_s);
    db::exec(*mainB, u"UPDATE FIRMA SET YETKILI='Burak Er' WHERE FKOD=8"_s);

    save();
    const QStringList whileHeld = takeMessages();
    ASSERT_EQ(whileHeld.size(), 1);
    EXPECT_TRUE(whileHeld.first().startsWith(db::DbError::lockConflict(QString()).sentence()))
        << whileHeld.first().toStdString();
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(committedContact(8), u"Ali Er"_s);

    mainB->commitRetaining();
    m_messages->answer(false);
    save();
    EXPECT_EQ(takeMessages(), (QStringList{kChanged, kReload}));
    EXPECT_EQ(committedContact(8), u"Burak Er"_s);
}

} // namespace
