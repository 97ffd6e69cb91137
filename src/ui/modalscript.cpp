/*
 * Test runner that replaces exec(): each opened child is logged in m_opened and handed to the
 * front entry of the queue of players that expect() fills, in order.
 */
#include "ui/modalscript.h"

#include <QtGlobal>

namespace ui {

ScriptedModal::ScriptedModal(FailureHandler onFailure) : m_onFailure(std::move(onFailure)) {}

void ScriptedModal::expect(const QString &objectName, Player player)
{
    m_players.push_back({objectName, std::move(player)});
}

int ScriptedModal::play(QDialog &child)
{
    // The child is recorded before any check, so an unexpected child still shows up in opened().
    m_opened.append(child.objectName());
    if (m_players.empty()) {
        fail(QStringLiteral("Beklenmeyen pencere açıldı: %1").arg(child.objectName()));
        return QDialog::Rejected;
    }
    Expected next = std::move(m_players.front());
    m_players.pop_front();
    // The queued entry is consumed even on a name mismatch, so every later expectation shifts by
    // one.
    if (!next.objectName.isEmpty() && next.objectName != child.objectName()) {
        fail(QStringLiteral("%1 beklenirken %2 açıldı").arg(next.objectName, child.objectName()));
        return QDialog::Rejected;
    }
    const int result = next.player(child);
    // setResult() makes the child's result() agree with the returned value, as it would after
    // exec().
    child.setResult(result);
    return result;
}

void ScriptedModal::fail(const QString &problem)
{
    if (m_onFailure)
        m_onFailure(problem);
    else
        qFatal("ScriptedModal: %s", qUtf8Printable(problem));
}

} // namespace ui
