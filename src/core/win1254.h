#pragma once

#include <QChar>

#include <optional>

namespace core {

// The WIN1254 (Turkish Windows) code page, one byte per character. The bytes the code page
// leaves undefined (0x81, 0x8D-0x90, 0x9D, 0x9E) map to the control characters of the same
// value, as Windows maps them, so that every byte has a character and back.
QChar win1254ToChar(unsigned char byte);

// The byte of a character; std::nullopt when WIN1254 has no such character.
std::optional<unsigned char> charToWin1254(QChar c);

} // namespace core
