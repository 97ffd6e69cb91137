/*
 * Lays a report out into a Document by reading its rows once, forward, and printing the detail,
 * group header and footer bands, filler rows and the summary in that order, then the final page
 * footer. Each band printing is first rendered into a BandInstance whose positions are relative to
 * the band's top-left corner. placeHeader and placeBody then copy it onto the open page at m_y
 * through emitSlice. Bands that do not fit start a new page or are split across pages at line
 * boundaries. Page-number texts are queued and written only after the last page, once the report's
 * page count is known.
 */
#include "report/layoutengine.h"

#include "report/bandprint.h"
#include "report/valuetext.h"

#include "core/dates.h"
#include "core/format.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// When page headers leave (almost) no room, a body band still advances by this much per page,
// so that layout always ends.
constexpr Unit kMinimumSlice = 100;
// Floor, in points, for a font that is shrunk so its text fits the element's width.
constexpr qreal kSmallestShrunkFont = 4.0;

// Converts each component separately, so width and height are not computed from converted edges.
QRect unitRect(const QRectF &mm)
{
    return QRect(toUnits(mm.x()), toUnits(mm.y()), toUnits(mm.width()), toUnits(mm.height()));
}

// Plain text for printing: line breaks as '\n', tabs as blanks, other control characters out.
QString printableText(const QString &text)
{
    // Fast path: text holding only printable characters and '\n' is returned as it is.
    bool clean = true;
    for (QChar c : text) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\n')) {
            clean = false;
            break;
        }
    }
    if (clean)
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A lone "\r" and a "\r\n" pair each become one '\n', so "a\r\nb" gives "a\nb".
        if (c == QLatin1Char('\r')) {
            result.append(QLatin1Char('\n'));
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\t')) {
            result.append(QLatin1Char(' '));
        } else if (c.unicode() >= 0x20 || c == QLatin1Char('\n')) {
            result.append(c);
        }
    }
    return result;
}

// Invalid, null or non-numeric values count as 0, so one bad cell adds nothing to a sum.
long double numberOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}

// Right alignment puts the text's right edge at left + width; centring halves the spare room, e.g.
// left 100, width 500, text 200 gives 250. A text wider than the box gets a negative spare and
// starts left of it.
Unit alignedX(Unit left, Unit width, Unit textWidth, Qt::Alignment alignment)
{
    if (width <= 0)
        return left;
    if (alignment & Qt::AlignRight)
        return left + width - textWidth;
    if (alignment & Qt::AlignHCenter)
        return left + (width - textWidth) / 2;
    return left;
}

} // namespace

// Resets every part so the same instance can take the next band printing.
void LayoutEngine::BandInstance::clear()
{
    height = 0;
    text.clear();
    runs.clear();
    pictures.clear();
    lines.clear();
    rects.clear();
    pageNumbers.clear();
}

LayoutEngine::LayoutEngine(Document &document) : m_document(document) {}

// Gathers each distinct Sum element's name, in first-seen order, from the band and its children; a
// name's position here is its index in every Totals vector.
void LayoutEngine::collectSumFields(const Band &band)
{
    for (const Element &element : band.elements()) {
        if (element.kind() == Element::Kind::Sum && !m_sumFields.contains(element.text()))
            m_sumFields.append(element.text());
    }
    for (const Band &child : band.children())
        collectSumFields(child);
}

// Same walk for Field elements, appending names that are not yet in the list.
void LayoutEngine::collectFields(const Band &band, QStringList &names) const
{
    for (const Element &element : band.elements()) {
        if (element.kind() == Element::Kind::Field && !names.contains(element.text()))
            names.append(element.text());
    }
    for (const Band &child : band.children())
        collectFields(child, names);
}

