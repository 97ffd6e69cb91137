#pragma once

#include "report/element.h"

#include <QString>
#include <QVariant>

namespace report {

// The printed text of a value: a number by the display mask (core::formatFloat), a date as
// dd.MM.yyyy, NULL and binary blobs empty, anything else as its text.
QString valueText(const QVariant &value, const QString &mask);

// A text as an element prints it: a code letter as its word, then prefix and suffix glued to
// a text that is not empty.
QString decorated(const Element &element, QString text);

} // namespace report
