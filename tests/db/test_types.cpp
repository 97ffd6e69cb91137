/*
 * Checks how values bound as QVariant are converted to the column types of table ALLTYPES and how
 * they are read back. Tests cover a round trip of every column type, the stored bytes of Turkish
 * text, NULLs, large blobs, rounding into exact numerics, conversions from strings and dates,
 * repeated parameter names, field lookup, reuse of a prepared Query, row counts and RETURNING,
 * procedures and execute blocks, and generators. The fixture creates ALLTYPES and commits, and
 * each test then works through tr. roundTrip inserts row 1 and reads one column back, and asText
 * gives the server's text form of that column. Tests that call roundTrip several times delete all
 * rows first, because it always uses ID 1.
 */
#include "scratch_database.h"

#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

const QString turkish = QStringLiteral("ŞĞÜÇÖİı şğüçöi");

// Builds a parameter map from C-string names; if a name appears twice, QMap::insert keeps the
// later value.
QVariantMap params(std::initializer_list<std::pair<const char *, QVariant>> list)
{
    QVariantMap map;
    for (const auto &[name, value] : list)
        map.insert(QString::fromLatin1(name), value);
    return map;
}

class Types : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::exec(tr, QStringLiteral(
                         "CREATE TABLE ALLTYPES (ID INTEGER NOT NULL PRIMARY KEY, SI SMALLINT, "
                         "I INTEGER, BI BIGINT, D DOUBLE PRECISION, N2 NUMERIC(15,2), "
                         "N4 NUMERIC(18,4), DC DECIMAL(9,3), NS NUMERIC(4,1), V VARCHAR(20), "
                         "C CHAR(10), DT DATE, TM TIME, TS TIMESTAMP, BT BLOB SUB_TYPE TEXT, "
                         "BB BLOB SUB_TYPE 0)"));
        tr.commit();
    }

    // Inserts one row with ID 1 and the column set to value; returns the column read back.
    QVariant roundTrip(const QString &column, const QVariant &value)
    {
        // The column name is pasted into the SQL text because only values can be bound; callers
        // pass fixed column names only.
        db::exec(tr, QStringLiteral("INSERT INTO ALLTYPES (ID, %1) VALUES (1, :V)").arg(column),
                 params({{"V", value}}));
        return db::scalar(tr, QStringLiteral("SELECT %1 FROM ALLTYPES WHERE ID=1").arg(column));
    }

    QString asText(const QString &column)
    {
        // The CAST shows how the server stores a value, for example 12 in N2, a NUMERIC(15,2),
        // reads as "12.00".
        return db::scalar(tr, QStringLiteral("SELECT CAST(%1 AS VARCHAR(40)) FROM ALLTYPES "
                                             "WHERE ID=1")
                                  .arg(column))
            .toString();
    }

    ScratchDatabase scratch;
    db::Transaction tr{scratch.database()};
};

