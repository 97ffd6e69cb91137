/*
 * Connects one editor to one field. bind() routes the source's field-change and record-change
 * signals to the editor's read callback, and the source's update request to its flush callback.
 * write() goes through the source's validation and shows the stored value again when the value is
 * refused.
 */
#include "ui/recordlink.h"

#include "ui/messages.h"
#include "ui/recordsource.h"

#include <QWidget>

namespace ui {

RecordLink::RecordLink(QWidget *editor, std::function<void()> read, std::function<bool()> flush)
    : QObject(editor), m_editor(editor), m_read(std::move(read)), m_flush(std::move(flush))
{
}

void RecordLink::bind(RecordSource *source, const QString &field)
{
    // Earlier connections are dropped so a rebound editor reacts only to its new source and field.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_source = source;
    m_field = field.toUpper();
    if (source) {
        m_connections.append(
            connect(source, &RecordSource::fieldChanged, this, [this](const QString &changed) {
                if (changed.compare(m_field, Qt::CaseInsensitive) == 0)
                    readNow();
            }));
        m_connections.append(
            connect(source, &RecordSource::recordChanged, this, &RecordLink::readNow));
        m_connections.append(connect(source, &RecordSource::updateRequested, this, [this] {
            // Only a refused flush is reported; the source keeps the first field named.
            if (!m_flush() && m_source)
                m_source->noteRefusedUpdate(m_field);
        }));
    }
    readNow();
}

QVariant RecordLink::value() const
{
    return m_source ? m_source->value(m_field) : QVariant();
}

bool RecordLink::isWritable() const
{
    return m_source && !m_source->isReadOnly(m_field);
}

void RecordLink::beginEdit()
{
    if (m_source && !m_source->isEditing())
        m_source->edit();
}

bool RecordLink::write(const QVariant &value)
{
    if (!isWritable())
        return false;
    bool accepted = false;
    try {
        accepted = m_source->setValue(m_field, value);
    } catch (const RecordError &error) {
        messages().warning(error.message());
    }
    // Refused by validation or by a thrown RecordError: either way the editor shows the stored
    // value again.
    if (!accepted)
        readNow();
    return accepted;
}

void RecordLink::readNow()
{
    m_read();
}

} // namespace ui
