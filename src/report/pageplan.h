#pragma once

namespace report {

// Which of the repeating bands a report has switched on.
struct PageBandSwitches
{
    bool pageHeader = false;
    bool pageHeaderOnFirstPage = true;
    bool title = false;
    bool columnHeader = false;
    bool pageFooter = false;
    bool pageFooterOnLastPage = true;
};

// The repeating bands one page carries, top to bottom: page header, title, column header;
// the page footer at the bottom.
struct PageBands
{
    bool pageHeader = false;
    bool title = false;
    bool columnHeader = false;
    bool pageFooter = false;

    friend bool operator==(const PageBands &, const PageBands &) = default;
};

// The page header repeats on every page (unless kept off the first), the title prints once on
// the first page, the column header on every page below them, the page footer at the bottom
// of every page (unless kept off the last). pageIndex counts from 0 within one report.
PageBands bandsForPage(const PageBandSwitches &switches, int pageIndex, bool lastPage);

} // namespace report
