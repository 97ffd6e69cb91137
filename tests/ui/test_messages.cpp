// ui::Messages: the real message boxes (inspected without blocking) and the scripted service.
#include "test_screen_support.h"

#include "ui/messages.h"
#include "ui/messagesscript.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = ui::Messages::Kind;

// Only the kit state is needed; each test builds its own boxes or message service.
class MessagesTest : public ::testing::Test
{
protected:
    screens_test::KitState state;
};

TEST_F(MessagesTest, QuestionBoxPreselectsNoWithTheEmptyTitleAskedFor)
{
    // The box is only built, never run, so its buttons and title can be read without blocking; the
    // unique_ptr deletes it.
    const std::unique_ptr<QMessageBox> box(ui::MessageBoxes::createBox(
        Kind::Question,
        QStringLiteral("DİKKAT! Bu Birim Bilgileri Silinecektir.Onaylıyormusunuz") +
            QStringLiteral("\rDevam?"),
        QString()));
    // No is both the default and the Esc button, so Enter or Esc on a question answers No.
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->windowTitle().trimmed(), QString()) << "blank, not the program's name";
    // The \r in the message becomes \n in the box text.
    EXPECT_EQ(box->text(),
              QStringLiteral("DİKKAT! Bu Birim Bilgileri Silinecektir.Onaylıyormusunuz\nDevam?"));
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("Evet"));
    EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("Hayır"));
}

// Each kind maps to one icon; a std::nullopt title gives the program's name, while the earlier
// empty QString gave a blank title.
TEST_F(MessagesTest, MessageBoxKindsAndTitles)
{
    const struct
    {
        Kind kind;
        QMessageBox::Icon icon;
    } cases[] = {{Kind::Information, QMessageBox::Information},
                 {Kind::Warning, QMessageBox::Warning},
                 {Kind::Error, QMessageBox::Critical}};
    for (const auto &c : cases) {
        const std::unique_ptr<QMessageBox> box(
            ui::MessageBoxes::createBox(c.kind, QStringLiteral("a\rb"), std::nullopt));
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->text(), QStringLiteral("a\nb"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("KORVELIKA"))
            << "no title: the program's name";
        const std::unique_ptr<QMessageBox> titled(
            ui::MessageBoxes::createBox(c.kind, QStringLiteral("x"), QStringLiteral("Uyarı")));
        EXPECT_EQ(titled->windowTitle(), QStringLiteral("Uyarı"));
    }
}

// The real yesNo() while it is up: Enter takes the preselected No.
TEST_F(MessagesTest, RealQuestionAnsweredByEnterIsNo)
{
    QMessageBox *seen = nullptr;
    // The zero timer fires inside the modal loop that yesNo starts, finds the box and presses
    // Return on it.
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (seen)
            QTest::keyClick(seen, Qt::Key_Return);
    });
    // Return takes the preselected No, so yesNo returns false; seen proves a box really came up.
    EXPECT_FALSE(ui::messages().yesNo(QStringLiteral("Silinsin mi?")));
    EXPECT_NE(seen, nullptr);

    // The second round clicks Yes directly, so yesNo returns true.
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box)
            box->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(ui::messages().yesNo(QStringLiteral("Silinsin mi?")));
}

TEST_F(MessagesTest, RealInputBox)
{
    QTimer::singleShot(0, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // selectAll makes the typed text replace the initial "2024" instead of adding to it.
        if (auto *edit = dialog->findChild<QLineEdit *>()) {
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("2025"));
        }
        // Return accepts the dialog, so input() returns the edited text and not std::nullopt.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(ui::messages().input(QStringLiteral("Yıl"), QStringLiteral("Yılı giriniz"),
                                   QStringLiteral("2024")),
              std::optional<QString>(QStringLiteral("2025")));
}

TEST_F(MessagesTest, ScriptedRecordsAndAnswersInOrder)
{
    // Answers are queued up front and used in order, each by the call of its own kind: the two
    // booleans go to the two yesNo calls, the two inputs to the two input calls.
    ui::ScriptedMessages *script = screens_test::installScriptedMessages();
    script->answer(false);
    script->answer(true);
    script->answerInput(QStringLiteral("abc"));
    // A queued std::nullopt plays the part of a cancelled input.
    script->answerInput(std::nullopt);

    ui::messages().warning(QStringLiteral("DİKKAT! Kod Boş Olamaz\rTekrar deneyiniz"));
    EXPECT_FALSE(ui::messages().yesNo(QStringLiteral("Sil?")));
    EXPECT_TRUE(ui::messages().yesNo(QStringLiteral("Emin misiniz?"), QStringLiteral("Onay")));
    EXPECT_EQ(ui::messages().input(QStringLiteral("T"), QStringLiteral("P")),
              std::optional<QString>(QStringLiteral("abc")));
    EXPECT_EQ(ui::messages().input(QStringLiteral("T"), QStringLiteral("P")), std::nullopt);

    // Five entries, one per call: the warning, two questions and two inputs.
    ASSERT_EQ(script->entries().size(), 5);
    EXPECT_EQ(script->entries().at(0).kind, Kind::Warning);
    EXPECT_EQ(script->entries().at(0).text,
              QStringLiteral("DİKKAT! Kod Boş Olamaz\nTekrar deneyiniz"));
    EXPECT_EQ(script->entries().at(1).kind, Kind::Question);
    // A question asked without a title is recorded with the program's name as its title.
    EXPECT_EQ(script->entries().at(1).title, QStringLiteral("KORVELIKA")) << "none given";
    EXPECT_EQ(script->entries().at(2).title, QStringLiteral("Onay"));
    EXPECT_EQ(script->entries().at(3).kind, Kind::Input);
    // Every queued answer was used.
    EXPECT_EQ(script->pendingAnswers(), 0);
}

TEST_F(MessagesTest, ScriptedReportsAnUnansweredQuestion)
{
    QStringList problems;
    // A service built with its own problem callback instead of the shared helper, so the problems
    // can be collected here.
    auto owned = std::make_unique<ui::ScriptedMessages>(
        [&](const QString &problem) { problems.append(problem); });
    ui::ScriptedMessages *script = owned.get();
    // installMessages takes ownership; the raw pointer stays valid and is used for answering.
    ui::installMessages(std::move(owned));

    EXPECT_FALSE(ui::messages().yesNo(QStringLiteral("Silinsin mi?"))) << "No when unanswered";
    // A queued input answer does not satisfy a question: the next yesNo still returns false and
    // reports a second problem.
    script->answerInput(QStringLiteral("x")); // wrong kind for a question
    EXPECT_FALSE(ui::messages().yesNo(QStringLiteral("Yine?")));
    ASSERT_EQ(problems.size(), 2);
    // The report names the question text that went unanswered.
    EXPECT_TRUE(problems.at(0).contains(QStringLiteral("Silinsin mi?")));
}

} // namespace
