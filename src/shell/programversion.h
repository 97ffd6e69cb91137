#pragma once

#include <QString>

namespace shell {

// The program's own version, the caption of the main window's LVER, and the normally hidden
// update suffix LGUNC. Independent of the database version of TANIM.VER.
inline const QString kProgramVersion = QStringLiteral("24.001");
inline const QString kUpdateSuffix = QStringLiteral("Günc.1");

// The splash window's version line: "Ver:" + version, with "." + suffix when the suffix is shown.
inline QString splashVersionLine(const QString &version, const QString &suffix, bool suffixShown)
{
    const QString line = QStringLiteral("Ver:") + version;
    return suffixShown ? line + u'.' + suffix : line;
}

} // namespace shell
