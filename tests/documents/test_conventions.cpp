/*
 * Checks the document convention helpers by building small reports with BandWriter, laying them
 * out and inspecting the resulting Document: the header block with logo, heading and file number,
 * the formatters for references, dates, money and signatures, label and value rows, and the
 * signature block with an optional deputy line. Several tests compare positions between two
 * layouts, so what they fix is the shift one option causes, not absolute coordinates.
 */
#include "documents/conventions.h"

#include "report/makerline.h"
#include "report/report.h"

#include "report/report_test_util.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace documents;
using namespace report;
using reporttest::findRun;

namespace {

// Renders a dark blue image of the given size in memory and encodes it in the given format; the
// default 200 by 100 gives a 2:1 logo.
QByteArray imageBytes(const char *format, const QSize &size = QSize(200, 100))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

const QString kHeading = QStringLiteral("T.C.\nÇANKAYA KAYMAKAMLIĞI\nİlçe Milli Eğitim Müdürlüğü");

// Puts the header block in the page header band with a centred title two spaces below it, then
// lays out the report.
Document headerDocument(const QByteArray &logo)
{
    Report report(QStringLiteral("BELGE"));
    BandWriter page(report.pageHeader(), report.contentWidth());
    headerBlock(page, HeaderBlock{logo, kHeading, QStringLiteral("2025/17")});
    page.space(2).line(label(QStringLiteral("ONAY BELGESİ")).centre());
    return report.layout();
}

TEST(DocumentsConventions, HeaderBlockWithLogoHeadingAndFileNumber)
{
    for (const char *format : {"PNG", "BMP", "JPEG"}) {
        // Each format must decode to one picture; the 200 by 100 image lands as 250 by 125 at the
        // content's left edge, keeping its 2:1 ratio.
        const Document document = headerDocument(imageBytes(format));
        const Page &page = document.page(0);
        ASSERT_EQ(page.pictures.size(), 1u) << format;
        // The logo keeps its proportions within its place at the left.
        const QRect logo = page.pictures[0].rect;
        EXPECT_EQ(logo.left(), page.setup.contentRect().left());
        EXPECT_EQ(logo.width(), 250);
        EXPECT_EQ(logo.height(), 125);
        // Texts come in reading order, so the file number label and value sit on the row of the
        // first heading line, ahead of the remaining heading lines.
        EXPECT_EQ(document.texts(0),
                  (QStringList{QStringLiteral("T.C."), QStringLiteral("Kayıt No :"),
                               QStringLiteral("2025/17"), QStringLiteral("ÇANKAYA KAYMAKAMLIĞI"),
                               QStringLiteral("İlçe Milli Eğitim Müdürlüğü"),
                               QStringLiteral("ONAY BELGESİ")}))
            << format;
    }
}

TEST(DocumentsConventions, HeaderBlockWithoutLogoKeepsItsLayout)
{
    const Document with = headerDocument(imageBytes("PNG"));
    // Both an empty logo and bytes that are not an image give no picture, yet every run keeps the
    // position it has beside a real logo, so the logo's place stays reserved.
    for (const QByteArray &logo : {QByteArray(), QByteArray("bu bir resim değil")}) {
        const Document without = headerDocument(logo);
        EXPECT_TRUE(without.page(0).pictures.empty());
        ASSERT_EQ(without.page(0).runs.size(), with.page(0).runs.size());
        for (std::size_t i = 0; i < with.page(0).runs.size(); ++i) {
            EXPECT_EQ(without.page(0).runs[i].x, with.page(0).runs[i].x);
            EXPECT_EQ(without.page(0).runs[i].y, with.page(0).runs[i].y);
        }
    }
}

TEST(DocumentsConventions, HeadingLinesAreCentredAndALongHeadingPushesTheTitleDown)
{
    const Document document = headerDocument({});
    const Page &page = document.page(0);
    const QRect content = page.setup.contentRect();
    for (const TextRun &run : page.runs) {
        const QStringView text = page.runText(run);
        // The heading lines are centred on the content width to within one unit.
        if (text == u"T.C." || text == u"ÇANKAYA KAYMAKAMLIĞI") {
            EXPECT_NEAR(run.x + run.width / 2.0, content.left() + content.width() / 2.0, 1.0);
        }
    }

    QString longHeading;
    for (int i = 1; i <= 8; ++i)
        longHeading += QStringLiteral("Satır %1\n").arg(i);
    Report report(QStringLiteral("BELGE"));
    BandWriter header(report.pageHeader(), report.contentWidth());
    headerBlock(header, HeaderBlock{{}, longHeading.trimmed(), QString()});
    header.space(2).line(label(QStringLiteral("BAŞLIK")));
    const Document tall = report.layout();
    const QStringList texts = tall.texts(0);
    // The title comes last among ten texts, below every heading line; the empty file number still
    // prints its label.
    EXPECT_EQ(texts.last(), QStringLiteral("BAŞLIK"));
    EXPECT_EQ(texts.size(), 10); // 8 heading lines, "Kayıt No :", the title
}

TEST(DocumentsConventions, ConventionTexts)
{
    EXPECT_EQ(referenceNumber(QStringLiteral("B.05.4.KYM.0.06-"), QStringLiteral("934")),
              QStringLiteral("B.05.4.KYM.0.06-934"));
    // dateText pads day and month to two digits and gives an empty string for a null date; money
    // uses dot thousands and comma decimals, and moneyTL appends .TL.
    EXPECT_EQ(dateText(QDate(2025, 1, 9)), QStringLiteral("09.01.2025"));
    EXPECT_EQ(dateText(QDate()), QString());
    EXPECT_EQ(moneyText(12500), QStringLiteral("12.500,00"));
    EXPECT_EQ(moneyTL(12500), QStringLiteral("12.500,00.TL"));
    // An empty deputy title is left out, so only the name and title lines remain.
    EXPECT_EQ(signatureText(QStringLiteral("Ali"), QString(), QStringLiteral("Müdür")),
              QStringLiteral("Ali\nMüdür"));
    EXPECT_EQ(
        signatureText(QStringLiteral("Ali"), QStringLiteral("Müdür V."), QStringLiteral("Şef")),
        QStringLiteral("Ali\nMüdür V.\nŞef"));
    EXPECT_EQ(makerLine().fontSpec().size, 8);
}

TEST(DocumentsConventions, LabelValueRowsPushDownBelowALongValue)
{
    Report report(QStringLiteral("ONAY"));
    BandWriter letter(report.detail(), report.contentWidth());
    // Labels get 60 of width; the second pair is named ACIK, which the report then knows as an
    // element.
    labelValues(letter, 60,
                {{QStringLiteral("İŞİN TANIMI"), QStringLiteral("Kırtasiye alımı")},
                 {QStringLiteral("AÇIKLAMA"),
                  QStringLiteral("uzun açıklama ").repeated(20).trimmed(), QStringLiteral("ACIK")},
                 {QStringLiteral("Yaklaşık Maliyet"), moneyTL(12500)}});
    letter.space(2).line(label(QStringLiteral("SON")));
    EXPECT_TRUE(report.hasElement(QStringLiteral("ACIK")));
    const Document document = report.layout();
    const QStringList lines = document.pageText(0).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("İŞİN TANIMI : Kırtasiye alımı"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("AÇIKLAMA : uzun açıklama")));
    // The long value wraps onto further lines without repeating the label, pushing the cost row
    // and SON down.
    EXPECT_TRUE(lines[2].contains(QStringLiteral("açıklama"))); // the value goes on
    EXPECT_FALSE(lines[2].contains(QStringLiteral(" : ")));
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("Yaklaşık Maliyet : 12.500,00.TL"));
    EXPECT_EQ(lines.last(), QStringLiteral("SON"));
}

