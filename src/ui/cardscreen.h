#pragma once

#include "ui/cardmode.h"
#include "ui/commandoutcome.h"
#include "ui/formbuilder.h"
#include "ui/screen.h"

#include <memory>

class QBoxLayout;
class QPushButton;
class QTabWidget;

namespace db {
class Transaction;
}

namespace ui {

class TableRecord;

// The shape of a record card. The caller sets the mode in Tag (0 adds, 1 changes the
// record whose key it put into the card's key field) and reads Tag back (1 saved, 0 cancelled).
// The card edits one row of its table in a cached record: "F5-Kayıt" runs the card's checks
// and save rule; a refusal shows its message, puts the cursor on its field and keeps the card
// open with everything typed; "F6-Vazgeç" drops the edit. A save never overwrites what another
// workstation saved since the card read the row: the card says so and offers to read it again. The
// fields are described as data (FieldSpec) and built into pages.
class CardScreen : public Screen
{
    Q_OBJECT

public:
    // Whether the save commits (the menu's lists) or leaves it to its caller (a screen with
    // uncommitted work of its own). Like Tag, an input of one showing: the showing takes it
    // (commitMode()) and the field goes back to Now, so a caller that sets nothing never
    // inherits the previous caller's mode.
    Commit commit = Commit::Now;

    TableRecord &record() const { return *m_record; }
    // Editors by field name.
    QWidget *editor(const QString &field) const;

    // "F5-Kayıt" and "F6-Vazgeç".
    void save();
    void cancel();

protected:
    CardScreen(db::Transaction &transaction, const QString &table, const QString &keyField,
               const QString &objectName, const QString &caption, QWidget *parent);
    ~CardScreen() override;

    db::Transaction &transaction() const { return m_transaction; }
    // Builds fields into a page of their own (a tab when the card has several pages).
    QWidget *addPage(const QString &title, const QList<FieldSpec> &fields);
    // Builds fields into a widget the card lays out itself.
    void buildInto(QWidget *widget, const QList<FieldSpec> &fields);
    QBoxLayout *contentLayout() const { return m_content; }
    FormBuilder &builder() { return m_builder; }
    // Adds a ready-made widget as a page (a tab when the card has several pages).
    void addPageWidget(const QString &title, QWidget *page);
    void setFirstField(const QString &field) { m_firstField = field; }

    // The mode that the caller's Tag asks for (most cards: 1 changes, anything else adds).
    virtual CardMode modeFromTag(int tag) const
    {
        return tag == 1 ? CardMode::Change : CardMode::Add;
    }
    // The key the caller handed over (change mode).
    virtual QVariant keyValue() const = 0;
    // Starting values of a new record.
    virtual QVariantMap newRecordDefaults() const { return {}; }
    // The card's checks and save rule, in the mode the card was opened.
    virtual Outcome saveRecord(CardMode mode) = 0;
    // The key of the record to change was not found.
    virtual QString missingRecordMessage() const = 0;
    // After the record was appended or loaded (lists read again, focus ...).
    virtual void recordReady() {}

    CardMode mode() const { return m_mode; }
    // The commit mode of this showing, as its caller set it.
    Commit commitMode() const { return m_commit; }
    // The row was changed by another workstation since the card read it: Yes reads it again and
    // drops the edit, No keeps the card open with what was typed.
    void offerReload();
    // The card's opening work runs when it is shown, not when it becomes active again after a
    // picker or dialog of its own: that would throw away what the clerk has typed.
    void showEvent(QShowEvent *event) override;
    void onActivate() override;

private:
    db::Transaction &m_transaction;
    std::unique_ptr<TableRecord> m_record;
    FormBuilder m_builder;
    QBoxLayout *m_content;
    QTabWidget *m_pages = nullptr;
    QBoxLayout *m_buttons;
    QString m_firstField;
    CardMode m_mode = CardMode::Add;
    bool m_opening = false;
    Commit m_commit = Commit::Now;
};

} // namespace ui
