/*
 * Builds one radio button per choice and gives each the id of its position in the list, so the
 * checked id indexes m_choices directly when orderBy() picks the ORDER BY text. The first button
 * is checked before the signal is connected, so building the group emits no changed().
 */
#include "ui/filtersort.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

SortChoice::SortChoice(const QString &title, const QList<Choice> &choices, QWidget *parent)
    : QGroupBox(title, parent), m_choices(choices), m_buttons(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    for (int i = 0; i < m_choices.size(); ++i) {
        auto *button = new QRadioButton(m_choices[i].caption, this);
        m_buttons->addButton(button, i);
        layout->addWidget(button);
    }
    if (!m_choices.isEmpty())
        m_buttons->button(0)->setChecked(true);
    // idToggled also fires for the button being unchecked; filtering on checked gives one
    // changed() per switch.
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            Q_EMIT changed(id);
    });
}

int SortChoice::current() const
{
    return m_buttons->checkedId();
}

void SortChoice::setCurrent(int index)
{
    // An index with no button is ignored, and the current choice stays.
    if (QAbstractButton *button = m_buttons->button(index))
        button->setChecked(true);
}

QString SortChoice::orderBy() const
{
    const int index = current();
    // A checked id of -1 (nothing checked) or any id out of range gives an empty string.
    return index >= 0 && index < m_choices.size() ? m_choices[index].orderBy : QString();
}

} // namespace ui
