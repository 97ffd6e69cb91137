/*
 * Tests a connection opened ahead of time for the data module. takeOver hands the connection and
 * the institution settings it read to the module only when asked for the same database, and only
 * once. A prefetch for another database is left aside and the module stays closed. A prefetch that
 * failed throws its DbError from takeOver.
 */
#include "shell_fixture.h"

#include "db/dberror.h"
#include "shell/connectionprefetch.h"
#include "shell/institutionsettings.h"

#include <QDir>

namespace {

// Parameters naming only a database file, with every other field left at its default.
db::ConnectionParams local(const QString &path)
{
    db::ConnectionParams params;
    params.database = path;
    return params;
}

TEST_F(ShellTest, PrefetchedConnectionIsTakenOverForTheSameDatabase)
{
    execSql(QStringLiteral("UPDATE TANIM SET KURUM='ÇANKAYA BELEDİYESİ', ILKOD='06'"));
    shell::ConnectionPrefetch prefetch(m_dm, local(databasePath()));
    EXPECT_TRUE(prefetch.takeOver(local(databasePath())));
    EXPECT_TRUE(m_dm.isOpen());
    // The institution settings it read come along.
    ASSERT_TRUE(prefetch.institutionSettings().has_value());
    core::Ayar taken;
    shell::takeInstitutionSettings(*prefetch.institutionSettings(), taken);
    EXPECT_EQ(taken.KURUM, u"ÇANKAYA BELEDİYESİ");
    EXPECT_EQ(taken.ILADI, u"Ankara");
    // A second takeOver finds nothing left to hand over and returns false.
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
