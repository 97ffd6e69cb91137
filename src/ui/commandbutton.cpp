/*
 * Makes a screen's command buttons: a click runs the command, the object name comes from the
 * caption, the button is never auto-default and takes focus only by Tab, and a non-empty key is
 * bound through bindKey.
 */
#include "ui/commandbutton.h"

#include "ui/functionkeys.h"

#include <QBoxLayout>
#include <QPushButton>

namespace ui {

QPushButton *commandButton(QWidget *screen, QBoxLayout *layout, const QString &caption,
                           const QKeySequence &key, std::function<void()> command)
{
    auto *button = new QPushButton(caption, screen);
    QObject::connect(button, &QPushButton::clicked, screen, std::move(command));
    setUpCommandButton(button, screen, layout, key);
    return button;
}

void setUpCommandButton(QPushButton *button, QWidget *screen, QBoxLayout *layout,
                        const QKeySequence &key)
{
    // The name is taken once, here; changing the caption later does not rename the button.
    button->setObjectName(button->text());
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    if (!key.isEmpty())
        bindKey(screen, key, button);
    if (layout)
        layout->addWidget(button);
}

} // namespace ui
