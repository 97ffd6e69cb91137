#pragma once

#include "ui/commandoutcome.h"
#include "ui/formbuilder.h"
#include "ui/linemodel.h"
#include "ui/masterdetail.h"
#include "ui/screen.h"
#include "ui/tablerecord.h"

#include <QVariantMap>

#include <memory>

class QBoxLayout;

namespace db {
class Transaction;
}

namespace ui {

class Grid;

// The shape of a screen with a header row, its 1:1 detail row and editable lines, saved as one
// unit (MasterDetail): a procurement file with its details and materials, a slip with its
// lines. The header and the detail are cached records whose fields are described as data
// (FieldSpec); the lines are a cached LineModel shown in grid(). The header, the detail and the
// lines share the header's key (KAYNO ...): the detail and every line take it.
//
// "F5-Kayıt" runs the screen's own checks, then the unit's save: on a refusal the message is
// shown, the cursor goes to its field and everything typed stays, still pending, for another
// save. "F6-Vazgeç" throws the header's, the detail's and the lines' changes away. Both close
// the screen (Tag 1 saved, 0 cancelled) unless the subclass handles saved() itself. The subclass
// opens its file in its activation (openNew() or openExisting()), skipping that when it comes
// back from a picker or dialog of its own (Screen::hazir()), which would drop what was typed.
class MasterDetailScreen : public Screen
{
    Q_OBJECT

public:
    struct Tables
    {
        QString header;
        QStringList headerKey; // shared with the detail and the lines
        QString detail;        // empty: no detail row
        QString lines;
        QStringList lineKey;
    };

    TableRecord &header() { return m_header; }
    TableRecord *detail() { return m_detail.get(); }
    LineModel &lines() { return m_lines; }
    MasterDetail &unit() { return m_unit; }
    Grid *grid() const { return m_grid; }
    // Header and detail editors by field name (the header's first).
    QWidget *editor(const QString &field) const;

    // "F5-Kayıt" and "F6-Vazgeç".
    void save();
    void cancel();

protected:
    MasterDetailScreen(db::Transaction &transaction, const Tables &tables,
                       const QString &objectName, const QString &caption, QWidget *parent);

    db::Transaction &transaction() const { return m_transaction; }
    QBoxLayout *contentLayout() const { return m_content; }
    // Builds header or detail fields into a widget the screen lays out itself.
    void buildHeader(QWidget *widget, const QList<FieldSpec> &fields);
    void buildDetail(QWidget *widget, const QList<FieldSpec> &fields);

    // Reads the header with `key` (values by the header's key fields), its detail (begun as a
    // new row with the key when there is none) and its lines; false when there is no such
    // header. Throws db::DbError.
    bool openExisting(const QVariantMap &key);
    // Begins a new header and detail with `key` and the defaults, and an empty set of lines
    // under the key. Throws db::DbError.
    void openNew(const QVariantMap &key, const QVariantMap &headerDefaults = {},
                 const QVariantMap &detailDefaults = {});

    // The screen's own checks before the unit is written (required fields ...).
    virtual Outcome checkBeforeSave() { return std::nullopt; }
    // After a save went through: by default the screen closes with Tag 1.
    virtual void saved();

private:
    void openLines(const QVariantMap &key);

    db::Transaction &m_transaction;
    TableRecord m_header;
    std::unique_ptr<TableRecord> m_detail;
    LineModel m_lines;
    MasterDetail m_unit;
    FormBuilder m_headerForm;
    FormBuilder m_detailForm;
    Grid *m_grid;
    QBoxLayout *m_content;
};

} // namespace ui
