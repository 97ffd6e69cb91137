// "Gider Kodları Güncelle": the program's copy of the budget lines rewritten from the accounting
// database, all or nothing.

#include "budget/budgetcopy.h"
#include "budget_sample.h"
#include "db/query.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using budget::Layout;
using namespace Qt::StringLiterals;

namespace {

const QString kDone = u"Aktarma İşlemlemi Tamamlandı."_s;
const QString kFailed = u"DİKKAT! Hata Oluştuğundan Aktarma İşlemi Yapılamadı"_s;

// The "03." and "06." lines of the working year, with their numbers and amounts.
const QStringList kCopied = {
    u"1:46.01.31.01/01.3.9.00/2/03.2.1.01=10000.0000"_s,
    u"2:46.01.31.01/01.3.9.00/5/03.2.1.01=5000.0000"_s,
    u"3:46.01.97.02/01.3.9.00/2/06.1.2.01=20000.0000"_s,
    u"6:46.01.31.02/01.1.1.00/2/03.5.1.01=7500.5500"_s,
};

class BudgetCopyTest : public ::testing::TestWithParam<Layout>
{
protected:
    BudgetCopyTest() : accounting(GetParam())
    {
        db::exec(program.transaction(), u"INSERT INTO GIDBUT(KKOD,FKOD,FTIP,EKOD,ODENEK,KAYNO) "
                                        "VALUES('OLD','OLD','1','03.9.9.99',1,99)"_s);
        program.transaction().commitRetaining();
    }

    budget::CopyResult copy()
    {
        return budget::copyBudgetLines(accounting.transaction(), GetParam(), kSampleYear,
                                       program.transaction());
    }

    SampleAccounting accounting;
    SampleProgram program;
};

TEST_P(BudgetCopyTest, KeepsOnlyThe03And06LinesOfTheWorkingYearAndCommits)
{
    const budget::CopyResult result = copy();
    EXPECT_TRUE(result.done);
    EXPECT_EQ(result.copied, 4);
    EXPECT_EQ(result.message, kDone);
    // Another workstation sees the new copy at once: it was committed.
    EXPECT_EQ(program.committedLines(), kCopied);
}

TEST_P(BudgetCopyTest, ASecondCopyGivesTheSameTable)
{
    ASSERT_TRUE(copy().done);
    ASSERT_TRUE(copy().done);
    EXPECT_EQ(program.committedLines(), kCopied);
}

TEST_P(BudgetCopyTest, AFailingInsertLeavesTheOldLinesAndEarlierWorkInPlace)
{
    // The program's table refuses line 6 (it stands for any insert that fails midway).
    db::exec(program.transaction(),
             u"ALTER TABLE GIDBUT ADD CONSTRAINT CK_TEST_NO_6 CHECK (KAYNO <> 6)"_s);
    program.transaction().commitRetaining();
    // Earlier, unrelated work of the user, not yet committed.
    db::exec(program.transaction(), u"INSERT INTO GIDBUT(KKOD,FKOD,FTIP,EKOD,ODENEK,KAYNO) "
                                    "VALUES('EARLIER','E','1','03.8.8.88',2,98)"_s);

    const budget::CopyResult result = copy();
    EXPECT_FALSE(result.done);
    EXPECT_TRUE(result.message.startsWith(kFailed)) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(u"CK_TEST_NO_6"_s)) << result.message.toStdString();

    // Nothing half copied: the transaction holds the old line and the earlier work only ...
    const QVariant kaynos =
        db::scalar(program.transaction(), u"SELECT LIST(KAYNO) FROM (SELECT KAYNO FROM GIDBUT "
                                          "ORDER BY KAYNO)"_s);
    EXPECT_EQ(kaynos.toString(), u"98,99"_s);
    // ... and nothing was committed.
    EXPECT_EQ(program.committedLines(), QStringList{u"99:OLD/OLD/1/03.9.9.99=1.0000"_s});
}

INSTANTIATE_TEST_SUITE_P(Layouts, BudgetCopyTest,
                         ::testing::Values(Layout::PerYear, Layout::AllYears),
                         [](const auto &info) {
                             return info.param == Layout::PerYear ? "OneFilePerYear"
                                                                  : "OneFileForAllYears";
                         });

} // namespace
