/*
 * Tests core::SIFRELE, which in mode "1" adds each character's position plus one to its WIN1254
 * byte. Mode "2" subtracts the same amounts, any other mode returns the text unchanged, and at
 * most ten characters are kept. canStorePassword accepts only passwords whose scrambled bytes stay
 * below 128 and that fit the five-character column. win1254ToChar and charToWin1254 convert
 * between WIN1254 bytes and Unicode characters.
 */
#include "core/sifrele.h"
#include "core/win1254.h"

#include <gtest/gtest.h>

namespace {

TEST(Sifrele, ScramblesTwelveThreeFourFiveAndBack)
{
    const QString scrambled = core::SIFRELE(QStringLiteral("1"), QStringLiteral("12345"));
    // '1'+1+1, '2'+2+1, ... with the offset 1
    EXPECT_EQ(scrambled, QStringLiteral("3579;"));
    ASSERT_EQ(scrambled.size(), 5);
    // Each position has a shift of at least 2, so no character stays the same.
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(scrambled.at(i), QStringLiteral("12345").at(i));
    EXPECT_EQ(core::SIFRELE(QStringLiteral("2"), scrambled), QStringLiteral("12345"));
}

TEST(Sifrele, RoundTripOfEveryStorablePassword)
{
    for (const QString &password :
         {QString(), QStringLiteral("a"), QStringLiteral("TAVO"), QStringLiteral("zAb9!"),
          QStringLiteral("}|{"), QStringLiteral(" x y ")}) {
        // The round trip below is only promised for passwords that canStorePassword accepts.
        ASSERT_TRUE(core::canStorePassword(password)) << password.toStdString();
        const QString scrambled = core::SIFRELE(QStringLiteral("1"), password);
        EXPECT_EQ(scrambled.size(), password.size());
        for (QChar c : scrambled)
            EXPECT_LT(c.unicode(), 128); // stored as plain ASCII in the WIN1254 column
        EXPECT_EQ(core::SIFRELE(QStringLiteral("2"), scrambled), password);
    }
}

TEST(Sifrele, KeepsAtMostTenCharacters)
{
    // SIFRELE itself keeps ten characters, even though canStorePassword allows only five.
    const QString scrambled = core::SIFRELE(QStringLiteral("1"), QStringLiteral("ABCDEFGHIJKLMN"));
    EXPECT_EQ(scrambled.size(), 10);
    EXPECT_EQ(core::SIFRELE(QStringLiteral("2"), scrambled), QStringLiteral("ABCDEFGHIJ"));
}

TEST(Sifrele, TurkishLettersGoThroughWin1254)
{
    // 'Ş' is 0xDE in WIN1254; +2 gives 0xE0 'à', and back.
    EXPECT_EQ(core::SIFRELE(QStringLiteral("1"), QStringLiteral("Ş")), QStringLiteral("à"));
    EXPECT_EQ(core::SIFRELE(QStringLiteral("2"), QStringLiteral("à")), QStringLiteral("Ş"));
}

TEST(Sifrele, OtherModeLeavesTheText)
{
    EXPECT_EQ(core::SIFRELE(QStringLiteral("3"), QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(core::SIFRELE(QString(), QStringLiteral("abc")), QStringLiteral("abc"));
}

TEST(CanStorePassword, RefusesPasswordsThatWouldNotComeBack)
{
    EXPECT_TRUE(core::canStorePassword(QStringLiteral("12345")));
    EXPECT_TRUE(core::canStorePassword(QString()));                // empty passwords are allowed
    // The byte at position n gains n + 1, so the highest byte of the scrambled text must stay at
    // 127 or below: 'z' is 122.
    EXPECT_TRUE(core::canStorePassword(QStringLiteral("zzzz")));   // 'z'+4+1 = 127
    EXPECT_FALSE(core::canStorePassword(QStringLiteral("zzzzz"))); // 'z'+5+1 = 128
    EXPECT_FALSE(core::canStorePassword(QStringLiteral("~")));     // 126+1+1 = 128
    EXPECT_FALSE(core::canStorePassword(QStringLiteral("şifre"))); // 0xFE
    EXPECT_FALSE(core::canStorePassword(QStringLiteral("Ğ1")));
    EXPECT_FALSE(core::canStorePassword(QStringLiteral("€")));      // 0x80
    // Characters with no WIN1254 byte are refused outright.
    EXPECT_FALSE(core::canStorePassword(QStringLiteral("日本")));   // not in WIN1254
    // Six characters are refused by length alone, though every byte would stay below 128.
    EXPECT_FALSE(core::canStorePassword(QStringLiteral("123456"))); // USERS.PSSWD holds 5
}

TEST(Win1254, TurkishLettersAndUndefinedBytes)
{
    EXPECT_EQ(core::win1254ToChar(0xD0), QChar(0x011E));
    EXPECT_EQ(core::win1254ToChar(0xFD), QChar(0x0131));
    EXPECT_EQ(core::win1254ToChar(0x80), QChar(0x20AC));
    EXPECT_EQ(core::win1254ToChar(0x41), QChar(u'A'));
    EXPECT_EQ(core::charToWin1254(QChar(0x0130)), 0xDD);
    EXPECT_EQ(core::charToWin1254(QChar(0x00E7)), 0xE7);          // ç as in Latin-1
    EXPECT_FALSE(core::charToWin1254(QChar(0x017D)).has_value()); // Ž is not in WIN1254
    // Every byte value, including those WIN1254 leaves undefined, maps to a character that
    // converts back to the same byte, so the two tables are exact inverses over all 256 bytes.
    for (int byte = 0; byte < 256; ++byte) {
        const QChar c = core::win1254ToChar(static_cast<unsigned char>(byte));
        EXPECT_EQ(core::charToWin1254(c), byte) << byte;
    }
}

} // namespace
