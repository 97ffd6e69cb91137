#pragma once

#include "report/document.h"
#include "report/pageplan.h"
#include "report/report.h"
#include "report/rowvalues.h"
#include "report/textmetrics.h"

#include <QDate>

#include <vector>

namespace report {

class BandPrint;

// Lays reports out into a Document: bands are rendered one printing at a time into a band
// instance (positions within the band), which is then placed on the current page, a new page
// begun when it does not fit (page header and column header repeated), or split over pages
// when it is taller than a whole page. Rows are read once, forward; only laid-out pages stay
// in memory.
class LayoutEngine
{
public:
    explicit LayoutEngine(Document &document);

    // Appends the pages of one report, starting on a new page.
    void layout(const Report &report);

private:
    struct InstanceRun
    {
        Unit x, y, width, height;
        quint16 style;
        quint32 offset;
        quint16 length;
    };
    struct InstancePicture
    {
        QRect rect;
        QImage image;
    };
    struct InstancePageNumber
    {
        QRect rect;
        Qt::Alignment alignment;
        quint16 style;
        QString format;
    };
    struct BandInstance
    {
        Unit height = 0;
        QString text;
        std::vector<InstanceRun> runs;
        std::vector<InstancePicture> pictures;
        std::vector<LineItem> lines;
        std::vector<RectItem> rects;
        std::vector<InstancePageNumber> pageNumbers;
        void clear();
    };
    struct PendingPageNumber
    {
        int page;       // document page
        int reportPage; // page within the report, from 0
        QRect rect;
        Qt::Alignment alignment;
        quint16 style;
        QString format;
    };
    using Totals = std::vector<long double>;
    // An element of the band being rendered, with its text broken into lines.
    struct PlacedElement
    {
        const Element *element = nullptr;
        QRect rect;      // declared, units
        Unit growth = 0; // extra height of a text of several lines
        Unit shift = 0;  // pushed down by texts above it that grew
        std::vector<TextMetrics::Line> lines;
        QString text;
        Font font;
        Unit lineHeight = 0;
    };

    void collectSumFields(const Band &band);
    void collectFields(const Band &band, QStringList &names) const;
    void printGroupFooters(int fromLevel);
    void layoutRows();
    bool printDetailRow(bool filler, bool firstRow);
    void printGroupChanges(bool firstRow);
    void printBand(const Band &band, int groupLevel, bool filler);
    void startPage();
    void finishPage(bool lastPage);
    void ensurePage();
    void placeHeader(const Band &band);
    void placeBody(const BandInstance &instance);
    void emitSlice(const BandInstance &instance, Unit from, Unit to, Unit pageY);
    Unit breakPoint(const BandInstance &instance, Unit from, Unit to) const;
    void render(const Band &band, BandPrint &print, const Totals &totals, BandInstance &out);
    QString textOf(const Element &element, const BandPrint &print, const Totals &totals) const;
    void resolvePageNumbers();
    Unit heightOf(const Band &band);
    void addToTotals();

    Document &m_document;
    const Report *m_report = nullptr;
    PageSetup m_setup;
    QRect m_content;
    PageBandSwitches m_switches;
    QDate m_date;
    RowValues m_values;

    int m_firstPage = 0;  // document index of the report's first page
    int m_pageIndex = -1; // page within the report; -1 before the first
    bool m_pageOpen = false;
    Unit m_y = 0;
    Unit m_bodyBottom = 0;
    bool m_bodyOnPage = false;
    int m_rowNumber = 0; // detail rows printed
    int m_fillerCount = 0;
    int m_shadeIndex = 0;
    Unit m_fillerReserve = 0;

    QStringList m_sumFields;
    Totals m_totals;
    std::vector<Totals> m_groupTotals;
    std::vector<QVariant> m_groupKeys;
    QStringList m_footerFields; // what group footers read: kept from each group's last row
    RowValues::Snapshot m_lastRow;
    std::vector<PendingPageNumber> m_pendingPageNumbers;
    BandInstance m_scratch;
    BandInstance m_headerScratch;
    std::vector<PlacedElement> m_placed;
};

} // namespace report
