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
    auto *layout = qobject_cast<QFormLayout *>(page->layout());
    if (!layout)
        layout = new QFormLayout(page);
    for (const FieldSpec &spec : fields) {
        QWidget *editor = makeEditor(spec, page);
        editor->setObjectName(spec.objectName.isEmpty() ? spec.field.toUpper() : spec.objectName);
        auto *label = new QLabel(spec.caption, page);
        label->setBuddy(editor);
        layout->addRow(label, editor);
        m_editors.insert(spec.field.toUpper(), editor);
    }
}

QWidget *FormBuilder::makeEditor(const FieldSpec &spec, QWidget *parent)
{
    switch (spec.kind) {
    case FieldSpec::Kind::Text:
    case FieldSpec::Kind::Password: {
        auto *edit = new BoundLineEdit(parent);
        if (spec.kind == FieldSpec::Kind::Password)
            setPasswordEcho(edit);
        edit->bind(m_source, spec.field);
        if (spec.readOnly)
            edit->setReadOnly(true);
        return edit;
    }
    case FieldSpec::Kind::Date: {
        auto *edit = new DateEdit(parent);
        edit->bind(m_source, spec.field);
        if (spec.readOnly)
            edit->setReadOnly(true);
        return edit;
    }
    case FieldSpec::Kind::Number: {
        auto *edit = new NumberEdit(parent);
        edit->setMasks(spec.displayMask, spec.editMask);
        edit->bind(m_source, spec.field);
        if (spec.readOnly)
            edit->setReadOnly(true);
        return edit;
    }
    case FieldSpec::Kind::Code: {
        auto *combo = new CodeCombo(parent);
        combo->setColumn(spec.codeColumn);
        combo->bind(m_source, spec.field);
        combo->setEnabled(!spec.readOnly);
        return combo;
    }
    case FieldSpec::Kind::Radio: {
        auto *group = new RadioGroup(parent);
        group->setItems(spec.items, spec.values);
        group->bind(m_source, spec.field);
        group->setEnabled(!spec.readOnly);
        return group;
    }
    case FieldSpec::Kind::Lookup: {
        auto *combo = new LookupCombo(parent);
        Q_ASSERT_X(m_lookupTransaction, "FormBuilder", "a lookup field needs a transaction");
        combo->setQuery(*m_lookupTransaction, spec.lookupSql, spec.lookupKey, spec.lookupList);
        combo->bind(m_source, spec.field);
        combo->setEnabled(!spec.readOnly);
        return combo;
    }
    case FieldSpec::Kind::Memo: {
        auto *memo = new MemoEdit(parent);
        memo->bind(m_source, spec.field);
        if (spec.readOnly)
            memo->setReadOnly(true);
        return memo;
    }
    case FieldSpec::Kind::Picture: {
        auto *picture = new PictureBox(parent);
        picture->bind(m_source, spec.field);
        return picture;
    }
    }
    return nullptr;
}

} // namespace ui
