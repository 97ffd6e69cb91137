/*
 * Reads and writes the workstation's per-user settings through one QSettings store, keeping every
 * value as a text. peekWorkstationSettings fills in defaults without writing anything;
 * readWorkstationSettings does the same and then stores four of the values. The two write
 * functions store what the main window and the connection dialog change. Every write goes through
 * storeIfChanged and ends with an explicit sync().
 */
#include "shell/workstationsettings.h"

#include <QDir>
#include <QSettings>

namespace shell {

namespace {

QString text(QSettings &store, const QString &key)
{
    // A missing key gives an invalid QVariant whose text is empty, so a missing value and an empty
    // one get the same defaults below.
    return store.value(key).toString();
}

// Stores a value unless it is stored already: an unchanged file is not written again (QSettings
// rewrites and syncs the whole file for any value set).
void storeIfChanged(QSettings &store, const QString &key, const QString &value)
{
    // contains() is checked as well, so an empty value is still written when its key is missing.
    // An empty SRV, for example, becomes stored.
    if (!store.contains(key) || text(store, key) != value)
        store.setValue(key, value);
}

} // namespace

std::unique_ptr<QSettings> openWorkstationSettings()
{
    // The organisation and application names choose the registry key or settings file. The caller
    // owns the returned store.
    return std::make_unique<QSettings>(QStringLiteral("TAVO"), QStringLiteral("KORVELIKA"));
}

QString defaultDatabaseFolder()
{
    // Built from the process's current folder at the time of the call, not from the program's own
    // folder. Run from /home/u, for example, it gives /home/u/DATA in native separators.
    return QDir::toNativeSeparators(QDir::current().filePath(QStringLiteral("DATA")));
}

WorkstationSettings peekWorkstationSettings(QSettings &store, const QString &defaultFolder,
                                            const QDate &today)
{
    WorkstationSettings s;
    // left() only cuts: "20245" becomes "2024", and shorter texts are kept as they are.
    s.YIL = text(store, QStringLiteral("YIL")).left(4);
    s.SRV = text(store, QStringLiteral("SRV"));
    s.YOL = text(store, QStringLiteral("YOL"));
    // Only the first character counts, so a stored "12" becomes "1".
    s.BFORM = text(store, QStringLiteral("BFORM")).left(1);
    s.USR = text(store, QStringLiteral("USR"));
    s.ASitil = text(store, QStringLiteral("ASitil"));

    if (s.USR.isEmpty())
        s.USR = QStringLiteral("TAVO");
    // Defaults replace only empty texts. A stored year such as "abcd" is kept as it is.
    if (s.YIL.isEmpty())
        s.YIL = QString::number(today.year());
    if (s.YOL.isEmpty())
        s.YOL = defaultFolder;
    if (s.ASitil.isEmpty())
        s.ASitil = QStringLiteral("Windows");
    return s;
}

WorkstationSettings readWorkstationSettings(QSettings &store, const QString &defaultFolder,
                                            const QDate &today)
{
    const WorkstationSettings s = peekWorkstationSettings(store, defaultFolder, today);
    storeIfChanged(store, QStringLiteral("YIL"), s.YIL);
    storeIfChanged(store, QStringLiteral("SRV"), s.SRV);
    storeIfChanged(store, QStringLiteral("YOL"), s.YOL);
    storeIfChanged(store, QStringLiteral("USR"), s.USR);
    // sync() writes pending changes to permanent storage now and reloads any changes made there by
    // another process.
    store.sync();
    return s;
}

// YIL and USR are stored here again, so the values at exit win over those written at start.
void writeWorkstationSettingsAtExit(QSettings &store, const QString &year, const QString &bform,
                                    const QString &user, const QString &style)
{
    storeIfChanged(store, QStringLiteral("YIL"), year);
    storeIfChanged(store, QStringLiteral("BFORM"), bform);
    storeIfChanged(store, QStringLiteral("USR"), user);
    storeIfChanged(store, QStringLiteral("ASitil"), style);
    store.sync();
}

void writeConnectionSettings(QSettings &store, const QString &year, const QString &server,
                             const QString &folder)
{
    storeIfChanged(store, QStringLiteral("YIL"), year);
    storeIfChanged(store, QStringLiteral("SRV"), server);
    storeIfChanged(store, QStringLiteral("YOL"), folder);
    store.sync();
}

} // namespace shell
