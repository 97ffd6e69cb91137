/*
 * Base of the pickers. choose() and leave() set Tag and close. chooseFrom() and chooseOnEnter()
 * route double-click and Enter to choose(). Each real showing takes its inputs, Tag and commit,
 * out of the public fields.
 */
#include "ui/picker.h"

#include "ui/functionkeys.h"

#include <QAbstractItemView>
#include <QShowEvent>

namespace ui {

Picker::Picker(QWidget *parent) : Screen(parent)
{
    bindKey(this, Qt::Key_Escape, [this] { leave(); });
}

void Picker::choose()
{
    if (!takeChoice())
        return;
    Tag = 1;
    closeWith(Accepted);
}

void Picker::leave()
{
    Tag = 0;
    closeWith(Rejected);
}

void Picker::chooseFrom(QAbstractItemView *view)
{
    connect(view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // A double-click on empty space gives an invalid index and is ignored.
        if (index.isValid())
            choose();
    });
    onEnter(view, [this, view] {
        if (view->currentIndex().isValid())
            choose();
    });
}

void Picker::chooseOnEnter(QWidget *searchBox)
{
    onEnter(searchBox, [this] { choose(); });
}

void Picker::showEvent(QShowEvent *event)
{
    // Spontaneous shows come from the window system, not from a new opening, so they must not take
    // the inputs again.
    if (!event->spontaneous()) {
        m_callerTag = Tag;
        Tag = 0;
        m_commit = commit;
        commit = Commit::ByCaller;
    }
    Screen::showEvent(event);
}

} // namespace ui