TEST_F(Types, EveryColumnTypeRoundTripsAsItsQtType)
{
    const QDate date(2024, 2, 29);
    const QTime time(23, 59, 58, 125);
    const QDateTime stamp(QDate(1999, 12, 31), QTime(8, 5, 6, 7));
    QByteArray binary;
    // The binary value contains each of the 256 byte values once, so no byte is dropped or
    // translated on the way.
    for (int i = 0; i < 256; ++i)
        binary.append(char(i));

    // There is no column list, so the 16 parameters must follow the table's column order.
    db::exec(tr,
             QStringLiteral("INSERT INTO ALLTYPES VALUES (:ID, :SI, :I, :BI, :D, :N2, :N4, :DC, "
                            ":NS, :V, :C, :DT, :TM, :TS, :BT, :BB)"),
             params({{"ID", 7},
                     {"SI", -32768},
                     {"I", 2147483647},
                     {"BI", Q_INT64_C(-9223372036854775807)},
                     {"D", 1.0 / 3.0},
                     {"N2", 12500.75},
                     {"N4", Q_INT64_C(123456789012345)},
                     {"DC", QStringLiteral("-123456.789")},
                     {"NS", -99.9},
                     {"V", turkish},
                     {"C", QStringLiteral("Şİ")},
                     {"DT", date},
                     {"TM", time},
                     {"TS", stamp},
                     {"BT", turkish},
                     {"BB", binary}}));

    db::Query q(tr, QStringLiteral("SELECT * FROM ALLTYPES WHERE ID=:ID"));
    // bind returns the query, so bind and open can be chained.
    q.bind(QStringLiteral("ID"), 7).open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(QStringLiteral("SI")).value(), QVariant(-32768));
    EXPECT_EQ(q.field(QStringLiteral("I")).value(), QVariant(2147483647));
    EXPECT_EQ(q.field(QStringLiteral("BI")).value(), QVariant(Q_INT64_C(-9223372036854775807)));
    // BIGINT must come back typed as LongLong, not only compare equal as a number.
    EXPECT_EQ(q.field(QStringLiteral("BI")).value().typeId(), QMetaType::LongLong);
    EXPECT_EQ(q.field(QStringLiteral("D")).toDouble(), 1.0 / 3.0);
    EXPECT_EQ(q.field(QStringLiteral("N2")).value(), QVariant(12500.75));
    EXPECT_EQ(q.field(QStringLiteral("N4")).value(), QVariant(123456789012345.0));
    EXPECT_EQ(q.field(QStringLiteral("DC")).value(), QVariant(-123456.789));
    EXPECT_EQ(q.field(QStringLiteral("NS")).value(), QVariant(-99.9));
    EXPECT_EQ(q.field(QStringLiteral("V")).value(), QVariant(turkish));
    EXPECT_EQ(q.field(QStringLiteral("C")).value(), QVariant(QStringLiteral("Şİ")));
    EXPECT_EQ(q.field(QStringLiteral("DT")).value(), QVariant(date));
    EXPECT_EQ(q.field(QStringLiteral("TM")).value(), QVariant(time));
    EXPECT_EQ(q.field(QStringLiteral("TS")).value(), QVariant(stamp));
    EXPECT_EQ(q.field(QStringLiteral("BT")).value(), QVariant(turkish));
    EXPECT_EQ(q.field(QStringLiteral("BB")).value(), QVariant(binary));
    // The row holds all 16 columns; index 9 is V, counting ID, SI, I, BI, D, N2, N4, DC, NS, V
    // from 0.
    EXPECT_EQ(q.row().size(), 16);
    EXPECT_EQ(q.row().at(9), QVariant(turkish));
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(q.eof());
}

TEST_F(Types, TurkishTextIsStoredAsWin1254)
{
    roundTrip(QStringLiteral("V"), QStringLiteral("ŞĞÜÇÖİı"));
    // Casting to OCTETS returns the raw stored bytes, which are compared with the expected byte
    // string exactly.
    const QVariant bytes =
        db::scalar(tr, QStringLiteral("SELECT CAST(V AS VARCHAR(20) CHARACTER SET OCTETS) "
                                      "FROM ALLTYPES WHERE ID=1"));
    EXPECT_EQ(bytes.toByteArray(), QByteArray("\xDE\xD0\xDC\xC7\xD6\xDD\xFD"));
}

TEST_F(Types, NullsComeBackAsInvalidVariants)
{
    // An invalid QDate is bound as NULL, just like an empty QVariant.
    db::exec(tr,
             QStringLiteral("INSERT INTO ALLTYPES (ID, V, DT, N2, BT, BB) VALUES "
                            "(1, :V, :DT, :N2, :BT, :BB)"),
             params({{"V", QVariant()},
                     {"DT", QDate()},
                     {"N2", QVariant()},
                     {"BT", QVariant()},
                     {"BB", QVariant()}}));
    db::Query q(tr, QStringLiteral("SELECT * FROM ALLTYPES"));
    q.open();
    // The loop starts at 1 to skip ID, the only column that is not NULL. A NULL field converts to
    // an empty string, 0 and an invalid date.
    for (int i = 1; i < q.fieldCount(); ++i) {
        const db::Field f = q.field(i);
        EXPECT_TRUE(f.isNull()) << q.fieldName(i).toStdString();
        EXPECT_FALSE(f.value().isValid());
        EXPECT_EQ(f.toString(), QString());
        EXPECT_EQ(f.toInt(), 0);
        EXPECT_FALSE(f.toDate().isValid());
    }
    // An empty text is a value, not NULL.
    db::exec(tr, QStringLiteral("UPDATE ALLTYPES SET V=:V"), params({{"V", QString()}}));
    // Binding QString() stored '' rather than NULL, so exactly one row matches.
    EXPECT_EQ(db::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM ALLTYPES WHERE V = ''")),
              QVariant(1));
}

