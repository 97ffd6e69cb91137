#include "shell_fixture.h"

#include "db/dberror.h"
#include "shell/connectionprefetch.h"

#include <QDir>

namespace {

db::ConnectionParams local(const QString &path)
{
    db::ConnectionParams params;
    params.database = path;
    return params;
}

TEST_F(ShellTest, PrefetchedConnectionIsTakenOverForTheSameDatabase)
{
    shell::ConnectionPrefetch prefetch(m_dm, local(databasePath()));
    EXPECT_TRUE(prefetch.takeOver(local(databasePath())));
    EXPECT_TRUE(m_dm.isOpen());
    EXPECT_FALSE(prefetch.takeOver(local(databasePath()))); // only once
}

TEST_F(ShellTest, PrefetchForAnotherDatabaseIsLeftAside)
{
    shell::ConnectionPrefetch prefetch(m_dm,
                                       local(QDir(folder()).filePath(QStringLiteral("YOK.GDB"))));
    EXPECT_FALSE(prefetch.takeOver(local(databasePath())));
    EXPECT_FALSE(m_dm.isOpen());
}

TEST_F(ShellTest, FailedPrefetchIsTheConnectionsFailure)
{
    const db::ConnectionParams missing = local(QDir(folder()).filePath(QStringLiteral("YOK.GDB")));
    shell::ConnectionPrefetch prefetch(m_dm, missing);
    EXPECT_THROW(prefetch.takeOver(missing), db::DbError);
    EXPECT_FALSE(m_dm.isOpen());
}

} // namespace
