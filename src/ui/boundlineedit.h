#pragma once

#include <QLineEdit>

namespace ui {

class RecordLink;
class RecordSource;

// A line edit bound to a text field (the DBEdit of the cards). The first typed key puts the
// record into edit; the text is written when the box is left, on Enter, or when the record is
// posted. The box holds at most the column's width and never cuts: a key, a paste or a drop
// that would go beyond it is refused whole with the record's message for a text too long.
// textEdited() is the live per-keystroke signal (before anything is written).
//
// Variants: setReadOnly(true) shows the field without letting it change (calculated fields
// are read-only by themselves); setEnabled(false); setPasswordEcho() shows '*' per character.
class BoundLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit BoundLineEdit(QWidget *parent = nullptr);

    void bind(RecordSource *source, const QString &field);
    // An unbound box that still stands for a column (a dialog that writes the row itself):
    // holds at most `length` characters and refuses more as a bound box does.
    void setColumnLimit(const QString &column, int length);
    RecordSource *source() const;
    QString field() const;

    // Writes typed text that was not written yet; false when the record refused it.
    bool commit();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void read();
    // Whether `inserted` in place of the selection stays within the column; tells the user
    // when it does not.
    bool fits(const QString &inserted);
    void pasteWhole();

    RecordLink *m_link;
    // The name a message gives the field: its label's caption, or the column.
    QString shownName() const;

    QString m_column; // named in the message for a text too long
    bool m_dirty = false;
};

// Shows every character of `edit` as '*' whatever the style (passwords).
void setPasswordEcho(QLineEdit *edit);

} // namespace ui
