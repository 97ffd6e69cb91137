/*
 * Creates a Firebird database under a fresh unique file name for one test and removes it again in
 * the destructor. params supplies the path and password for both the owned attachment and any
 * second one made by attachAgain.
 */
#include "scratch_database.h"

#include <QDir>
#include <QFile>
#include <QUuid>

ScratchDatabase::ScratchDatabase(const QString &defaultCharset)
    : m_path(uniquePath(QStringLiteral("db")))
{
    m_database.create(params(), defaultCharset);
}

ScratchDatabase::~ScratchDatabase()
{
    // A destructor must not let an exception out, so if reattaching or dropping fails, the
    // fallback detaches and deletes the file directly.
    try {
        if (!m_database.isAttached())
            m_database.attach(params());
        m_database.drop();
    } catch (...) {
        m_database.detach();
        QFile::remove(m_path);
    }
}

db::ConnectionParams ScratchDatabase::params() const
{
    db::ConnectionParams p;
    p.database = m_path;
    p.password = QStringLiteral("masterkey");
    return p;
}

db::Database ScratchDatabase::attachAgain() const
{
    db::Database other;
    other.attach(params());
    return other;
}

QString ScratchDatabase::uniquePath(const QString &stem)
{
    QString folder = qEnvironmentVariable("KORVELIKA_TEST_TMP");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return QDir(folder).filePath(stem + u'_' + QUuid::createUuid().toString(QUuid::Id128) +
                                 QStringLiteral(".fdb"));
}
