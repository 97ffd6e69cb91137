/*
 * Binds a plain-text box to a record field through a RecordLink. m_dirty tracks text typed since
 * the last read or write, and m_reading marks text set by code. A key press that changes the text
 * puts the record into edit; commit() writes on focus loss, in appendText(), or when the link asks
 * before posting.
 */
#include "ui/memoedit.h"

#include "ui/recordlink.h"
#include "ui/recordsource.h"

#include <QScopedValueRollback>

namespace ui {

MemoEdit::MemoEdit(QWidget *parent)
    : QPlainTextEdit(parent), m_link(new RecordLink(
                                  this, [this] { read(); }, [this] { return commit(); }))
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Text set while reading, or in a read-only box, does not count as typed.
        if (m_reading || isReadOnly())
            return;
        m_dirty = true;
    });
}

void MemoEdit::bind(RecordSource *source, const QString &field)
{
    m_link->bind(source, field);
    if (source && source->isReadOnly(field))
        setReadOnly(true);
}

void MemoEdit::appendText(const QString &text)
{
    m_link->beginEdit();
    QString all = toPlainText();
    all += text;
    {
        // m_reading keeps setPlainText() from marking the box dirty; the flag is set explicitly
        // below.
        const QScopedValueRollback<bool> reading(m_reading, true);
        setPlainText(all);
    }
    m_dirty = true;
    commit();
}

bool MemoEdit::commit()
{
    if (!m_dirty)
        return true;
    // Cleared before writing, so a refused write is not retried until more text is typed.
    m_dirty = false;
    return m_link->write(toPlainText());
}

void MemoEdit::keyPressEvent(QKeyEvent *event)
{
    const QString before = toPlainText();
    QPlainTextEdit::keyPressEvent(event);
    // Comparing the text before and after keeps arrow and other non-editing keys from putting the
    // record into edit.
    if (!isReadOnly() && toPlainText() != before)
        m_link->beginEdit();
}

void MemoEdit::focusOutEvent(QFocusEvent *event)
{
    commit();
    QPlainTextEdit::focusOutEvent(event);
}

void MemoEdit::read()
{
    const QScopedValueRollback<bool> reading(m_reading, true);
    m_dirty = false;
    setPlainText(m_link->value().toString());
}

} // namespace ui
