/*
 * Test double for the Messages service: show(), ask() and askText() each append an Entry to
 * m_entries, and the two asking calls then take the front of one shared queue filled by answer()
 * and answerInput(). Yes/No answers and input answers share that queue, so they must be queued in
 * the same order the code under test asks. A missing answer, or one of the other kind, goes to
 * fail() and the caller gets No or cancel.
 */
#include "ui/messagesscript.h"

#include <QtGlobal>

namespace ui {

ScriptedMessages::ScriptedMessages(FailureHandler onFailure) : m_onFailure(std::move(onFailure)) {}

void ScriptedMessages::answer(bool yes)
{
    m_answers.emplace_back(yes);
}

void ScriptedMessages::answerInput(std::optional<QString> text)
{
    m_answers.emplace_back(std::move(text));
}

QStringList ScriptedMessages::texts() const
{
    QStringList result;
    for (const Entry &entry : m_entries)
        result.append(entry.text);
    return result;
}

QString ScriptedMessages::lastText() const
{
    return m_entries.isEmpty() ? QString() : m_entries.constLast().text;
}

void ScriptedMessages::clear()
{
    m_entries.clear();
    m_answers.clear();
}

void ScriptedMessages::show(Kind kind, const QString &text, const Title &title)
{
    // The title is recorded as boxTitle() resolves it, so an absent title appears as the program's
    // name, the way a real box would show it.
    m_entries.append({kind, text, boxTitle(title)});
}

bool ScriptedMessages::ask(const QString &text, const Title &title)
{
    m_entries.append({Kind::Question, text, boxTitle(title)});
    // On a kind mismatch the front answer stays queued, so a later question of the matching kind
    // can still take it.
    if (m_answers.empty() || !std::holds_alternative<bool>(m_answers.front())) {
        fail(QStringLiteral("Yanıtı hazırlanmamış soru: \"%1\"").arg(text));
        return false;
    }
    const bool yes = std::get<bool>(m_answers.front());
    m_answers.pop_front();
    return yes;
}

std::optional<QString> ScriptedMessages::askText(const QString &title, const QString &prompt,
                                                 const QString &value)
{
    // An input box always has a title, so it is recorded unchanged; the prompt serves as the
    // entry's text.
    m_entries.append({Kind::Input, prompt, title});
    if (m_answers.empty() || !std::holds_alternative<std::optional<QString>>(m_answers.front())) {
        fail(QStringLiteral("Yanıtı hazırlanmamış giriş kutusu: \"%1\"").arg(prompt));
        return std::nullopt;
    }
    std::optional<QString> text = std::get<std::optional<QString>>(m_answers.front());
    m_answers.pop_front();
    return text;
}

void ScriptedMessages::fail(const QString &problem)
{
    // Without a handler the test stops in qFatal; with one, the test can check the problem and go
    // on, while the caller still gets No or cancel.
    if (m_onFailure)
        m_onFailure(problem);
    else
        qFatal("ScriptedMessages: %s", qUtf8Printable(problem));
}

} // namespace ui
