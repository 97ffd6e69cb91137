/*
 * A line edit that holds an optional double and shows it with one of two masks. Typing marks the
 * box dirty and starts an edit through the RecordLink. commit() runs on Enter, on focus loss, or
 * through the link. It parses the text and then either writes it to the bound field and rereads
 * it, or keeps it locally and emits valueChanged. read() is the link's callback for loading the
 * field's value.
 */
#include "ui/numberedit.h"

#include "core/format.h"
#include "ui/messages.h"
#include "ui/recordlink.h"
#include "ui/recordsource.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

namespace ui {

NumberEdit::NumberEdit(QWidget *parent)
    : QLineEdit(parent), m_link(new RecordLink(
                             this, [this] { read(); }, [this] { return commit(); }))
{
    setAlignment(Qt::AlignRight);
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_dirty = true;
        m_link->beginEdit();
    });
    connect(this, &QLineEdit::returnPressed, this, [this] { commit(); });
}

void NumberEdit::setMasks(const QString &displayMask, const QString &editMask)
{
    m_displayMask = displayMask;
    m_editMask = editMask;
    // A box that is being typed in keeps its text; new masks take effect the next time the value
    // is shown.
    if (!m_dirty)
        show(m_value);
}

void NumberEdit::bind(RecordSource *source, const QString &field)
{
    m_link->bind(source, field);
    if (source && source->isReadOnly(field))
        setReadOnly(true);
}

void NumberEdit::setValue(std::optional<double> value)
{
    m_dirty = false;
    show(value);
}

void NumberEdit::show(std::optional<double> value)
{
    m_value = value;
    if (!value)
        setText(QString());
    else
        setText(core::formatFloat(editing() ? m_editMask : m_displayMask, *value));
}

bool NumberEdit::commit()
{
    // m_committing guards against reentry: the link holds commit() as a callback, so a write may
    // call it again, and that inner call returns true at once.
    if (!m_dirty || m_committing)
        return true;
    const QScopedValueRollback<bool> guard(m_committing, true);
    // Dirty is cleared before parsing, so refused text is not committed a second time when focus
    // leaves. For example, with 5 in the box, typing "12a" gives a warning, the box shows 5 again,
    // and commit() returns false.
    m_dirty = false;
    const QString typed = text().trimmed();
    std::optional<double> number;
    // Empty or blank text means no value: number stays nullopt and a null QVariant is written.
    if (!typed.isEmpty()) {
        number = core::parseNumber(typed);
        if (!number) {
            show(m_value);
            messages().warning(QStringLiteral("'%1' geçerli bir sayı değil.").arg(typed));
            return false;
        }
    }
    if (m_link->isBound()) {
        if (!m_link->write(number ? QVariant(*number) : QVariant()))
            return false;
        // Rereading shows the value as the record now holds it, rather than the text that was
        // typed.
        read();
    } else {
        show(number);
    }
    Q_EMIT valueChanged();
    return true;
}

void NumberEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // editing() is now true, so a clean value is redrawn with the edit mask; 12500 turns from
    // "12.500,00" into "12500,00".
    if (!m_dirty)
        show(m_value);
    // Only keyboard navigation selects all; a mouse click leaves the caret where it landed.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void NumberEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    commit();
    // Once focus is gone, editing() is false, so the value goes back to the display mask.
    if (!m_dirty)
        show(m_value);
}

void NumberEdit::read()
{
    m_dirty = false;
    const QVariant value = m_link->value();
    // Both an invalid and a null variant leave the box empty.
    if (!value.isValid() || value.isNull())
        show(std::nullopt);
    else
        show(value.toDouble());
}

} // namespace ui
