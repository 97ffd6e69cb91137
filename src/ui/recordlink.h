#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

namespace ui {

class RecordSource;

// What every bound editor shares: the link between one widget and one field of a
// RecordSource. The editor gives two callbacks: `read` shows the field's value, `flush` writes
// what the user typed and has not written yet, and returns false when that was refused. The link
// calls `read` whenever the field or the whole record changed and `flush` when the source is
// about to post; a refused flush is reported to the source (RecordSource::updateRecord()).
class RecordLink final : public QObject
{
    Q_OBJECT

public:
    RecordLink(QWidget *editor, std::function<void()> read, std::function<bool()> flush);

    void bind(RecordSource *source, const QString &field);
    bool isBound() const { return m_source != nullptr; }
    RecordSource *source() const { return m_source; }
    QString field() const { return m_field; }

    QVariant value() const;
    // The field may be written: bound, with a record or room for one, and not read-only.
    bool isWritable() const;
    // Typing begins: puts the record into edit (the first typed key does that).
    void beginEdit();
    // Writes `value` into the field. A value that validation refuses, or that the record
    // cannot take (RecordError: too long, not a number ...) is not written: the user gets the
    // record's message, the editor shows the old value again, and false is returned.
    bool write(const QVariant &value);

private:
    void readNow();

    QWidget *m_editor;
    std::function<void()> m_read;
    std::function<bool()> m_flush;
    QPointer<RecordSource> m_source;
    QString m_field;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace ui
