#pragma once

#include "report/font.h"
#include "report/units.h"

#include <QFontMetricsF>
#include <QStringView>

#include <array>
#include <vector>

namespace report {

// Text measurement in layout units, the same for every output device: fonts are measured on a
// fixed high-resolution reference, and a text's width is the sum of its characters' advances
// (report fonts have no kerning or ligatures), cached per character.
class TextMetrics
{
public:
    // One printed line: a slice of the text and its width.
    struct Line
    {
        qsizetype start = 0;
        qsizetype length = 0;
        qreal width = 0;
    };

    // Shared metrics of a report font (the process keeps one per font).
    static const TextMetrics &of(const Font &font);

    explicit TextMetrics(const Font &font);

    qreal width(QStringView text) const;
    Unit lineHeight() const { return m_lineHeight; }
    qreal ascent() const { return m_ascent; } // from a line's top to its baseline

    // The printed lines of a text: one per line of the text ('\n'). With wrap, a line longer
    // than maxWidth breaks after a blank (inside a word only when the word alone is too long);
    // blanks at a break are dropped, leading blanks of a paragraph are kept. Without wrap a
    // line is cut after the last character that fits. maxWidth <= 0 means no limit.
    void breakLines(QStringView text, qreal maxWidth, bool wrap, std::vector<Line> &lines) const;

private:
    qreal advance(QStringView text, qsizetype &index) const;
    void breakParagraph(QStringView text, qsizetype start, qsizetype end, qreal maxWidth, bool wrap,
                        std::vector<Line> &lines) const;

    QFontMetricsF m_metrics;
    Unit m_lineHeight;
    qreal m_ascent;
    mutable std::array<float, 0x250> m_latin; // advances of Latin letters, < 0 until measured
};

} // namespace report
