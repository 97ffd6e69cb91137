/*
 * Locates the folder where benchmark databases are cached between runs, and builds embedded-engine
 * connection parameters for a database file in it.
 */
#include "support/benchcache.h"

#include <QDir>
#include <QFileInfo>

namespace bench {

QString cacheFolder()
{
    QString folder = qEnvironmentVariable("KORVELIKA_BENCH_CACHE");
    if (folder.isEmpty()) {
        // /proc/self/exe resolves to the running binary, so by default the cache sits beside the
        // executable whatever the working directory is.
        const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        folder = QFileInfo(exe).absoluteDir().filePath(QStringLiteral("cache"));
    }
    QDir().mkpath(folder);
    return folder;
}

db::ConnectionParams paramsFor(const QString &path)
{
    db::ConnectionParams params;
    params.database = path;
    params.password = QStringLiteral("masterkey");
    return params;
}

} // namespace bench
