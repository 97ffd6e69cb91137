#pragma once

#include "ui/formbuilder.h"

#include <QList>
#include <QString>

class QWidget;

namespace definitions {

// One row of a committee table: "Üye 1" with the member's name and title fields.
struct PairRow
{
    QString caption;
    QString nameField;
    QString titleField;
    bool hidden = false; // on the screen's form but not shown (a fourth member ...)
};

// A table of people under a heading: a caption per row, the name under "Adı Soyadı" and the
// title under "Ünvanı", each a bound editor made by `builder`.
QWidget *buildPairs(ui::FormBuilder &builder, QWidget *parent, const QString &headingText,
                    const QList<PairRow> &rows);

// Hides a built field together with its caption.
void hideField(ui::FormBuilder &builder, const QString &field);

// A text field of a form (the most common kind).
ui::FieldSpec textField(const QString &field, const QString &caption);
// A drop-down that shows `list` and stores `key` of the rows of `sql`.
ui::FieldSpec lookupField(const QString &field, const QString &caption, const QString &sql,
                          const QString &key, const QString &list);
// A drop-down of words stored as letters ("TABLE.COLUMN" of core/codeletters.h).
ui::FieldSpec codeField(const QString &field, const QString &caption, const QString &column);

} // namespace definitions

namespace definitions {

// Puts widgets to the right of a built editor, on the editor's row of its form.
void addBeside(QWidget *editor, const QList<QWidget *> &extras);

} // namespace definitions
