#pragma once

#include "support/test_database.h"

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
namespace ui {
struct Refusal;
void PrintTo(const Refusal &refusal, std::ostream *out);
} // namespace ui

// A data module on a copy of the yearly database with the program's schema and reference rows,
// one per test, with the two transactions the screens use: main (IBTransaction1) and second
// (IBTransaction2).
class DefinitionsDatabase : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    data::DM &dm() { return m_dm->dm(); }
    db::Database &database() { return dm().IBDATABASE(); }
    db::Transaction &main() { return dm().IBTransaction1(); }
    db::Transaction &second() { return dm().IBTransaction2(); }
    QString path() const { return m_dm->path(); }

    // Runs a statement in the main transaction.
    void exec(const QString &sql, const QVariantMap &params = {});
    // One value read in a fresh transaction of a second attachment: what another workstation
    // (or the program after a restart) sees, committed rows only.
    QVariant committed(const QString &sql, const QVariantMap &params = {});
    // One value read in the main transaction.
    QVariant scalar(const QString &sql, const QVariantMap &params = {});

private:
    std::unique_ptr<testsupport::TestDm> m_dm;
};
