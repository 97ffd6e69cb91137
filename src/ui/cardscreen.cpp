/*
 * Drives a record card through one showing: the constructor sets up a cached TableRecord that
 * watches for changes saved elsewhere, a FormBuilder on it and the F5/F6 buttons. showEvent marks
 * a new opening; onActivate then reads Tag once, appends or loads the row and calls recordReady.
 * save closes with Tag 1 only when nothing refused, and cancel drops the pending changes and
 * closes with Tag 0.
 */
#include "ui/cardscreen.h"

#include "ui/commandbutton.h"
#include "ui/messages.h"
#include "ui/tablerecord.h"

#include "db/dberror.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

#include <utility>

namespace ui {

CardScreen::CardScreen(db::Transaction &transaction, const QString &table, const QString &keyField,
                       const QString &objectName, const QString &caption, QWidget *parent)
    : Screen(parent), m_transaction(transaction),
      m_record(std::make_unique<TableRecord>(transaction, table, QStringList{keyField})),
      m_builder(m_record.get(), &transaction), m_content(new QVBoxLayout),
      m_buttons(new QHBoxLayout)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setChrome(Chrome::NoCloseBox);
    // Cached mode keeps the edit in the record until the save; cancelUpdates() in cancel() and in
    // an Add opening throws it away.
    m_record->setWriteMode(TableRecord::WriteMode::Cached);
    m_record->setGuardAgainstChangesElsewhere(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_content, 1);
    layout->addLayout(m_buttons);
    m_buttons->addStretch();
    commandButton(this, m_buttons, QStringLiteral("F5-Kayıt"), Qt::Key_F5, [this] { save(); });
    commandButton(this, m_buttons, QStringLiteral("F6-Vazgeç"), Qt::Key_F6, [this] { cancel(); });
}

CardScreen::~CardScreen() = default;

QWidget *CardScreen::editor(const QString &field) const
{
    return m_builder.editor(field);
}

QWidget *CardScreen::addPage(const QString &title, const QList<FieldSpec> &fields)
{
    auto *page = new QWidget(this);
    m_builder.build(page, fields);
    addPageWidget(title, page);
    return page;
}

void CardScreen::addPageWidget(const QString &title, QWidget *page)
{
    // An untitled page goes straight into the content layout; the tab widget is made only for the
    // first titled page.
    if (title.isEmpty()) {
        m_content->addWidget(page);
        return;
    }
    if (!m_pages) {
        m_pages = new QTabWidget(this);
        m_content->addWidget(m_pages);
    }
    m_pages->addTab(page, title);
}

void CardScreen::buildInto(QWidget *widget, const QList<FieldSpec> &fields)
{
    m_builder.build(widget, fields);
}

void CardScreen::showEvent(QShowEvent *event)
{
    // Only a show that the program itself asks for starts an opening. std::exchange takes the
    // caller's commit and sets the public field back to Now for the next caller.
    if (!event->spontaneous()) {
        m_opening = true;
        m_commit = std::exchange(commit, Commit::Now);
    }
    Screen::showEvent(event);
}

void CardScreen::onActivate()
{
    if (!m_opening)
        return;
    m_opening = false;
    showFirstPages(this);
    m_mode = modeFromTag(Tag);
    try {
        if (m_mode == CardMode::Add) {
            // Anything left in the record from an earlier showing is dropped before the new row
            // gets its defaults.
            m_record->cancelUpdates();
            m_record->append(newRecordDefaults());
        } else if (!m_record->load(keyValue())) {
            messages().warning(missingRecordMessage());
            Tag = 0;
            closeLater(Rejected);
            return;
        } else {
            m_record->edit();
        }
        recordReady();
    } catch (const db::DbError &error) {
        messages().error(error.userMessage());
        Tag = 0;
        closeLater(Rejected);
        return;
    }
    // When no editor answers to m_firstField, the focus stays where it is.
    if (QWidget *first = editor(m_firstField))
        first->setFocus();
}

void CardScreen::save()
{
    // Text still being typed in the box that has the focus; a box whose text was refused (its
    // editor said why) keeps the card open with the cursor on it.
    if (!m_record->updateRecord()) {
        // The message is left empty because the refusing editor already gave one; only the cursor
        // moves to refusedField().
        showRefusal(Refusal{QString(), m_record->refusedField()}, this);
        return;
    }
    Outcome refusal;
    try {
        // Database errors and RecordError become refusals as well, so every failure path shows a
        // message and keeps the card open.
        refusal = saveRecord(m_mode);
    } catch (const db::DbError &error) {
        refusal = refuse(error.userMessage());
    } catch (const RecordError &error) {
        refusal = refuse(error.message());
    }
    if (refusal) {
        showRefusal(*refusal, this);
        if (m_record->changedElsewhere())
            offerReload();
        return;
    }
    Tag = 1;
    closeWith(Accepted);
}

void CardScreen::offerReload()
{
    if (!messages().yesNo(
            QStringLiteral("Kaydın son hali yeniden okunsun mu?\rEvet: yaptığınız değişiklikler "
                           "bırakılır. Hayır: kart yazdıklarınızla açık kalır.")))
        return;
    try {
        // False means the row no longer exists, and the card closes as a cancel would; otherwise
        // the reloaded row is put back into edit.
        if (!m_record->reloadStored()) {
            messages().warning(missingRecordMessage());
            Tag = 0;
            closeWith(Rejected);
            return;
        }
        m_record->edit();
        recordReady();
    } catch (const db::DbError &error) {
        messages().error(error.userMessage());
        return;
    }
    if (QWidget *first = editor(m_firstField))
        first->setFocus();
}

void CardScreen::cancel()
{
    Tag = 0;
    m_record->cancelUpdates();
    closeWith(Rejected);
}

} // namespace ui
