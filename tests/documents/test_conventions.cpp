#include "report/documentparts.h"
#include "report/report.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace report;

namespace {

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

Document headerDocument(const QByteArray &logo)
{
    Report report(QStringLiteral("BELGE"));
    const qreal below = addHeaderBlock(report.pageHeader(), report.contentWidth(),
                                       HeaderBlock{logo, kHeading, QStringLiteral("2025/17")});
    report.pageHeader().add(
        label(QStringLiteral("ONAY BELGESİ")).at(0, below + 2, report.contentWidth()).centre());
    return report.layout();
}

TEST(ReportDocumentParts, HeaderBlockWithLogoHeadingAndFileNumber)
{
    for (const char *format : {"PNG", "BMP", "JPEG"}) {
        const Document document = headerDocument(imageBytes(format));
        const Page &page = document.page(0);
        ASSERT_EQ(page.pictures.size(), 1u) << format;
        // The logo keeps its proportions within its place at the left.
        const QRect logo = page.pictures[0].rect;
        EXPECT_EQ(logo.left(), page.setup.contentRect().left());
        EXPECT_EQ(logo.width(), 250);
        EXPECT_EQ(logo.height(), 125);
        EXPECT_EQ(document.texts(0),
                  (QStringList{QStringLiteral("T.C."), QStringLiteral("Kayıt No :"),
                               QStringLiteral("2025/17"), QStringLiteral("ÇANKAYA KAYMAKAMLIĞI"),
                               QStringLiteral("İlçe Milli Eğitim Müdürlüğü"),
                               QStringLiteral("ONAY BELGESİ")}))
            << format;
    }
}

TEST(ReportDocumentParts, HeaderBlockWithoutLogoKeepsItsLayout)
{
    const Document with = headerDocument(imageBytes("PNG"));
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

TEST(ReportDocumentParts, HeadingLinesAreCentredAndALongHeadingPushesTheTitleDown)
{
    const Document document = headerDocument({});
    const Page &page = document.page(0);
    const QRect content = page.setup.contentRect();
    for (const TextRun &run : page.runs) {
        const QStringView text = page.runText(run);
        if (text == u"T.C." || text == u"ÇANKAYA KAYMAKAMLIĞI") {
            EXPECT_NEAR(run.x + run.width / 2.0, content.left() + content.width() / 2.0, 1.0);
        }
    }

    QString longHeading;
    for (int i = 1; i <= 8; ++i)
        longHeading += QStringLiteral("Satır %1\n").arg(i);
    Report report(QStringLiteral("BELGE"));
    const qreal below = addHeaderBlock(report.pageHeader(), report.contentWidth(),
                                       HeaderBlock{{}, longHeading.trimmed(), QString()});
    report.pageHeader().add(label(QStringLiteral("BAŞLIK")).at(0, below + 2));
    const Document tall = report.layout();
    const QStringList texts = tall.texts(0);
    EXPECT_EQ(texts.last(), QStringLiteral("BAŞLIK"));
    EXPECT_EQ(texts.size(), 10); // 8 heading lines, "Kayıt No :", the title
}

TEST(ReportDocumentParts, ConventionTexts)
{
    EXPECT_EQ(referenceNumber(QStringLiteral("B.05.4.KYM.0.06-"), QStringLiteral("934")),
              QStringLiteral("B.05.4.KYM.0.06-934"));
    EXPECT_EQ(dateText(QDate(2025, 1, 9)), QStringLiteral("09.01.2025"));
    EXPECT_EQ(dateText(QDate()), QString());
    EXPECT_EQ(moneyText(12500), QStringLiteral("12.500,00"));
    EXPECT_EQ(moneyTL(12500), QStringLiteral("12.500,00.TL"));
    EXPECT_EQ(signatureText(QStringLiteral("Ali"), QString(), QStringLiteral("Müdür")),
              QStringLiteral("Ali\nMüdür"));
    EXPECT_EQ(
        signatureText(QStringLiteral("Ali"), QStringLiteral("Müdür V."), QStringLiteral("Şef")),
        QStringLiteral("Ali\nMüdür V.\nŞef"));
    EXPECT_EQ(makerLine().fontSpec().size, 8);
}

} // namespace

namespace {

TEST(ReportDocumentParts, LabelValueRowsPushDownBelowALongValue)
{
    Report report(QStringLiteral("ONAY"));
    const qreal width = report.contentWidth();
    const qreal below = addLabelValues(
        report.detail(), 0, 60, width,
        {{QStringLiteral("İŞİN TANIMI"), QStringLiteral("Kırtasiye alımı")},
         {QStringLiteral("AÇIKLAMA"), QStringLiteral("uzun açıklama ").repeated(20).trimmed(),
          QStringLiteral("ACIK")},
         {QStringLiteral("Yaklaşık Maliyet"), moneyTL(12500)}});
    report.detail().add(label(QStringLiteral("SON")).at(0, below + 2));
    EXPECT_TRUE(report.hasElement(QStringLiteral("ACIK")));
    const Document document = report.layout();
    const QStringList lines = document.pageText(0).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("İŞİN TANIMI : Kırtasiye alımı"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("AÇIKLAMA : uzun açıklama")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("açıklama"))); // the value goes on
    EXPECT_FALSE(lines[2].contains(QStringLiteral(" : ")));
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("Yaklaşık Maliyet : 12.500,00.TL"));
    EXPECT_EQ(lines.last(), QStringLiteral("SON"));
}

} // namespace
