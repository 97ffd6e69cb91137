/*
 * Checks bandsForPage, which turns six band switches plus a page index and a last-page flag into
 * four per-page band flags, against a table of parameterised cases. Each case sets the switches,
 * the page and whether it is the last one, and gives the exact four flags expected.
 */
#include "report/pageplan.h"

#include <gtest/gtest.h>

using report::bandsForPage;
using report::PageBands;
using report::PageBandSwitches;

namespace {

// One row of the case table. Its name is streamed with a failed comparison so the report shows
// which case broke.
struct PlanCase
{
    const char *name;
    PageBandSwitches switches;
    int page;
    bool last;
    PageBands expected;
};

class PagePlan : public ::testing::TestWithParam<PlanCase>
{
};

TEST_P(PagePlan, RepeatingBandsOfAPage)
{
    const PlanCase &c = GetParam();
    // The whole PageBands value is compared at once, so a case passes only when all four flags
    // match.
    EXPECT_EQ(bandsForPage(c.switches, c.page, c.last), c.expected) << c.name;
}

// Every switch on. With these switches, page 0 and a middle page differ only in the second flag,
// which drops to false on page 1.
const PageBandSwitches all{true, true, true, true, true, true};

// The case names say what each one means to show, but only the expected flags are checked. For
// example, the last two switch sets differ only in their last two switches, and on page 0 as the
// only page the result is all false.
INSTANTIATE_TEST_SUITE_P(
    Report, PagePlan,
    ::testing::Values(PlanCase{"first page of many", all, 0, false, {true, true, true, true}},
                      PlanCase{"middle page: no title", all, 1, false, {true, false, true, true}},
                      PlanCase{"only page", all, 0, true, {true, true, true, true}},
                      PlanCase{"header kept off the first page",
                               {true, false, true, true, false, true},
                               0,
                               false,
                               {false, true, true, false}},
                      PlanCase{"header kept off the first page, second page",
                               {true, false, true, true, false, true},
                               1,
                               true,
                               {true, false, true, false}},
                      PlanCase{"footer kept off the last page",
                               {false, true, false, false, true, false},
                               2,
                               true,
                               {false, false, false, false}},
                      PlanCase{"footer on a page before the last",
                               {false, true, false, false, true, false},
                               2,
                               false,
                               {false, false, false, true}},
                      PlanCase{"nothing switched on",
                               {false, true, false, false, false, true},
                               0,
                               true,
                               {false, false, false, false}}));

} // namespace