TEST_F(Types, LargeBlobsRoundTrip)
{
    QString text;
    // The loop runs until the text reaches 200000 UTF-16 units, with Turkish characters on every
    // line. All of them are single UTF-16 units, so the server's CHAR_LENGTH must equal
    // text.size().
    for (int i = 0; text.size() < 200000; ++i)
        text += QStringLiteral("%1 %2\n").arg(i).arg(turkish);
    QByteArray binary(300000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) & 0xff);

    db::exec(tr, QStringLiteral("INSERT INTO ALLTYPES (ID, BT, BB) VALUES (1, :T, :B)"),
             params({{"T", text}, {"B", binary}}));
    // The blobs are read back after a commit, in a new transaction, rather than from the writing
    // one.
    tr.commit();
    db::Query q(tr, QStringLiteral("SELECT BT, BB, CHAR_LENGTH(BT) L FROM ALLTYPES"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("L")).toInt(), text.size());
    EXPECT_EQ(q.field(QStringLiteral("BT")).toString(), text);
    EXPECT_EQ(q.field(QStringLiteral("BB")).toBytes(), binary);
}

TEST_F(Types, ExactNumericsFromDoubleIntegerAndText)
{
    struct Case
    {
        const char *column;
        QVariant value;
        const char *stored;
    };
    // 1.005 and -2.675 are stored as doubles just below the halfway point, yet they give 1.01 and
    // -2.68, so rounding starts from the shortest decimal text of the double. 0.1 + 0.2 gives
    // 0.30000000000000004, which becomes 0.30; "0.0005" in DECIMAL(9,3) becomes 0.001; and 41.5 in
    // an INTEGER becomes 42.
    const Case cases[] = {
        {"N2", 0.145, "0.15"}, // the decimal the double stands for, rounded half away from zero
        {"N2", 1.005, "1.01"},
        {"N2", -2.675, "-2.68"},
        {"N2", 0.1 + 0.2, "0.30"},
        {"N2", Q_INT64_C(12), "12.00"},
        {"N2", QStringLiteral("1234567890123.45"), "1234567890123.45"},
        {"N2", QStringLiteral(" -0.5 "), "-0.50"},
        {"N2", QStringLiteral("1e3"), "1000.00"},
        {"N4", QStringLiteral("99999999999999.9999"), "99999999999999.9999"},
        {"N4", 12500.1234, "12500.1234"},
        {"DC", QStringLiteral("0.0005"), "0.001"},
        {"I", QStringLiteral("42"), "42"},
        {"I", 41.5, "42"},
        {"SI", true, "1"},
        {"D", QStringLiteral("12.5"), "12.50000000000000"},
    };
    for (const Case &c : cases) {
        const QString column = QString::fromLatin1(c.column);
        // The table is cleared first because roundTrip always inserts ID 1.
        db::exec(tr, QStringLiteral("DELETE FROM ALLTYPES"));
        roundTrip(column, c.value);
        EXPECT_EQ(asText(column), QString::fromLatin1(c.stored))
            << c.column << " " << c.value.toString().toStdString();
    }
}

TEST_F(Types, StringsAndDatesConvertToTheParameterType)
{
    struct Case
    {
        const char *column;
        QVariant value;
        QVariant expected;
    };
    // Text is parsed as year-month-day or day.month.year. A timestamp loses its time in a DATE, a
    // date gets midnight in a TIMESTAMP, numbers and dates turn into text, and a BIGINT is filled
    // from text beyond the 32-bit range.
    const Case cases[] = {
        {"DT", QStringLiteral("2024-03-15"), QDate(2024, 3, 15)},
        {"DT", QStringLiteral("15.03.2024"), QDate(2024, 3, 15)},
        {"DT", QDateTime(QDate(2024, 3, 15), QTime(10, 0)), QDate(2024, 3, 15)},
        {"TM", QStringLiteral("10:30:15"), QTime(10, 30, 15)},
        {"TS", QStringLiteral("2024-03-15 10:30:00"), QDateTime(QDate(2024, 3, 15), QTime(10, 30))},
        {"TS", QDate(2024, 3, 15), QDateTime(QDate(2024, 3, 15), QTime(0, 0))},
        {"V", 12345, QStringLiteral("12345")},
        {"V", QDate(2024, 3, 15), QStringLiteral("2024-03-15")},
        {"BT", 7, QStringLiteral("7")},
        {"BI", QStringLiteral("-9000000000"), Q_INT64_C(-9000000000)},
    };
    for (const Case &c : cases) {
        db::exec(tr, QStringLiteral("DELETE FROM ALLTYPES"));
        EXPECT_EQ(roundTrip(QString::fromLatin1(c.column), c.value), c.expected)
            << c.column << " " << c.value.toString().toStdString();
    }
}

