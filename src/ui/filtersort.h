#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>

class QButtonGroup;

namespace ui {

// The radio group that chooses a list's sort order. Each choice carries its ORDER BY text from
// the screen's fixed table, so the query never takes text from the clerk:
//
//   sort = new ui::SortChoice(u" Sıralama"_s, {{u"Koda Göre"_s, u"SKOD"_s},
//                                              {u"Ada Göre"_s, u"STOKADI"_s}}, this);
//   sql += " ORDER BY " + sort->orderBy();
class SortChoice : public QGroupBox
{
    Q_OBJECT

public:
    struct Choice
    {
        QString caption;
        QString orderBy; // without the words "ORDER BY"
    };

    SortChoice(const QString &title, const QList<Choice> &choices, QWidget *parent = nullptr);

    int current() const;
    void setCurrent(int index);
    QString orderBy() const;

Q_SIGNALS:
    void changed(int index);

private:
    QList<Choice> m_choices;
    QButtonGroup *m_buttons;
};

} // namespace ui
