#pragma once

#include "ui/commandoutcome.h"

#include <QList>
#include <QString>

namespace db {
class Transaction;
}

namespace ui {

class LineModel;
class TableRecord;

// A header row, its 1:1 detail row and its lines, written as one unit: a procurement file
// (ONAY, ONDET, MALZEME), a slip with its lines. The header and the detail are cached records,
// the lines a cached LineModel; nothing reaches the database before save().
//
// save(): posts the line being edited (or drops it when its required field is empty), then,
// inside a savepoint, writes the parts in the order the screen gives and commits retaining
// when the screen says so (see writeAllOrNothing). When anything fails, the transaction goes
// back to the savepoint and every part keeps what was typed, still pending: after the clerk
// fixed the cause, the next save writes everything again, exactly once. cancel() throws all
// three parts' changes away.
class MasterDetail
{
public:
    enum class Part { Header, Detail, Lines };

    // `detail` may be null (a header with lines only).
    MasterDetail(db::Transaction &transaction, TableRecord &header, TableRecord *detail,
                 LineModel &lines);

    // The order in which save() writes the parts. Default: header, detail, lines.
    void setWriteOrder(const QList<Part> &order) { m_order = order; }
    QList<Part> writeOrder() const { return m_order; }
    // Whether save() commits (retaining): a screen opened by a caller that commits its own
    // work, or one whose rule writes without committing, says ByCaller. Default: Now.
    void setCommit(Commit commit) { m_commit = commit; }
    Commit commit() const { return m_commit; }
    // A line being edited whose field is empty at save time is dropped instead of posted.
    void setLineRequiredField(const QString &field) { m_lineRequired = field; }

    // Done, or refused with the message to show (empty when a line rule refused the pending
    // line and has told the clerk why).
    Outcome save();
    void cancel();

private:
    void write(Part part, QList<Part> &written);
    void restore(const QList<Part> &written);

    db::Transaction &m_transaction;
    TableRecord &m_header;
    TableRecord *m_detail;
    LineModel &m_lines;
    QList<Part> m_order{Part::Header, Part::Detail, Part::Lines};
    Commit m_commit = Commit::Now;
    QString m_lineRequired;
};

} // namespace ui
