/*
 * Checks the tables that turn a one-letter code stored in a column into its display word and back.
 * Each table is keyed by a column name, and suffixes such as "/LISTE" or "/BASLIK" pick another
 * wording for the same letters. codeWord and codeLetter are tested as inverses on sample pairs.
 * Unknown columns, letters or words give empty results, and codeWords returns the words in combo
 * order. sectionName maps section numbers to titles and gives an empty string outside the known
 * ones.
 */
#include "core/codeletters.h"

#include <gtest/gtest.h>

namespace {

// The strings are UTF-8 literals and are converted with fromUtf8, because many words carry Turkish
// letters.
struct LetterCase
{
    const char *column;
    const char *letter;
    const char *word;
};

// Lets gtest name a failing case by its column and letter instead of raw bytes.
void PrintTo(const LetterCase &c, std::ostream *os)
{
    *os << c.column << " " << c.letter;
}

class CodeLetters : public ::testing::TestWithParam<LetterCase>
{
};

// Each case is checked in both directions, so a table with two letters mapped to one word fails on
// the reverse lookup.
TEST_P(CodeLetters, BothWays)
{
    const QString column = QString::fromUtf8(GetParam().column);
    const QString letter = QString::fromUtf8(GetParam().letter);
    const QString word = QString::fromUtf8(GetParam().word);
    EXPECT_EQ(core::codeWord(column, letter), word);
    EXPECT_EQ(core::codeLetter(column, word), letter);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, CodeLetters,
    ::testing::Values(
        LetterCase{"ONAY.ISTUR", "M", "Mal Alımı"}, LetterCase{"ONAY.ISTUR", "D", "Danışmanlık"},
        LetterCase{"ONAY.ISSEK", "T", "Toplam Fiyat Üzerinden"},
        LetterCase{"ONAY.ISSEK/LISTE", "M", "Mlz.Fiyatı"},
        LetterCase{"ONAY.DRM", "S", "Sonuçlandı."}, LetterCase{"ONAY.DRM/LISTE", "D", "Devam E."},
        LetterCase{"ONAY.YMTUR", "1", "En Düşük Fiyat"}, LetterCase{"TANIM.RNK", "O", "Tavo"},
        LetterCase{"TANIM.MTUR", "B", "Büyükşehir Sınırlarında"},
        LetterCase{"TANIM.UYEDUR", "B", "Birim Tanımlarından"},
        LetterCase{"RIGHTS.S", "H", "Hayır"}, LetterCase{"IZLEM.TUR", "D", "Değişiklik"},
        LetterCase{"STOK.TUR", "H", "Hizmet İşi"}, LetterCase{"STOK.TUR/LISTE", "H", "Hizmet"},
        LetterCase{"FIRMA.TUR/LISTE", "K", "Kamu Kurumu"},
        LetterCase{"TISLEM.TUR", "Ç", "Çıkış Fişi"}, LetterCase{"TISLEM.TUR", "K", "Düşüm Fişi"},
        LetterCase{"TISLEM.TUR/BASLIK", "G", "GİRİŞ FİŞİ"}));

TEST(CodeLetters, UnknownGivesEmpty)
{
    // An unknown letter, a null letter and an unknown column all yield an empty string rather than
    // an error.
    EXPECT_EQ(core::codeWord(QStringLiteral("IZLEM.TUR"), QStringLiteral("X")), QString());
    EXPECT_EQ(core::codeWord(QStringLiteral("IZLEM.TUR"), QString()), QString());
    EXPECT_EQ(core::codeWord(QStringLiteral("TISLEM.TUR"), QStringLiteral("D")), QString());
    EXPECT_EQ(core::codeWord(QStringLiteral("NOPE.COL"), QStringLiteral("E")), QString());
    // "Devam E." is the wording of ONAY.DRM/LISTE, not of ONAY.DRM, so each suffixed variant is
    // its own table.
    EXPECT_EQ(core::codeLetter(QStringLiteral("ONAY.DRM"), QStringLiteral("Devam E.")), QString());
    // Matching is case-sensitive: the lowercase form of a stored word is not found.
    EXPECT_EQ(core::codeLetter(QStringLiteral("ONAY.ISTUR"), QStringLiteral("mal alımı")),
              QString());
    EXPECT_TRUE(core::codeWords(QStringLiteral("NOPE.COL")).isEmpty());
    EXPECT_TRUE(core::codeTable(QStringLiteral("NOPE.COL")).isEmpty());
}

TEST(CodeLetters, ComboOrderAndFirstLetterRule)
{
    EXPECT_EQ(core::codeWords(QStringLiteral("TANIM.RNK")),
              (QStringList{QStringLiteral("Yeşil"), QStringLiteral("Turuncu"),
                           QStringLiteral("Mavi"), QStringLiteral("Tavo")}));
    EXPECT_EQ(core::codeWords(QStringLiteral("STOK.TUR")),
              (QStringList{QStringLiteral("Sarf"), QStringLiteral("Demirbaş"),
                           QStringLiteral("Yapım İşi"), QStringLiteral("Hizmet İşi")}));
    // Where a combo stores the first letter of its text, the tables agree with that rule
    // (TANIM.RNK stores "O" for "Tavo", as "T" is "Turuncu").
    EXPECT_EQ(core::codeLetter(QStringLiteral("TANIM.RNK"), QStringLiteral("Tavo")),
              QStringLiteral("O"));
    // For each of these columns, every letter equals the first character of its word. ASSERT_FALSE
    // on an empty table keeps a missing table from passing this loop vacuously.
    for (const char *column :
         {"TANIM.ONIZ", "TANIM.MTUR", "TANIM.UYEDUR", "TANIM.YMAKT", "RIGHTS.G", "RIGHTS.K",
          "RIGHTS.D", "RIGHTS.S", "IZLEM.TUR", "STOK.TUR", "FIRMA.TUR", "ONAY.ISTUR", "ONAY.ISSEK",
          "ONAY.ISSEK/LISTE", "ONAY.DRM", "ONAY.SART", "ONAY.SOZ"}) {
        const auto table = core::codeTable(QString::fromUtf8(column));
        ASSERT_FALSE(table.isEmpty()) << column;
        for (const auto &[letter, word] : table)
            EXPECT_EQ(letter, word.left(1)) << column;
    }
}

TEST(CodeLetters, SectionNames)
{
    EXPECT_EQ(core::sectionName(26), QStringLiteral("Kullanıcı Tanımları"));
    EXPECT_EQ(core::sectionName(35), QStringLiteral("İş Kabul İşlemleri"));
    // Both 0 and 50 have no section title, so both give an empty string.
    EXPECT_EQ(core::sectionName(50), QString());
    EXPECT_EQ(core::sectionName(0), QString());
}

} // namespace
