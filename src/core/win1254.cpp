#include "core/win1254.h"

#include <array>

namespace core {

namespace {

// 0x80-0x9F; the rest of the page is Latin-1 apart from the six Turkish letters below.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178, // 98-9F
};

char16_t unicodeOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    switch (byte) {
    case 0xD0:
        return 0x011E; // Ğ
    case 0xDD:
        return 0x0130; // İ
    case 0xDE:
        return 0x015E; // Ş
    case 0xF0:
        return 0x011F; // ğ
    case 0xFD:
        return 0x0131; // ı
    case 0xFE:
        return 0x015F; // ş
    default:
        return byte;
    }
}

} // namespace

QChar win1254ToChar(unsigned char byte)
{
    return QChar(unicodeOf(byte));
}

std::optional<unsigned char> charToWin1254(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 0x80)
        return static_cast<unsigned char>(code);
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (unicodeOf(static_cast<unsigned char>(byte)) == code)
            return static_cast<unsigned char>(byte);
    }
    return std::nullopt;
}

} // namespace core
