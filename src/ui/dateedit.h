#pragma once

#include <QDate>
#include <QLineEdit>

#include <optional>

namespace ui {

class RecordLink;
class RecordSource;

// A date box with the edit mask '!99/99/0000': "__/__/____", typed as dd/MM/yyyy (typing the
// separator jumps to the next part; dd.MM.yyyy is read as well). An empty box is allowed and
// means no date (NULL). An impossible date (31/02/2025, letters ...) gets a message and the box
// shows the last good value again.
//
// Unbound: date(), setDate(), dateChanged(). Bound to a date field: the first typed key puts
// the record into edit; the date is written when the box is left, on Enter, or on post.
class DateEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateEdit(QWidget *parent = nullptr);

    void bind(RecordSource *source, const QString &field);

    // The last accepted date; std::nullopt for an empty box.
    std::optional<QDate> date() const { return m_date; }
    void setDate(std::optional<QDate> date);
    void setDate(const QDate &date)
    {
        setDate(date.isValid() ? std::optional<QDate>(date) : std::nullopt);
    }
    bool isEmpty() const { return !m_date.has_value(); }

    // Checks and takes the typed text (what leaving the box does); false when it was refused.
    bool commit();

    // A double-click empties the box (and takes that as the new value).
    void setEmptiedByDoubleClick(bool on) { m_doubleClickEmpties = on; }

Q_SIGNALS:
    // A new date was accepted from the keyboard (not from setDate()).
    void dateChanged();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void read();
    void show(std::optional<QDate> date);

    RecordLink *m_link;
    std::optional<QDate> m_date;
    bool m_dirty = false;
    bool m_committing = false;
    bool m_doubleClickEmpties = false;
};

} // namespace ui
