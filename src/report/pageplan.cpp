/*
 * Decides which repeating bands a page prints. For example, page 0 of a one-page report gets the
 * title and gets the footer only when pageFooterOnLastPage is set.
 */
#include "report/pageplan.h"

namespace report {

PageBands bandsForPage(const PageBandSwitches &switches, int pageIndex, bool lastPage)
{
    const bool firstPage = pageIndex == 0;
    PageBands bands;
    bands.pageHeader = switches.pageHeader && (!firstPage || switches.pageHeaderOnFirstPage);
    bands.title = switches.title && firstPage;
    bands.columnHeader = switches.columnHeader;
    bands.pageFooter = switches.pageFooter && (!lastPage || switches.pageFooterOnLastPage);
    return bands;
}

} // namespace report
