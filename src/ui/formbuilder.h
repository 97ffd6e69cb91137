#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QFormLayout;
class QWidget;

namespace db {
class Transaction;
}

namespace ui {

class RecordSource;

// One field of a record form described as data: many cards share one shape, so a card lists
// its fields and FormBuilder makes the captions and bound editors.
struct FieldSpec
{
    enum class Kind {
        Text,     // BoundLineEdit, max length from the column
        Password, // BoundLineEdit with '*' echo
        Date,     // DateEdit ('!99/99/0000')
        Number,   // NumberEdit with displayMask / editMask
        Code,     // CodeCombo over codeColumn's letter ↔ word table
        Radio,    // RadioGroup with items / values
        Lookup,   // LookupCombo over lookupSql (key, list fields)
        Memo,     // MemoEdit on a text blob
        Picture,  // PictureBox on a binary blob
    };

    QString field;
    QString caption;
    Kind kind = Kind::Text;
    QString displayMask = QStringLiteral("#,0.00");
    QString editMask = QStringLiteral("0.00");
    QString codeColumn; // "TABLE.COLUMN"
    QStringList items;  // radio captions
    QStringList values; // radio values (indices when empty)
    QString lookupSql;
    QString lookupKey;
    QString lookupList;
    bool readOnly = false;
    QString objectName; // the field's name when empty
};

// Builds bound editors for a list of field descriptions into a form layout (caption on the
// left, editor on the right), each named after its field (or objectName) so that screens and
// tests find it with findChild.
class FormBuilder
{
public:
    // Lookup lists run in `lookupTransaction` (required only for Kind::Lookup fields).
    explicit FormBuilder(RecordSource *source, db::Transaction *lookupTransaction = nullptr);

    // Adds one row per field to `layout` (created on `page` when it has none).
    void build(QWidget *page, const QList<FieldSpec> &fields);

    QWidget *editor(const QString &field) const { return m_editors.value(field.toUpper()); }
    template <typename Editor> Editor *editor(const QString &field) const
    {
        return qobject_cast<Editor *>(editor(field));
    }

private:
    QWidget *makeEditor(const FieldSpec &fieldSpec, QWidget *parent);

    RecordSource *m_source;
    db::Transaction *m_lookupTransaction;
    QHash<QString, QWidget *> m_editors;
};

} // namespace ui
