/*
 * Turns the TANIM.VER text into a number, maps that number to an action, and holds the SQL of the
 * two old upgrade steps. Each step runs its statements inside the caller's main transaction and
 * ends with a commit-retaining, so the transaction stays open for later work. readDatabaseVersion
 * gives the text that decideVersion judges.
 */
#include "shell/versioncheck.h"

#include "core/kodcoz.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"

#include <QStringList>

namespace shell {

namespace {

// Only the ASCII digits 0–9 count, so signs, spaces and digits of other scripts fail. The empty
// text fails too.
bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Statements run one after another, and the first one that throws stops the rest. The
// rollback-retaining then undoes whatever the earlier statements did since the transaction's last
// commit.
bool runStep(db::Transaction &main, const QStringList &statements, QString *error)
{
    try {
        for (const QString &sql : statements) {
            db::Query query(main, sql);
            query.execute();
        }
        main.commitRetaining();
        return true;
    } catch (const db::DbError &e) {
        if (error)
            *error = e.message();
        // The rollback is wrapped so that a second database error cannot escape and replace the
        // first one's message in `error`.
        try {
            main.rollbackRetaining();
        } catch (const db::DbError &) {
            // The step stays undone either way: nothing of it was committed.
        }
        return false;
    }
}

} // namespace

std::optional<int> databaseVersionNumber(const QString &ver)
{
    // value() gives an empty text for a part that KODCOZ does not return. A missing second part
    // therefore simply adds nothing to the number.
    const QStringList parts = core::KODCOZ(ver.trimmed());
    const QString number = parts.value(0) + parts.value(1);
    // More than nine digits do not fit a whole number.
    if (!allDigits(number) || number.size() > 9)
        return std::nullopt;
    // Nine digits stay below 1,000,000,000, inside the range of int, so toInt() cannot overflow
    // here.
    return number.toInt();
}

VersionAction decideVersion(const QString &ver)
{
    const std::optional<int> n = databaseVersionNumber(ver);
    if (!n)
        return VersionAction::RefuseOldDatabase;
    // Thresholds are tested from the oldest up. For example, 10005 gives Upgrade11002, 12000 gives
    // Upgrade14001, 15000 gives RefuseOldDatabase and 20001 gives RefuseOldProgram. "19.2" reads
    // as 192 and so lands in Upgrade11002.
    if (*n < 11002)
        return VersionAction::Upgrade11002;
    if (*n < 14001)
        return VersionAction::Upgrade14001;
    if (*n < kAcceptedDatabaseVersion)
        return VersionAction::RefuseOldDatabase;
    if (*n > kAcceptedDatabaseVersion)
        return VersionAction::RefuseOldProgram;
    return VersionAction::Accept;
}

QStringList upgrade11002Statements()
{
    // The last statement records the new version, so once the step is committed the next check no
    // longer chooses it.
    return {
        QStringLiteral("ALTER TABLE TEKLIF\nADD YM DOUBLE PRECISION"),
        QStringLiteral("ALTER TABLE TANIM\nADD YMAKT VARCHAR(1)"),
        QStringLiteral("UPDATE TANIM SET VER='11.002'"),
    };
}

QStringList upgrade14001Statements()
{
    // All ten columns go into a single ALTER TABLE on BIRIM. Each line reads like "ADD
    // KBAS\tVARCHAR(22)", and the lines are joined with a comma and a newline.
    const QStringList columns = {QStringLiteral("KBAS"), QStringLiteral("KBUNV"),
                                 QStringLiteral("UYE1"), QStringLiteral("UNV1"),
                                 QStringLiteral("UYE2"), QStringLiteral("UNV2"),
                                 QStringLiteral("UYE3"), QStringLiteral("UNV3"),
                                 QStringLiteral("UYE4"), QStringLiteral("UNV4")};
    QStringList lines;
    for (const QString &column : columns)
        lines << QStringLiteral("ADD  ") + column + QStringLiteral("\tVARCHAR(22)");
    return {
        QStringLiteral("ALTER TABLE TISLEM\nADD MKAYNO INTEGER"),
        QStringLiteral("ALTER TABLE TANIM\nADD UYEDUR VARCHAR(1)"),
        QStringLiteral("ALTER TABLE BIRIM\n") + lines.join(QStringLiteral(",\n")),
        QStringLiteral("UPDATE TANIM SET VER='14.001'"),
    };
}

bool VER11002(db::Transaction &main, QString *error)
{
    return runStep(main, upgrade11002Statements(), error);
}

bool VER14001(db::Transaction &main, QString *error)
{
    // The drops run only after the step has been committed, so a missing table cannot undo the
    // step. A drop that succeeds stays uncommitted until the transaction's next commit.
    if (!runStep(main, upgrade14001Statements(), error))
        return false;
    // The tables of the old approximate-cost firms are gone from this version on; a database
    // that never had them is just as good.
    for (const QString &table : {QStringLiteral("YMFIR"), QStringLiteral("YMFIRTEK")}) {
        try {
            db::Query drop(main, QStringLiteral("DROP TABLE ") + table);
            drop.execute();
        } catch (const db::DbError &) {
        }
    }
    return true;
}

QString readDatabaseVersion(db::Transaction &main)
{
    db::Query query(main, QStringLiteral("SELECT VER FROM TANIM"));
    query.open();
    // If TANIM has several rows, the first one returned is used. No row gives an empty text, which
    // decideVersion refuses.
    return query.eof() ? QString() : query.field(QStringLiteral("VER")).toString();
}

} // namespace shell
