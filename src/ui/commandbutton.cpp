#include "ui/commandbutton.h"

#include "ui/functionkeys.h"

#include <QBoxLayout>
#include <QPushButton>

namespace ui {

QPushButton *commandButton(QWidget *screen, QBoxLayout *layout, const QString &caption,
                           const QKeySequence &key, std::function<void()> command)
{
    auto *button = new QPushButton(caption, screen);
    button->setObjectName(caption);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button, &QPushButton::clicked, screen, std::move(command));
    if (!key.isEmpty())
        bindKey(screen, key, button);
    if (layout)
        layout->addWidget(button);
    return button;
}

} // namespace ui
