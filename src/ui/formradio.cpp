/*
 * Shows exclusive radio buttons whose ids are their positions, with m_values running in parallel
 * to hold each button's stored text. Only a clerk's click (idClicked) starts an edit, writes the
 * value at once when the group is bound, and emits changed(); setIndex() and setValue() emit
 * nothing. read() maps the link's value back through setValue(), and the link's commit callback
 * always succeeds because writing has already happened on the click.
 */
#include "ui/formradio.h"

#include "ui/recordlink.h"
#include "ui/recordsource.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

RadioGroup::RadioGroup(QWidget *parent) : RadioGroup(QString(), parent) {}

RadioGroup::RadioGroup(const QString &title, QWidget *parent)
    : QGroupBox(title, parent), m_buttons(new QButtonGroup(this)),
      m_link(new RecordLink(
          this, [this] { read(); }, [] { return true; }))
{
    m_buttons->setExclusive(true);
    new QVBoxLayout(this);
    connect(m_buttons, &QButtonGroup::idClicked, this, [this] {
        if (m_link->isBound()) {
            m_link->beginEdit();
            m_link->write(value());
        }
        Q_EMIT changed();
    });
}

void RadioGroup::setItems(const QStringList &captions, const QStringList &values)
{
    // Each button is taken out of the group before it is deleted, so the group keeps no stale
    // pointer.
    for (QAbstractButton *button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    m_values.clear();
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = new QRadioButton(captions.at(i), this);
        layout()->addWidget(button);
        m_buttons->addButton(button, i);
        // Example: captions "Evet", "Hayır" with values {"E"} store "E" and "1".
        m_values.append(i < values.size() ? values.at(i) : QString::number(i));
    }
    // After a rebuild, the buttons are checked again from the record's current value.
    if (m_link->isBound())
        read();
}

void RadioGroup::bind(RecordSource *source, const QString &field)
{
    m_link->bind(source, field);
}

int RadioGroup::index() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setIndex(int index)
{
    QAbstractButton *button = m_buttons->button(index);
    if (button) {
        button->setChecked(true);
        return;
    }
    // No button for it: uncheck them all (an exclusive group does not allow that directly).
    m_buttons->setExclusive(false);
    for (QAbstractButton *b : m_buttons->buttons())
        b->setChecked(false);
    m_buttons->setExclusive(true);
}

QString RadioGroup::value() const
{
    const int i = index();
    // m_values.value() returns an empty string for an id it does not hold.
    return i < 0 ? QString() : m_values.value(i);
}

void RadioGroup::setValue(const QString &value)
{
    // A value that no button carries gives -1 from indexOf. Example: values "E", "H" and stored
    // "X" leave every button unchecked. An empty value always clears the group, even when a button
    // stores "".
    setIndex(value.isEmpty() ? -1 : int(m_values.indexOf(value)));
}

void RadioGroup::read()
{
    const QVariant v = m_link->value();
    setValue(v.isValid() && !v.isNull() ? v.toString() : QString());
}

} // namespace ui
