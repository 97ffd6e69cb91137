#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace ui {

class LookupCombo;
class SortChoice;

// When a list's query runs again: each control of the filter bar is attached with the moment
// its screen asks for (per keystroke in a search box, on Enter only, on a button only, as soon
// as a combo, check box or sort choice changes). While the screen sets the controls itself
// (opening, resetting the filters) it suspends the trigger and runs the query once afterwards.
class FilterTrigger : public QObject
{
    Q_OBJECT

public:
    explicit FilterTrigger(std::function<void()> refresh, QObject *parent = nullptr);

    void onEachKeystroke(QLineEdit *edit);
    void onEnter(QLineEdit *edit);
    void onClick(QAbstractButton *button);
    void onChange(QComboBox *combo);
    void onChange(LookupCombo *combo); // when its key changes
    void onChange(QAbstractButton *checkBox);
    void onChange(SortChoice *sort);

    void setSuspended(bool suspended) { m_suspended = suspended; }
    bool isSuspended() const { return m_suspended; }
    // Runs the query now (also while suspended).
    void refreshNow();

private:
    void fire();

    std::function<void()> m_refresh;
    bool m_suspended = false;
};

// Suspends a FilterTrigger for a scope.
class FilterSuspension
{
public:
    explicit FilterSuspension(FilterTrigger &trigger)
        : m_trigger(trigger), m_was(trigger.isSuspended())
    {
        trigger.setSuspended(true);
    }
    ~FilterSuspension() { m_trigger.setSuspended(m_was); }
    FilterSuspension(const FilterSuspension &) = delete;
    FilterSuspension &operator=(const FilterSuspension &) = delete;

private:
    FilterTrigger &m_trigger;
    bool m_was;
};

} // namespace ui
