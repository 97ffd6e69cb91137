/*
 * Frames a screen over a cached header, an optional detail and lines that share one key, and wires
 * F5 and F6 to the MasterDetail unit. All three parts are cached, so nothing is written until the
 * unit saves. openNew() and openExisting() begin or load the header and the detail, then reopen
 * the lines under the key. save() runs the subclass's checks, then the unit, and closes only when
 * both pass.
 */
#include "ui/masterdetailscreen.h"

#include "ui/commandbutton.h"
#include "ui/grid.h"

#include "db/dberror.h"

#include <QBoxLayout>

namespace ui {

namespace {

// An empty detail table name leaves m_detail null; the unit and the detail form then receive
// nullptr. The detail is keyed by the header's key fields.
std::unique_ptr<TableRecord> makeDetail(db::Transaction &transaction,
                                        const MasterDetailScreen::Tables &tables)
{
    if (tables.detail.isEmpty())
        return nullptr;
    auto detail = std::make_unique<TableRecord>(transaction, tables.detail, tables.headerKey);
    detail->setWriteMode(TableRecord::WriteMode::Cached);
    return detail;
}

} // namespace

// m_unit takes m_detail.get() and m_lines, so both must be declared before m_unit for this
// initialiser order to hold.
MasterDetailScreen::MasterDetailScreen(db::Transaction &transaction, const Tables &tables,
                                       const QString &objectName, const QString &caption,
                                       QWidget *parent)
    : Screen(parent), m_transaction(transaction),
      m_header(transaction, tables.header, tables.headerKey),
      m_detail(makeDetail(transaction, tables)),
      m_unit(transaction, m_header, m_detail.get(), m_lines), m_headerForm(&m_header, &transaction),
      m_detailForm(m_detail.get(), &transaction), m_grid(new Grid(this)), m_content(new QVBoxLayout)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setChrome(Chrome::NoCloseBox);
    // The detail is set to cached in makeDetail(), and the lines are buffered as cached below;
    // together this keeps every write inside the unit's save.
    m_header.setWriteMode(TableRecord::WriteMode::Cached);
    m_lines.setTransaction(transaction);
    m_lines.setTable(tables.lines, tables.lineKey);
    m_lines.setBuffering(LineModel::Buffering::Cached);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setGridModel(&m_lines);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_content, 1);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch();
    commandButton(this, buttons, QStringLiteral("F5-Kayıt"), Qt::Key_F5, [this] { save(); });
    commandButton(this, buttons, QStringLiteral("F6-Vazgeç"), Qt::Key_F6, [this] { cancel(); });
}

QWidget *MasterDetailScreen::editor(const QString &field) const
{
    // When a field name exists on both forms, the header's editor wins.
    if (QWidget *header = m_headerForm.editor(field))
        return header;
    return m_detailForm.editor(field);
}

void MasterDetailScreen::buildHeader(QWidget *widget, const QList<FieldSpec> &fields)
{
    m_headerForm.build(widget, fields);
}

void MasterDetailScreen::buildDetail(QWidget *widget, const QList<FieldSpec> &fields)
{
    m_detailForm.build(widget, fields);
}

bool MasterDetailScreen::openExisting(const QVariantMap &key)
{
    QVariantList values;
    // Values follow the header's key-field order; a field missing from `key` becomes an invalid
    // value.
    for (const QString &field : m_header.keyFields())
        values.append(key.value(field));
    // When no header is found, the detail and the lines are emptied so nothing of a previously
    // opened file stays on the screen.
    if (!m_header.load(values)) {
        if (m_detail)
            m_detail->clear();
        m_lines.close();
        return false;
    }
    if (m_detail && !m_detail->load(values))
        m_detail->append(key); // an empty detail is begun as a new row
    openLines(key);
    return true;
}

void MasterDetailScreen::openNew(const QVariantMap &key, const QVariantMap &headerDefaults,
                                 const QVariantMap &detailDefaults)
{
    m_header.clear();
    // The key is inserted after the defaults, so key fields override defaults of the same name.
    QVariantMap header = headerDefaults;
    header.insert(key);
    m_header.append(header);
    if (m_detail) {
        m_detail->clear();
        QVariantMap detail = detailDefaults;
        detail.insert(key);
        m_detail->append(detail);
    }
    openLines(key);
}

void MasterDetailScreen::openLines(const QVariantMap &key)
{
    m_lines.cancelUpdates(); // nothing of another header is carried over
    // The master is set before open(), so the lines are read under the new key.
    m_lines.setMaster(key);
    m_lines.open();
}

void MasterDetailScreen::save()
{
    // The unit's save runs only when the subclass's checks pass; a refusal from either takes the
    // same path.
    Outcome refusal = checkBeforeSave();
    if (!refusal)
        refusal = m_unit.save();
    if (refusal) {
        // The screen stays open on a refusal, keeping every pending edit for another save.
        showRefusal(*refusal, this);
        return;
    }
    saved();
}

void MasterDetailScreen::saved()
{
    Tag = 1;
    closeWith(Accepted);
}

void MasterDetailScreen::cancel()
{
    // All three parts' changes are thrown away before the screen closes with Tag 0.
    m_unit.cancel();
    Tag = 0;
    closeWith(Rejected);
}

} // namespace ui
