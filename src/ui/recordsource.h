#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace ui {

// A record that bound editors read and write: a record card's row (TableRecord) or the current
// row of an editable grid. Field names are the column names, upper case as in the database.
//
// Values travel as Qt types, as db::Query returns them: QString for text and text blobs,
// QByteArray for binary blobs, QDate, int/qint64, double; NULL is an invalid QVariant.
//
// States: browsing (a record or none), editing a loaded record, inserting a new one.
// setValue() on a browsed record puts it into edit first; on an empty source it begins a new
// record. post() makes the edit final (how far depends on the source: written into the
// transaction or kept in a cache until the source is applied); cancel() restores the values
// from before the edit. Errors in post() are thrown: db::DbError from the database,
// ui::RecordError for a rule of the record (a required field left empty ...).
class RecordSource : public QObject
{
    Q_OBJECT

public:
    explicit RecordSource(QObject *parent = nullptr);

    virtual QStringList fieldNames() const = 0;
    bool hasField(const QString &field) const;

    // The field's value in the current record; an invalid QVariant for NULL or no record.
    virtual QVariant value(const QString &field) const = 0;

    // Sets a field from an editor or from code, after the field's validation; returns false
    // when validation refused the value (the old value stays; whoever refused it has told the
    // user why).
    bool setValue(const QString &field, const QVariant &value)
    {
        return writeValue(field, value, true);
    }
    // The same without the field's validation: a value chosen in a picker is taken as it is.
    bool setValueUnchecked(const QString &field, const QVariant &value)
    {
        return writeValue(field, value, false);
    }

    virtual bool isEditing() const = 0;   // editing or inserting
    virtual bool isInserting() const = 0; // a new record that was not posted yet
    virtual bool isEmpty() const = 0;     // no current record at all

    virtual void edit() = 0;
    virtual void post() = 0;
    virtual void cancel() = 0;

    // Most characters the field holds (the column's width); 0 when it has no such limit.
    virtual int maxLength(const QString &field) const = 0;
    // A field that editors show but never write (calculated, or locked by the screen).
    virtual bool isReadOnly(const QString &field) const;

    // Asks the bound editors to write what they hold and have not written yet (text typed into
    // a box that still has the focus). Every source's post() calls it first. Returns false when
    // an editor's text could not be written (no number, refused by validation ...): that editor
    // has told the user why, and refusedField() names its field, so that a save stops there.
    bool updateRecord();
    QString refusedField() const { return m_refusedField; }
    // A bound editor reports that the text it was asked to write was refused.
    void noteRefusedUpdate(const QString &field);

Q_SIGNALS:
    // A field's value changed: typed, set from code, or recomputed.
    void fieldChanged(const QString &field);
    // The current record moved, was loaded again, or cancel() restored it: read every field.
    void recordChanged();
    // Editing, inserting or browsing changed.
    void stateChanged();
    // See updateRecord().
    void updateRequested();

protected:
    virtual bool writeValue(const QString &field, const QVariant &value, bool validate) = 0;

private:
    QString m_refusedField;
};

// Runs `handler` after `field` of `source` changed (a header field-change cascade). The
// connection lives as long as `context`. A screen that fills fields itself and must not
// cascade meanwhile keeps a switch of its own and tests it in the handler.
QMetaObject::Connection onFieldChanged(RecordSource *source, const QString &field, QObject *context,
                                       std::function<void()> handler);

// A rule of a record refused it; `message()` is the Turkish text for the user.
class RecordError : public std::runtime_error
{
public:
    explicit RecordError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace ui
