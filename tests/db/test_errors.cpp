/*
 * Runs failing statements and connections against scratch databases and checks how each failure
 * comes back as db::DbError. Each check covers the category predicate, the server codes, and a
 * user message that starts with a fixed Turkish sentence and a newline. The Errors fixture gives
 * every test table T holding one committed row, so that after a failure the test can confirm
 * nothing changed.
 */
#include "scratch_database.h"

#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <ibase.h>
#include <iberror.h>

namespace {

// Runs `action`, which must fail with a DbError, and returns that error.
template <typename Action> db::DbError errorOf(Action action)
{
    // The error is returned by value, so tests can query it after the failing statement has been
    // rolled back.
    try {
        action();
    } catch (const db::DbError &e) {
        return e;
    }
    // This failure is non-fatal: an empty error is returned instead, and the caller's predicate
    // checks then fail rather than crash.
    ADD_FAILURE() << "no DbError was thrown";
    return db::DbError(QString());
}

class Errors : public ::testing::Test
{
protected:
    // The table and its baseline row (ID 1, A 'a') are each committed, so rowCount starts at 1 and
    // a second attachment can see the row.
    void SetUp() override
    {
        db::exec(tr, QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, "
                                    "A VARCHAR(5), C CHAR(3), D DATE, N NUMERIC(4,1), "
                                    "S SMALLINT, I INTEGER)"));
        tr.commit();
        db::exec(tr, QStringLiteral("INSERT INTO T (ID, A) VALUES (1, 'a')"));
        tr.commit();
    }

    // The new row gets ID 2 to avoid a clash with row 1, so only the bound value in the named
    // column can cause the error.
    db::DbError insertError(const char *column, const QVariant &value)
    {
        return errorOf([&] {
            db::exec(
                tr,
                QStringLiteral("INSERT INTO T (ID, %1) VALUES (2, :V)").arg(QLatin1String(column)),
                {{QStringLiteral("V"), value}});
        });
    }

