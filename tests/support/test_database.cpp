/*
 * Gives tests their own database files made from one template. templateDatabasePath() builds the
 * template once per data fingerprint in the test folder, guarded by a mutex within the process and
 * by an atomic rename across processes. DatabaseCopy copies that file and deletes the copy.
 * TestDatabase adds an attachment and a started main transaction on top of a copy. TestDm opens a
 * data module on a copy and installs it. prepare() checks that Firebird accepts a statement
 * without running it.
 */
#include "test_database.h"

#include "data/datafiles.h"
#include "data/yeardatabase.h"
#include "db/dberror.h"
#include "db/fbapi.h"
#include "db/sqlparameters.h"
#include "db/transaction_p.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QUuid>

#include <ibase.h>

namespace testsupport {

QString testFolder()
{
    QString folder = qEnvironmentVariable("KORVELIKA_TEST_TMP");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

QString uniqueTestPath(const QString &stem, const QString &suffix)
{
    // Id128 gives 32 hex digits with no braces or dashes, e.g. "test_<32 hex digits>.fdb".
    return QDir(testFolder())
        .filePath(stem + u'_' + QUuid::createUuid().toString(QUuid::Id128) + suffix);
}

db::ConnectionParams localParams(const QString &path)
{
    db::ConnectionParams params;
    params.database = path;
    // No user is set; the connection uses the embedded engine on a local file.
    params.password = QStringLiteral("masterkey");
    return params;
}

// Half-built templates of test processes that were killed while building.
static void removeAbandonedBuilds()
{
    const QDir folder(testFolder());
    // Only build files older than 30 minutes go, so a build still running in another process is
    // left alone.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-30 * 60);
    for (const QFileInfo &file :
         folder.entryInfoList({QStringLiteral("korvelika_template_building_*.tmp")}, QDir::Files)) {
        if (file.lastModified() < before)
            QFile::remove(file.absoluteFilePath());
    }
}

QString templateDatabasePath()
{
    static QMutex mutex;
    static QString built;
    // The cached path is checked again on each call, so a template deleted during the run is built
    // anew.
    QMutexLocker lock(&mutex);
    if (!built.isEmpty() && QFileInfo::exists(built))
        return built;

    // The first 16 characters of the fingerprint name the file, so changed data files lead to a
    // new template.
    const QString fingerprint = QString::fromLatin1(data::dataFingerprint().left(16));
    const QString path =
        QDir(testFolder()).filePath(QStringLiteral("korvelika_template_%1.fdb").arg(fingerprint));
    if (!QFileInfo::exists(path)) {
        removeAbandonedBuilds();
        // Build under a name of our own, then move it into place in one step, so that another
        // test process never copies a half-built file.
        const QString temporary =
            uniqueTestPath(QStringLiteral("korvelika_template_building"), QStringLiteral(".tmp"));
        data::createDatabaseFile(temporary, localParams(temporary));
        // QFile::rename does not overwrite, so a process that loses the race drops its own build
        // and uses the winner's. It throws only when no template exists at all.
        if (!QFile::rename(temporary, path)) {
            QFile::remove(temporary);
            if (!QFileInfo::exists(path))
                throw db::DbError(
                    QStringLiteral("Test şablon veritabanı yerine konamadı: %1").arg(path));
        }
    }
    built = path;
    return built;
}

DatabaseCopy::DatabaseCopy() : m_path(uniqueTestPath(QStringLiteral("test")))
{
    const QString source = templateDatabasePath();
    if (!QFile::copy(source, m_path))
        throw db::DbError(QStringLiteral("Test veritabanı kopyalanamadı: %1").arg(m_path));
    // The copy ends readable and writable by its owner, whatever permissions it arrived with.
    QFile(m_path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

DatabaseCopy::~DatabaseCopy()
{
    QFile::remove(m_path);
}

TestDatabase::TestDatabase() : m_database(std::make_unique<db::Database>())
{
    // m_copy is declared before m_database, so the file exists before the attach.
    m_database->attach(m_copy.params());
    m_transaction =
        std::make_unique<db::Transaction>(*m_database, data::DM::mainTransactionOptions());
    m_transaction->start();
}

TestDatabase::~TestDatabase()
{
    // The transaction ends before the detach. A failing detach is swallowed, since a destructor
    // must not throw. The copy's file is removed afterwards, by m_copy's destructor.
    m_transaction.reset(); // rolls back what the test left open
    try {
        m_database->detach();
    } catch (...) {
    }
}

db::Database TestDatabase::attachAgain() const
{
    db::Database other;
    other.attach(m_copy.params());
    return other;
}

TestDm::TestDm() : m_dm(std::make_unique<data::DM>())
{
    m_dm->open(m_copy.params());
    // The scope is made after open() succeeds and, in the destructor, removed before the module
    // closes.
    m_scope = std::make_unique<data::ScopedDm>(*m_dm);
}

TestDm::~TestDm()
{
    m_scope.reset();
    m_dm.reset(); // closes (and commits) before the copy is deleted
}

void prepare(db::Transaction &transaction, const QString &sql)
{
    // Until db::Query offers a prepare-only call, prepare through the layer's own pieces: the
    // ":NAME" to '?' rewrite and the attachment behind the transaction.
    const db::PositionalSql positional = db::toPositionalSql(sql);
    db::Transaction::Impl *impl = transaction.impl();
    // Starts the transaction first if it has not been started.
    Firebird::ITransaction *tra = impl->ensureStarted();
    Firebird::IAttachment *attachment = impl->attachment();
    db::FbStatus status;
    const QByteArray text = positional.sql.toUtf8();
    Firebird::IStatement *statement = attachment->prepare(
        status.get(), tra, static_cast<unsigned>(text.size()), text.constData(), SQL_DIALECT_V6, 0);
    // This is where a statement Firebird refuses becomes the db::DbError the header describes.
    status.check();
    statement->free(status.get());
    if (status.failed()) {
        status.clear();
        statement->release();
    }
}

::testing::AssertionResult prepares(db::Transaction &transaction, const QString &sql)
{
    // Only db::DbError becomes a failure result carrying the SQL and Firebird's message. Other
    // exceptions pass through.
    try {
        prepare(transaction, sql);
        return ::testing::AssertionSuccess();
    } catch (const db::DbError &e) {
        return ::testing::AssertionFailure() << "Firebird refuses the statement:\n"
                                             << sql.toStdString() << "\n"
                                             << e.message().toStdString();
    }
}

} // namespace testsupport
