#include "core/sifrele.h"

#include "core/win1254.h"

namespace core {

namespace {

constexpr qsizetype kMaxScrambled = 10;

} // namespace

QString SIFRELE(const QString &mode, const QString &text)
{
    int direction = 0;
    if (mode == u"1")
        direction = 1;
    else if (mode == u"2")
        direction = -1;
    else
        return text;

    QString result;
    const qsizetype count = qMin(text.size(), kMaxScrambled);
    for (qsizetype i = 0; i < count; ++i) {
        // A character outside WIN1254 counts as '?', as the code page conversion gives it.
        const unsigned char byte = charToWin1254(text.at(i)).value_or('?');
        const int code = int(byte) + direction * (int(i) + 1 + kSifreleOffset);
        // Codes wrap around within one byte.
        result.append(win1254ToChar(static_cast<unsigned char>(code & 0xFF)));
    }
    return result;
}

bool canStorePassword(const QString &text)
{
    if (text.size() > kPasswordMaxLength)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = charToWin1254(text.at(i));
        if (!byte || int(*byte) + int(i) + 1 + kSifreleOffset >= 128)
            return false;
    }
    return true;
}

} // namespace core
