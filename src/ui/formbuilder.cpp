/*
 * Turns a list of FieldSpec entries into caption/editor rows of a QFormLayout, with every editor
 * bound to the same RecordSource. build() reuses the page's form layout or creates one, names each
 * editor, and records it under the upper-cased field name, so editor() lookups ignore case.
 * makeEditor() picks the widget class by kind and applies readOnly the way that class takes it:
 * setReadOnly on text, date, number and memo editors, disabling for code, radio and lookup
 * widgets, and not at all for pictures.
 */
#include "ui/formbuilder.h"

#include "ui/boundlineedit.h"
#include "ui/codecombo.h"
#include "ui/dateedit.h"
#include "ui/formradio.h"
#include "ui/lookupcombo.h"
#include "ui/memoedit.h"
#include "ui/numberedit.h"
#include "ui/picturebox.h"
#include "ui/recordsource.h"

#include <QFormLayout>
#include <QLabel>

namespace ui {

FormBuilder::FormBuilder(RecordSource *source, db::Transaction *lookupTransaction)
    : m_source(source), m_lookupTransaction(lookupTransaction)
{
}

void FormBuilder::build(QWidget *page, const QList<FieldSpec> &fields)
{
    // A page that already holds a QFormLayout gets these rows appended after its existing ones.
    auto *layout = qobject_cast<QFormLayout *>(page->layout());
    if (!layout)
        layout = new QFormLayout(page);
    for (const FieldSpec &fieldSpec : fields) {
        QWidget *editor = makeEditor(fieldSpec, page);
        // Example: field "stokadi" with no objectName gives the name "STOKADI".
        editor->setObjectName(fieldSpec.objectName.isEmpty() ? fieldSpec.field.toUpper()
                                                             : fieldSpec.objectName);
        auto *label = new QLabel(fieldSpec.caption, page);
        // The buddy lets a mnemonic in the caption move focus to the editor.
        label->setBuddy(editor);
        layout->addRow(label, editor);
        // A field listed twice replaces the earlier entry in m_editors, although both widgets stay
        // in the form.
        m_editors.insert(fieldSpec.field.toUpper(), editor);
    }
}

QWidget *FormBuilder::makeEditor(const FieldSpec &fieldSpec, QWidget *parent)
{
    switch (fieldSpec.kind) {
    case FieldSpec::Kind::Text:
    case FieldSpec::Kind::Password: {
        auto *edit = new BoundLineEdit(parent);
        if (fieldSpec.kind == FieldSpec::Kind::Password)
            setPasswordEcho(edit);
        edit->bind(m_source, fieldSpec.field);
        if (fieldSpec.readOnly)
            edit->setReadOnly(true);
        return edit;
    }
    case FieldSpec::Kind::Date: {
        auto *edit = new DateEdit(parent);
        edit->bind(m_source, fieldSpec.field);
        if (fieldSpec.readOnly)
            edit->setReadOnly(true);
        return edit;
    }
    case FieldSpec::Kind::Number: {
        auto *edit = new NumberEdit(parent);
        edit->setMasks(fieldSpec.displayMask, fieldSpec.editMask);
        edit->bind(m_source, fieldSpec.field);
        if (fieldSpec.readOnly)
            edit->setReadOnly(true);
        return edit;
    }
    case FieldSpec::Kind::Code: {
        auto *combo = new CodeCombo(parent);
        combo->setColumn(fieldSpec.codeColumn);
        combo->bind(m_source, fieldSpec.field);
        combo->setEnabled(!fieldSpec.readOnly);
        return combo;
    }
    case FieldSpec::Kind::Radio: {
        auto *group = new RadioGroup(parent);
        group->setItems(fieldSpec.items, fieldSpec.values);
        group->bind(m_source, fieldSpec.field);
        group->setEnabled(!fieldSpec.readOnly);
        return group;
    }
    case FieldSpec::Kind::Lookup: {
        auto *combo = new LookupCombo(parent);
        // Q_ASSERT_X stops debug builds when a Lookup field is built without a transaction.
        Q_ASSERT_X(m_lookupTransaction, "FormBuilder", "a lookup field needs a transaction");
        combo->setQuery(*m_lookupTransaction, fieldSpec.lookupSql, fieldSpec.lookupKey,
                        fieldSpec.lookupList);
        combo->bind(m_source, fieldSpec.field);
        combo->setEnabled(!fieldSpec.readOnly);
        return combo;
    }
    case FieldSpec::Kind::Memo: {
        auto *memo = new MemoEdit(parent);
        memo->bind(m_source, fieldSpec.field);
        if (fieldSpec.readOnly)
            memo->setReadOnly(true);
        return memo;
    }
    case FieldSpec::Kind::Picture: {
        auto *picture = new PictureBox(parent);
        picture->bind(m_source, fieldSpec.field);
        return picture;
    }
    }
    return nullptr;
}

} // namespace ui
