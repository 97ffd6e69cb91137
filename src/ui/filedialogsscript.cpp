/*
 * Plays a test script for save dialogs: chooseSaveFile() logs each request and hands out the
 * queued answers in first-in, first-out order.
 */
#include "ui/filedialogsscript.h"

#include <QtGlobal>

namespace ui {

ScriptedFileDialogs::ScriptedFileDialogs(FailureHandler onFailure)
    : m_onFailure(std::move(onFailure))
{
}

void ScriptedFileDialogs::answer(std::optional<QString> path)
{
    m_answers.push_back(std::move(path));
}

std::optional<QString> ScriptedFileDialogs::chooseSaveFile(const QString &caption,
                                                           const QString &filter,
                                                           const QString &suggested)
{
    // The request is logged before the queue is checked, so requests() lists even the dialogs that
    // had no answer.
    m_requests.append({caption, filter, suggested});
    if (m_answers.empty()) {
        const QString problem =
            QStringLiteral("Yanıtı hazırlanmamış dosya penceresi: \"%1\"").arg(caption);
        // With a handler set, the test keeps running and the dialog counts as cancelled; without
        // one, qFatal ends the process.
        if (m_onFailure)
            m_onFailure(problem);
        else
            qFatal("ScriptedFileDialogs: %s", qUtf8Printable(problem));
        return std::nullopt;
    }
    const std::optional<QString> path = m_answers.front();
    m_answers.pop_front();
    return path;
}

} // namespace ui
