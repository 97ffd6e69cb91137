#pragma once

#include <QPlainTextEdit>

namespace ui {

class RecordLink;
class RecordSource;

// A multi-line box bound to a text blob (notes, letter heads). The first typed key puts the
// record into edit; the text is written when the box is left or when the record is posted.
// setReadOnly(true) for boxes that only show.
class MemoEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MemoEdit(QWidget *parent = nullptr);

    void bind(RecordSource *source, const QString &field);

    // Appends a piece of text (a template) at the end: puts the record into edit and writes.
    void appendText(const QString &text);

    // Writes typed text that was not written yet.
    bool commit();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void read();

    RecordLink *m_link;
    bool m_dirty = false;
    bool m_reading = false;
};

} // namespace ui
