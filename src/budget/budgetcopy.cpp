/*
 * Copies the budget lines from the accounting database into the program's GIDBUT in two phases.
 * First, every source row is read into memory through the accounting transaction. Then, in a
 * single all-or-nothing write on the program transaction, the old rows are deleted and the stored
 * rows are inserted. Both phases report errors in a CopyResult rather than by throwing, and each
 * error message starts with the same failure heading.
 */
#include "budget/budgetcopy.h"

#include "budget/budgetsql.h"
#include "core/currency.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"
#include "ui/allornothing.h"

#include <vector>

namespace budget {

namespace {

struct CopiedLine
{
    QVariant KKOD, FKOD, FTIP, EKOD, ODENEK, KAYNO;
};

// A NULL stays an invalid QVariant rather than an empty string, so the inserted row keeps the
// NULL.
QVariant textOrNull(const db::Field &field)
{
    return field.isNull() ? QVariant() : QVariant(field.toString());
}

std::vector<CopiedLine> readLines(db::Transaction &accounting, Layout layout, const QString &year)
{
    std::vector<CopiedLine> lines;
    db::Query query(accounting, sql::copySource(layout));
    sql::bindYear(query, year);
    for (query.open(); !query.eof(); query.next()) {
        // Passing through core::Currency brings the allowance to the currency's four decimals
        // before it is written.
        const db::Field odenek = query.field(QStringLiteral("ODENEK"));
        const db::Field kayno = query.field(QStringLiteral("KAYNO"));
        lines.push_back({textOrNull(query.field(QStringLiteral("KKOD"))),
                         textOrNull(query.field(QStringLiteral("FKOD"))),
                         textOrNull(query.field(QStringLiteral("FTIP"))),
                         textOrNull(query.field(QStringLiteral("EKOD"))),
                         // The allowance travels as currency: four decimals.
                         odenek.isNull()
                             ? QVariant()
                             : QVariant(core::Currency::fromDouble(odenek.toDouble()).toDouble()),
                         kayno.isNull() ? QVariant() : QVariant(kayno.toInt())});
    }
    return lines;
}

QString failure(const QString &detail)
{
    return QStringLiteral("DİKKAT! Hata Oluştuğundan Aktarma İşlemi Yapılamadı") + u'\n' + detail;
}

} // namespace

CopyResult copyBudgetLines(db::Transaction &accounting, Layout layout, const QString &year,
                           db::Transaction &program)
{
    // Every row is read before anything is written, so a read failure returns with the program's
    // transaction untouched.
    std::vector<CopiedLine> lines;
    try {
        lines = readLines(accounting, layout, year);
    } catch (const db::DbError &error) {
        return {false, 0, failure(error.userMessage())};
    }

    // All or nothing, the commit included: a copy that cannot be made durable is undone too.
    const ui::Outcome refusal = ui::writeAllOrNothing(program, ui::Commit::Now, [&] {
        // The delete and the inserts run inside the same all-or-nothing block, so an insert that
        // fails brings the deleted rows back.
        db::exec(program, sql::copyDelete());
        // One statement serves every line; all six values are bound again each time, so nothing
        // carries over from the previous row.
        db::Query insert(program, sql::copyInsert());
        for (const CopiedLine &line : lines) {
            insert.bind(QStringLiteral("KKOD"), line.KKOD);
            insert.bind(QStringLiteral("FKOD"), line.FKOD);
            insert.bind(QStringLiteral("FTIP"), line.FTIP);
            insert.bind(QStringLiteral("EKOD"), line.EKOD);
            insert.bind(QStringLiteral("ODENEK"), line.ODENEK);
            insert.bind(QStringLiteral("KAYNO"), line.KAYNO);
            insert.execute();
        }
    });
    // A present refusal means the block or its commit failed and everything was undone. Its
    // message follows the failure heading.
    if (refusal)
        return {false, 0, failure(refusal->message)};
    // The count is the number of rows read. An empty source empties GIDBUT and still reports the
    // copy as done, with 0 lines.
    return {true, int(lines.size()), QStringLiteral("Aktarma İşlemlemi Tamamlandı.")};
}

} // namespace budget
