/*
 * Tests the general-definitions screen FrmGenTan through the shared ScreenTest fixture. Each test
 * opens the screen from screens() and drives it with keys, button presses and combo choices. It
 * then checks the widgets, the messages shown and the TANIM, ACKSAB and USUL rows. committed() is
 * used where a test needs what was saved, and scalar() where it reads what the screen has only
 * posted. GeneralScreen adds a helper that writes a small logo file, deleted at teardown, and one
 * that finds the working-year field.
 */
#include "screen_fixture.h"

#include "definitions/frmgentan.h"

#include "ui/codecombo.h"
#include "ui/lookupcombo.h"
#include "ui/messagesscript.h"
#include "ui/picturebox.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QTabWidget>

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

class GeneralScreen : public ScreenTest
{
protected:
    // Deletes every picture written during the test before the base teardown runs, so logo files
    // do not pile up in the temporary directory.
    void TearDown() override
    {
        for (const QString &file : m_files)
            QFile::remove(file);
        ScreenTest::TearDown();
    }
    // Writes a 16×16 dark red image in the given format to the directory named by
    // KORVELIKA_TEST_TMP, or the system temp directory. The name is built from the last '/'
    // section of path() and the format, giving "logo_<section>.bmp" for "bmp". A format the image
    // writer cannot produce fails the EXPECT.
    QString picture(const QByteArray &format)
    {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        const QString file = QDir(qEnvironmentVariable("KORVELIKA_TEST_TMP", QDir::tempPath()))
                                 .filePath(u"logo_%1.%2"_s.arg(path().section(u'/', -1),
                                                               QString::fromLatin1(format)));
        EXPECT_TRUE(image.save(file, format.constData()));
        // Recorded even when saving failed, so TearDown still tries to remove it.
        m_files << file;
        return file;
    }
    // Looks the working-year edit up by its object name and yields null if no such child exists.
    QLineEdit *year(FrmGenTan &screen) { return screen.findChild<QLineEdit *>(u"MaskEdit1"_s); }

private:
    QStringList m_files;
};

TEST_F(GeneralScreen, OpensOnTheFirstPageWithTheWorkingYearAndSavesAChoice)
{
    FrmGenTan &screen = screens().FRMGENTAN();
    open(&screen);
    // Leaving the screen on page 3 is what lets the final check prove that reopening goes back to
    // page 0.
    screen.pages()->setCurrentIndex(3);
    screen.close(); // no close box, no Esc: only its two buttons close it
    key(&screen, Qt::Key_Escape);
    EXPECT_TRUE(screen.isVisible());

    // The year field is already filled when the screen opens.
    EXPECT_EQ(year(screen)->text(), u"2025"_s);
    auto *preview = qobject_cast<ui::CodeCombo *>(screen.editor(u"ONIZ"_s));
    EXPECT_EQ(preview->currentText(), u"Evet"_s);
    chooseItem(preview, u"Hayır"_s);
    key(&screen, Qt::Key_F5);
    EXPECT_FALSE(screen.isVisible());
    // The combo shows "Hayır" but stores the code "H", and F5 both saves and closes.
    EXPECT_EQ(committed(u"SELECT ONIZ FROM TANIM"_s).toString(), u"H"_s);

    open(&screen);
    EXPECT_EQ(screen.pages()->currentIndex(), 0);
}

TEST_F(GeneralScreen, WorkingYearTakesFourDigitsOnly)
{
    FrmGenTan &screen = screens().FRMGENTAN();
    open(&screen);
    // The rule is checked on both buttons: F5 and F6 each refuse to close until the year has four
    // digits.
    retype(year(screen), u"20"_s);
    press(&screen, u"F5-Kayıt"_s);
    EXPECT_EQ(takeMessages(), QStringList{u"DİKKAT! Çalışma Yılı 4 rakamdan oluşmalıdır.."_s});
    EXPECT_TRUE(screen.isVisible());
    retype(year(screen), u"ab26"_s); // letters do not get in
    // The input mask drops the letters, so "ab26" leaves only "26", which is still too short.
    EXPECT_EQ(screen.workingYear(), u"26"_s);
    press(&screen, u"F6-İptal"_s);
    EXPECT_EQ(takeMessages(), QStringList{u"DİKKAT! Çalışma Yılı 4 rakamdan oluşmalıdır.."_s});
    retype(year(screen), u"2026"_s);
    press(&screen, u"F6-İptal"_s);
    EXPECT_FALSE(screen.isVisible());
    // Even on cancel, workingYear() reports the accepted four-digit value.
    EXPECT_EQ(screen.workingYear(), u"2026"_s);
}

