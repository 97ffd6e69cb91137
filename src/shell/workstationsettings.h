#pragma once

#include <QDate>
#include <QString>

#include <memory>

class QSettings;

namespace shell {

// The per-workstation settings of the current user, kept under TAVO/KORVELIKA (on Windows the
// registry key \Software\TAVO\KORVELIKA, elsewhere Qt's user settings file). All values are
// texts.
struct WorkstationSettings
{
    QString YIL;    // working year, at most four characters
    QString SRV;    // database server host; empty for a local database file
    QString YOL;    // folder of the database files (on the server when SRV is given)
    QString BFORM;  // main window state: "1" maximised, "2" normal, anything else as designed
    QString USR;    // last user name, pre-filled in the login dialog
    QString ASitil; // name of the user-interface style
};

// The settings store of the workstation: QSettings("TAVO", "KORVELIKA").
std::unique_ptr<QSettings> openWorkstationSettings();

// The default database folder: the current folder followed by "DATA".
QString defaultDatabaseFolder();

// Reads the settings at start: YIL cut to four characters, BFORM to its first character;
// defaults for what is missing or empty (this year, `defaultFolder`, "TAVO", "Windows"); then
// writes YIL, SRV, YOL and USR back so that the defaults become stored. BFORM and ASitil are
// written only when the program ends.
WorkstationSettings readWorkstationSettings(QSettings &store, const QString &defaultFolder,
                                            const QDate &today);

// The same values with the same defaults, without writing anything back.
WorkstationSettings peekWorkstationSettings(QSettings &store, const QString &defaultFolder,
                                            const QDate &today);

// Writes what the main window stores when the program ends.
void writeWorkstationSettingsAtExit(QSettings &store, const QString &year, const QString &bform,
                                    const QString &user, const QString &style);

// Writes what the connection-settings dialog stores on saving.
void writeConnectionSettings(QSettings &store, const QString &year, const QString &server,
                             const QString &folder);

} // namespace shell
