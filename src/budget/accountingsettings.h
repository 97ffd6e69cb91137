#pragma once

#include "db/database.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace budget {

// How the accounting program keeps its years: "1" one database per year (MRVT<year>.GDB),
// "2" one database for all years whose tables carry a YIL column (MERVANTO.GDB).
enum class Layout { PerYear, AllYears, Unknown };

// Only the first character of the code counts.
Layout layoutFromCode(const QString &code);

// The accounting program's per-workstation settings, kept under its own key TAVO/MERVANTO.
struct AccountingSettings
{
    QString YOL;  // folder of the accounting databases, as the database server sees it
    QString SRV;  // server host name; empty for a local database
    QString VTSM; // layout code; only the first character counts

    QString layoutCode() const { return VTSM.left(1); }
    Layout layout() const { return layoutFromCode(VTSM); }
};

// Reads "YOL", "SRV" and "VTSM"; a missing value reads as empty. Nothing is written.
AccountingSettings readAccountingSettings();

// The accounting database's file path for the working year: YOL + "\MRVT" + year + ".GDB" in
// layout "1", YOL + "\MERVANTO.GDB" in layout "2", prefixed with SRV + ":" when a server is
// named. Empty for any other layout code.
QString accountingDatabasePath(const AccountingSettings &settings, const QString &year);

// The connection parameters as name=value lines, in the order the accounting program's own
// client uses: driver, database (only for a known layout), server and protocol (only with a
// server), user, password.
QStringList accountingConnectionLines(const AccountingSettings &settings, const QString &year,
                                      const QString &password);

// The attachment to make; std::nullopt when the layout code is neither "1" nor "2".
std::optional<db::ConnectionParams> accountingConnectionParams(const AccountingSettings &settings,
                                                               const QString &year,
                                                               const QString &password);

} // namespace budget
