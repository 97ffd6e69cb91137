/*
 * Holds what every record source shares: the refusal bookkeeping around updateRecord(), the
 * field-name lookup, and a helper that connects one field's change to a handler.
 */
#include "ui/recordsource.h"

namespace ui {

RecordSource::RecordSource(QObject *parent) : QObject(parent) {}

bool RecordSource::hasField(const QString &field) const
{
    return fieldNames().contains(field, Qt::CaseInsensitive);
}

bool RecordSource::updateRecord()
{
    // Cleared first so a refusal from an earlier request does not stop this one; the editors'
    // flushes run during the emit.
    m_refusedField.clear();
    Q_EMIT updateRequested();
    return m_refusedField.isEmpty();
}

void RecordSource::noteRefusedUpdate(const QString &field)
{
    // Only the first refused field is kept.
    if (m_refusedField.isEmpty())
        m_refusedField = field;
}

bool RecordSource::isReadOnly(const QString &) const
{
    return false;
}

QMetaObject::Connection onFieldChanged(RecordSource *source, const QString &field, QObject *context,
                                       std::function<void()> handler)
{
    return QObject::connect(source, &RecordSource::fieldChanged, context,
                            [field, handler = std::move(handler)](const QString &changed) {
                                if (changed.compare(field, Qt::CaseInsensitive) == 0)
                                    handler();
                            });
}

RecordError::RecordError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

} // namespace ui