TEST_F(Types, RepeatedParameterCarriesOneValue)
{
    // :N, :n and the :N in :N * 2 are one parameter, listed once; the quoted ':N is no parameter'
    // is plain text.
    db::Query insert(tr, QStringLiteral("INSERT INTO ALLTYPES (ID, I, BI, V) "
                                        "VALUES (:N, :n, :N * 2, ':N is no parameter')"));
    EXPECT_EQ(insert.parameterNames(), QStringList{QStringLiteral("N")});
    for (int n = 1; n <= 3; ++n) {
        // One bind feeds every marker for N: with n = 2 the row gets ID 2, I 2 and BI 4.
        insert.bind(QStringLiteral("N"), n);
        EXPECT_EQ(insert.execute(), 1);
    }
    db::Query q(tr, QStringLiteral("SELECT ID, I, BI, V FROM ALLTYPES ORDER BY ID"));
    int rows = 0;
    for (q.open(); !q.eof(); q.next()) {
        ++rows;
        EXPECT_EQ(q.field(0).toInt(), rows);
        EXPECT_EQ(q.field(1).toInt(), rows);
        EXPECT_EQ(q.field(2).toInt64(), 2 * rows);
        EXPECT_EQ(q.field(3).toString(), QStringLiteral(":N is no parameter"));
    }
    EXPECT_EQ(rows, 3);
}

TEST_F(Types, FieldsByAliasPositionAndCase)
{
    db::exec(tr, QStringLiteral("INSERT INTO ALLTYPES (ID, V) VALUES (1, 'a')"));
    db::Query q(tr, QStringLiteral("SELECT ID AS KOD, V ADI, 'x' \"Mixed\" FROM ALLTYPES"));
    q.open();
    EXPECT_EQ(q.fieldCount(), 3);
    EXPECT_EQ(q.fieldName(0), QStringLiteral("KOD"));
    // Lookups use the alias and ignore case, and the quoted alias "Mixed" is found as MIXED. The
    // underlying column name ID is not found once it is aliased to KOD.
    EXPECT_EQ(q.fieldIndex(QStringLiteral("adi")), 1);
    EXPECT_EQ(q.fieldIndex(QStringLiteral("MIXED")), 2);
    EXPECT_EQ(q.fieldIndex(QStringLiteral("ID")), -1);
    EXPECT_EQ(q.field(QStringLiteral("Kod")).toInt(), 1);
    // An unknown field name, an index out of range and an unknown parameter name all throw
    // DbError.
    EXPECT_THROW(q.field(QStringLiteral("YOK")), db::DbError);
    EXPECT_THROW(q.field(5), db::DbError);
    EXPECT_THROW(q.bind(QStringLiteral("YOK"), 1), db::DbError);
}

TEST_F(Types, QueryIsPreparedOnceAndReopenedWithNewValues)
{
    for (int id = 1; id <= 5; ++id)
        db::exec(tr, QStringLiteral("INSERT INTO ALLTYPES (ID, I) VALUES (:ID, :ID * 10)"),
                 params({{"ID", id}}));
    db::Query q(tr, QStringLiteral("SELECT I FROM ALLTYPES WHERE ID > :FROM ORDER BY ID"));
    // The rows have IDs 1 to 5 with I = ID * 10. For from = 2 the query returns IDs 3, 4 and 5, so
    // 3 values with the first being 30. For from = 5 it returns none, hence the isEmpty guard.
    for (int from = 0; from <= 5; ++from) {
        q.bind(QStringLiteral("FROM"), from);
        QList<int> values;
        for (q.open(); !q.eof(); q.next())
            values.append(q.field(0).toInt());
        EXPECT_EQ(values.size(), 5 - from);
        if (!values.isEmpty()) {
            EXPECT_EQ(values.first(), (from + 1) * 10);
        }
    }
    // setSql replaces the statement on the same Query object, which then opens the new SQL.
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ALLTYPES"));
    q.open();
    EXPECT_EQ(q.field(0).toInt(), 5);
}