    int rowCount() { return db::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM T")).toInt(); }

    ScratchDatabase scratch;
    // Members are built in declaration order, so the database is attached before the transaction
    // opens, and the transaction goes first on teardown.
    db::Transaction tr{scratch.database()};
};

TEST_F(Errors, UniqueViolation)
{
    const db::DbError e =
        errorOf([&] { db::exec(tr, QStringLiteral("INSERT INTO T (ID) VALUES (1)")); });
    EXPECT_TRUE(e.isUniqueViolation());
    EXPECT_FALSE(e.isLockConflict());
    EXPECT_EQ(e.gdsCode(), isc_unique_key_violation);
    EXPECT_EQ(e.sqlCode(), -803);
    EXPECT_TRUE(e.message().contains(QLatin1String("violation of PRIMARY or UNIQUE KEY")));
    EXPECT_TRUE(e.userMessage().startsWith(QStringLiteral("Bu kayıt zaten var.\n")));
    EXPECT_TRUE(e.userMessage().endsWith(e.message()));
    EXPECT_TRUE(tr.isActive()); // the failed statement is undone, the transaction goes on
}

TEST_F(Errors, LockConflictAfterTheTimeOut)
{
    // With row 1 held by tr, the second attachment's update on it can only wait or fail.
    db::exec(tr, QStringLiteral("UPDATE T SET A = 'x' WHERE ID = 1")); // held, not committed
    db::Database other = scratch.attachAgain();
    db::TransactionOptions options;
    // With a one-second timeout, the waiting transaction gives up and reports a lock conflict
    // instead of hanging the test.
    options.lockTimeoutSeconds = 1;
    db::Transaction waiting(other, options);
    const db::DbError e =
        errorOf([&] { db::exec(waiting, QStringLiteral("UPDATE T SET A = 'y' WHERE ID = 1")); });
    EXPECT_TRUE(e.isLockConflict());
    EXPECT_TRUE(e.userMessage().startsWith(
        QStringLiteral("Kayıt başka bir kullanıcı tarafından kullanılıyor. Lütfen biraz sonra "
                       "tekrar deneyiniz.\n")));
    // With tr committed and the waiting transaction rolled back, the same update on the same
    // transaction object now changes the one row.
    tr.commit();
    waiting.rollback();
    EXPECT_EQ(db::exec(waiting, QStringLiteral("UPDATE T SET A = 'y' WHERE ID = 1")), 1);
}

TEST_F(Errors, NoWaitTransactionFailsAtOnce)
{
    db::exec(tr, QStringLiteral("DELETE FROM T WHERE ID = 1"));
    db::Database other = scratch.attachAgain();
    db::TransactionOptions options;
    // With a timeout of 0, t fails on the held row straight away instead of waiting.
    options.lockTimeoutSeconds = 0;
    db::Transaction t(other, options);
    EXPECT_TRUE(
        errorOf([&] { db::exec(t, QStringLiteral("UPDATE T SET A = 'y'")); }).isLockConflict());
}

TEST_F(Errors, TextLongerThanItsColumnIsReportedNeverCut)
{
    // Each value is longer than VARCHAR(5): six characters, six non-ASCII letters, 200 characters,
    // and six raw bytes.
    const QVariant tooLong[] = {
        QStringLiteral("abcdef"),    // Firebird's own check
        QStringLiteral("ŞĞÜÇÖİ"),    // counted in characters, not bytes
        QString(200, QChar(0x015E)), // larger than the parameter buffer itself
        QByteArray("abcdef"),
    };
    for (const QVariant &value : tooLong) {
        const db::DbError e = insertError("A", value);
        EXPECT_TRUE(e.isStringTruncation()) << e.message().toStdString();
        EXPECT_TRUE(
            e.userMessage().startsWith(QStringLiteral("Girilen metin alan uzunluğundan uzun.\n")));
    }
    // C is CHAR(3), so four letters overflow it even though each letter counts as a single
    // character.
    EXPECT_TRUE(insertError("C", QStringLiteral("ŞĞÜÇ")).isStringTruncation());
    EXPECT_TRUE(errorOf([&] {
                    db::exec(tr, QStringLiteral("UPDATE T SET A = :A"),
                             {{QStringLiteral("A"), QStringLiteral("123456")}});
                }).isStringTruncation());
    // None of the failed inserts or updates took effect: there is still one row, and its A is
    // still 'a'.
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(db::scalar(tr, QStringLiteral("SELECT A FROM T")).toString(), QStringLiteral("a"));
    // Exactly as long as the column is fine.
    db::exec(tr, QStringLiteral("UPDATE T SET A = :A, C = :C"),
             {{QStringLiteral("A"), QStringLiteral("ŞĞÜÇÖ")},
              {QStringLiteral("C"), QStringLiteral("İıŞ")}});
    EXPECT_EQ(db::scalar(tr, QStringLiteral("SELECT A || C FROM T")).toString(),
              QStringLiteral("ŞĞÜÇÖİıŞ"));
}

TEST_F(Errors, ValuesThatDoNotConvert)
{
    struct Case
    {
        const char *column;
        QVariant value;
    };
    // Each case is bound as a parameter in an otherwise valid insert. SMALLINT stops at 32767, so
    // 70000 overflows it.
    const Case cases[] = {
        {"D", QString()}, // an empty date is not silently NULL
        {"D", QStringLiteral("31.02.2024")},
        {"D", QStringLiteral("yarın")},
        {"D", 20240101},
        {"I", QStringLiteral("abc")},
        {"I", QStringLiteral("12,5")},
        {"I", QDate(2024, 1, 1)},
        {"S", 70000},  // out of range
        {"N", 5000.0}, // NUMERIC(4,1) holds at most 3276.7
        {"N", QStringLiteral("1e30")},
        {"A", QStringLiteral("😀")}, // no such character in WIN1254
    };
    for (const Case &c : cases) {
        const db::DbError e = insertError(c.column, c.value);
        EXPECT_TRUE(e.isConversionError()) << c.column << " " << c.value.toString().toStdString()
                                           << ": " << e.message().toStdString();
        EXPECT_TRUE(e.userMessage().startsWith(
            QStringLiteral("Girilen değer alanın türüne uygun değil.\n")));
    }
    // Here the bad date is a literal that the server converts itself, not a bound value, and it
    // must get the same classification.
    const db::DbError byFirebird =
        errorOf([&] { db::exec(tr, QStringLiteral("INSERT INTO T (ID, D) VALUES (3, 'bad')")); });
    EXPECT_TRUE(byFirebird.isConversionError()) << byFirebird.message().toStdString();
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(Errors, SyntaxErrorIsAnErrorNotACrash)
{
    const db::DbError e = errorOf([&] { db::exec(tr, QStringLiteral("SELEC * FROM T")); });
    // Firebird reports a syntax error as SQL code -104.
    EXPECT_EQ(e.sqlCode(), -104);
    EXPECT_TRUE(e.message().contains(QLatin1String("Token unknown")));
    EXPECT_TRUE(e.userMessage().startsWith(QStringLiteral("Veritabanı işlemi yapılamadı.\n")));
    // An unknown table is also an error, and its message names the missing table.
    EXPECT_TRUE(errorOf([&] { db::exec(tr, QStringLiteral("SELECT * FROM YOKTABLO")); })
                    .message()
                    .contains(QLatin1String("YOKTABLO")));
}

struct BadTarget
{
    const char *label;
    const char16_t *path; // $TMP stands for the test folder
};

// Makes gtest print a parameter by its label instead of dumping the struct's bytes.
void PrintTo(const BadTarget &target, std::ostream *out)
{
    *out << target.label;
}

class ConnectionErrors : public ::testing::TestWithParam<BadTarget>
{
};

TEST_P(ConnectionErrors, AttachFailsWithFirebirdsMessage)
{
    // uniquePath creates the test folder if it is missing, so $TMP stands for a directory that
    // exists.
    const QString folder = QFileInfo(ScratchDatabase::uniquePath(QStringLiteral("x"))).path();
    QString path = QString::fromUtf16(GetParam().path);
    path.replace(QStringLiteral("$TMP"), folder);
    // For the not_a_database case, 16384 bytes of 'x' make a file that exists but cannot be read
    // as a database.
    if (path.endsWith(QLatin1String("notadb.fdb"))) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(16384, 'x'));
    }
    db::Database database;
    db::ConnectionParams params;
    params.database = path;
    params.password = QStringLiteral("masterkey");
    const db::DbError e = errorOf([&] { database.attach(params); });
    // The file is removed before the checks, so a failing assertion does not leave it behind; for
    // the targets that never existed the removal does nothing.
    QFile::remove(path);
    EXPECT_TRUE(e.isConnectionError()) << e.message().toStdString();
    EXPECT_FALSE(e.message().isEmpty());
    EXPECT_TRUE(e.userMessage().startsWith(QStringLiteral("Veritabanına bağlanılamadı.\n")));
    EXPECT_FALSE(database.isAttached());
}

