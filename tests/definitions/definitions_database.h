#pragma once

#include "db/database.h"
#include "db/transaction.h"

#include <QString>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

// Readable test failures for Qt strings and refusals.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
namespace definitions {
struct Refusal;
void PrintTo(const Refusal &refusal, std::ostream *out);
}

// A copy of a yearly database with the program's schema and reference rows for one test,
// with the two transactions the screens use: main (IBTransaction1) and second
// (IBTransaction2). The template is made once per test run; each test gets its own file.
class DefinitionsDatabase : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database &database() { return m_database; }
    db::Transaction &main() { return *m_main; }
    db::Transaction &second() { return *m_second; }
    const QString &path() const { return m_path; }

    // Runs a statement in the main transaction.
    void exec(const QString &sql, const QVariantMap &params = {});
    // One value read in a fresh transaction of a second attachment: what another workstation
    // (or the program after a restart) sees, committed rows only.
    QVariant committed(const QString &sql, const QVariantMap &params = {});
    // One value read in the main transaction.
    QVariant scalar(const QString &sql, const QVariantMap &params = {});

private:
    QString m_path;
    db::Database m_database;
    std::unique_ptr<db::Transaction> m_main;
    std::unique_ptr<db::Transaction> m_second;
};