// Resets all per-report state, lays out the rows, then prints the summary and closes the last
// page. The steps must run in this order, because page numbers can only be resolved once the final
// page exists.
void LayoutEngine::layout(const Report &report)
{
    m_report = &report;
    m_setup = report.page();
    m_content = m_setup.contentRect();
    m_date = report.date().isValid() ? report.date() : QDate::currentDate();
    m_switches =
        PageBandSwitches{report.pageHeader().isEnabled(), report.pageHeaderOnFirstPage(),
                         report.title().isEnabled(),      report.columnHeader().isEnabled(),
                         report.pageFooter().isEnabled(), report.pageFooterOnLastPage()};
    // The first report laid into a document without a title names it.
    if (m_document.title().isEmpty())
        m_document.setTitle(report.name());

    m_firstPage = m_document.pageCount();
    m_pageIndex = -1;
    m_pageOpen = false;
    m_rowNumber = 0;
    m_fillerCount = 0;
    m_shadeIndex = 0;
    m_pendingPageNumbers.clear();
    m_sumFields.clear();
    // Sums are gathered from every band, so each Sum element that textOf meets finds its index.
    for (const Band *band : {&report.pageHeader(), &report.title(), &report.columnHeader(),
                             &report.detail(), &report.summary(), &report.pageFooter()})
        collectSumFields(*band);
    for (const Group &group : report.groups()) {
        collectSumFields(group.header);
        collectSumFields(group.footer);
    }
    // One running total per sum field for the report, and a separate zeroed copy for each group
    // level.
    m_totals.assign(m_sumFields.size(), 0);
    m_groupTotals.assign(report.groups().size(), Totals(m_sumFields.size(), 0));
    m_groupKeys.assign(report.groups().size(), QVariant());
    m_footerFields.clear();
    // Group footers show their group's last row, so the key field and each footer field are kept
    // from every row.
    for (const Group &group : report.groups()) {
        m_footerFields.append(group.keyField);
        collectFields(group.footer, m_footerFields);
    }
    m_lastRow.clear();

    layoutRows();

    // The summary still needs a page when no row printed anything.
    ensurePage();
    // The summary reads no row: values are marked empty and computed values cleared first.
    m_values.setEmpty(true);
    m_values.clearComputed();
    printBand(report.summary(), -1, false);
    finishPage(true);
    // Runs after finishPage(true), when m_pageIndex holds the report's final page.
    resolvePageNumbers();
    m_report = nullptr;
}

void LayoutEngine::layoutRows()
{
    const Report &report = *m_report;
    // With the detail disabled, no rows are read, so no group bands and no fillers print.
    if (!report.detail().isEnabled())
        return;
    RowSource *source = report.rowSource();
    m_values.bind(source);
    if (!source) {
        // A report without data prints its detail band once.
        m_values.setEmpty(true);
        printDetailRow(false, true);
    } else {
        bool firstRow = true;
        // firstRow stays true until a row actually prints, so rows skipped by the hook open no
        // group headers.
        for (bool more = source->first(); more; more = source->next()) {
            m_values.setEmpty(false);
            if (printDetailRow(false, firstRow))
                firstRow = false;
        }
        // Closes every group, innermost first, but only if at least one row printed.
        if (!firstRow)
            printGroupFooters(0);
    }
    // A form has room for so many lines: filler rows complete the lines printed up to that
    // count; a longer list gets none.
    const int fillers = report.detail().fillerRows() - m_rowNumber;
    if (fillers > 0) {
        ensurePage();
        m_values.setEmpty(true);
        // Filler rows leave room for the summary, which closes the form on the same page.
        m_fillerReserve = heightOf(report.summary());
        // Stops at the count or at the first filler that no longer fits above the reserve.
        while (m_fillerCount < fillers && printDetailRow(true, false)) {
        }
        m_fillerReserve = 0;
    }
}

// Measures a band by rendering it into a throwaway instance with the report totals; its
// before-print hook is not run here.
Unit LayoutEngine::heightOf(const Band &band)
{
    if (!band.isEnabled())
        return 0;
    BandPrint print(band, m_values);
    BandInstance instance;
    render(band, print, m_totals, instance);
    return instance.height;
}

