/*
 * A line edit bound to one field of a RecordSource through a RecordLink. The link calls read() to
 * show the field's value and commit() to write the typed text back. Edits set a dirty flag and
 * tell the link an edit has begun, and Enter or leaving the box commits. Typing, pasting and
 * dropping are all measured against the maximum length before QLineEdit sees them, and a warning
 * names the box by its label. setPasswordEcho gives any line edit '*' as its password character.
 */
#include "ui/boundlineedit.h"

#include "ui/messages.h"
#include "ui/recordlink.h"
#include "ui/recordsource.h"
#include "ui/style.h"
#include "ui/tablecolumns.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProxyStyle>
#include <QStyleFactory>

namespace ui {

namespace {

// The platform's password character differs (a bullet on most); the program shows '*'.
class StarPasswordStyle final : public QProxyStyle
{
public:
    // The proxy wraps the program's base style, so only the password character differs from the
    // rest of the look.
    StarPasswordStyle() : QProxyStyle(QStyleFactory::create(ui::baseStyleName())) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // The character's code is returned as the hint's integer value.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QString textOf(const QVariant &value)
{
    // Null and invalid values show as an empty box. Dates are shown as two-digit day, two-digit
    // month and four-digit year, separated by dots.
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return value.toString();
}

} // namespace

BoundLineEdit::BoundLineEdit(QWidget *parent)
    : QLineEdit(parent), m_link(new RecordLink(
                             this, [this] { read(); }, [this] { return commit(); }))
{
    // textEdited fires only for the clerk's own changes, not for setText() in read(). Showing a
    // value therefore never marks the box dirty.
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_dirty = true;
        m_link->beginEdit();
    });
    connect(this, &QLineEdit::returnPressed, this, [this] { commit(); });
}

void BoundLineEdit::bind(RecordSource *source, const QString &field)
{
    m_link->bind(source, field);
    m_column = field.toUpper();
    const int width = source ? source->maxLength(field) : 0;
    // When the source reports no positive width, or there is no source, the limit stays at 32767
    // characters, QLineEdit's own default.
    setMaxLength(width > 0 ? width : 32767);
    // This only ever switches read-only on. A box that is already read-only stays so even when the
    // field is writable.
    if (source && source->isReadOnly(field))
        setReadOnly(true);
}

void BoundLineEdit::setColumnLimit(const QString &column, int length)
{
    // Replaces both the length limit and the name used in the too-long warning, for example for a
    // box bound to no source.
    m_column = column;
    setMaxLength(length);
}

RecordSource *BoundLineEdit::source() const
{
    return m_link->source();
}

QString BoundLineEdit::field() const
{
    return m_link->field();
}

bool BoundLineEdit::commit()
{
    // Unchanged text is not written again. Leaving a box the clerk never touched does no write and
    // counts as success.
    if (!m_dirty)
        return true;
    // The flag is cleared before writing, so a failed write is not tried again on the next commit
    // unless the clerk edits again.
    m_dirty = false;
    return m_link->write(text());
}

void BoundLineEdit::focusOutEvent(QFocusEvent *event)
{
    // Commits before Qt's own handling, so the value is written as focus leaves the box.
    commit();
    QLineEdit::focusOutEvent(event);
}

void BoundLineEdit::keyPressEvent(QKeyEvent *event)
{
    // The paste shortcut goes through the length check as one block, in place of QLineEdit's own
    // paste.
    if (event->matches(QKeySequence::Paste)) {
        pasteWhole();
        return;
    }
    // A key that types text (Ctrl+Alt is AltGr on Windows); Ctrl+A and the like only edit.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Ctrl+A, for example, counts as a command and skips the check. Ctrl+Alt+Q on a layout with
    // AltGr types a character and is checked.
    const bool command =
        (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier);
    const QString typed = event->text();
    // Only printable typed text is measured. Backspace, arrows and similar keys give control
    // characters or empty text and go straight to QLineEdit.
    if (!isReadOnly() && !command && !typed.isEmpty() && typed.at(0).isPrint() && !fits(typed))
        return;
    QLineEdit::keyPressEvent(event);
}

void BoundLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        // The standard paste action is rewired to pasteWhole(), so pasting from the context menu
        // is measured too.
        disconnect(paste, &QAction::triggered, this, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteWhole(); });
    }
    // The menu is deleted when it closes. popup() returns at once, unlike exec().
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void BoundLineEdit::dropEvent(QDropEvent *event)
{
    // A dropped text that would not fit is refused as a whole rather than cut short.
    if (!isReadOnly() && event->mimeData()->hasText() && !fits(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void BoundLineEdit::pasteWhole()
{
    if (isReadOnly() || !fits(QGuiApplication::clipboard()->text()))
        return;
    paste();
}

bool BoundLineEdit::fits(const QString &inserted)
{
    // The selection counts as replaced. With 10 characters, 3 of them selected and a limit of 12,
    // inserting 5 gives 10 - 3 + 5 = 12, which fits.
    if (text().size() - selectedText().size() + inserted.size() <= maxLength())
        return true;
    messages().warning(tooLongMessage(shownName(), maxLength()));
    return false;
}

QString BoundLineEdit::shownName() const
{
    // The caption the clerk sees beside the box ("Telefon 1"), rather than the column (TEL1).
    for (const QLabel *label : window()->findChildren<QLabel *>()) {
        // Searches the whole window for a label whose buddy is this box. The first one with a
        // non-empty caption wins.
        if (label->buddy() == this) {
            // Removes the mnemonic ampersands and one trailing colon, so "&Telefon 1:" becomes
            // "Telefon 1".
            QString caption = label->text().remove(u'&').trimmed();
            if (caption.endsWith(u':'))
                caption.chop(1);
            if (!caption.trimmed().isEmpty())
                return caption.trimmed();
        }
    }
    // Falls back on the column name: the field upper-cased by bind(), or the name given to
    // setColumnLimit().
    return m_column;
}

void BoundLineEdit::read()
{
    // Any pending edit is dropped and the record's value replaces it.
    m_dirty = false;
    const QString value = textOf(m_link->value());
    if (value == text())
        return; // its own text written back: the cursor stays where the clerk is typing
    setText(value);
    // The cursor goes to the start, so a long value shows its beginning.
    setCursorPosition(0);
}

void setPasswordEcho(QLineEdit *edit)
{
    auto *style = new StarPasswordStyle;
    // The box owns its style object, so each box gets a style of its own and it is deleted with
    // the box.
    style->setParent(edit);
    edit->setStyle(style);
    edit->setEchoMode(QLineEdit::Password);
}

} // namespace ui
