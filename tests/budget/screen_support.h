#pragma once

#include "budget/accountinglink.h"
#include "budget_sample.h"
#include "support/test_database.h"

#include <QString>

#include <gtest/gtest.h>

namespace report {
class ScriptedPrintDialogs;
}

namespace ui {
class ScriptedMessages;
class ScriptedModal;
} // namespace ui

// What the budget screens' tests share: the sample accounting database of the test's layout,
// the program's data module on a test database, the accounting link over it with settings
// that lead to the sample, the working year, scripted messages and nested screens (failures
// fail the test), previews routed through the scripted runner and a print dialog that says yes
// (`printing`).
class BudgetScreenTest : public ::testing::TestWithParam<budget::Layout>
{
protected:
    BudgetScreenTest();
    ~BudgetScreenTest() override;

    SampleAccounting sample;
    testsupport::TestDm program;
    budget::AccountingLink link;
    ui::ScriptedMessages *messages = nullptr;
    ui::ScriptedModal *modal = nullptr;
    report::ScriptedPrintDialogs *printing = nullptr;
};

// Makes the window the active one (window-wide shortcuts need it); false when the platform
// did not.
bool makeActive(QWidget *window);

#define BUDGET_LAYOUTS(suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(Layouts, suite,                                                       \
                             ::testing::Values(budget::Layout::PerYear, budget::Layout::AllYears), \
                             [](const auto &info) {                                                \
                                 return info.param == budget::Layout::PerYear                      \
                                            ? "OneFilePerYear"                                     \
                                            : "OneFileForAllYears";                                \
                             })
