/*
 * Builds the sample accounting database that the budget tests read, plus helpers that point the
 * code under test at it. SampleAccounting maps the test's budget layout onto the fixture's layout
 * and fills the fixture through YearRows, which adds the year to each row in layout "2". It then
 * commits once so that other connections can see the rows. writeAccountingSettings and
 * useSampleSettings replace the stored TAVO/MERVANTO settings with a folder and a layout code.
 * SampleProgram::committedLines reads GIDBUT over a second attachment, so only committed rows
 * appear.
 */
#include "budget_sample.h"

#include "db/query.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

// AllYears maps to the fixture's AllYears; every other value, Unknown included, falls to PerYear.
testsupport::AccountingFixture::Layout fixtureLayout(budget::Layout layout)
{
    return layout == budget::Layout::AllYears ? testsupport::AccountingFixture::Layout::AllYears
                                              : testsupport::AccountingFixture::Layout::PerYear;
}

// Rows of one year: in layout "2" the year goes into YIL; in layout "1" only the working year's
// rows exist.
struct YearRows
{
    testsupport::AccountingFixture &muh;
    QVariant year;

    // Takes the map by value and returns the copy, extended or not; in layout "1" there is no year
    // column to fill, so the map passes through unchanged.
    QVariantMap withYear(QVariantMap values) const
    {
        if (muh.layout() == testsupport::AccountingFixture::Layout::AllYears)
            values.insert(u"YIL"_s, year);
        return values;
    }
    void line(int kayno, const QString &kkod, const QString &fkod, const QString &ftip,
              const QString &ekod, double odenek)
    {
        muh.addRow(u"GIDBUT"_s, withYear({{u"KAYNO"_s, kayno},
                                          {u"KKOD"_s, kkod},
                                          {u"FKOD"_s, fkod},
                                          {u"FTIP"_s, ftip},
                                          {u"EKOD"_s, ekod},
                                          {u"ODENEK"_s, odenek}}));
    }
    // ALAN may be a null QVariant, as for the additions and cancellations below, which have no
    // receiving line.
    void movement(const QString &tur, const QVariant &alan, int veren, double tutar)
    {
        muh.addRow(
            u"AKHAR"_s,
            withYear(
                {{u"TUR"_s, tur}, {u"ALAN"_s, alan}, {u"VEREN"_s, veren}, {u"TUTAR"_s, tutar}}));
    }
    void entry(int bkayno, const QString &hkod, double borc)
    {
        muh.addRow(u"MUHHAR"_s,
                   withYear({{u"BKAYNO"_s, bkayno}, {u"HKOD"_s, hkod}, {u"BORC"_s, borc}}));
    }
    void unit(const QString &bkod, const QString &name)
    {
        muh.addRow(u"BIRIM"_s, withYear({{u"BKOD"_s, bkod}, {u"BIRIM"_s, name}}));
    }
};

