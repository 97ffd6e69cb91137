#include "shell/connectionfailure.h"

#include "data/connection.h"
#include "data/errortext.h"
#include "db/dberror.h"

#include <QFileInfo>

#include <ibase.h>
#include <iberror.h>

namespace shell {

namespace {

// Our own sentence for what the program can tell of a local database, else empty.
QString knownReason(const data::DatabaseLocation &location, const std::exception &error)
{
    const auto *dbError = dynamic_cast<const db::DbError *>(&error);
    // The engine refuses a file it may only read ("no permission for read-write access").
    if (dbError && (dbError->hasCode(isc_no_priv) || dbError->hasCode(isc_read_only_database) ||
                    dbError->hasCode(isc_no_write_user_priv)))
        return kReadOnlyReason;
    if (!location.server.isEmpty())
        return {};
    if (!QFileInfo(location.folder).isDir())
        return kFolderNotFoundReason;
    if (!QFileInfo::exists(data::databasePath(location)))
        return kFileNotFoundReason;
    return {};
}

} // namespace

QString connectionFailureText(const data::DatabaseLocation &location, const std::exception &error)
{
    QStringList lines{kConnectionFailedMessage, data::databasePath(location)};
    const QString reason = knownReason(location, error);
    if (!reason.isEmpty())
        lines << reason;
    // The engine's words say more than "not found" only when the file is there.
    if (reason.isEmpty() || reason == kReadOnlyReason) {
        const QString own = data::errorMessage(error).trimmed();
        lines << (own.isEmpty() ? data::errorClassName(error) : own);
    }
    return lines.join(u'\n');
}

} // namespace shell
