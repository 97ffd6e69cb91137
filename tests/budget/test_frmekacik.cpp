// FRMEKACIK: the explanations of the economic codes with their headings.

#include "budget/frmekacik.h"
#include "screen_support.h"
#include "ui/grid.h"
#include "ui/rowsmodel.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "qt_printers.h"

#include <gtest/gtest.h>

using budget::FrmEkAcik;
using namespace Qt::StringLiterals;

namespace {

class FrmEkAcikTest : public BudgetScreenTest
{
protected:
    // The link is opened before each viewer is built.
    FrmEkAcikTest() { EXPECT_TRUE(link.open()); }

    // Text of a heading label; the label must exist.
    QString text(const FrmEkAcik &viewer, const char *name)
    {
        return viewer.findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    QTextEdit *explanation(const FrmEkAcik &viewer)
    {
        return viewer.findChild<QTextEdit *>(u"DBRichEdit1"_s);
    }
};

TEST_P(FrmEkAcikTest, HeadingsShowTheCodeAndItsNameBeforeAndAfterTheFirstMove)
{
    // An RTF explanation with escaped letters and bold markers; after the move below it is
    // expected as plain text.
    const QString rtf = u"{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0 Tahoma;}}\\f0 "
                        "\\b Kullan\\'fdm\\b0 : b\\'fcro.\\par}"_s;
    sample.fixture.addExplanation(u"03.2.1.01"_s, u"Kırtasiye alımları için."_s);
    sample.fixture.addExplanation(u"09.9"_s, rtf);
    sample.fixture.commit();

    FrmEkAcik viewer(link);
    viewer.show();
    EXPECT_EQ(viewer.windowTitle(), u"AÇIKLAMA");
    ASSERT_EQ(viewer.model().rowCount(), 2);
    // On the first row: the code and the code's name (not the explanation itself).
    EXPECT_EQ(text(viewer, "STKOD"), u"03.2.1.01");
    // STACIK holds the code's name, which differs from the explanation text.
    EXPECT_EQ(text(viewer, "STACIK"), u"Kırtasiye Alımları");
    EXPECT_EQ(explanation(viewer)->toPlainText(), u"Kırtasiye alımları için.");

    // After a move: the next code; it has no name; its RTF explanation shows as text.
    viewer.model().setCurrentRow(1);
    EXPECT_EQ(text(viewer, "STKOD"), u"09.9");
    // A code with no name empties the heading instead of keeping the previous name.
    EXPECT_EQ(text(viewer, "STACIK"), QString());
    EXPECT_EQ(explanation(viewer)->toPlainText(), u"Kullanım: büro.\n"_s);
    // The explanation box cannot be edited.
    EXPECT_TRUE(explanation(viewer)->isReadOnly());

    viewer.model().setCurrentRow(0);
    // Moving back shows the name again.
    EXPECT_EQ(text(viewer, "STACIK"), u"Kırtasiye Alımları");
    // The grid has only the code column.
    EXPECT_EQ(viewer.model().columns().size(), 1);
    EXPECT_EQ(viewer.model().columns().at(0).title, u"Kodu");
    viewer.exit();
}

TEST_P(FrmEkAcikTest, AnEmptyTableLeavesEverythingEmpty)
{
    FrmEkAcik viewer(link);
    viewer.show();
    EXPECT_EQ(viewer.model().rowCount(), 0);
    // With no rows, the headings and the explanation stay empty.
    EXPECT_EQ(text(viewer, "STKOD"), QString());
    EXPECT_EQ(text(viewer, "STACIK"), QString());
    EXPECT_EQ(explanation(viewer)->toPlainText(), QString());
    viewer.exit();
}

TEST_P(FrmEkAcikTest, OnlyEscCikisCloses)
{
    FrmEkAcik viewer(link);
    viewer.show();
    // close() and reject() are both refused.
    viewer.close();
    viewer.reject();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.findChild<QPushButton *>(u"BitBtn1"_s)->text(), u"ESC-Çıkış");
    // Esc works only in an active window; otherwise the button is clicked instead.
    if (makeActive(&viewer)) {
        QTest::keyClick(viewer.grid(), Qt::Key_Escape);
        EXPECT_FALSE(viewer.isVisible());
    } else {
        viewer.findChild<QPushButton *>(u"BitBtn1"_s)->click();
        EXPECT_FALSE(viewer.isVisible());
    }
    // The next showing reads the table again and asks again before closing.
    viewer.show();
    viewer.close();
    // Closing is refused again on the new showing.
    EXPECT_TRUE(viewer.isVisible());
    viewer.exit();
}

BUDGET_LAYOUTS(FrmEkAcikTest);

} // namespace
