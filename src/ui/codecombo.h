#pragma once

#include <QComboBox>

#include <utility>

namespace ui {

class RecordLink;
class RecordSource;

// A drop-down list on a one-character column: it offers words and stores their code letters,
// through a mapping table (core::codeTable("TANIM.RNK") ...), not by taking the first letter.
// A stored letter that the table does not know shows as an empty box.
//
// Unbound: code(), setCode(), codeChanged(). Bound: choosing a word puts the record into edit
// and writes the letter at once.
class CodeCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit CodeCombo(QWidget *parent = nullptr);

    // The table of a column ("TABLE.COLUMN", see core/codeletters.h).
    void setColumn(const QString &column);
    // An explicit (letter, word) table, in the order offered.
    void setCodeTable(const QList<std::pair<QString, QString>> &table);

    void bind(RecordSource *source, const QString &field);

    QString code() const; // "" when nothing is chosen
    void setCode(const QString &code);

Q_SIGNALS:
    // The clerk chose another word.
    void codeChanged();

private:
    void read();

    RecordLink *m_link;
};

} // namespace ui
