/*
 * Form field descriptions and small layout helpers for the definition screens. textField makes a
 * plain captioned field spec, and lookupField and codeField start from it and add their kind and
 * settings. buildPairs puts two forms side by side, names on the left and titles on the right. The
 * same FormBuilder fills both, and rows marked hidden are hidden once both are built. hideField
 * and addBeside work on the QFormLayout of the editor's parent widget; when there is none,
 * hideField hides the editor alone and addBeside does nothing.
 */
#include "definitions/formparts.h"

#include "ui/screenheading.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

namespace definitions {

ui::FieldSpec textField(const QString &field, const QString &caption)
{
    ui::FieldSpec fieldSpec;
    fieldSpec.field = field;
    fieldSpec.caption = caption;
    return fieldSpec;
}

ui::FieldSpec lookupField(const QString &field, const QString &caption, const QString &sql,
                          const QString &key, const QString &list)
{
    ui::FieldSpec fieldSpec = textField(field, caption);
    fieldSpec.kind = ui::FieldSpec::Kind::Lookup;
    fieldSpec.lookupSql = sql;
    fieldSpec.lookupKey = key;
    fieldSpec.lookupList = list;
    return fieldSpec;
}

ui::FieldSpec codeField(const QString &field, const QString &caption, const QString &column)
{
    ui::FieldSpec fieldSpec = textField(field, caption);
    fieldSpec.kind = ui::FieldSpec::Kind::Code;
    fieldSpec.codeColumn = column;
    return fieldSpec;
}

QWidget *buildPairs(ui::FormBuilder &builder, QWidget *parent, const QString &headingText,
                    const QList<PairRow> &rows)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    if (!headingText.isEmpty())
        layout->addWidget(ui::heading(headingText, box));
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto *names = new QWidget(box);
    auto *titles = new QWidget(box);
    auto *namesForm = new QFormLayout(names);
    auto *titlesForm = new QFormLayout(titles);
    // The empty caption on the names form's header row puts "Adı Soyadı" in the field column, over
    // the editors rather than over the row captions.
    namesForm->addRow(new QLabel(QString(), names),
                      new QLabel(QStringLiteral("Adı Soyadı"), names));
    // The titles form has no captions at all, so its header is a single row spanning the whole
    // form.
    titlesForm->addRow(new QLabel(QStringLiteral("Ünvanı"), titles));
    QList<ui::FieldSpec> nameSpecs;
    QList<ui::FieldSpec> titleSpecs;
    for (const PairRow &row : rows) {
        nameSpecs.append(textField(row.nameField, row.caption));
        // Title fields get no caption; a title pairs with its name only by having the same
        // position in both lists.
        titleSpecs.append(textField(row.titleField, QString()));
    }
    builder.build(names, nameSpecs);
    builder.build(titles, titleSpecs);
    // Hiding has to wait until both forms are built, because hideField finds each editor by field
    // name through the builder and returns when it is not there yet.
    for (const PairRow &row : rows) {
        if (row.hidden) {
            hideField(builder, row.nameField);
            hideField(builder, row.titleField);
        }
    }
    // The stretch factors share the spare width 3 to 2 between names and titles.
    columns->addWidget(names, 3);
    columns->addWidget(titles, 2);
    return box;
}

void hideField(ui::FormBuilder &builder, const QString &field)
{
    QWidget *editor = builder.editor(field);
    if (!editor)
        return;
    // Hiding the form row takes the caption with the editor; an editor outside a form layout is
    // hidden alone, and any caption it has stays visible.
    if (auto *form = qobject_cast<QFormLayout *>(editor->parentWidget()->layout()))
        form->setRowVisible(editor, false);
    else
        editor->hide();
}

} // namespace definitions

namespace definitions {

void addBeside(QWidget *editor, const QList<QWidget *> &extras)
{
    auto *form = qobject_cast<QFormLayout *>(editor->parentWidget()->layout());
    if (!form)
        return;
    int row = -1;
    QFormLayout::ItemRole role;
    form->getWidgetPosition(editor, &row, &role);
    // getWidgetPosition leaves row at -1 when the editor is not in this form, and then nothing is
    // moved.
    if (row < 0)
        return;
    // Taking the row hands back its layout items; the label and the editor themselves stay.
    const QFormLayout::TakeRowResult taken = form->takeRow(row);
    // The caption widget is put back on the same row index, so the row keeps its place and its
    // caption.
    QWidget *label = taken.labelItem ? taken.labelItem->widget() : nullptr;
    delete taken.labelItem;
    delete taken.fieldItem;
    // The editor takes stretch 1, so it absorbs the width and the extras keep their natural size
    // at its right.
    auto *line = new QHBoxLayout;
    line->addWidget(editor, 1);
    for (QWidget *extra : extras)
        line->addWidget(extra);
    form->insertRow(row, label, line);
}

} // namespace definitions
