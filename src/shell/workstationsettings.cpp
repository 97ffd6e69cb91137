#include "shell/workstationsettings.h"

#include <QDir>
#include <QSettings>

namespace shell {

namespace {

QString text(QSettings &store, const QString &key)
{
    return store.value(key).toString();
}

} // namespace

std::unique_ptr<QSettings> openWorkstationSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("TAVO"), QStringLiteral("KORVELIKA"));
}

QString defaultDatabaseFolder()
{
    return QDir::toNativeSeparators(QDir::current().filePath(QStringLiteral("DATA")));
}

WorkstationSettings peekWorkstationSettings(QSettings &store, const QString &defaultFolder,
                                            const QDate &today)
{
    WorkstationSettings s;
    s.YIL = text(store, QStringLiteral("YIL")).left(4);
    s.SRV = text(store, QStringLiteral("SRV"));
    s.YOL = text(store, QStringLiteral("YOL"));
    s.BFORM = text(store, QStringLiteral("BFORM")).left(1);
    s.USR = text(store, QStringLiteral("USR"));
    s.ASitil = text(store, QStringLiteral("ASitil"));

    if (s.USR.isEmpty())
        s.USR = QStringLiteral("TAVO");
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
    store.setValue(QStringLiteral("YIL"), s.YIL);
    store.setValue(QStringLiteral("SRV"), s.SRV);
    store.setValue(QStringLiteral("YOL"), s.YOL);
    store.setValue(QStringLiteral("USR"), s.USR);
    store.sync();
    return s;
}

void writeWorkstationSettingsAtExit(QSettings &store, const QString &year, const QString &bform,
                                    const QString &user, const QString &style)
{
    store.setValue(QStringLiteral("YIL"), year);
    store.setValue(QStringLiteral("BFORM"), bform);
    store.setValue(QStringLiteral("USR"), user);
    store.setValue(QStringLiteral("ASitil"), style);
    store.sync();
}

void writeConnectionSettings(QSettings &store, const QString &year, const QString &server,
                             const QString &folder)
{
    store.setValue(QStringLiteral("YIL"), year);
    store.setValue(QStringLiteral("SRV"), server);
    store.setValue(QStringLiteral("YOL"), folder);
    store.sync();
}

} // namespace shell
