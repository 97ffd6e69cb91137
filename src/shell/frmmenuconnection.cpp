#include "shell/frmmenu.h"

#include "core/state.h"
#include "data/connection.h"
#include "data/dm.h"
#include "db/dberror.h"
#include "shell/clickablelabel.h"
#include "shell/connectionprefetch.h"
#include "shell/frmsplash.h"
#include "shell/frmsystem.h"
#include "shell/installationsettings.h"
#include "shell/institutionsettings.h"
#include "shell/programversion.h"
#include "shell/stylenotfound.h"
#include "shell/workstationsettings.h"
#include "ui/errorreport.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/style.h"

#include <QLabel>
#include <QSettings>

namespace shell {

// The creation step, the connection routine IBASEAC and the institution settings.

bool FrmMenu::acquireInstance()
{
    if (m_instance->tryAcquire())
        return true;
    ui::messages().warning(SingleInstance::alreadyRunningMessage());
    return false;
}

void FrmMenu::setConnectionPrefetch(std::unique_ptr<ConnectionPrefetch> prefetch)
{
    m_prefetch = std::move(prefetch);
}

bool FrmMenu::create()
{
    if (!acquireInstance())
        return false;
    if (m_splash) {
        m_splash->setVersionLine(
            splashVersionLine(LVER->text(), LGUNC->text(), !LGUNC->isHidden()));
        m_splash->repaint();
    }
    try {
        IBASEAC();
    } catch (const std::exception &error) {
        ui::reportError(error);
    }
    return true;
}

void FrmMenu::IBASEAC()
{
    core::Ayar &ayar = core::ayar();
    {
        const auto store = openWorkstationSettings();
        const WorkstationSettings s =
            readWorkstationSettings(*store, defaultDatabaseFolder(), m_options.today());
        ayar.YIL = s.YIL;
        ayar.SRV = s.SRV;
        ayar.YOL = s.YOL;
        ayar.BFORM = s.BFORM;
        ayar.ASitil = s.ASitil;
        ayar.USR = s.USR;
        LUSR->setText(s.USR);
    }
    m_connectionFailed = false;
    const data::DatabaseLocation location{ayar.SRV, ayar.YOL, ayar.YIL};
    if (!ayar.SRV.isEmpty())
        ayar.YOL = ayar.SRV + u':' + ayar.YOL;

    if (ayar.BFORM == u"1")
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else if (ayar.BFORM == u"2")
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));

    // A style that does not exist is reported and the current style stays; the connection is
    // made all the same.
    if (!ui::applyStyle(ayar.ASitil))
        ui::reportError(StyleNotFound(ayar.ASitil));
    fillStyleList();

    const QString password = databasePassword();
    m_connectionLines = data::connectionParameterLines(location, password);
    const db::ConnectionParams params = data::connectionParams(location, password);
    // The attempt started with the program is taken over when it is the same database, with
    // the institution settings it read.
    const std::unique_ptr<ConnectionPrefetch> prefetch = std::move(m_prefetch);
    bool takenOver = false;
    try {
        takenOver = prefetch && prefetch->takeOver(params);
        if (!takenOver)
            data::dm().open(params);
    } catch (const db::DbError &) {
        m_connectionFailed = true;
    }
    if (!m_connectionFailed) {
        if (takenOver && prefetch->institutionSettings()) {
            takeInstitutionSettings(*prefetch->institutionSettings(), ayar);
            showInstitution();
        } else {
            TANIMOKU();
        }
        LBLYIL->setText(ayar.YIL);
    }
}

void FrmMenu::TANIMOKU()
{
    shell::TANIMOKU(data::dm().IBTransaction1(), core::ayar());
    showInstitution();
}

void FrmMenu::openSystemFromMenu()
{
    FrmSystem &system = frmSystem();
    system.Tag = 2;
    ui::modal().run(system);
    // A saved dialog has closed the connection: it is opened again with the new settings
    // before the main window's activation reads from it (a connection that fails now sends the
    // activation back to this dialog).
    if (system.Tag == 1) {
        m_nextYear.clear(); // the clerk chose the year explicitly
        try {
            IBASEAC();
            if (!m_connectionFailed)
                TANIMOKU();
        } catch (const std::exception &error) {
            ui::reportError(error);
        }
    }
    activateMenu();
}

} // namespace shell
