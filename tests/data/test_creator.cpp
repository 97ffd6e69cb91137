// Making a yearly database: the command line, refusing to overwrite, and the file parsers the
// creator reads its data with.

#include "support/test_database.h"

#include "data/createdatabasecommand.h"
#include "data/csvtable.h"
#include "data/referencedata.h"
#include "data/sqlscript.h"
#include "data/yeardatabase.h"
#include "db/dberror.h"
#include "db/query.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Exit code plus the text the command wrote to its output and error streams.
struct CommandResult
{
    int code;
    QString out;
    QString err;
};

// Runs the command with QTextStreams bound to the result's two strings, so the test can search
// what was written.
CommandResult runCommand(const QStringList &arguments)
{
    CommandResult result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.code = data::runCreateDatabaseCommand(arguments, out, err);
    return result;
}

TEST(CreateDatabase, CommandWritesTheYearFileAndRefusesToOverwriteIt)
{
    // A folder name for this test alone. The folder is removed at the end of the test.
    const QString folder = testsupport::uniqueTestPath(u"create"_s, {});
    const QString expected = QDir(folder).filePath(u"TSNR2031.GDB"_s);

    // --year gives the four-digit year that goes into the file name, here TSNR2031.GDB, and
    // --folder gives where it is written.
    const auto first =
        runCommand({u"--create-database"_s, u"--year"_s, u"2031"_s, u"--folder"_s, folder});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    // The success message names the file with the platform's native separators.
    EXPECT_TRUE(first.out.contains(QDir::toNativeSeparators(expected))) << first.out.toStdString();
    ASSERT_TRUE(QFileInfo::exists(expected));

    // The new file is a complete yearly database.
    {
        db::Database database;
        database.attach(testsupport::localParams(expected));
        db::Transaction tr(database);
        // A VER in TANIM equal to schemaVersion shows that the schema and its settings row were
        // written.
        EXPECT_EQ(db::scalar(tr, u"SELECT VER FROM TANIM"_s).toString(), data::schemaVersion());
    }

    // A marker row shows that the existing file is left exactly as it was.
    {
        db::Database database;
        database.attach(testsupport::localParams(expected));
        db::Transaction tr(database);
        // GKOD 77 is a marker. If a second run replaced the file, this row would be gone.
        db::exec(tr, u"INSERT INTO GRUP(GKOD,GRUP) VALUES(77,'İşaret')"_s);
        // Committed so that the check after the refused runs sees the row through a fresh
        // attachment.
        tr.commit();
    }
    const auto again =
        runCommand({u"--create-database"_s, u"--year"_s, u"2031"_s, u"--folder"_s, folder});
    // A second run for the same year and folder must end with a nonzero code and the "zaten var"
    // text on the error stream.
    EXPECT_NE(again.code, 0);
    EXPECT_TRUE(again.err.contains(u"zaten var"_s)) << again.err.toStdString();
    // createYearDatabase itself also refuses an existing file by throwing DbError.
    EXPECT_THROW(data::createYearDatabase(folder, 2031), db::DbError);
    {
        db::Database database;
        database.attach(testsupport::localParams(expected));
        db::Transaction tr(database);
        EXPECT_EQ(db::scalar(tr, u"SELECT GRUP FROM GRUP WHERE GKOD=77"_s).toString(), u"İşaret"_s);
    }
    // Removes the folder with the database file in it.
    QDir(folder).removeRecursively();
}

TEST(CreateDatabase, CommandRefusesBadOptions)
{
    // Each bad argument list with a fragment of the Turkish error it must produce. A two-digit
    // year and one with the letter O for a zero are refused as not four digits. A --year with no
    // value and an unknown option are refused as unrecognised.
    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{u"--create-database"_s, u"--year"_s, u"25"_s}, "dört haneli"},
        {{u"--create-database"_s, u"--year"_s, u"2O25"_s}, "dört haneli"},
        {{u"--create-database"_s, u"--year"_s}, "Tanınmayan"},
        {{u"--create-database"_s, u"--bogus"_s}, "Tanınmayan"},
    };
    for (const auto &c : cases) {
        const auto result = runCommand(c.arguments);
        EXPECT_NE(result.code, 0) << c.arguments.join(u' ').toStdString();
        // The fragments hold Turkish letters, so they are decoded from UTF-8 before the search.
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.message))) << result.err.toStdString();
    }
    // The --create-database option marks a creation command. Other arguments, such as a user name
    // and password, do not.
    EXPECT_TRUE(data::isCreateDatabaseCommand({u"--create-database"_s}));
    EXPECT_FALSE(data::isCreateDatabaseCommand({u"TAVO"_s, u"1234"_s}));
}

TEST(CreateDatabase, AMissingFolderOnAnUnwritablePathIsAClearError)
{
    // A folder under /proc can't be created, so creation must end in DbError rather than a crash
    // or a silent success.
    EXPECT_THROW(data::createYearDatabase(u"/proc/korvelika-yok"_s, 2030), db::DbError);
}

