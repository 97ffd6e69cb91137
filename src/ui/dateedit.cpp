/*
 * Shows an optional date in a line edit with a dd/MM/yyyy input mask, either kept in the widget or
 * written to a bound record field through a RecordLink. Typing marks the box dirty and starts an
 * edit on the record. commit() also serves as the link's commit callback and runs on Enter, on
 * focus-out and after a double-click empties the box; it does nothing unless the box is dirty.
 * read() reloads the shown date from the link and clears the dirty flag, so a reloaded value is
 * never committed back.
 */
#include "ui/dateedit.h"

#include "core/dates.h"
#include "ui/messages.h"
#include "ui/recordlink.h"
#include "ui/recordsource.h"

#include <QScopedValueRollback>

namespace ui {

DateEdit::DateEdit(QWidget *parent)
    : QLineEdit(parent), m_link(new RecordLink(
                             this, [this] { read(); }, [this] { return commit(); }))
{
    // '9' accepts a digit or a space, and '_' is the blank character, so an untouched box reads
    // "__/__/____".
    setInputMask(QStringLiteral("99/99/9999;_"));
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_dirty = true;
        m_link->beginEdit();
    });
    connect(this, &QLineEdit::returnPressed, this, [this] { commit(); });
}

void DateEdit::bind(RecordSource *source, const QString &field)
{
    m_link->bind(source, field);
    if (source && source->isReadOnly(field))
        setReadOnly(true);
}

void DateEdit::setDate(std::optional<QDate> date)
{
    m_dirty = false;
    show(date);
}

void DateEdit::show(std::optional<QDate> date)
{
    m_date = date;
    setText(date ? core::formatEditDate(*date) : QString());
    setCursorPosition(0);
}

bool DateEdit::commit()
{
    // m_committing stops a nested call, such as a focus-out raised while the warning box is open,
    // from checking the same text a second time.
    if (!m_dirty || m_committing)
        return true;
    const QScopedValueRollback<bool> guard(m_committing, true);
    m_dirty = false;
    const QString typed = text();
    std::optional<QDate> date;
    if (!core::isEmptyDateText(typed)) {
        date = core::parseDate(typed);
        if (!date) {
            // Taken before show() replaces the text, so the message quotes what the clerk typed
            // rather than the restored date.
            const QString shown = displayText();
            show(m_date);
            messages().warning(
                QStringLiteral("'%1' geçerli bir tarih değil.\rTarihi gün/ay/yıl (gg/aa/yyyy) "
                               "olarak giriniz.")
                    .arg(shown));
            return false;
        }
    }
    if (m_link->isBound()) {
        if (!m_link->write(date ? QVariant(*date) : QVariant()))
            return false;
        // Reading back shows the date as the record now holds it.
        read();
    } else {
        show(date);
    }
    Q_EMIT dateChanged();
    return true;
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    commit();
    QLineEdit::focusOutEvent(event);
}

void DateEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Without the option, or in a read-only box, a double-click keeps its normal text selection.
    if (!m_doubleClickEmpties || isReadOnly()) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    clear();
    m_dirty = true;
    m_link->beginEdit();
    commit();
}

void DateEdit::read()
{
    m_dirty = false;
    const QVariant value = m_link->value();
    // An invalid variant and a null one both show as an empty box.
    if (!value.isValid() || value.isNull())
        show(std::nullopt);
    else
        show(value.toDate());
}

} // namespace ui
