#pragma once

#include "db/database.h"
#include "db/transaction.h"

#include <QString>
#include <QVariantMap>

#include <memory>

namespace testsupport {

// A database of the accounting program for tests and demonstrations, made from the shipped
// layouts: layout 1 is one file per year ("MRVT" + year + ".GDB"), layout 2 one file for all
// years ("MERVANTO.GDB") whose GIDBUT, BIRIM, AKHAR and MUHHAR carry YIL. The file lives in a
// folder of its own under the test folder (as the accounting program keeps it), and is deleted
// with the fixture together with the folder.
//
//   testsupport::AccountingFixture muh(testsupport::AccountingFixture::Layout::PerYear, 2025);
//   muh.addBudgetLine(7, u"46.01.00.01"_s, u"01.3.9.00"_s, u"2"_s, u"03.2.1.01"_s, 10000);
//   muh.commit();
//   dm.openAccounting(muh.params());
class AccountingFixture
{
public:
    enum class Layout { PerYear = 1, AllYears = 2 };

    AccountingFixture(Layout layout, int year);
    ~AccountingFixture();
    AccountingFixture(const AccountingFixture &) = delete;
    AccountingFixture &operator=(const AccountingFixture &) = delete;

    Layout layout() const { return m_layout; }
    int year() const { return m_year; }
    // "1" or "2", as the accounting program's settings name the layout.
    QString layoutCode() const;
    const QString &folder() const { return m_folder; }
    const QString &path() const { return m_path; }
    db::ConnectionParams params() const;

    // The fixture's own attachment and transaction, for writing rows. Commit before another
    // attachment (the program's IBMUH) reads them.
    db::Database &database() { return *m_database; }
    db::Transaction &transaction() { return *m_transaction; }
    void commit();

    // Inserts one row; in layout 2 the fixture's year goes into YIL unless `values` sets it.
    void addRow(const QString &table, QVariantMap values);

    void addBudgetLine(int kayno, const QString &kkod, const QString &fkod, const QString &ftip,
                       const QString &ekod, double odenek);
    void addEconomicName(const QString &ekod, const QString &acik);
    void addFunctionalName(const QString &fkod, const QString &acik);
    void addExplanation(const QString &ekod, const QString &text);
    void addUnit(const QString &bkod, const QString &birim);
    // kind '1' transfer from `veren` to `alan`, '2' cancellation, '3' addition.
    void addAllowanceMovement(const QString &kind, int alan, int veren, double tutar);
    void addEntryLine(int bkayno, const QString &hkod, double borc);

private:
    Layout m_layout;
    int m_year;
    QString m_folder;
    QString m_path;
    std::unique_ptr<db::Database> m_database;
    std::unique_ptr<db::Transaction> m_transaction;
};

} // namespace testsupport
