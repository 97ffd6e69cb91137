/*
 * Builds a throwaway accounting database for tests. The constructor makes a unique folder and
 * creates the database file, named per year or with one fixed name. It runs the matching schema
 * script in a committed transaction of its own and then opens a long-lived transaction. Every add
 * method writes through that transaction via addRow, and commit() commits it. In the all-years
 * layout, rows for the tables that carry a year get the fixture's YIL unless the caller supplies
 * one. The destructor destroys the transaction, drops the database, falls back to detaching if the
 * drop throws, and deletes the folder.
 */
#include "accounting_fixture.h"

#include "data/sqlscript.h"
#include "db/query.h"
#include "test_database.h"

#include <QDir>

namespace testsupport {

namespace {

bool hasYear(const QString &table)
{
    // Only these four tables get YIL added automatically. The name is upper-cased first, so any
    // spelling of it matches.
    static const QStringList withYear = {QStringLiteral("GIDBUT"), QStringLiteral("BIRIM"),
                                         QStringLiteral("AKHAR"), QStringLiteral("MUHHAR")};
    return withYear.contains(table.toUpper());
}

} // namespace

AccountingFixture::AccountingFixture(Layout layout, int year)
    : m_layout(layout), m_year(year), m_folder(uniqueTestPath(QStringLiteral("muhasebe"), {}))
{
    QDir().mkpath(m_folder);
    m_path =
        QDir(m_folder).filePath(layout == Layout::PerYear ? QStringLiteral("MRVT%1.GDB").arg(year)
                                                          : QStringLiteral("MERVANTO.GDB"));
    m_database = std::make_unique<db::Database>();
    m_database->create(params(), QStringLiteral("WIN1254"));
    {
        // The schema is committed in its own transaction before the data transaction opens, so the
        // tables exist when rows are added.
        db::Transaction ddl(*m_database);
        data::runSqlScript(ddl, layout == Layout::PerYear
                                    ? QStringLiteral("accounting-schema-1.sql")
                                    : QStringLiteral("accounting-schema-2.sql"));
        ddl.commit();
    }
    m_transaction = std::make_unique<db::Transaction>(*m_database);
}

AccountingFixture::~AccountingFixture()
{
    // The data transaction is released first so that nothing of the fixture's remains open on the
    // database while it is dropped.
    m_transaction.reset();
    try {
        m_database->drop();
    } catch (...) {
        m_database->detach();
    }
    QDir(m_folder).removeRecursively();
}

QString AccountingFixture::layoutCode() const
{
    // "1" is the per-year layout and "2" the all-years one, the same digits as in the two schema
    // script names.
    return m_layout == Layout::PerYear ? QStringLiteral("1") : QStringLiteral("2");
}

db::ConnectionParams AccountingFixture::params() const
{
    return localParams(m_path);
}

void AccountingFixture::commit()
{
    m_transaction->commit();
}

void AccountingFixture::addRow(const QString &table, QVariantMap values)
{
    // A YIL the caller gives is kept. For example, addUnit in the all-years layout inserts BKOD,
    // BIRIM and the fixture's year.
    if (m_layout == Layout::AllYears && hasYear(table) && !values.contains(QStringLiteral("YIL")))
        values.insert(QStringLiteral("YIL"), m_year);
    QStringList columns;
    QStringList parameters;
    // Columns and parameters come from one walk of the map, so they line up. A QVariantMap keeps
    // its keys sorted, so {TUR, ALAN} becomes "ALAN,TUR".
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << it.key();
        parameters << u':' + it.key();
    }
    // Table and column names are pasted into the SQL text and only the values are bound, so the
    // names must be valid identifiers.
    db::Query insert(*m_transaction, QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                                         .arg(table, columns.join(u','), parameters.join(u',')));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        insert.bind(it.key(), it.value());
    insert.execute();
}

void AccountingFixture::addBudgetLine(int kayno, const QString &kkod, const QString &fkod,
                                      const QString &ftip, const QString &ekod, double odenek)
{
    // GIDBUT is one of the year tables, so in the all-years layout this row also gets YIL.
    addRow(QStringLiteral("GIDBUT"), {{QStringLiteral("KAYNO"), kayno},
                                      {QStringLiteral("KKOD"), kkod},
                                      {QStringLiteral("FKOD"), fkod},
                                      {QStringLiteral("FTIP"), ftip},
                                      {QStringLiteral("EKOD"), ekod},
                                      {QStringLiteral("ODENEK"), odenek}});
}

void AccountingFixture::addEconomicName(const QString &ekod, const QString &acik)
{
    addRow(QStringLiteral("EKNKOD"),
           {{QStringLiteral("EKOD"), ekod}, {QStringLiteral("ACIK"), acik}});
}

void AccountingFixture::addFunctionalName(const QString &fkod, const QString &acik)
{
    addRow(QStringLiteral("FNKKOD"),
           {{QStringLiteral("FKOD"), fkod}, {QStringLiteral("ACIK"), acik}});
}

void AccountingFixture::addExplanation(const QString &ekod, const QString &text)
{
    addRow(QStringLiteral("EKACIK"),
           {{QStringLiteral("EKOD"), ekod}, {QStringLiteral("ACIK"), text}});
}

void AccountingFixture::addUnit(const QString &bkod, const QString &birim)
{
    addRow(QStringLiteral("BIRIM"),
           {{QStringLiteral("BKOD"), bkod}, {QStringLiteral("BIRIM"), birim}});
}

void AccountingFixture::addAllowanceMovement(const QString &kind, int alan, int veren, double tutar)
{
    addRow(QStringLiteral("AKHAR"), {{QStringLiteral("TUR"), kind},
                                     {QStringLiteral("ALAN"), alan},
                                     {QStringLiteral("VEREN"), veren},
                                     {QStringLiteral("TUTAR"), tutar}});
}

void AccountingFixture::addEntryLine(int bkayno, const QString &hkod, double borc)
{
    addRow(QStringLiteral("MUHHAR"), {{QStringLiteral("BKAYNO"), bkayno},
                                      {QStringLiteral("HKOD"), hkod},
                                      {QStringLiteral("BORC"), borc}});
}

} // namespace testsupport