// Returns false when the row is skipped or, for a filler, does not fit. The hook runs first, so a
// skipped row changes no group, count, total or shading.
bool LayoutEngine::printDetailRow(bool filler, bool firstRow)
{
    const Band &detail = m_report->detail();
    m_values.clearComputed();
    BandPrint print(detail, m_values);
    // Fillers continue the numbering: with 12 rows printed, the third filler (m_fillerCount 2)
    // gets 15. Before the first page m_pageIndex is -1, hence the floor of 1.
    print.setRowState(filler, m_rowNumber + (filler ? m_fillerCount : 0) + 1,
                      std::max(1, m_pageIndex + 1));
    if (detail.beforePrintHook())
        detail.beforePrintHook()(print);
    if (print.isSkipped())
        return false;
    if (!filler) {
        // Group footers print from the previous row's kept values and headers come above this row,
        // so this runs before the row is counted, totalled and kept.
        printGroupChanges(firstRow);
        ++m_rowNumber;
        addToTotals();
        if (!m_footerFields.isEmpty())
            m_values.keep(m_footerFields, m_lastRow);
    }
    m_scratch.clear();
    render(detail, print, m_totals, m_scratch);
    if (filler) {
        // m_y and m_bodyBottom mean something only on an open page.
        ensurePage();
        if (m_scratch.height > m_bodyBottom - m_y - m_fillerReserve)
            return false; // filler rows never begin a page
        ++m_fillerCount;
    }
    // Fillers also advance m_shadeIndex, so the shading pattern continues through them.
    if (detail.shading().isValid() && m_shadeIndex % 2 == 1) {
        // Every second printed row is shaded; the first stays white.
        m_scratch.rects.insert(
            m_scratch.rects.begin(),
            RectItem{QRect(0, 0, m_content.width(), m_scratch.height), detail.shading().rgba(), 0});
    }
    ++m_shadeIndex;
    placeBody(m_scratch);
    // Child bands follow their parent directly and share its filler state.
    for (const Band &child : detail.children())
        printBand(child, -1, filler);
    return true;
}

// Example with groups A, B, C where only B's key changed: footers C then B print, then B and C
// reset their totals and print their headers.
void LayoutEngine::printGroupChanges(bool firstRow)
{
    const auto &groups = m_report->groups();
    if (groups.empty())
        return;
    // The outermost group whose key changed; every group inside it changes too.
    int changed = -1;
    int level = 0;
    for (auto it = groups.begin(); it != groups.end(); ++it, ++level) {
        const QVariant key = m_values.value(it->keyField);
        // Every level's key is recorded, including levels inside the changed one, so the next row
        // compares against current keys.
        if (changed < 0 && (firstRow || key != m_groupKeys[level]))
            changed = level;
        m_groupKeys[level] = key;
    }
    if (changed < 0)
        return;
    if (!firstRow)
        printGroupFooters(changed);
    level = 0;
    for (auto it = groups.begin(); it != groups.end(); ++it, ++level) {
        if (level < changed)
            continue;
        // The row is added only after this, so a Sum in a group header shows zero.
        std::fill(m_groupTotals[level].begin(), m_groupTotals[level].end(), 0);
        printBand(it->header, level, false);
    }
}

// The snapshot makes footer fields read the group's last row instead of the row that broke the
// group.
void LayoutEngine::printGroupFooters(int fromLevel)
{
    // Innermost first, each seeing the last row of its group.
    m_values.setSnapshot(&m_lastRow);
    const auto &groups = m_report->groups();
    // Walks from the innermost level out to fromLevel inclusive; each footer uses its own level's
    // totals through printBand.
    int level = int(groups.size()) - 1;
    for (auto it = groups.rbegin(); level >= fromLevel; ++it, --level)
        printBand(it->footer, level, false);
    m_values.setSnapshot(nullptr);
}

// Each row's value is added to the report total and to every group level's total, accumulated as
// long double.
void LayoutEngine::addToTotals()
{
    for (qsizetype i = 0; i < m_sumFields.size(); ++i) {
        const long double number = numberOf(m_values.value(m_sumFields.at(i)));
        m_totals[i] += number;
        for (Totals &group : m_groupTotals)
            group[i] += number;
    }
}

