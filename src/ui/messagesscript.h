#pragma once

#include "ui/messages.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <variant>

namespace ui {

// Messages for tests: records every message (kind, text with line breaks, the title the box
// would show: the one given, else the program's name) and answers
// questions and input boxes from a queue, in order. A question with no answer queued, or an
// answer of the wrong kind, is reported to the failure handler (by default qFatal with the
// question's text) and answered No / cancelled.
//
//   auto script = std::make_unique<ui::ScriptedMessages>();
//   auto *messages = script.get();
//   ui::installMessages(std::move(script));
//   messages->answer(true);          // the next Yes/No question gets Yes
//   ... run the screen's command ...
//   EXPECT_EQ(messages->texts(), QStringList{...});
class ScriptedMessages final : public Messages
{
public:
    struct Entry
    {
        Kind kind;
        QString text;
        QString title;
    };
    using FailureHandler = std::function<void(const QString &problem)>;

    explicit ScriptedMessages(FailureHandler onFailure = {});

    void answer(bool yes);                         // for the next yesNo()
    void answerInput(std::optional<QString> text); // for the next input(); nullopt = cancel

    const QList<Entry> &entries() const { return m_entries; }
    QStringList texts() const;
    QString lastText() const;
    int pendingAnswers() const { return int(m_answers.size()); }
    void clear();

protected:
    void show(Kind kind, const QString &text, const Title &title) override;
    bool ask(const QString &text, const Title &title) override;
    std::optional<QString> askText(const QString &title, const QString &prompt,
                                   const QString &value) override;

private:
    void fail(const QString &problem);

    using Answer = std::variant<bool, std::optional<QString>>;
    FailureHandler m_onFailure;
    std::deque<Answer> m_answers;
    QList<Entry> m_entries;
};

} // namespace ui
