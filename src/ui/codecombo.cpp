/*
 * Shows words in a fixed list and keeps their code letters as item data, and code()/setCode()
 * translate through that data. The RecordLink fills the box through read(); a choice puts a bound
 * record into edit, writes the letter, and emits codeChanged bound or not.
 */
#include "ui/codecombo.h"

#include "core/codeletters.h"
#include "ui/recordlink.h"
#include "ui/recordsource.h"

namespace ui {

CodeCombo::CodeCombo(QWidget *parent)
    : QComboBox(parent), m_link(new RecordLink(
                             this, [this] { read(); }, [] { return true; }))
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this] {
        if (m_link->isBound()) {
            m_link->beginEdit();
            m_link->write(code());
        }
        Q_EMIT codeChanged();
    });
}

void CodeCombo::setColumn(const QString &column)
{
    setCodeTable(core::codeTable(column));
}

void CodeCombo::setCodeTable(const QList<std::pair<QString, QString>> &table)
{
    // The chosen letter survives a refill; a new table without it leaves the box empty.
    const QString current = code();
    clear();
    for (const auto &[letter, word] : table)
        addItem(word, letter);
    setCode(current);
}

void CodeCombo::bind(RecordSource *source, const QString &field)
{
    m_link->bind(source, field);
}

QString CodeCombo::code() const
{
    return currentIndex() < 0 ? QString() : currentData().toString();
}

void CodeCombo::setCode(const QString &code)
{
    setCurrentIndex(code.isEmpty() ? -1 : findData(code));
}

void CodeCombo::read()
{
    setCode(m_link->value().toString());
}

} // namespace ui