TEST_F(GeneralScreen, CancelLeavesTheStoredLogoAndTemplatesAsTheyWere)
{
    // Taken before the screen opens, so the value after cancel can be compared with it.
    const QByteArray before = scalar(u"SELECT LOGO FROM TANIM"_s).toByteArray();
    FrmGenTan &screen = screens().FRMGENTAN();
    open(&screen);
    screen.loadLogo(picture("bmp"));
    EXPECT_FALSE(screen.logo()->image().isNull());
    // The logo is posted as soon as it is loaded, so the final check proves that F6 undoes a
    // posted change.
    EXPECT_FALSE(scalar(u"SELECT LOGO FROM TANIM"_s).toByteArray().isEmpty()); // posted
    // A new template row 7 is appended and posted; cancel has to remove it as well.
    ASSERT_TRUE(screen.data().templates().append());
    screen.data().templates().setValue(u"SABNO"_s, 7);
    screen.data().templates().setValue(u"ACIK"_s, u"Yeni Şablon"_s);
    ASSERT_TRUE(screen.data().templates().post());

    press(&screen, u"F6-İptal"_s);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(scalar(u"SELECT LOGO FROM TANIM"_s).toByteArray(), before);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ACKSAB WHERE SABNO=7"_s).toInt(), 0);
}

TEST_F(GeneralScreen, LogoIsStoredAsABitmapIconsIncluded)
{
    // ICO output depends on the installed image plugins, so PNG is used when ico is missing. In
    // either case the stored bytes must start with the "BM" bitmap header.
    const bool icons = QImageWriter::supportedImageFormats().contains("ico");
    FrmGenTan &screen = screens().FRMGENTAN();
    open(&screen);
    screen.loadLogo(picture(icons ? "ico" : "png"));
    press(&screen, u"F5-Kayıt"_s);
    EXPECT_TRUE(committed(u"SELECT LOGO FROM TANIM"_s).toByteArray().startsWith("BM"));

    open(&screen);
    // "Sil" clears the logo, and saving then stores NULL rather than an empty byte array.
    press(&screen, u"Sil"_s);
    press(&screen, u"F5-Kayıt"_s);
    EXPECT_TRUE(committed(u"SELECT LOGO FROM TANIM"_s).isNull());
}

TEST_F(GeneralScreen, DistrictsFollowTheProvince)
{
    FrmGenTan &screen = screens().FRMGENTAN();
    open(&screen);
    auto *province = qobject_cast<ui::LookupCombo *>(screen.editor(u"ILKOD"_s));
    auto *district = qobject_cast<ui::LookupCombo *>(screen.editor(u"ILCEKD"_s));
    EXPECT_EQ(province->currentText(), u"Ankara"_s);
    EXPECT_EQ(district->currentText(), u"Çankaya"_s);
    chooseItem(province, u"Adana"_s);
    // Another province empties nothing by itself; the list offers its districts, by name.
    EXPECT_EQ(screen.data().settings().value(u"ILCEKD"_s).toString(), u"06007"_s);
    // Adana's 15 districts replace Ankara's list, ordered by name so that Aladağ comes first.
    ASSERT_EQ(district->count(), 15);
    EXPECT_EQ(district->itemText(0), u"Aladağ"_s);
    chooseItem(district, u"Seyhan"_s);
    press(&screen, u"F5-Kayıt"_s);
    // Both codes are joined in one query so that province and district are checked together:
    // "01/01012".
    EXPECT_EQ(committed(u"SELECT ILKOD || '/' || ILCEKD FROM TANIM"_s).toString(), u"01/01012"_s);
}

TEST_F(GeneralScreen, ArticlesAreWrittenOnlyOnSave)
{
    FrmGenTan &screen = screens().FRMGENTAN();
    open(&screen);
    ui::LineModel &articles = screen.data().articles();
    ASSERT_TRUE(articles.append());
    articles.setValue(u"MADDE"_s, u"22/z"_s);
    articles.setValue(u"ACIK"_s, u"Deneme"_s);
    ASSERT_TRUE(articles.post());
    // The posted article row stays in the model only; USUL gets it on F5.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM USUL WHERE MADDE='22/z'"_s).toInt(), 0); // cached
    press(&screen, u"F5-Kayıt"_s);
    EXPECT_EQ(committed(u"SELECT ACIK FROM USUL WHERE MADDE='22/z'"_s).toString(), u"Deneme"_s);
}

// With TANIM emptied, F5 shows the no-settings message and keeps the screen open, while F6 closes
// it without a word.
TEST_F(GeneralScreen, WithoutTheSettingsRowF5SaysSoAndF6Closes)
{
    exec(u"DELETE FROM TANIM"_s);
    FrmGenTan &screen = screens().FRMGENTAN();
    open(&screen);
    press(&screen, u"F5-Kayıt"_s);
    EXPECT_EQ(takeMessages(), QStringList{general::noSettingsRowMessage()});
    EXPECT_TRUE(screen.isVisible());
    press(&screen, u"F6-İptal"_s);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(takeMessages().isEmpty());
}

} // namespace
