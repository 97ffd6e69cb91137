#pragma once

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/transaction.h"

#include <QString>

#include <memory>

namespace testsupport {
class FirebirdServer;
}

// A copy of the program's new yearly database served by a real Firebird server, with two
// workstations attached, A and B, each with the data module's main transaction (a short lock
// time-out for the tests). One server per test suite, one database per test.
class TwoWorkstations : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The data module's main transaction, with this lock time-out.
    static db::TransactionOptions options(int lockTimeoutSeconds);
    // Committed rows only, as a third workstation would see them.
    int committedCount(const QString &sql);
    QVariant committedValue(const QString &sql);

    db::Database a;
    db::Database b;
    std::unique_ptr<db::Transaction> mainA;
    std::unique_ptr<db::Transaction> mainB;

private:
    static testsupport::FirebirdServer *server;
    static QString startError;
    static int databaseNumber;
};
