/*
 * Fixture for the shell tests. SetUp clears global state and rights and points installation
 * settings at a file in the test folder. It creates temporary work and lock folders, copies the
 * template database into the work folder, and writes workstation settings. It also installs
 * scripted message and modal handlers that fail the test on any unscripted prompt. TearDown closes
 * the database and removes those handlers and settings. execSql and scalarSql each use their own
 * short-lived connection to the copy.
 */
#include "shell_fixture.h"

#include "core/state.h"
#include "data/userrights.h"
#include "db/database.h"
#include "db/query.h"
#include "db/transaction.h"
#include "shell/frmmenu.h"
#include "shell/installationsettings.h"
#include "shell/workstationsettings.h"
#include "support/test_database.h"
#include "ui/messages.h"
#include "ui/modal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

// Only the database path is set; every other connection field keeps its default.
db::ConnectionParams paramsFor(const QString &path)
{
    db::ConnectionParams params;
    params.database = path;
    return params;
}

} // namespace

// The folder is created on each call, so callers can place files in it at once.
QString testTempFolder()
{
    const QString folder = testsupport::testFolder();
    QDir().mkpath(folder);
    return folder;
}

void ShellTest::SetUp()
{
    core::resetState();
    data::userRights().clear();
    shell::openWorkstationSettings()->clear();
    shell::InstallationSettings::setFilePath(
        QDir(testTempFolder()).filePath(QStringLiteral("no-such-korvelika.ini")));

    m_folder = std::make_unique<QTemporaryDir>(
        QDir(testTempFolder()).filePath(QStringLiteral("ws-XXXXXX")));
    m_lockFolder = std::make_unique<QTemporaryDir>(
        QDir(testTempFolder()).filePath(QStringLiteral("lock-XXXXXX")));
    // An ASSERT here ends SetUp early, and the test does not run against a missing database.
    ASSERT_TRUE(QFile::copy(testsupport::templateDatabasePath(), databasePath()));
    // QFile::copy takes the template's permissions, so owner read and write are set for the tests
    // to change the copy.
    QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);

    // YOL is set to the folder that holds the database copy; its file name carries 2025, the same
    // year as YIL.
    setSetting(QStringLiteral("YIL"), QStringLiteral("2025"));
    setSetting(QStringLiteral("YOL"), folder());
    setSetting(QStringLiteral("ASitil"), QStringLiteral("Fusion"));

    // Wraps m_dm for the test's lifetime; TearDown closes m_dm before resetting this.
    m_scopedDm = std::make_unique<data::ScopedDm>(m_dm);
    // Any question not scripted by the test is reported as a failure with its text.
    auto messages = std::make_unique<ui::ScriptedMessages>([](const QString &problem) {
        ADD_FAILURE() << "beklenmeyen soru: " << problem.toStdString();
    });
    // A non-owning pointer is kept; ownership passes to installMessages.
    m_messages = messages.get();
    ui::installMessages(std::move(messages));
    auto modal = std::make_unique<ui::ScriptedModal>([](const QString &problem) {
        ADD_FAILURE() << "beklenmeyen ekran: " << problem.toStdString();
    });
    m_modal = modal.get();
    ui::installModal(std::move(modal));
}

void ShellTest::TearDown()
{
    // A failing close must not stop the rest of the cleanup, so its exception is dropped.
    try {
        m_dm.close();
    } catch (...) {
    }
    m_scopedDm.reset();
    // Installing null removes the scripted handlers so the next test starts without them.
    ui::installMessages(nullptr);
    ui::installModal(nullptr);
    shell::openWorkstationSettings()->clear();
    shell::InstallationSettings::setFilePath({});
    core::resetState();
}

QString ShellTest::databasePath() const
{
    return QDir(folder()).filePath(QStringLiteral("TSNR2025.GDB"));
}

// Opens a separate connection and commits before detaching, so the change is stored in the file
// before the code under test reads it. The inner block ends the transaction before detach.
void ShellTest::execSql(const QString &sql, const QVariantMap &params)
{
    db::Database database;
    database.attach(paramsFor(databasePath()));
    {
        db::Transaction transaction(database);
        db::exec(transaction, sql, params);
        transaction.commit();
    }
    database.detach();
}

// Reads one value the same way, in a committed transaction on its own connection.
QVariant ShellTest::scalarSql(const QString &sql, const QVariantMap &params)
{
    db::Database database;
    database.attach(paramsFor(databasePath()));
    QVariant value;
    {
        db::Transaction transaction(database);
        value = db::scalar(transaction, sql, params);
        transaction.commit();
    }
    database.detach();
    return value;
}

void ShellTest::setSetting(const QString &key, const QString &value)
{
    auto store = shell::openWorkstationSettings();
    // sync writes the value out at once, so a settings store opened later sees it.
    store->setValue(key, value);
    store->sync();
}

QString ShellTest::setting(const QString &key) const
{
    return shell::openWorkstationSettings()->value(key).toString();
}

// The menu always sees the given date as today. A failed create is recorded as a test failure, but
// the menu is still returned.
std::unique_ptr<shell::FrmMenu> ShellTest::createMenu(const QStringList &arguments, QDate today)
{
    shell::FrmMenu::Options options;
    options.arguments = arguments;
    options.lockFolder = lockFolder();
    options.today = [today] { return today; };
    auto menu = std::make_unique<shell::FrmMenu>(options);
    EXPECT_TRUE(menu->create());
    return menu;
}
