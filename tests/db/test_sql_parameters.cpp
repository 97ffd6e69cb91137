/*
 * Checks toPositionalSql, which rewrites named :NAME parameters into ? markers and returns the
 * rewritten text, the distinct names in order of first appearance, and one entry per marker giving
 * that marker's index into the name list. The parameterized cases check that names inside quotes,
 * comments and q'{...}' literals, colons in time literals, and variables inside a procedure body
 * stay as they are. A separate test shows that a bare ? outside a literal is refused.
 */
#include "db/dberror.h"
#include "db/sqlparameters.h"

#include <gtest/gtest.h>

namespace {

// One case: the input SQL, the expected rewritten SQL, the expected name list, and one index into
// names for each ? in the expected text, in order.
struct ParameterCase
{
    const char *label;
    const char16_t *sql;
    const char16_t *positional;
    QStringList names;
    std::vector<int> markers;
};

// Lets gtest print a failing case by its label instead of dumping the raw bytes of the struct.
void PrintTo(const ParameterCase &c, std::ostream *out)
{
    *out << c.label;
}

class SqlParameters : public ::testing::TestWithParam<ParameterCase>
{
};

TEST_P(SqlParameters, BecomePositionalMarkers)
{
    const ParameterCase &c = GetParam();
    // The result is compared on all three parts, so a correct text with a wrong name order or
    // wrong marker indexes still fails.
    const db::PositionalSql result = db::toPositionalSql(QString::fromUtf16(c.sql));
    EXPECT_EQ(result.sql, QString::fromUtf16(c.positional));
    EXPECT_EQ(result.names, c.names);
    EXPECT_EQ(result.markers, c.markers);
}

// Worked example for the first case: :A gives name 0, :Bx_1 gives name 1, and :a matches A
// regardless of case, so names stay [A, Bx_1] and markers are {0, 1, 0}. In execute_block only the
// parameter list's :A and :B become markers, while :A in the body stays as written. In
// unterminated_literal everything after the opening quote counts as literal text, so :X is left
// alone. The last argument names each instance after its label.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlParameters,
    ::testing::Values(ParameterCase{"repeated_name_any_case",
                                    u"SELECT * FROM T WHERE A=:A AND B = :Bx_1 OR A>:a",
                                    u"SELECT * FROM T WHERE A=? AND B = ? OR A>?",
                                    {QStringLiteral("A"), QStringLiteral("Bx_1")},
                                    {0, 1, 0}},
                      ParameterCase{"quotes",
                                    u"SELECT ':X', 'it''s :Y', \"Q:Z\" FROM T WHERE C=:C",
                                    u"SELECT ':X', 'it''s :Y', \"Q:Z\" FROM T WHERE C=?",
                                    {QStringLiteral("C")},
                                    {0}},
                      ParameterCase{"comments",
                                    u"SELECT A -- :X comment\nFROM T /* :Y\n :Z */ WHERE B=:B",
                                    u"SELECT A -- :X comment\nFROM T /* :Y\n :Z */ WHERE B=?",
                                    {QStringLiteral("B")},
                                    {0}},
                      ParameterCase{"alternative_literal_turkish_name",
                                    u"SELECT q'{:X '}' FROM T WHERE B=:ŞUBE",
                                    u"SELECT q'{:X '}' FROM T WHERE B=?",
                                    {QStringLiteral("ŞUBE")},
                                    {0}},
                      ParameterCase{"time_literal",
                                    u"SELECT CAST('10:30' AS TIME) FROM RDB$DATABASE",
                                    u"SELECT CAST('10:30' AS TIME) FROM RDB$DATABASE",
                                    {},
                                    {}},
                      ParameterCase{"procedure_body_variables",
                                    u"CREATE PROCEDURE P (X INTEGER) RETURNS (Y INTEGER) AS "
                                    u"BEGIN Y = :X * 2; END",
                                    u"CREATE PROCEDURE P (X INTEGER) RETURNS (Y INTEGER) AS "
                                    u"BEGIN Y = :X * 2; END",
                                    {},
                                    {}},
                      ParameterCase{"execute_block",
                                    u"EXECUTE BLOCK (A INTEGER = :A, b VARCHAR(5) = :B) "
                                    u"RETURNS (S INTEGER) AS BEGIN S = :A; SUSPEND; END",
                                    u"EXECUTE BLOCK (A INTEGER = ?, b VARCHAR(5) = ?) "
                                    u"RETURNS (S INTEGER) AS BEGIN S = :A; SUSPEND; END",
                                    {QStringLiteral("A"), QStringLiteral("B")},
                                    {0, 1}},
                      ParameterCase{"unterminated_literal",
                                    u"UPDATE T SET A=:A WHERE 'unterminated :X",
                                    u"UPDATE T SET A=? WHERE 'unterminated :X",
                                    {QStringLiteral("A")},
                                    {0}}),
    [](const ::testing::TestParamInfo<ParameterCase> &info) { return info.param.label; });

// A ? written by the caller throws DbError, while the same character inside a string literal is
// accepted as plain text.
TEST(SqlParametersRefused, BareQuestionMark)
{
    EXPECT_THROW(db::toPositionalSql(QStringLiteral("SELECT * FROM T WHERE A=?")), db::DbError);
    EXPECT_NO_THROW(db::toPositionalSql(QStringLiteral("SELECT '?' FROM T")));
}

} // namespace
