#include "ui/commandoutcome.h"

#include "ui/messages.h"
#include "ui/screen.h"

#include <QWidget>

namespace ui {

void showRefusal(const Refusal &refusal, QWidget *screen)
{
    if (!refusal.message.isEmpty())
        messages().warning(refusal.message);
    if (refusal.field.isEmpty())
        return;
    auto *field = screen->findChild<QWidget *>(refusal.field);
    if (!field)
        return;
    focusControl(field); // a field on another tab page shows that page first
}

} // namespace ui
