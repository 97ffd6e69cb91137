#pragma once

#include "db/database.h"

#include <QString>

// A throwaway database file for one test: created (default character set WIN1254) under
// $KORVELIKA_TEST_TMP on construction, dropped on destruction.
class ScratchDatabase
{
public:
    explicit ScratchDatabase(const QString &defaultCharset = QStringLiteral("WIN1254"));
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase &) = delete;
    ScratchDatabase &operator=(const ScratchDatabase &) = delete;

    db::Database &database() { return m_database; }
    const QString &path() const { return m_path; }
    db::ConnectionParams params() const;
    // A second, independent attachment to the same file (another workstation).
    db::Database attachAgain() const;

    // A fresh file name under the test folder that does not exist yet.
    static QString uniquePath(const QString &stem);

private:
    QString m_path;
    db::Database m_database;
};