TEST(SqlScript, SplitsOnSemicolonsOutsideLiteralsAndComments)
{
    // Semicolons inside a line comment, a block comment, a quoted string with a doubled quote, or
    // a double-quoted identifier don't split. The empty statement between the blank line and the
    // lone semicolon is dropped. The last statement, which has no semicolon, is kept. Comments and
    // surrounding whitespace are stripped from each statement.
    const QStringList statements =
        data::splitSqlScript(u"-- a comment; with a semicolon\n"
                             "CREATE TABLE A (X VARCHAR(5)); /* block; comment */\n"
                             "INSERT INTO A VALUES('a;b''c');\n"
                             "\n;\n"
                             "SELECT \"X;\" FROM A"_s);
    ASSERT_EQ(statements.size(), 3);
    EXPECT_EQ(statements.at(0), u"CREATE TABLE A (X VARCHAR(5))"_s);
    EXPECT_EQ(statements.at(1), u"INSERT INTO A VALUES('a;b''c')"_s);
    EXPECT_EQ(statements.at(2), u"SELECT \"X;\" FROM A"_s);
}

TEST(CsvTable, QuotedFieldsCommentsAndEmptyFields)
{
    // Fields are separated by semicolons. The # line and blank lines are skipped, and the first
    // remaining line is the header. A quoted field may hold a semicolon or a newline, a doubled
    // quote stands for one quote, and a trailing empty field is kept as an empty string.
    const data::CsvTable table = data::parseCsv(
        u"# comment line\r\nA;B;C\r\n1;\"x;y\";\n\n2;\"iki\nsatır \"\"tırnak\"\"\";son\n"_s,
        u"t.csv"_s);
    EXPECT_EQ(table.header, (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_EQ(table.rows.at(0), (QStringList{u"1"_s, u"x;y"_s, QString()}));
    EXPECT_EQ(table.rows.at(1), (QStringList{u"2"_s, u"iki\nsatır \"tırnak\""_s, u"son"_s}));
    EXPECT_EQ(table.lineNumbers, (QList<int>{3, 5}));
    // column gives a name's position in the header: C is third, so index 2.
    EXPECT_EQ(table.column(u"C"_s), 2);
}

TEST(CsvTable, MalformedFilesAreRefusedWithTheirLine)
{
    try {
        // Row 3 has one field under a two-column header. The message must name both the file and
        // the line.
        data::parseCsv(u"A;B\n1;2\n3\n"_s, u"bozuk.csv"_s);
        FAIL() << "a short row was accepted";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.message().contains(u"bozuk.csv"_s));
        EXPECT_TRUE(e.message().contains(u"satır 3"_s)) << e.message().toStdString();
    }
    // A quote left open to the end of the text is refused.
    EXPECT_THROW(data::parseCsv(u"A\n\"open\n"_s, u"t.csv"_s), db::DbError);
    // A text of comments only has no header and is refused.
    EXPECT_THROW(data::parseCsv(u"# only a comment\n"_s, u"t.csv"_s), db::DbError);
}

TEST(ReferenceManifest, ReadsTablesFilesAndColumns)
{
    // Each non-blank, non-comment line is a table, a file and optional columns. A :SIFRELE suffix
    // sets scramble and is stripped from the column name, and a line with no columns gives an
    // empty list.
    const auto tables = data::parseReferenceManifest(
        u"# comment\nIL il-ilce.csv ILKOD ILADI\n\nUSERS users.csv HNO PSSWD:SIFRELE\nOLCU olcu.csv\n"_s);
    ASSERT_EQ(tables.size(), 3);
    EXPECT_EQ(tables.at(0).table, u"IL"_s);
    EXPECT_EQ(tables.at(0).columns.size(), 2);
    EXPECT_TRUE(tables.at(1).columns.at(1).scramble);
    EXPECT_EQ(tables.at(1).columns.at(1).name, u"PSSWD"_s);
    EXPECT_TRUE(tables.at(2).columns.isEmpty());
    // The line with its table name in lower case throws, and so does a line with a table but no
    // file.
    EXPECT_THROW(data::parseReferenceManifest(u"il il-ilce.csv\n"_s), db::DbError);
    EXPECT_THROW(data::parseReferenceManifest(u"IL\n"_s), db::DbError);
}

TEST(ReferenceManifest, AMissingFileOrColumnIsAnError)
{
    testsupport::TestDatabase t;
    // loadReferenceTable throws both for a file it can't find and for an unknown column name.
    EXPECT_THROW(data::loadReferenceTable(t.transaction(), {u"OLCU"_s, u"yok.csv"_s, {}}),
                 db::DbError);
    EXPECT_THROW(
        data::loadReferenceTable(t.transaction(), {u"OLCU"_s, u"olcu.csv"_s, {{u"YOK"_s, false}}}),
        db::DbError);
}

} // namespace