TEST(DocumentsConventions, DeputyLineMovesTheTitleAndWhatFollowsOneLineDown)
{
    auto layoutWith = [](const QString &name, const QString &deputy) {
        Report report(QStringLiteral("ONAY"));
        BandWriter letter(report.detail(), report.contentWidth());
        letter.row(
            {gap(),
             cell(signature(name, deputy, QStringLiteral("Kaymakam")).named(QStringLiteral("IMZA")),
                  60)});
        letter.line(label(QStringLiteral("dipnot")));
        return report.layout();
    };
    const Document without = layoutWith(QStringLiteral("Ali VELİ"), QString());
    const Document with = layoutWith(QStringLiteral("Ali VELİ"), QStringLiteral("Kaymakam V."));
    EXPECT_EQ(without.texts(0), (QStringList{QStringLiteral("Ali VELİ"), QStringLiteral("Kaymakam"),
                                             QStringLiteral("dipnot")}));
    EXPECT_EQ(with.texts(0), (QStringList{QStringLiteral("Ali VELİ"), QStringLiteral("Kaymakam V."),
                                          QStringLiteral("Kaymakam"), QStringLiteral("dipnot")}));
    // One line's height is taken from the name run; the deputy line moves the title and the
    // following dipnot down by exactly that amount.
    const Unit line = findRun(with, 0, QStringLiteral("Ali VELİ"))->height;
    EXPECT_EQ(findRun(with, 0, QStringLiteral("Kaymakam"))->y,
              findRun(without, 0, QStringLiteral("Kaymakam"))->y + line);
    EXPECT_EQ(findRun(with, 0, QStringLiteral("dipnot"))->y,
              findRun(without, 0, QStringLiteral("dipnot"))->y + line);
    // The block sits at the right of the line, centred in its place.
    const TextRun *title = findRun(without, 0, QStringLiteral("Kaymakam"));
    const QRect content = without.page(0).setup.contentRect();
    // The cell follows a gap at the right of the row, and the title's centre lies 300 units left
    // of the content's right edge.
    EXPECT_NEAR(title->x + title->width / 2.0, content.right() + 1 - 300, 1.0);
    // An empty name leaves its line blank; the title stays in place.
    EXPECT_EQ(findRun(layoutWith(QString(), QString()), 0, QStringLiteral("Kaymakam"))->y,
              title->y);
}

} // namespace