// groupLevel -1 selects the report totals. The row number passed is the count printed so far, not
// the next one.
void LayoutEngine::printBand(const Band &band, int groupLevel, bool filler)
{
    if (!band.isEnabled())
        return;
    BandPrint print(band, m_values);
    print.setRowState(filler, m_rowNumber, std::max(1, m_pageIndex + 1));
    if (band.beforePrintHook())
        band.beforePrintHook()(print);
    if (print.isSkipped())
        return;
    m_scratch.clear();
    render(band, print, groupLevel >= 0 ? m_groupTotals[groupLevel] : m_totals, m_scratch);
    placeBody(m_scratch);
    for (const Band &child : band.children())
        printBand(child, groupLevel, filler);
}

void LayoutEngine::ensurePage()
{
    if (!m_pageOpen)
        startPage();
}

void LayoutEngine::startPage()
{
    ++m_pageIndex;
    m_document.addPage(m_setup);
    m_pageOpen = true;
    m_y = m_content.top();
    const Band &footer = m_report->pageFooter();
    // The reserve uses the footer's declared height, not a rendered one. QRect::bottom() is
    // inclusive, so bottom() + 1 is the first unit below the content area.
    const Unit footerReserve = footer.isEnabled() ? toUnits(footer.height()) : 0;
    m_bodyBottom = m_content.bottom() + 1 - footerReserve;
    m_bodyOnPage = false;

    // Header bands stack in this order, each advancing m_y.
    const PageBands bands = bandsForPage(m_switches, m_pageIndex, false);
    if (bands.pageHeader)
        placeHeader(m_report->pageHeader());
    if (bands.title)
        placeHeader(m_report->title());
    if (bands.columnHeader)
        placeHeader(m_report->columnHeader());
}

void LayoutEngine::finishPage(bool lastPage)
{
    const PageBands bands = bandsForPage(m_switches, m_pageIndex, lastPage);
    // The footer goes into the reserved strip below m_bodyBottom and is cut if it renders taller
    // than that strip.
    if (bands.pageFooter) {
        const Band &footer = m_report->pageFooter();
        BandPrint print(footer, m_values);
        print.setRowState(false, m_rowNumber, m_pageIndex + 1);
        if (footer.beforePrintHook())
            footer.beforePrintHook()(print);
        if (!print.isSkipped()) {
            m_headerScratch.clear();
            render(footer, print, m_totals, m_headerScratch);
            const Unit room = m_content.bottom() + 1 - m_bodyBottom;
            emitSlice(m_headerScratch, 0, std::min(m_headerScratch.height, room), m_bodyBottom);
        }
    }
    // The page is complete; resolvePageNumbers later grows it by exactly what it appends.
    Page &page = m_document.page(m_document.pageCount() - 1);
    page.text.squeeze();
    page.runs.shrink_to_fit();
    page.lines.shrink_to_fit();
    page.rects.shrink_to_fit();
    m_pageOpen = false;
}

void LayoutEngine::placeHeader(const Band &band)
{
    if (!band.isEnabled())
        return;
    BandPrint print(band, m_values);
    print.setRowState(false, m_rowNumber, m_pageIndex + 1);
    if (band.beforePrintHook())
        band.beforePrintHook()(print);
    if (print.isSkipped())
        return;
    m_headerScratch.clear();
    render(band, print, m_totals, m_headerScratch);
    // A header taller than the room left is cut at the page's end.
    const Unit height = std::min(m_headerScratch.height, std::max<Unit>(0, m_bodyBottom - m_y));
    emitSlice(m_headerScratch, 0, height, m_y);
    m_y += height;
}

// Places a body band at m_y in one of three ways: it fits, it fits on a fresh page after existing
// body content, or it is split.
void LayoutEngine::placeBody(const BandInstance &instance)
{
    ensurePage();
    if (instance.height <= m_bodyBottom - m_y) {
        emitSlice(instance, 0, instance.height, m_y);
        m_y += instance.height;
        m_bodyOnPage = true;
        return;
    }
    // A band that fails on a page holding only headers would fail on a fresh one too, so it goes
    // straight to splitting.
    if (m_bodyOnPage) {
        finishPage(false);
        startPage();
        if (instance.height <= m_bodyBottom - m_y) {
            emitSlice(instance, 0, instance.height, m_y);
            m_y += instance.height;
            m_bodyOnPage = true;
            return;
        }
    }
    // Taller than a whole page: split at line boundaries, page by page.
    Unit offset = 0;
    while (true) {
        // kMinimumSlice guarantees progress when headers leave no room.
        const Unit room = std::max(kMinimumSlice, m_bodyBottom - m_y);
        // The last slice runs to the band's full height, so items on its bottom edge are kept.
        if (instance.height - offset <= room) {
            emitSlice(instance, offset, instance.height, m_y);
            m_y += instance.height - offset;
            break;
        }
        const Unit end = breakPoint(instance, offset, offset + room);
        emitSlice(instance, offset, end, m_y);
        offset = end;
        finishPage(false);
        startPage();
    }
    m_bodyOnPage = true;
}

