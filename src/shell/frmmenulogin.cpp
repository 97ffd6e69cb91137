#include "shell/frmmenu.h"

#include "core/state.h"
#include "data/dm.h"
#include "data/userrights.h"
#include "db/query.h"
#include "shell/connectionfailure.h"
#include "shell/frmpsswd.h"
#include "shell/frmsystem.h"
#include "shell/login.h"
#include "shell/updater.h"
#include "shell/verkont.h"
#include "ui/errorreport.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/screenclock.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace shell {

// The activation sequence: institution settings, login, rights and the version check.

void FrmMenu::activateMenu()
{
    if (m_activating || m_ended || m_endRequested)
        return;
    m_activating = true;
    const auto done = qScopeGuard([this] { m_activating = false; });
    core::Ayar &ayar = core::ayar();
    m_versionAccepted = false;

    // 1-2. Close permission; a connection that failed at start is set up again first. The clerk
    // is told why the connection settings open, each time.
    core::kapat() = false;
    while (m_connectionFailed) {
        ui::messages().warning(m_connectionFailure + u'\n' + kCheckSettingsMessage);
        FrmSystem &system = frmSystem();
        system.Tag = 1;
        ui::modal().run(system);
        if (system.Tag == 0 || m_endRequested) {
            endProgram();
            return;
        }
        try {
            IBASEAC();
        } catch (const std::exception &error) {
            ui::reportError(error);
            endProgram();
            return;
        }
    }

    // 3-8. Until the login and the version check are through, an error ends the program: it
    // must not run without them.
    try {
        STSAAT->refresh();
        ayar.OZEL = QStringLiteral("0");
        TANIMOKU();
        ayar.HNO = 0;
        if (ayar.UDUR == u"1") {
            if (!login())
                return;
            data::userRights().RIGHTSAKTAR(data::dm().IBTransaction1(), ayar.HNO);
        }
        m_versionAccepted = VERKONT(data::dm().IBTransaction1(), Updater::fromInstallation());
    } catch (const std::exception &error) {
        ui::reportError(error);
        endProgram();
        return;
    }
    if (!m_versionAccepted) {
        endProgram();
        return;
    }

    // 9. The date line and the user's unit.
    core::kapat() = false;
    showDateLine();
    try {
        if (ayar.OZEL != u"0") {
            db::Query query(data::dm().IBTransaction1(), QStringLiteral("SELECT BIRIM FROM BIRIM\n"
                                                                        "WHERE BKOD=:BB"));
            query.bind(QStringLiteral("BB"), ayar.OZEL);
            query.open();
            LBRM->setText(query.eof() ? QString() : query.field(0).toString());
        } else {
            LBRM->clear(); // not the unit of a user who logged in before
        }
    } catch (const std::exception &error) {
        ui::reportError(error);
        return;
    }
    Q_EMIT activationCompleted();
}

bool FrmMenu::login()
{
    core::Ayar &ayar = core::ayar();
    if (const auto user = commandLineLogin(data::dm().IBTransaction1(), m_options.arguments)) {
        ayar.HNO = user->HNO;
        ayar.OZEL = user->OZEL;
        ayar.USR = user->USR;
        LUSR->setText(user->USR);
        LUSRACK->setText(user->ACIK);
        return true;
    }
    FrmPsswd &dialog = frmPsswd();
    dialog.userName = LUSR->text();
    ui::modal().run(dialog);
    // "Çıkış", or the fourth press after three failures; nobody works without a login.
    if (dialog.loginResult != FrmPsswd::LoggedIn) {
        endProgram();
        return false;
    }
    ayar.HNO = dialog.user.HNO;
    ayar.USR = dialog.Edit1->text();
    LUSR->setText(dialog.Edit1->text());
    LUSRACK->setText(dialog.user.ACIK);
    return true;
}

} // namespace shell
