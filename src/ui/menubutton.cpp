/*
 * A push button that pops up a QMenu of keyed actions beneath itself. A click calls openMenu(),
 * which may first empty and rebuild the items inside guarded(), then pops up the menu without
 * blocking, its first enabled item active. QMenu::triggered leads to choose(), which runs the
 * command and then emits chosen. Painting and the size hint add the style's menu indicator.
 */
#include "ui/menubutton.h"

#include "ui/commandbutton.h"
#include "ui/gridguard.h"

#include <QBoxLayout>
#include <QMenu>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace ui {

MenuButton::MenuButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent), m_menu(new QMenu(this))
{
    // Not QPushButton::setMenu(): that runs the menu in a nested event loop from inside the
    // press. Here the menu pops up and the chosen item's command runs from the event loop.
    connect(this, &QPushButton::clicked, this, &MenuButton::openMenu);
    connect(m_menu, &QMenu::triggered, this, &MenuButton::choose);
    // The button looks pressed while the menu is open and is released when the menu hides, whether
    // or not an item was chosen.
    connect(m_menu, &QMenu::aboutToHide, this, [this] { setDown(false); });
}

MenuButton::~MenuButton() = default;

QAction *MenuButton::addItem(const QString &caption, const QVariant &key)
{
    QAction *item = m_menu->addAction(caption);
    item->setData(key);
    return item;
}

void MenuButton::addSeparator()
{
    m_menu->addSeparator();
}

void MenuButton::clearItems()
{
    m_menu->clear();
}

QList<QAction *> MenuButton::items() const
{
    QList<QAction *> found;
    for (QAction *action : m_menu->actions()) {
        if (!action->isSeparator())
            found.append(action);
    }
    return found;
}

void MenuButton::openMenu()
{
    // A second click while the menu is up does nothing.
    if (!isEnabled() || m_menu->isVisible())
        return;
    if (m_rebuild) {
        clearItems();
        // When the rebuild fails, guarded() returns false and the menu stays closed.
        if (!guarded([this] {
                m_rebuild(*this);
                return true;
            }))
            return;
    }
    const QList<QAction *> choices = items();
    // Items that are all disabled keep the menu closed, just as having no items does.
    const auto first =
        std::find_if(choices.cbegin(), choices.cend(), [](QAction *a) { return a->isEnabled(); });
    if (first == choices.cend())
        return;
    setDown(true);
    m_menu->popup(mapToGlobal(rect().bottomLeft()));
    // The highlight is set after popup() so that it lands on the shown menu.
    m_menu->setActiveAction(*first);
}

void MenuButton::choose(QAction *item)
{
    const QVariant key = item->data();
    if (m_command)
        m_command(key);
    // The command runs before the signal, so listeners see its effects.
    Q_EMIT chosen(key);
}

void MenuButton::paintEvent(QPaintEvent *)
{
    // The drop-down arrow that tells the clerk this button opens a menu.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.features |= QStyleOptionButton::HasMenu;
    painter.drawControl(QStyle::CE_PushButton, option);
}

QSize MenuButton::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.features |= QStyleOptionButton::HasMenu;
    QSize size = QPushButton::sizeHint();
    // The width grows by the indicator's width so that the caption is not clipped by the arrow.
    size.rwidth() += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
    return size;
}

MenuButton *menuButton(QWidget *screen, QBoxLayout *layout, const QString &caption,
                       const QKeySequence &key, MenuButton::Command command)
{
    auto *button = new MenuButton(caption, screen);
    button->setCommand(std::move(command));
    // The shared setup names the button, binds its function key window-wide and adds it to
    // `layout`.
    setUpCommandButton(button, screen, layout, key);
    return button;
}

} // namespace ui