// Moves the break up to the top of any text line or picture that it would cut. It loops until
// nothing moves, because a raised break can cut another item. E.g. to 1000 with a run at 950, 80
// tall, gives 950; a picture spanning 900 to 1000 then gives 900. Items starting exactly at from
// are ignored, so the result stays above from.
Unit LayoutEngine::breakPoint(const BandInstance &instance, Unit from, Unit to) const
{
    // Move the break up to the top of any text line or picture it would cut.
    Unit end = to;
    bool moved = true;
    while (moved) {
        moved = false;
        for (const InstanceRun &run : instance.runs) {
            if (run.y > from && run.y < end && run.y + run.height > end) {
                end = run.y;
                moved = true;
            }
        }
        for (const InstancePicture &picture : instance.pictures) {
            const QRect &r = picture.rect;
            if (r.top() > from && r.top() < end && r.top() + r.height() > end) {
                end = r.top();
                moved = true;
            }
        }
    }
    return end;
}

void LayoutEngine::emitSlice(const BandInstance &instance, Unit from, Unit to, Unit pageY)
{
    Page &page = m_document.page(m_document.pageCount() - 1);
    const Unit dx = m_content.left();
    // Maps band coordinates to page ones: with from 1000 and pageY 300, an item at 1050 lands at
    // 350.
    const Unit dy = pageY - from;
    const bool lastSlice = to >= instance.height;
    // Items go to the slice holding their top; only the last slice also takes items starting
    // exactly on its bottom edge.
    auto inSlice = [&](Unit y) { return y >= from && (y < to || (lastSlice && y <= to)); };

    // Boxes are clipped, so one spanning a break appears on both pages.
    for (const RectItem &item : instance.rects) {
        const Unit top = std::max(item.rect.top(), from);
        const Unit bottom = std::min(item.rect.top() + item.rect.height(), to);
        if (bottom <= top)
            continue;
        page.rects.push_back(
            RectItem{QRect(item.rect.left() + dx, top + dy, item.rect.width(), bottom - top),
                     item.fill, item.border});
    }
    for (const InstancePicture &item : instance.pictures) {
        if (!inSlice(item.rect.top()))
            continue;
        page.pictures.push_back(
            PictureItem{item.rect.translated(dx, dy), m_document.imageIndex(item.image)});
    }
    for (const LineItem &item : instance.lines) {
        Unit y1 = item.from.y();
        Unit y2 = item.to.y();
        // Horizontal lines follow their y; vertical lines are clipped to the slice keeping their
        // direction; slanted lines go whole to the slice holding their top.
        if (y1 == y2) {
            if (!inSlice(y1))
                continue;
        } else {
            const bool down = y2 > y1;
            Unit top = std::min(y1, y2);
            Unit bottom = std::max(y1, y2);
            if (bottom < from || top > to)
                continue;
            const Unit clippedTop = std::max(top, from);
            const Unit clippedBottom = std::min(bottom, to);
            // Straight vertical lines are clipped exactly; slanted ones keep their ends.
            if (item.from.x() == item.to.x()) {
                y1 = down ? clippedTop : clippedBottom;
                y2 = down ? clippedBottom : clippedTop;
            } else if (!inSlice(top)) {
                continue;
            }
        }
        page.lines.push_back(LineItem{QPoint(item.from.x() + dx, y1 + dy),
                                      QPoint(item.to.x() + dx, y2 + dy), item.width});
    }
    for (const InstanceRun &run : instance.runs) {
        if (!inSlice(run.y))
            continue;
        TextRun out;
        out.x = run.x + dx;
        out.y = run.y + dy;
        out.width = run.width;
        out.height = quint16(run.height);
        out.style = run.style;
        // Run offsets are rebased onto the page's shared text buffer.
        out.offset = quint32(page.text.size());
        out.length = run.length;
        page.text.append(QStringView(instance.text).mid(run.offset, run.length));
        page.runs.push_back(out);
    }
    for (const InstancePageNumber &item : instance.pageNumbers) {
        if (!inSlice(item.rect.top()))
            continue;
        // Queued with both the document page and the report page, because the total page count is
        // not yet known.
        m_pendingPageNumbers.push_back(PendingPageNumber{m_document.pageCount() - 1, m_pageIndex,
                                                         item.rect.translated(dx, dy),
                                                         item.alignment, item.style, item.format});
    }
}

