#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace ui {

class RecordLink;
class RecordSource;

// A radio group that stores a value per button: a letter ("Evet"/"Hayır" → "E"/"H") or the
// button's index as text ("0", "1", the default when no values are given). A stored value
// that no button carries leaves every button unchecked (index -1).
//
// Unbound: value(), index(), setValue(), setIndex(), changed(). Bound: a click puts the record
// into edit and writes the value at once.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit RadioGroup(QWidget *parent = nullptr);
    RadioGroup(const QString &title, QWidget *parent = nullptr);

    void setItems(const QStringList &captions, const QStringList &values = {});
    QStringList values() const { return m_values; }

    void bind(RecordSource *source, const QString &field);

    int index() const;
    void setIndex(int index);
    QString value() const; // "" when no button is checked
    void setValue(const QString &value);

Q_SIGNALS:
    // The clerk clicked another button.
    void changed();

private:
    void read();

    QButtonGroup *m_buttons;
    RecordLink *m_link;
    QStringList m_values;
};

} // namespace ui