// The lambda names each instance by its label, giving test names such as
// Cases/ConnectionErrors.AttachFailsWithFirebirdsMessage/no_server.
INSTANTIATE_TEST_SUITE_P(Cases, ConnectionErrors,
                         ::testing::Values(BadTarget{"missing_file", u"$TMP/missing_file.fdb"},
                                           BadTarget{"wrong_folder", u"/no/such/folder/T.GDB"},
                                           BadTarget{"not_a_database", u"$TMP/notadb.fdb"},
                                           BadTarget{"no_server", u"127.0.0.1/1:/x/y.fdb"}),
                         [](const ::testing::TestParamInfo<BadTarget> &info) {
                             return std::string(info.param.label);
                         });

TEST(DatabaseErrors, CreatingOverAnExistingFileFails)
{
    ScratchDatabase scratch;
    db::Database second;
    db::ConnectionParams params = scratch.params();
    // The path is the scratch database's own, which already exists, so create must throw and leave
    // nothing attached.
    EXPECT_THROW(second.create(params), db::DbError);
    EXPECT_FALSE(second.isAttached());
}

TEST(DatabaseErrors, CodesOfTheWholeStatusVector)
{
    ScratchDatabase scratch;
    db::Transaction tr(scratch.database());
    // Casting six characters to VARCHAR(3) puts isc_arith_except first in the status vector and
    // isc_string_truncation after it; hasCode and isStringTruncation find the later code too.
    const db::DbError e = errorOf([&] {
        db::scalar(tr, QStringLiteral("SELECT CAST('abcdef' AS VARCHAR(3)) FROM RDB$DATABASE"));
    });
    EXPECT_EQ(e.gdsCode(), isc_arith_except);
    EXPECT_TRUE(e.hasCode(isc_string_truncation));
    EXPECT_FALSE(e.hasCode(isc_unique_key_violation));
    EXPECT_TRUE(e.isStringTruncation());
}

} // namespace