// In the format, %1 becomes the page within the report from 1 and %2 the report's page count; "%1
// / %2" on the third of five pages gives "3 / 5". Width and alignment are computed here, once the
// text exists.
void LayoutEngine::resolvePageNumbers()
{
    const QString count = QString::number(m_pageIndex + 1);
    for (const PendingPageNumber &item : m_pendingPageNumbers) {
        const QString text =
            QString(item.format)
                .replace(QStringLiteral("%1"), QString::number(item.reportPage + 1))
                .replace(QStringLiteral("%2"), count);
        const TextMetrics &metrics = TextMetrics::of(m_document.styles().at(item.style));
        Page &page = m_document.page(item.page);
        // Pages are already squeezed: grow them by exactly what is added.
        page.text.reserve(page.text.size() + text.size());
        page.runs.reserve(page.runs.size() + 1);
        TextRun run;
        run.width = Unit(std::lround(metrics.width(text)));
        run.x = alignedX(item.rect.left(), item.rect.width(), run.width, item.alignment);
        run.y = item.rect.top();
        run.height = quint16(metrics.lineHeight());
        run.style = item.style;
        run.offset = quint32(page.text.size());
        run.length = quint16(text.size());
        page.text.append(text);
        page.runs.push_back(run);
    }
    m_pendingPageNumbers.clear();
}

QString LayoutEngine::textOf(const Element &element, const BandPrint &print,
                             const Totals &totals) const
{
    switch (element.kind()) {
    case Element::Kind::Label:
        return element.text();
    case Element::Kind::Field:
        return decorated(element, valueText(m_values.value(element.text()), element.maskText()));
    case Element::Kind::RowNumber:
        // Filler rows print no number unless the element asks for one.
        if (print.isFiller() && !element.numbersFillerRows())
            return {};
        return decorated(element, QString::number(print.rowNumber()));
    case Element::Kind::Sum: {
        // A Sum whose name is not among m_sumFields prints as 0.
        const qsizetype index = m_sumFields.indexOf(element.text());
        const double total = index >= 0 ? double(totals[index]) : 0.0;
        return decorated(element, core::formatFloat(element.maskText(), total));
    }
    case Element::Kind::Date:
        return decorated(element, core::formatDate(m_date));
    default:
        return {};
    }
}

