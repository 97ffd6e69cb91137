#pragma once

#include <QLineEdit>

#include <optional>

namespace ui {

class RecordLink;
class RecordSource;

// A number box with a display mask and an edit mask (core::formatFloat masks, Turkish
// separators): "12.500,00" while it shows the value ("#,0.00"), "12500,00" while the clerk
// edits it ("0.00"). Typed text is read with core::parseNumber; an empty box means no value
// (NULL); text that is no number gets a message and the last good value comes back.
//
// Unbound: value(), setValue(), valueChanged(). Bound to a numeric field: the first typed key
// puts the record into edit; the number is written when the box is left, on Enter, or on post.
class NumberEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit NumberEdit(QWidget *parent = nullptr);

    void setMasks(const QString &displayMask, const QString &editMask);
    QString displayMask() const { return m_displayMask; }
    QString editMask() const { return m_editMask; }

    void bind(RecordSource *source, const QString &field);

    std::optional<double> value() const { return m_value; }
    void setValue(std::optional<double> value);

    // Checks and takes the typed text (what leaving the box does); false when it was refused.
    bool commit();

Q_SIGNALS:
    // A new value was accepted from the keyboard (not from setValue()).
    void valueChanged();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void read();
    void show(std::optional<double> value);
    bool editing() const { return hasFocus() && !isReadOnly(); }

    RecordLink *m_link;
    QString m_displayMask = QStringLiteral("#,0.00");
    QString m_editMask = QStringLiteral("0.00");
    std::optional<double> m_value;
    bool m_dirty = false;
    bool m_committing = false;
};

} // namespace ui
