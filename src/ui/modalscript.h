#pragma once

#include "ui/modal.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace ui {

// A Modal for tests: each nested screen that a screen opens is handed to the next queued
// player, which plays the user's part (sets the child's hand-back fields and Tag) and returns
// the child's result, instead of blocking in exec(). The parent's activation then runs as with
// the real runner. A child nobody expects, or one with another object name than expected, is
// reported to the failure handler (by default qFatal) and returns QDialog::Rejected.
//
//   modal->expect<FrmMlzAra>("FRMMLZARA", [](FrmMlzAra &picker) {
//       picker.SKOD = "150.01.0001";
//       picker.Tag = 1;
//       return QDialog::Accepted;
//   });
class ScriptedModal final : public Modal
{
public:
    using Player = std::function<int(QDialog &child)>;
    using FailureHandler = std::function<void(const QString &problem)>;

    explicit ScriptedModal(FailureHandler onFailure = {});

    // The next child must carry `objectName` (any child when empty).
    void expect(const QString &objectName, Player player);
    template <typename Dialog>
    void expect(const QString &objectName, std::function<int(Dialog &)> player)
    {
        expect(objectName, [player = std::move(player), this, objectName](QDialog &child) {
            auto *dialog = dynamic_cast<Dialog *>(&child);
            if (!dialog) {
                fail(QStringLiteral("%1 beklenen türde değil").arg(objectName));
                return int(QDialog::Rejected);
            }
            return player(*dialog);
        });
    }

    // Object names of the children opened so far, in order.
    const QStringList &opened() const { return m_opened; }
    int pendingPlayers() const { return int(m_players.size()); }

protected:
    int play(QDialog &child) override;

private:
    void fail(const QString &problem);

    struct Expected
    {
        QString objectName;
        Player player;
    };
    FailureHandler m_onFailure;
    std::deque<Expected> m_players;
    QStringList m_opened;
};

} // namespace ui