// Three passes over m_placed: measure and break texts, push down elements below texts that grew,
// then emit items into out at their final positions.
void LayoutEngine::render(const Band &band, BandPrint &print, const Totals &totals,
                          BandInstance &out)
{
    const std::vector<Element> &elements = print.elements();
    // A band whose height was never set is as tall as its elements.
    const bool autoHeight = print.height() <= 0;
    Unit bandHeight = autoHeight ? 0 : toUnits(print.height());
    // In a fixed-height band texts are cut to the lines that fit and never grow.
    const bool fixed = band.hasFixedHeight();

    // First pass: what each printed element holds, and how much a text grows.
    // The placed elements live on between renderings, so that rows reuse their buffers.
    std::size_t count = 0;
    bool anyGrowth = false;
    for (const Element &element : elements) {
        if (!element.isVisible())
            continue;
        const QRect rect = unitRect(element.rect());
        // Negative heights, as in lines drawn upward, are handled by taking the smaller y as the
        // top.
        const Unit top = std::min(rect.top(), rect.top() + rect.height());
        // Elements below a band's (possibly shrunk) height do not print; a rule on the
        // bottom edge still does.
        if (!autoHeight &&
            (element.kind() == Element::Kind::Line ? top > bandHeight : top >= bandHeight))
            continue;
        // m_placed only grows, and count marks the entries used by this rendering.
        if (count == m_placed.size())
            m_placed.emplace_back();
        PlacedElement &item = m_placed[count];
        item.element = &element;
        item.rect = rect;
        item.growth = 0;
        item.shift = 0;
        item.lines.clear();
        item.text.clear();
        item.font = Font{};
        item.lineHeight = 0;
        if (element.isText() && element.kind() != Element::Kind::PageNumber) {
            item.text = printableText(textOf(element, print, totals));
            item.font = element.fontSpec();
            const TextMetrics *metrics = &TextMetrics::of(item.font);
            const Unit width = rect.width();
            if (element.shrinks() && width > 0) {
                const qreal natural = metrics->width(item.text);
                if (natural > width) {
                    // Scales the size by width over natural width, rounded down to a tenth: size
                    // 10, width 500, natural 800 gives 6.25, then 6.2; never below
                    // kSmallestShrunkFont.
                    const qreal size = std::floor(item.font.size * width / natural * 10) / 10;
                    item.font.size = std::max(kSmallestShrunkFont, size);
                    metrics = &TextMetrics::of(item.font);
                }
            }
            metrics->breakLines(item.text, width, element.wraps() && width > 0, item.lines);
            item.lineHeight = metrics->lineHeight();
            // A text with no declared height is one line tall.
            const Unit declared = rect.height() > 0 ? rect.height() : item.lineHeight;
            item.rect.setHeight(declared);
            const Unit content = Unit(item.lines.size()) * item.lineHeight;
            if (fixed) {
                // At least one line is kept: declared 150 with lineHeight 60 keeps 2.
                const std::size_t fits = std::max<std::size_t>(
                    1, std::size_t(declared / std::max<Unit>(1, item.lineHeight)));
                if (item.lines.size() > fits)
                    item.lines.resize(fits);
            } else if (item.lines.size() > 1 && content > declared) {
                item.growth = content - declared;
                anyGrowth = true;
            }
        } else if (element.kind() == Element::Kind::PageNumber) {
            item.font = element.fontSpec();
            if (rect.height() <= 0)
                item.rect.setHeight(TextMetrics::of(item.font).lineHeight());
        } else if (element.kind() == Element::Kind::Picture && rect.isEmpty() &&
                   !element.image().isNull()) {
            const QImage &image = element.image();
            item.rect.setSize(QSize(Unit(image.width() * kUnitsPerInch / 96.0),
                                    Unit(image.height() * kUnitsPerInch / 96.0)));
        }
        // An auto-height band is as tall as its lowest element bottom.
        if (autoHeight) {
            const Unit bottom = std::max(item.rect.top(), item.rect.top() + item.rect.height());
            bandHeight = std::max(bandHeight, bottom);
        }
        ++count;
    }

    // Second pass: texts that grew push down whatever lies below them.
    Unit bandGrowth = 0;
    if (anyGrowth) {
        std::vector<PlacedElement> &placed = m_placed;
        std::vector<std::size_t> order(count);
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Sorted by top, so every element that can push an item is handled before it.
        std::stable_sort(order.begin(), order.end(), [&placed](std::size_t a, std::size_t b) {
            return placed[a].rect.top() < placed[b].rect.top();
        });
        for (std::size_t i = 0; i < order.size(); ++i) {
            PlacedElement &item = placed[order[i]];
            const Unit top = std::min(item.rect.top(), item.rect.top() + item.rect.height());
            for (std::size_t j = 0; j < i; ++j) {
                const PlacedElement &above = placed[order[j]];
                const Unit aboveBottom =
                    std::max(above.rect.top(), above.rect.top() + above.rect.height());
                // An item is pushed by the largest shift plus growth of any element lying wholly
                // above it. E.g. a text 60 tall growing 90 shifts an element at 80 by 90, and
                // anything below that one by 90 as well.
                if (aboveBottom <= top && above.rect.top() < top)
                    item.shift = std::max(item.shift, above.shift + above.growth);
            }
            bandGrowth = std::max(bandGrowth, item.shift + item.growth);
        }
    }
    out.height = bandHeight + bandGrowth;

    // Third pass: runs, pictures, lines and boxes at their final places.
    for (std::size_t index = 0; index < count; ++index) {
        PlacedElement &item = m_placed[index];
        const Element &element = *item.element;
        const QRect &rect = item.rect;
        const Unit top = rect.top() + item.shift;
        // Ruled lines and boxes that reach the band's bottom grow with the band.
        const Unit declaredBottom = std::max(rect.top(), rect.top() + rect.height());
        // Items reaching the band's bottom edge stretch by the band's growth.
        const Unit stretch = declaredBottom >= bandHeight ? bandGrowth : 0;
        switch (element.kind()) {
        case Element::Kind::Picture: {
            const QImage &image = element.image();
            if (image.isNull())
                break;
            // The image is scaled into the rect keeping its aspect ratio, aligned horizontally,
            // with its top at the rect's top.
            const QSize fitted = image.size().scaled(rect.size(), Qt::KeepAspectRatio);
            const Unit x = alignedX(rect.left(), rect.width(), fitted.width(), element.alignment());
            out.pictures.push_back(InstancePicture{QRect(QPoint(x, top), fitted), image});
            break;
        }
        case Element::Kind::Line: {
            const Unit width = toUnits(element.penWidth());
            QPoint from(rect.left(), top);
            QPoint to(rect.left() + rect.width(), top + rect.height());
            if (from.y() != to.y()) {
                // The lower end (larger y) of a non-horizontal line is stretched, but never past
                // the band's height; a horizontal line below that height is dropped.
                Unit &lower = from.y() > to.y() ? from.ry() : to.ry();
                lower = std::min(lower + stretch, out.height);
            } else if (from.y() > out.height) {
                break;
            }
            // Pen widths convert to at least one unit.
            out.lines.push_back(LineItem{from, to, std::max<Unit>(1, width)});
            break;
        }
        case Element::Kind::Box: {
            // Boxes are capped at the band's height and dropped when nothing remains.
            const Unit bottom = std::min(top + rect.height() + stretch, out.height);
            if (bottom <= top)
                break;
            const QColor fill = element.fillColour();
            out.rects.push_back(RectItem{QRect(rect.left(), top, rect.width(), bottom - top),
                                         fill.isValid() ? fill.rgba() : 0u,
                                         toUnits(element.penWidth())});
            break;
        }
        case Element::Kind::PageNumber:
            out.pageNumbers.push_back(InstancePageNumber{
                QRect(rect.left(), top, rect.width(), rect.height()), element.alignment(),
                m_document.styleIndex(item.font), element.text()});
            break;
        default: {
            if (item.lines.empty())
                break;
            const quint16 style = m_document.styleIndex(item.font);
            const Unit content = Unit(item.lines.size()) * item.lineHeight;
            Unit y = top;
            // Vertical centring applies only when the lines are shorter than the element.
            if ((element.alignment() & Qt::AlignVCenter) && content < rect.height())
                y += (rect.height() - content) / 2;
            for (const TextMetrics::Line &textLine : item.lines) {
                // Empty lines make no run but still take their height.
                if (textLine.length > 0) {
                    InstanceRun run;
                    run.width = Unit(std::lround(textLine.width));
                    run.x = alignedX(rect.left(), rect.width(), run.width, element.alignment());
                    run.y = y;
                    run.height = item.lineHeight;
                    run.style = style;
                    run.offset = quint32(out.text.size());
                    // Lengths are capped to what the 16-bit run length holds.
                    run.length = quint16(std::min<qsizetype>(textLine.length, 0xffff));
                    out.text.append(QStringView(item.text).mid(textLine.start, run.length));
                    out.runs.push_back(run);
                }
                y += item.lineHeight;
            }
            break;
        }
        }
    }
}

} // namespace report
