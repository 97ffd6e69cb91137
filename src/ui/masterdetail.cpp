#include "ui/masterdetail.h"

#include "ui/allornothing.h"
#include "ui/linemodel.h"
#include "ui/tablerecord.h"

namespace ui {

MasterDetail::MasterDetail(db::Transaction &transaction, TableRecord &header, TableRecord *detail,
                           LineModel &lines)
    : m_transaction(transaction), m_header(header), m_detail(detail), m_lines(lines)
{
}

Outcome MasterDetail::save()
{
    if (!m_lines.finishPending(m_lineRequired))
        return refuse(QString()); // the line's rule has shown why
    QList<Part> written;
    const Outcome refusal = writeAllOrNothing(m_transaction, m_commit, [&] {
        for (const Part part : m_order)
            write(part, written);
    });
    if (refusal) {
        restore(written);
        return refusal;
    }
    m_lines.commitUpdates();
    return std::nullopt;
}

void MasterDetail::write(Part part, QList<Part> &written)
{
    switch (part) {
    case Part::Header:
        m_header.applyUpdates();
        break;
    case Part::Detail:
        if (!m_detail)
            return;
        m_detail->applyUpdates();
        break;
    case Part::Lines:
        // The line being edited was finished before the savepoint: nothing can refuse here.
        m_lines.applyUpdates();
        break;
    }
    written.append(part);
}

void MasterDetail::restore(const QList<Part> &written)
{
    // The lines keep their changes until commitUpdates(); the records are told that what they
    // wrote was rolled back.
    if (written.contains(Part::Header))
        m_header.restoreApplied();
    if (m_detail && written.contains(Part::Detail))
        m_detail->restoreApplied();
}

void MasterDetail::cancel()
{
    m_header.cancelUpdates();
    if (m_detail)
        m_detail->cancelUpdates();
    m_lines.cancelUpdates();
}

} // namespace ui
