#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The program's own style: a palette over Fusion, always available, so that the first start
// (which asks for it) never fails.
inline QString ownStyleName()
{
    return QStringLiteral("Zovodovo");
}

// Named styles: the platform's (QStyleFactory::keys()) and the program's own.
QStringList styleNames();
// Applies a style by name (case does not matter) to the whole program at once. Returns false
// and changes nothing for an unknown name; what to do then is the caller's decision.
bool applyStyle(const QString &name);
// The name of the style applied last (as styleNames() spells it); empty before any.
QString activeStyle();
// The Qt style under the application's style (QStyleFactory's key, e.g. "fusion"): what a
// widget that needs a style object of its own makes with QStyleFactory::create().
QString baseStyleName();

} // namespace ui
