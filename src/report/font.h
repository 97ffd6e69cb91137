#pragma once

#include <QFont>
#include <QString>

namespace report {

// The look of a text element. Every report prints in one family (fontFamily()), chosen so
// that all Turkish letters have glyphs; only size and emphasis vary.
struct Font
{
    qreal size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Font &, const Font &) = default;
};

// "DejaVu Sans" on Linux, the system's sans-serif family on Windows; when the preferred family
// is missing, the application's general font family.
QString fontFamily();

// The QFont for a report font at a given point size (measuring and painting use the same
// settings: no kerning or ligatures, so a text is as wide as the sum of its characters).
QFont qtFont(const Font &font, qreal pointSize);

} // namespace report
