#include "definitions_database.h"

#include "definitions/outcome.h"

#include "data/yeardatabase.h"
#include "db/query.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace {

QString testFolder()
{
    QString folder = qEnvironmentVariable("KORVELIKA_TEST_TMP");
    if (folder.isEmpty())
        folder = QDir::tempPath();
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

// The template database, made on first use and removed when the test program ends.
struct TemplateFile
{
    QString path;
    TemplateFile()
        : path(QDir(testFolder())
                   .filePath(QStringLiteral("definitions_template_%1.fdb")
                                 .arg(QUuid::createUuid().toString(QUuid::Id128))))
    {
        data::createDatabaseFile(path, paramsFor(path));
    }
    ~TemplateFile() { QFile::remove(path); }
};

const QString &templatePath()
{
    static const TemplateFile file;
    return file.path;
}

} // namespace

void DefinitionsDatabase::SetUp()
{
    m_path = QDir(testFolder())
                 .filePath(QStringLiteral("definitions_%1.fdb")
                               .arg(QUuid::createUuid().toString(QUuid::Id128)));
    ASSERT_TRUE(QFile::copy(templatePath(), m_path));
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    m_database.attach(paramsFor(m_path));
    m_main = std::make_unique<db::Transaction>(m_database);
    m_main->start();
    m_second = std::make_unique<db::Transaction>(m_database);
    m_second->start();
}

void DefinitionsDatabase::TearDown()
{
    m_second.reset();
    m_main.reset();
    if (m_database.isAttached())
        m_database.drop();
    QFile::remove(m_path);
}

void DefinitionsDatabase::exec(const QString &sql, const QVariantMap &params)
{
    db::exec(*m_main, sql, params);
}

QVariant DefinitionsDatabase::committed(const QString &sql, const QVariantMap &params)
{
    db::Database other;
    other.attach(paramsFor(m_path));
    db::Transaction transaction(other);
    const QVariant value = db::scalar(transaction, sql, params);
    transaction.commit();
    return value;
}

QVariant DefinitionsDatabase::scalar(const QString &sql, const QVariantMap &params)
{
    return db::scalar(*m_main, sql, params);
}

void definitions::PrintTo(const Refusal &refusal, std::ostream *out)
{
    *out << "refused: \"" << refusal.message.toStdString() << "\" at " << refusal.field.toStdString();
}
