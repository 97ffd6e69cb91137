#pragma once

#include <QString>

namespace core {

// Password scrambler. Mode "1" scrambles (a password to store), mode "2" unscrambles (a stored
// password to compare). Character p (from 1) becomes the WIN1254 character whose code is its
// WIN1254 code plus p plus kSifreleOffset (mode "1") or minus both (mode "2"). At most the first
// 10 characters are handled. Any other mode gives the text unchanged.
QString SIFRELE(const QString &mode, const QString &text);

// The fixed offset of the scrambler; every stored password depends on it.
inline constexpr int kSifreleOffset = 1;

// Width of USERS.PSSWD.
inline constexpr int kPasswordMaxLength = 5;

// True when the password can be stored and will log in again: at most kPasswordMaxLength
// characters, every character a WIN1254 character whose scrambled code stays below 128.
// The user screens refuse other passwords with "ŞİFRENİZİ KONTROL EDİNİZ..".
bool canStorePassword(const QString &text);

} // namespace core
