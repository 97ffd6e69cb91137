#pragma once

#include "budget/accountingsettings.h"

#include <QString>

namespace db {
class Transaction;
}

namespace budget {

// The outcome of "Gider Kodları Güncelle": whether the copy was made, how many lines it holds,
// and the message to show.
struct CopyResult
{
    bool done = false;
    int copied = 0;
    QString message;
};

// Rewrites the program's copy of the budget lines from the accounting database: its "03." and
// "06." lines (of the working year in layout "2") replace every line of the program's GIDBUT,
// keeping their KAYNO. All or nothing: on any error the program's GIDBUT is as it was, earlier
// uncommitted work in `program` is untouched, and the message says the copy was not made. On
// success the copy is committed (retaining) before the message says it is done.
CopyResult copyBudgetLines(db::Transaction &accounting, Layout layout, const QString &year,
                           db::Transaction &program);

} // namespace budget
