/*
 * Holds the laid-out pages, plus style and image tables that runs and pictures refer to by index.
 * The layout engine appends pages and interns fonts and images as it goes. readingLines() puts a
 * page's runs into reading order, and texts(), pageText() and text() all build on it.
 */
#include "report/document.h"

#include <algorithm>

namespace report {

Page &Document::addPage(const PageSetup &setup)
{
    m_pages.emplace_back();
    m_pages.back().setup = setup;
    return m_pages.back();
}

quint16 Document::styleIndex(const Font &font)
{
    // A linear search interns each distinct font once, so equal fonts share one index; the index
    // is narrowed to quint16 to fit TextRun::style.
    for (std::size_t i = 0; i < m_styles.size(); ++i) {
        if (m_styles[i] == font)
            return quint16(i);
    }
    m_styles.push_back(font);
    return quint16(m_styles.size() - 1);
}

quint32 Document::imageIndex(const QImage &image)
{
    for (std::size_t i = 0; i < m_images.size(); ++i) {
        // Images count as the same when their cache keys match, so copies of one QImage share an
        // index.
        if (m_images[i].cacheKey() == image.cacheKey())
            return quint32(i);
    }
    m_images.push_back(image);
    return quint32(m_images.size() - 1);
}

std::vector<std::vector<int>> Document::readingLines(int pageIndex) const
{
    const Page &p = m_pages.at(pageIndex);
    std::vector<int> order(p.runs.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Sorts indices rather than runs, so each line can refer back into p.runs; runs with the same
    // y fall back to x.
    std::stable_sort(order.begin(), order.end(), [&p](int a, int b) {
        return p.runs[a].y != p.runs[b].y ? p.runs[a].y < p.runs[b].y : p.runs[a].x < p.runs[b].x;
    });
    // A run belongs to the current line when its top lies above the middle of the line's
    // first run (texts of different sizes side by side).
    std::vector<std::vector<int>> lines;
    Unit lineMiddle = 0;
    for (int index : order) {
        const TextRun &run = p.runs[index];
        if (lines.empty() || run.y >= lineMiddle) {
            lines.emplace_back();
            // For example, a first run at y 100 with height 40 puts the middle at 120: a run at
            // 115 joins the line and one at 120 starts the next. The minimum of 1 keeps runs of
            // height 0 at the same y on one line.
            lineMiddle = run.y + std::max<Unit>(1, run.height / 2);
        }
        lines.back().push_back(index);
    }
    for (auto &lineRuns : lines) {
        // Runs that joined through the middle test can have different y, so they may be out of x
        // order after the first sort.
        std::stable_sort(lineRuns.begin(), lineRuns.end(),
                         [&p](int a, int b) { return p.runs[a].x < p.runs[b].x; });
    }
    return lines;
}

QStringList Document::texts(int pageIndex) const
{
    const Page &p = m_pages.at(pageIndex);
    QStringList result;
    for (const auto &lineRuns : readingLines(pageIndex)) {
        for (int index : lineRuns)
            result.append(p.runText(p.runs[index]).toString());
    }
    return result;
}

QString Document::pageText(int pageIndex) const
{
    const Page &p = m_pages.at(pageIndex);
    QStringList lines;
    for (const auto &lineRuns : readingLines(pageIndex)) {
        QStringList parts;
        for (int index : lineRuns)
            parts.append(p.runText(p.runs[index]).toString());
        lines.append(parts.join(QLatin1Char(' ')));
    }
    return lines.join(QLatin1Char('\n'));
}

QString Document::text() const
{
    QStringList pages;
    for (int i = 0; i < pageCount(); ++i)
        pages.append(pageText(i));
    return pages.join(QLatin1Char('\f'));
}

qsizetype Document::memoryUse() const
{
    // Counts capacities rather than sizes, of the page vector and each page's buffers; styles and
    // images are left out.
    qsizetype bytes = qsizetype(m_pages.capacity() * sizeof(Page));
    for (const Page &p : m_pages) {
        bytes += p.text.capacity() * qsizetype(sizeof(QChar));
        bytes += qsizetype(p.runs.capacity() * sizeof(TextRun));
        bytes += qsizetype(p.rects.capacity() * sizeof(RectItem));
        bytes += qsizetype(p.pictures.capacity() * sizeof(PictureItem));
        bytes += qsizetype(p.lines.capacity() * sizeof(LineItem));
    }
    return bytes;
}

} // namespace report
