/*
 * Checks TextMetrics, which sums cached character advances and breaks text into printed lines. The
 * tests confirm that its widths agree with Qt's shaping of whole lines and that the default font
 * has every Turkish letter. They also check that breakLines splits text as the case table expects,
 * and that an overlong word is cut letter by letter.
 */
#include "report/textmetrics.h"

#include <QImage>

#include <gtest/gtest.h>

using report::Font;
using report::TextMetrics;

namespace {

// Turns the Line records back into substrings by start and length, so cases can compare plain
// strings; the font defaults to Font{}.
QStringList lineTexts(const QString &text, qreal width, bool wrap, const Font &font = {})
{
    std::vector<TextMetrics::Line> lines;
    // The result comes back through the output vector.
    TextMetrics::of(font).breakLines(text, width, wrap, lines);
    QStringList result;
    for (const auto &line : lines)
        result.append(text.mid(line.start, line.length));
    return result;
}

TEST(ReportTextMetrics, WidthIsTheSumOfTheCharactersAsQtShapesTheLine)
{
    // Layout adds cached advances; painting lets Qt shape the whole line. They must agree, or
    // right-aligned columns would drift between layout and paper.
    const QString text =
        QStringLiteral("Şartname Düzenlenip Düzenlenmeyeceği: İĞÜŞÖÇ ığüşöç 12.500,00.TL");
    for (const Font &font : {Font{}, Font{8, true}, Font{12, false, true}}) {
        // A 1×1 image only gives Qt a resolution: at 100 000 dots per metre one pixel is 0.01 mm.
        QImage device(1, 1, QImage::Format_ARGB32);
        device.setDotsPerMeterX(100000);
        device.setDotsPerMeterY(100000);
        const QFontMetricsF qt(report::qtFont(font, font.size), &device);
        // Dividing Qt's pixel advance by 10 gives tenths of a millimetre, the unit TextMetrics
        // widths are in, within half a unit.
        EXPECT_NEAR(TextMetrics::of(font).width(text), qt.horizontalAdvance(text) / 10.0, 0.5)
            << font.size;
    }
}

TEST(ReportTextMetrics, FontPrintsEveryTurkishLetter)
{
    // No device is given here, so the metrics use the default screen resolution; only glyph
    // coverage matters.
    const QFontMetricsF metrics(report::qtFont(Font{}, 10));
    // Each letter is checked on its own and printed on failure.
    for (QChar c : QStringLiteral("ÇĞİÖŞÜçğıöşü"))
        EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
}

struct BreakCase
{
    const char *name;
    QString text;
    qreal width; // units
    bool wrap;
    QStringList expected;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase>
{
};

TEST_P(LineBreaking, PrintedLines)
{
    const BreakCase &c = GetParam();
    // The case name is streamed on failure to tell the cases apart.
    EXPECT_EQ(lineTexts(c.text, c.width, c.wrap), c.expected) << c.name;
}

// At 10 points "abc" is about 6 mm wide and "abc de" about 12 mm.
INSTANTIATE_TEST_SUITE_P(
    Report, LineBreaking,
    ::testing::Values(
        BreakCase{"fits", QStringLiteral("abc def"), 1000, true, {QStringLiteral("abc def")}},
        BreakCase{
            "no limit", QStringLiteral("abc def ghi"), 0, true, {QStringLiteral("abc def ghi")}},
        BreakCase{"breaks at blanks",
                  QStringLiteral("abc def ghi"),
                  100,
                  true,
                  {QStringLiteral("abc"), QStringLiteral("def"), QStringLiteral("ghi")}},
        BreakCase{"one printed line per line of the text",
                  QStringLiteral("T.C.\nİÇİŞLERİ\n\nKAYMAKAMLIK"),
                  1000,
                  false,
                  {QStringLiteral("T.C."), QStringLiteral("İÇİŞLERİ"), QString(),
                   QStringLiteral("KAYMAKAMLIK")}},
        BreakCase{"leading blanks of a paragraph are kept",
                  QStringLiteral("    Yukarıda"),
                  1000,
                  true,
                  {QStringLiteral("    Yukarıda")}},
        BreakCase{"blanks inside are kept, trailing blanks dropped",
                  QStringLiteral("TEMİN  İLE   "),
                  1000,
                  true,
                  {QStringLiteral("TEMİN  İLE")}},
        BreakCase{"empty text", QString(), 150, true, {QString()}}));

// Every piece must fit the width, and adding its next letter must not. So each cut comes at the
// last letter that fits, and the joined pieces must give back the whole text.
TEST(ReportTextMetrics, LongWordsAreCutWhereTheNextLetterWouldNotFit)
{
    const QString text = QStringLiteral("ÇOKUZUNBİRKELİMEKİSÜTUNASIĞMAZ");
    const TextMetrics &metrics = TextMetrics::of(Font{});
    const qreal width = 150;
    std::vector<TextMetrics::Line> lines;

    metrics.breakLines(text, width, true, lines);
    // A width of 150 units is far shorter than the word, so it must be cut at least twice.
    ASSERT_GT(lines.size(), 2u);
    QString joined;
    for (const auto &line : lines) {
        const QString part = text.mid(line.start, line.length);
        EXPECT_LE(metrics.width(part), width);
        EXPECT_NEAR(line.width, metrics.width(part), 0.01);
        // The last piece has no next letter to test against.
        if (line.start + line.length < text.size()) {
            EXPECT_GT(metrics.width(text.mid(line.start, line.length + 1)), width);
        }
        joined += part;
    }
    EXPECT_EQ(joined, text);

    // The same vector is reused; the size-1 check shows breakLines replaces earlier contents
    // rather than appending. Without wrapping, one line is kept, cut by the same letter rule.
    metrics.breakLines(text, width, false, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].start, 0);
    EXPECT_LE(lines[0].width, width);
    EXPECT_GT(metrics.width(text.left(lines[0].length + 1)), width);
}

} // namespace
