/*
 * Measures text against a 1×1 image of fixed resolution, so widths do not depend on the output
 * device. Metrics are built once per Font and cached for the process; each caches the advances of
 * characters below 0x250 as they are first measured. breakLines splits the text at newlines and
 * hands each paragraph to breakParagraph, which fills lines greedily and trims trailing blanks.
 */
#include "report/textmetrics.h"

#include <QImage>

#include <cmath>
#include <memory>

namespace report {

namespace {

// The reference device: 2540 dots per inch, one dot = 0.01 mm = 0.1 unit.
constexpr double kDotsPerUnit = 10.0;

const QImage &referenceDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // 100000 dots per metre is 2540 per inch, so one dot is 0.01 mm and kDotsPerUnit converts
        // dots into 0.1 mm units.
        image.setDotsPerMeterX(100000);
        image.setDotsPerMeterY(100000);
        return image;
    }();
    return device;
}

} // namespace

const TextMetrics &TextMetrics::of(const Font &font)
{
    // Entries are held through unique_ptr, so references already handed out stay valid as the
    // vector grows.
    static std::vector<std::pair<Font, std::unique_ptr<TextMetrics>>> cache;
    for (const auto &entry : cache) {
        if (entry.first == font)
            return *entry.second;
    }
    cache.emplace_back(font, std::make_unique<TextMetrics>(font));
    return *cache.back().second;
}

TextMetrics::TextMetrics(const Font &font)
    : m_metrics(qtFont(font, font.size), &referenceDevice()),
      m_lineHeight(Unit(std::ceil(m_metrics.lineSpacing() / kDotsPerUnit))),
      m_ascent(m_metrics.ascent() / kDotsPerUnit)
{
    m_latin.fill(-1.0f);
}

qreal TextMetrics::advance(QStringView text, qsizetype &index) const
{
    const QChar c = text[index];
    const char16_t code = c.unicode();
    // Characters below the table size take the cached path; any other character, or a surrogate
    // pair measured as one, is measured each time.
    if (code < m_latin.size()) {
        ++index;
        float &cached = m_latin[code];
        if (cached < 0)
            cached = float(m_metrics.horizontalAdvance(c) / kDotsPerUnit);
        return cached;
    }
    qsizetype length = 1;
    if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        length = 2;
    const qreal width = m_metrics.horizontalAdvance(text.mid(index, length).toString());
    index += length;
    return width / kDotsPerUnit;
}

qreal TextMetrics::width(QStringView text) const
{
    qreal total = 0;
    for (qsizetype i = 0; i < text.size();)
        total += advance(text, i);
    return total;
}

void TextMetrics::breakLines(QStringView text, qreal maxWidth, bool wrap,
                             std::vector<Line> &lines) const
{
    lines.clear();
    qsizetype start = 0;
    while (true) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        breakParagraph(text, start, end, maxWidth, wrap, lines);
        if (end >= text.size())
            break;
        start = end + 1;
    }
}

void TextMetrics::breakParagraph(QStringView text, qsizetype start, qsizetype end, qreal maxWidth,
                                 bool wrap, std::vector<Line> &lines) const
{
    const bool limited = maxWidth > 0;
    if (start == end) {
        // An empty paragraph still yields one empty line, so blank lines in the text keep their
        // height.
        lines.push_back(Line{start, 0, 0});
        return;
    }
    qsizetype lineStart = start;
    while (lineStart < end) {
        qreal width = 0;
        qreal widthAtBreak = 0; // width of the line up to the blank where it may break
        qsizetype breakAt = -1; // first blank of the last run of blanks after a word
        qsizetype i = lineStart;
        qsizetype lineEnd = end;
        qsizetype next = end;
        while (i < end) {
            const qsizetype at = i;
            const QChar c = text[at];
            const qreal a = advance(text, i);
            if (c == QLatin1Char(' ')) {
                // Only the first blank after a word records a break, so the width at the break
                // leaves out the whole run of blanks.
                if (at > lineStart && text[at - 1] != QLatin1Char(' ')) {
                    breakAt = at;
                    widthAtBreak = width;
                }
                width += a;
                continue;
            }
            // The at > lineStart guard puts at least one character on each line, so a character
            // wider than maxWidth cannot stall the loop.
            if (limited && width + a > maxWidth && at > lineStart) {
                if (!wrap) {
                    // Without wrap, the rest of the paragraph is dropped.
                    lineEnd = at;
                    next = end;
                } else if (breakAt > lineStart) {
                    lineEnd = breakAt;
                    width = widthAtBreak;
                    next = breakAt;
                    while (next < end && text[next] == QLatin1Char(' '))
                        ++next;
                } else {
                    lineEnd = at;
                    next = at;
                }
                break;
            }
            width += a;
        }
        // Blanks at the end of a line print nothing and must not shift right-aligned text.
        qsizetype trimmed = lineEnd;
        while (trimmed > lineStart && text[trimmed - 1] == QLatin1Char(' '))
            --trimmed;
        if (trimmed != lineEnd) {
            lineEnd = trimmed;
            // The width is measured again because it still counted the trimmed blanks.
            width = this->width(text.mid(lineStart, lineEnd - lineStart));
        }
        lines.push_back(Line{lineStart, lineEnd - lineStart, width});
        lineStart = next;
    }
}

} // namespace report
