#include "shell/frmmenu.h"

#include "core/state.h"
#include "data/connection.h"
#include "data/dm.h"
#include "db/dberror.h"
#include "db/serverwatch.h"
#include "shell/clickablelabel.h"
#include "shell/connectionfailure.h"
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

#include <QFile>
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
    m_connectionFailure.clear();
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
    std::optional<core::Ayar> prefetched;
    // Whatever stops the attach, its reason is kept for the clerk (the activation shows it).
    try {
        prefetched = openYearDatabase(data::connectionParams(location, password));
    } catch (const std::exception &error) {
        m_connectionFailed = true;
        m_connectionFailure = connectionFailureText(location, error);
        return;
    }
    if (prefetched) {
        takeInstitutionSettings(*prefetched, ayar);
        showInstitution();
    } else {
        TANIMOKU();
    }
    LBLYIL->setText(ayar.YIL);
}

std::optional<core::Ayar> FrmMenu::openYearDatabase(const db::ConnectionParams &params)
{
    // The attempt started with the program is taken over when it is the same database, with
    // the institution settings it read.
    const std::unique_ptr<ConnectionPrefetch> prefetch = std::move(m_prefetch);
    if (prefetch) {
        bool takenOver = false;
        try {
            takenOver = prefetch->takeOver(params);
        } catch (const std::exception &) {
            // Its failure is not the last word for a local file: it ran while the machine was
            // busy starting the program, and a second attempt costs little. A server that did
            // not answer is not waited for twice.
            if (db::serverPort(QFile::encodeName(params.database).constData()) != 0)
                throw;
        }
        if (takenOver)
            return prefetch->institutionSettings();
    }
    data::dm().open(params);
    return std::nullopt;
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