TEST_F(Types, ExecuteReportsRowsAndReturningValues)
{
    for (int id = 1; id <= 4; ++id)
        db::exec(tr, QStringLiteral("INSERT INTO ALLTYPES (ID) VALUES (:ID)"),
                 params({{"ID", id}}));
    // exec returns the number of rows affected: 3 for the update, and 0 when nothing matches.
    EXPECT_EQ(db::exec(tr, QStringLiteral("UPDATE ALLTYPES SET I = 1 WHERE ID <= 3")), 3);
    EXPECT_EQ(db::exec(tr, QStringLiteral("DELETE FROM ALLTYPES WHERE ID = 99")), 0);

    // With RETURNING, execute leaves the returned values readable through field.
    db::Query q(tr, QStringLiteral("INSERT INTO ALLTYPES (ID, V) VALUES (10, :V) RETURNING ID, V"));
    q.bind(QStringLiteral("V"), turkish);
    EXPECT_EQ(q.execute(), 1);
    EXPECT_EQ(q.field(QStringLiteral("ID")).toInt(), 10);
    EXPECT_EQ(q.field(QStringLiteral("V")).toString(), turkish);
}

TEST_F(Types, ProcedureResultAndAStatementThatFailedToPrepare)
{
    db::exec(tr, QStringLiteral("CREATE PROCEDURE DOUBLED (X INTEGER) RETURNS (Y INTEGER) AS "
                                "BEGIN Y = :X * 2; END"));
    tr.commit();
    // EXECUTE PROCEDURE yields exactly one row: eof is false and next returns false.
    db::Query proc(tr, QStringLiteral("EXECUTE PROCEDURE DOUBLED :X"));
    proc.bind(QStringLiteral("X"), 21).open();
    ASSERT_FALSE(proc.eof());
    EXPECT_EQ(proc.field(QStringLiteral("Y")).toInt(), 42);
    EXPECT_FALSE(proc.next());

    // Each SUSPEND yields a row, so A = 3 gives three rows. Only the :A in the parameter list is
    // bound; the :A in the body reads the block's input.
    db::Query block(tr, QStringLiteral("EXECUTE BLOCK (A INTEGER = :A) RETURNS (S VARCHAR(20)) "
                                       "AS DECLARE I INTEGER = 0; BEGIN WHILE (I < :A) DO BEGIN "
                                       "I = I + 1; S = 'Ş' || I; SUSPEND; END END"));
    block.bind(QStringLiteral("A"), 3);
    QStringList texts;
    for (block.open(); !block.eof(); block.next())
        texts.append(block.field(0).toString());
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Ş1"), QStringLiteral("Ş2"), QStringLiteral("Ş3")}));

    db::Query later(tr, QStringLiteral("SELECT COUNT(*) FROM LATER"));
    // Opening against a table that does not exist throws. After the table is created and
    // committed, the same Query opens and counts 0 rows.
    EXPECT_THROW(later.open(), db::DbError);
    db::exec(tr, QStringLiteral("CREATE TABLE LATER (A INTEGER)"));
    tr.commit();
    later.open();
    EXPECT_EQ(later.field(0).toInt(), 0);
}

TEST_F(Types, GeneratorValuesAndScalarHelpers)
{
    db::exec(tr, QStringLiteral("CREATE SEQUENCE GEN_TEST"));
    tr.commit();
    // A new sequence returns 1 and then 2. A name with extra text is refused, and scalar returns
    // an invalid QVariant when the query yields no row.
    EXPECT_EQ(db::nextGeneratorValue(tr, QStringLiteral("GEN_TEST")), 1);
    EXPECT_EQ(db::nextGeneratorValue(tr, QStringLiteral("GEN_TEST")), 2);
    EXPECT_THROW(db::nextGeneratorValue(tr, QStringLiteral("GEN_TEST; DROP")), db::DbError);
    EXPECT_FALSE(db::scalar(tr, QStringLiteral("SELECT ID FROM ALLTYPES")).isValid());
}

} // namespace
