#pragma once

#include <QtGlobal>

#include <cmath>

namespace report {

// Laid-out documents are measured in device-independent units of 0.1 mm, so that preview,
// printer and PDF break lines and pages at the same places. Templates are written in mm.
using Unit = qint32;

constexpr int kUnitsPerMm = 10;
constexpr double kUnitsPerInch = 254.0;
constexpr double kUnitsPerPoint = kUnitsPerInch / 72.0;

inline Unit toUnits(qreal mm)
{
    return static_cast<Unit>(std::lround(mm * kUnitsPerMm));
}

inline qreal toMm(Unit units)
{
    return units / qreal(kUnitsPerMm);
}

} // namespace report
