#pragma once

#include <QKeySequence>
#include <QList>
#include <QPushButton>
#include <QVariant>

#include <functional>

class QAction;
class QBoxLayout;
class QMenu;

namespace ui {

// A command button that drops a menu of choices ("Belgeler (F7)": the documents of a file).
// A click, or the function key bound to it, opens the menu under the button; arrows and Enter
// choose, Esc closes it without a choice. Each item carries a key in its data (a template's
// code, not only its caption); choosing an item hands that key to the button's command.
//
// Items are added from code once, or rebuilt before every opening (a list read from SQL each
// time): the rebuild runs on an emptied menu. A rebuild that fails with a database error or a
// ui::RecordError shows it, and the menu stays closed. The menu does not open while the button
// is disabled or when it has no items.
class MenuButton : public QPushButton
{
    Q_OBJECT

public:
    using Command = std::function<void(const QVariant &key)>;
    using Rebuild = std::function<void(MenuButton &button)>;

    explicit MenuButton(const QString &caption, QWidget *parent = nullptr);
    ~MenuButton() override;

    void setCommand(Command command) { m_command = std::move(command); }
    void setRebuild(Rebuild rebuild) { m_rebuild = std::move(rebuild); }

    QAction *addItem(const QString &caption, const QVariant &key);
    void addSeparator();
    void clearItems();
    // The items in menu order, separators left out.
    QList<QAction *> items() const;
    QMenu *dropMenu() const { return m_menu; }

    // Opens the menu under the button, its first item highlighted (what a click does).
    void openMenu();

Q_SIGNALS:
    // An item was chosen; the command has run.
    void chosen(const QVariant &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    QSize sizeHint() const override;

private:
    void choose(QAction *item);

    QMenu *m_menu;
    Command m_command;
    Rebuild m_rebuild;
};

// A drop-down command button of a screen, made like the screen's other command buttons: named
// after its caption so that tests find it, its function key bound window-wide (from inside grid
// editors too; nothing happens while the button is disabled), added to `layout` when given.
MenuButton *menuButton(QWidget *screen, QBoxLayout *layout, const QString &caption,
                       const QKeySequence &key, MenuButton::Command command);

} // namespace ui
