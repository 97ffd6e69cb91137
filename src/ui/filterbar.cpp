/*
 * Connects each filter-bar control's signal to fire(), which runs the refresh callback unless the
 * trigger is suspended; refreshNow() ignores that flag. Because FilterSuspension restores the
 * earlier flag, nested suspensions end in the right state.
 */
#include "ui/filterbar.h"

#include "ui/filtersort.h"
#include "ui/functionkeys.h"
#include "ui/lookupcombo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace ui {

FilterTrigger::FilterTrigger(std::function<void()> refresh, QObject *parent)
    : QObject(parent), m_refresh(std::move(refresh))
{
}

void FilterTrigger::onEachKeystroke(QLineEdit *edit)
{
    connect(edit, &QLineEdit::textChanged, this, &FilterTrigger::fire);
}

void FilterTrigger::onEnter(QLineEdit *edit)
{
    // Enter is caught by ui::onEnter's event filter, which consumes the key press before the line
    // edit sees it.
    ui::onEnter(edit, [this] { fire(); });
}

void FilterTrigger::onClick(QAbstractButton *button)
{
    connect(button, &QAbstractButton::clicked, this, &FilterTrigger::fire);
}

void FilterTrigger::onChange(QComboBox *combo)
{
    connect(combo, &QComboBox::currentIndexChanged, this, &FilterTrigger::fire);
}

void FilterTrigger::onChange(LookupCombo *combo)
{
    connect(combo, &LookupCombo::keyChanged, this, &FilterTrigger::fire);
}

void FilterTrigger::onChange(QAbstractButton *checkBox)
{
    // toggled fires both when the box is checked and when it is cleared, so each change of state
    // runs the query.
    connect(checkBox, &QAbstractButton::toggled, this, &FilterTrigger::fire);
}

void FilterTrigger::onChange(SortChoice *sort)
{
    connect(sort, &SortChoice::changed, this, &FilterTrigger::fire);
}

void FilterTrigger::refreshNow()
{
    m_refresh();
}

void FilterTrigger::fire()
{
    // While suspended, changes are dropped rather than queued; the screen has to call refreshNow()
    // afterwards.
    if (!m_suspended)
        m_refresh();
}

} // namespace ui
