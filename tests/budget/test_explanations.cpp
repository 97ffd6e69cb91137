// The long explanations of economic codes, and how plain and rich texts are shown.

#include "budget/explanations.h"
#include "budget/richtext.h"
#include "budget_sample.h"
#include "db/query.h"

#include <QTextDocument>

#include "qt_printers.h"

#include <gtest/gtest.h>

using budget::Layout;
using budget::TextKind;
using namespace Qt::StringLiterals;

namespace {

const QString kRtf =
    u"{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Tahoma;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;}"
    "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs16 "
    "\\b K\\'fdrtasiye\\b0  alımları:\\par kağıt, kalem\\tab ve \\u351?eritler.\\par}"_s;

TEST(RichTextTest, TellsPlainRtfAndHtmlApart)
{
    // Text that does not open with RTF or HTML markup is plain, even with Turkish letters in it.
    EXPECT_EQ(budget::textKind(u"Kırtasiye alımları."_s), TextKind::Plain);
    EXPECT_EQ(budget::textKind(kRtf), TextKind::Rtf);
    // Spaces and a CR LF before the "{\rtf1" opening still make the text RTF, so leading
    // whitespace is passed over before the check.
    EXPECT_EQ(budget::textKind(u"  \r\n{\\rtf1 x}"_s), TextKind::Rtf);
    EXPECT_EQ(budget::textKind(u"<html><body><b>Kırtasiye</b></body></html>"_s), TextKind::Html);
    // An empty string counts as plain, so a code with no explanation takes the plain path.
    EXPECT_EQ(budget::textKind(QString()), TextKind::Plain);
}

TEST(RichTextTest, RtfShowsItsTextWithTurkishLettersAndFormatting)
{
    const QString html = budget::rtfToHtml(kRtf);
    // The HTML is loaded into a QTextDocument so the test compares the visible text rather than
    // the exact markup.
    QTextDocument document;
    document.setHtml(html);
    // Font and colour tables and the generator are left out; \'fd is WIN1254 'ı', \u351 is 'ş'.
    EXPECT_EQ(document.toPlainText(), u"Kırtasiye alımları:\nkağıt, kalem    ve şeritler.\n"_s);
    // The \b … \b0 pair must become a bold-weight span around that one word only.
    EXPECT_TRUE(html.contains(u"font-weight:bold;\">Kırtasiye</span>"_s)) << html.toStdString();
    // Nothing from the font table may reach the HTML.
    EXPECT_FALSE(html.contains(u"Tahoma"_s));
}

TEST(RichTextTest, RtfEscapesAndMarkupCharacters)
{
    QTextDocument document;
    // Escaped braces and backslash come out as literal characters, and <, > and & must survive as
    // text; \i and \i0 only switch italics, and the space that ends each control word is
    // swallowed, which is why "f\i g" reads "fg".
    document.setHtml(budget::rtfToHtml(u"{\\rtf1 a\\{b\\}c\\\\d <e> & f\\i g\\i0}"_s));
    EXPECT_EQ(document.toPlainText(), u"a{b}c\\d <e> & fg"_s);
}

class ExplanationsTest : public ::testing::TestWithParam<Layout>
{
protected:
    // Each run builds its own sample accounting database in the layout given by the test
    // parameter.
    ExplanationsTest() : sample(GetParam()) {}
    SampleAccounting sample;
};

TEST_P(ExplanationsTest, ReadsEveryExplanationWithItsCodesName)
{
    // A fresh sample has no explanations, so the read returns an empty vector rather than failing.
    EXPECT_TRUE(budget::readExplanations(sample.transaction()).empty());

    db::exec(sample.transaction(), u"INSERT INTO EKACIK(EKOD,ACIK) VALUES(:E,:A)"_s,
             {{u"E"_s, u"03.2.1.01"_s}, {u"A"_s, u"Kırtasiye alımları için."_s}});
    db::exec(sample.transaction(), u"INSERT INTO EKACIK(EKOD,ACIK) VALUES(:E,:A)"_s,
             {{u"E"_s, u"09.9"_s}, {u"A"_s, kRtf}});
    // The inserts are committed before the read that follows, which uses the same transaction.
    sample.transaction().commitRetaining();

    const std::vector<budget::Explanation> rows = budget::readExplanations(sample.transaction());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].EKOD, u"03.2.1.01");
    EXPECT_EQ(rows[0].ACIK, u"Kırtasiye alımları için.");
    EXPECT_EQ(rows[0].ACIK1, u"Kırtasiye Alımları");
    EXPECT_EQ(rows[1].EKOD, u"09.9");
    // The RTF text comes back unchanged; it is converted only when shown.
    EXPECT_EQ(rows[1].ACIK, kRtf);
    EXPECT_EQ(rows[1].ACIK1, QString()); // no name for this code
}

INSTANTIATE_TEST_SUITE_P(Layouts, ExplanationsTest,
                         ::testing::Values(Layout::PerYear, Layout::AllYears),
                         [](const auto &info) {
                             // Gives each instance a readable name instead of a parameter index.
                             return info.param == Layout::PerYear ? "OneFilePerYear"
                                                                  : "OneFileForAllYears";
                         });

} // namespace
