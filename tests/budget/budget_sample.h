#pragma once

#include "budget/accountingsettings.h"
#include "db/transaction.h"
#include "support/accounting_fixture.h"
#include "support/test_database.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The working year of the sample; layout "2" also holds rows of the year before, which must
// never count.
inline const QString kSampleYear = QStringLiteral("2025");
inline const QString kOtherYear = QStringLiteral("2024");

// An accounting database of one layout made by the accounting fixture, in its own folder, under
// the name that layout gives it (MRVT2025.GDB or MERVANTO.GDB), holding the sample budget below.
//
// Lines (KAYNO: KKOD / FKOD / FTIP / EKOD, ODENEK):
//   1: 46.01.31.01 / 01.3.9.00 / 2 / 03.2.1.01  10 000
//   2: 46.01.31.01 / 01.3.9.00 / 5 / 03.2.1.01   5 000   (differs from 1 only in FTIP)
//   3: 46.01.97.02 / 01.3.9.00 / 2 / 06.1.2.01  20 000   ("97" unit)
//   4: 46.01.31.01 / 01.3.9.00 / 2 / 05.3.1.01   3 000   (listed, never copied)
//   5: 46.01.31.01 / 01.3.9.00 / 2 / 09.1.1.01   1 000   (reserve: neither listed nor copied)
//   6: 46.01.31.02 / 01.1.1.00 / 2 / 03.5.1.01   7 500,55 (unit 02 unknown, functional code
//                                                        without a name)
// Movements: transfers 6→1 1 500, 3→1 250,25, 1→3 100; addition to 1 400; cancellations of
// 1 300 and of 6 50,5. Entries: "830" debits 2 000 and 500,1234 on 1, 700 on 2, 1 234,5 on 3;
// debits on other accounts (320, 630) that must not count. Units: only 01 "MALİ HİZMETLER
// MÜDÜRLÜĞÜ" in the working year (layout "2" has 01 and 02 in the year before).
struct SampleAccounting
{
    explicit SampleAccounting(budget::Layout layout);

    budget::Layout layout;
    testsupport::AccountingFixture fixture;
    const QString &folder() const { return fixture.folder(); }
    db::Transaction &transaction() { return fixture.transaction(); }

    // The settings that lead to this database (VTSM "1" or "2", no server).
    budget::AccountingSettings settings() const;
    // Runs a statement and commits it (to change the sample in a test).
    void exec(const QString &sql);
};

// Replaces the accounting program's settings (key TAVO/MERVANTO) with `values`.
void writeAccountingSettings(const QVariantMap &values);
// The settings that lead to the sample's database.
void useSampleSettings(const SampleAccounting &sample);

// The layout code of a layout ("1" or "2").
QString layoutCode(budget::Layout layout);

// The program's own yearly database (a copy of the test template), with its GIDBUT, the copy of
// the budget lines.
struct SampleProgram
{
    testsupport::TestDatabase database;
    db::Transaction &transaction() { return database.transaction(); }

    // GIDBUT as another workstation sees it (committed rows only):
    // "KAYNO:KKOD/FKOD/FTIP/EKOD=ODENEK" in KAYNO order.
    QStringList committedLines() const;
};
