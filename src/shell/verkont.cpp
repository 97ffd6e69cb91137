/*
 * Acts on the result of the database version check: runs an upgrade step, shows a refusal, or
 * offers the external updater. VERKONT returns true only for the accepted version. Every other
 * branch shows its message and returns false, so the caller ends the program. PRGGUNCELLE reports
 * which of its three outcomes happened.
 */
#include "shell/verkont.h"

#include "shell/updater.h"
#include "shell/versioncheck.h"
#include "ui/messages.h"

namespace shell {

UpdateOffer PRGGUNCELLE(const QString &mode, const Updater &updater)
{
    // Any mode other than "0" skips the question and goes straight to the download.
    if (mode == u"0" && !ui::messages().yesNo(kUpdateQuestion, QString()))
        return UpdateOffer::Declined;
    if (!updater.download()) {
        ui::messages().information(kUpdateDownloadFailedMessage);
        return UpdateOffer::DownloadFailed;
    }
    updater.start();
    return UpdateOffer::Started;
}

bool VERKONT(db::Transaction &main, const Updater &updater)
{
    const VersionAction action = decideVersion(readDatabaseVersion(main));
    switch (action) {
    case VersionAction::Accept:
        return true;
    case VersionAction::Upgrade11002:
        // Returns false even when the step succeeds, so the program ends after the message
        // whatever the step's outcome.
        if (VER11002(main))
            ui::messages().information(kUpgrade11002DoneMessage);
        else
            ui::messages().warning(kUpgradeFailedMessage);
        return false;
    case VersionAction::Upgrade14001:
        if (VER14001(main))
            ui::messages().information(kUpgrade14001DoneMessage);
        else
            ui::messages().warning(kUpgradeFailedMessage);
        return false;
    case VersionAction::RefuseOldDatabase:
        ui::messages().warning(kOldDatabaseMessage);
        return false;
    case VersionAction::RefuseOldProgram:
        ui::messages().warning(kOldProgramMessage);
        // Mode "0" asks the clerk first. Whatever the offer's outcome, false follows and the
        // program ends.
        PRGGUNCELLE(QStringLiteral("0"), updater);
        return false;
    }
    // Reached only if the action holds a value outside the named enumerators.
    return false;
}

} // namespace shell
