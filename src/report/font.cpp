/*
 * Maps a report Font to a QFont in one family, which is looked up once per process. Kerning,
 * hinting and shaping are turned off so that measured and painted widths agree.
 */
#include "report/font.h"

#include <QFontDatabase>
#include <QStringList>

namespace report {

QString fontFamily()
{
    // The lambda runs once, on the first call; when the preferred family is missing, it falls back
    // to the platform's general font family.
    static const QString family = [] {
#ifdef Q_OS_WIN
        const QString preferred = QStringLiteral("Arial");
#else
        const QString preferred = QStringLiteral("DejaVu Sans");
#endif
        if (QFontDatabase::families().contains(preferred))
            return preferred;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont qtFont(const Font &font, qreal pointSize)
{
    QFont f(fontFamily());
    f.setPointSizeF(pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Latin and Turkish text needs no shaping; skipping it keeps advances additive.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::PreferOutline));
    return f;
}

} // namespace report