void fillSample(testsupport::AccountingFixture &muh)
{
    YearRows y{muh, kSampleYear.toInt()};
    const QString u1 = u"46.01.31.01"_s;
    const QString f1 = u"01.3.9.00"_s;
    y.line(1, u1, f1, u"2"_s, u"03.2.1.01"_s, 10000);
    y.line(2, u1, f1, u"5"_s, u"03.2.1.01"_s, 5000);
    y.line(3, u"46.01.97.02"_s, f1, u"2"_s, u"06.1.2.01"_s, 20000);
    y.line(4, u1, f1, u"2"_s, u"05.3.1.01"_s, 3000);
    y.line(5, u1, f1, u"2"_s, u"09.1.1.01"_s, 1000);
    y.line(6, u"46.01.31.02"_s, u"01.1.1.00"_s, u"2"_s, u"03.5.1.01"_s, 7500.55);

    y.movement(u"1"_s, 1, 6, 1500);
    y.movement(u"1"_s, 1, 3, 250.25);
    y.movement(u"1"_s, 3, 1, 100);
    y.movement(u"3"_s, QVariant(), 1, 400);
    y.movement(u"2"_s, QVariant(), 1, 300);
    y.movement(u"2"_s, QVariant(), 6, 50.5);

    y.entry(1, u"830.01.01"_s, 2000);
    y.entry(1, u"830.02"_s, 500.1234);
    y.entry(2, u"830.01.01"_s, 700);
    y.entry(3, u"830.05"_s, 1234.5);
    y.entry(1, u"320.01"_s, 9999);
    y.entry(6, u"630.01"_s, 100);

    y.unit(u"01"_s, u"MALİ HİZMETLER MÜDÜRLÜĞÜ"_s);

    muh.addEconomicName(u"03"_s, u"MAL VE HİZMET ALIM GİDERLERİ"_s);
    muh.addEconomicName(u"03.2"_s, u"TÜKETİME YÖNELİK MAL VE MALZEME ALIMLARI"_s);
    muh.addEconomicName(u"03.2.1"_s, u"Kırtasiye ve Büro Malzemesi Alımları"_s);
    muh.addEconomicName(u"03.2.1.01"_s, u"Kırtasiye Alımları"_s);
    muh.addEconomicName(u"06.1.2.01"_s, u"Büro Mefruşatı Alımları"_s);
    muh.addEconomicName(u"05.3.1.01"_s, u"Görev Zararları"_s);
    muh.addEconomicName(u"03.5.1.01"_s, u"abonelik Giderleri"_s);
    muh.addFunctionalName(u"01"_s, u"GENEL KAMU HİZMETLERİ"_s);
    muh.addFunctionalName(u"01.3"_s, u"GENEL HİZMETLER"_s);
    muh.addFunctionalName(u"01.3.9.00"_s, u"Diğer Genel Hizmetler"_s);

    // Layout "1" has one file per year, so there is nowhere to put another year's rows.
    if (muh.layout() != testsupport::AccountingFixture::Layout::AllYears)
        return;
    // The year before: the same line numbers with other codes and amounts, and movements and
    // entries on them, none of which may count for the working year.
    YearRows o{muh, kOtherYear.toInt()};
    o.line(1, u1, f1, u"2"_s, u"03.2.1.01"_s, 99000);
    o.line(7, u"46.01.31.09"_s, f1, u"2"_s, u"03.2.1.02"_s, 123);
    o.movement(u"1"_s, 1, 6, 11111);
    o.movement(u"3"_s, QVariant(), 1, 22222);
    o.movement(u"2"_s, QVariant(), 1, 33333);
    o.entry(1, u"830.01.01"_s, 44444);
    o.entry(2, u"830.01.01"_s, 55555);
    o.unit(u"01"_s, u"GEÇEN YILIN BİRİMİ"_s);
    o.unit(u"02"_s, u"GEÇEN YILIN İKİNCİ BİRİMİ"_s);
}

} // namespace

// Clearing first makes the stored keys exactly `values`, so an empty map removes everything; sync
// writes them out before the code under test opens its own QSettings on the same key.
void writeAccountingSettings(const QVariantMap &values)
{
    QSettings settings(u"TAVO"_s, u"MERVANTO"_s);
    settings.clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
}

void useSampleSettings(const SampleAccounting &sample)
{
    writeAccountingSettings({{u"YOL"_s, sample.folder()}, {u"VTSM"_s, layoutCode(sample.layout)}});
}

QString layoutCode(budget::Layout layout)
{
    return layout == budget::Layout::AllYears ? u"2"_s : u"1"_s;
}

SampleAccounting::SampleAccounting(budget::Layout layout_)
    : layout(layout_), fixture(fixtureLayout(layout_), kSampleYear.toInt())
{
    fillSample(fixture);
    // Until this commit, the link's separate connection would not see the sample rows.
    fixture.commit();
}

budget::AccountingSettings SampleAccounting::settings() const
{
    // An empty SRV means a local path with no server prefix in the connection.
    return {folder(), QString(), layoutCode(layout)};
}

void SampleAccounting::exec(const QString &sql)
{
    db::exec(fixture.transaction(), sql);
    // commitRetaining keeps the fixture's transaction usable, because BudgetList and the spending
    // sources go on reading through it and must see the change.
    fixture.transaction().commitRetaining();
}

QStringList SampleProgram::committedLines() const
{
    // The fresh attachment has its own transaction, so uncommitted work on `database` stays
    // invisible to it.
    db::Database other = database.attachAgain();
    QStringList lines;
    {
        // The block ends the query and the transaction before the detach below.
        db::Transaction tr(other);
        db::Query q(tr, u"SELECT * FROM GIDBUT ORDER BY KAYNO"_s);
        for (q.open(); !q.eof(); q.next()) {
            lines << u"%1:%2/%3/%4/%5=%6"_s.arg(q.field(u"KAYNO"_s).toInt())
                         .arg(q.field(u"KKOD"_s).toString(), q.field(u"FKOD"_s).toString(),
                              q.field(u"FTIP"_s).toString(), q.field(u"EKOD"_s).toString())
                         .arg(q.field(u"ODENEK"_s).toDouble(), 0, 'f', 4);
        }
    }
    other.detach();
    return lines;
}
