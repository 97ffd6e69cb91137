/*
 * Runs each SQL statement the definition screens use once against the test database, so the server
 * accepts every one as written. run binds each named parameter, opens SELECTs and executes
 * everything else under a savepoint. The listed queries are built for each order, filter and
 * search option they support. Each usage-count helper is also called, and returns 0 for codes
 * nothing refers to.
 */
#include "definitions_database.h"

#include "definitions/accountrules.h"
#include "definitions/firmrules.h"
#include "definitions/generaldefinitions.h"
#include "definitions/materialrules.h"
#include "definitions/unitrules.h"

#include "db/query.h"

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

// Every statement the definition screens run, with its parameters, must be accepted by
// Firebird 3 as written (columns that two joined tables share are qualified).
class Statements : public DefinitionsDatabase
{
protected:
    void run(const QString &sql, const QVariantMap &params = {})
    {
        // Puts the statement text into any failure message, so a rejected query can be told apart
        // from the others.
        SCOPED_TRACE(sql.toStdString());
        // Held for the whole call, so the DELETE statements below also run under a savepoint on
        // main().
        db::Savepoint nothingStays(main());
        db::Query query(main(), sql);
        // A parameter missing from params is bound to the string "1"; the DELETE with :BK, for
        // example, gets '1'. Only acceptance is checked, not results.
        for (const QString &name : query.parameterNames())
            query.bind(name, params.value(name, u"1"_s));
        // The prefix check ignores case, so "select COUNT..." is opened; DELETEs and every other
        // non-SELECT statement are executed.
        if (sql.startsWith(u"SELECT"_s, Qt::CaseInsensitive))
            EXPECT_NO_THROW(query.open());
        else
            EXPECT_NO_THROW(query.execute());
    }
    // Runs a built list query with the parameters it carries.
    void run(const ui::ListQuery &query) { run(query.sql, query.params); }
};

TEST_F(Statements, GeneralDefinitions)
{
    run(general::provincesSql());
    run(general::districtsSql(), {{u"IK"_s, u"06"_s}});
}

TEST_F(Statements, Units)
{
    run(units::listSql());
    run(units::choiceSql());
    run(u"select COUNT(*) SAY from ONAY WHERE BKOD=:BK"_s);
    run(u"DELETE FROM BIRIM WHERE BKOD=:BK"_s);
    run(u"SELECT COUNT(*) SAY FROM BIRDET WHERE BIRDET=:BD AND BKOD=:BK"_s);
    run(u"SELECT GEN_ID(GEN_BDKOD,1) YENINO FROM RDB$DATABASE"_s);
    EXPECT_EQ(units::usageCount(main(), u"01"_s), 0);
}

TEST_F(Statements, Materials)
{
    using Order = materials::ListFilter::Order;
    // Each order runs once without filters and once with all three filters, so both the plain and
    // the filtered WHERE clauses are parsed.
    for (const Order order : {Order::ByCode, Order::ByName}) {
        run(materials::listQuery({.order = order}));
        run(materials::listQuery({.olcu = u"Adet"_s, .gkod = 1, .tur = u"S"_s, .order = order}));
    }
    run(materials::unitOfMeasureFilterSql());
    run(materials::groupFilterSql());
    run(u"SELECT GKOD FROM GRUP WHERE GRUP=:G"_s);
    for (const auto by : {materials::SearchBy::Name, materials::SearchBy::Code})
        run(materials::searchQuery(by, u"a"_s));
    run(materials::unitsOfMeasureSql());
    run(materials::groupsSql());
    run(materials::accountsSql());
    run(materials::nameSuggestions(u"a"_s));
    run(materials::accountSuggestions(u"a"_s));
    run(u"select COUNT(*) SAY from MALZEME WHERE SKOD=:SK"_s);
    run(u"DELETE FROM STOK WHERE SKOD=:SK"_s);
    run(u"SELECT COUNT(*) SAY FROM HPLAN WHERE HKOD LIKE :HK"_s);
    run(u"SELECT COUNT(*) SAY FROM HPLAN WHERE HKOD=:HK"_s);
    run(u"SELECT GEN_ID(GEN_SKOD,1) YENINO FROM RDB$DATABASE"_s);
    run(u"SELECT COUNT(*) SAY FROM GRUP WHERE GRUP=:GR"_s);
    run(u"SELECT MAX(GKOD) YENINO FROM GRUP"_s);
    EXPECT_EQ(materials::usageCount(main(), u"1"_s), 0);
}

TEST_F(Statements, Firms)
{
    using Order = firms::ListFilter::Order;
    // Three orders times two filter sets gives six firm list queries.
    for (const Order order : {Order::ByName, Order::ByContact, Order::ByPlace}) {
        run(firms::listQuery({.order = order}));
        run(firms::listQuery({.tur = u"K"_s, .ilkod = u"06"_s, .ftkod = 1, .order = order}));
    }
    run(firms::provinceFilterSql());
    run(firms::activityFilterSql());
    run(u"SELECT ILKOD FROM IL WHERE ILADI=:I"_s);
    run(u"SELECT FTKOD FROM FAAL WHERE FAAL=:F"_s);
    for (const auto by : {firms::SearchBy::Name, firms::SearchBy::Contact})
        run(firms::searchQuery(by, u"a"_s));
    run(firms::activitiesSql());
    run(firms::provincesSql());
    run(firms::districtsSql(), {{u"IK"_s, u"06"_s}});
    run(u"select COUNT(*) SAY from TEKFIR WHERE FKOD=:FK"_s);
    run(u"DELETE FROM FIRMA WHERE FKOD=:FK"_s);
    run(u"SELECT MAX(FKOD) YENINO FROM FIRMA"_s);
    run(u"SELECT COUNT(*) SAY FROM FAAL WHERE FAAL=:FA"_s);
    run(u"SELECT MAX(FTKOD) YENINO FROM FAAL"_s);
    EXPECT_EQ(firms::usageCount(main(), 1), 0);
}

TEST_F(Statements, AccountCodes)
{
    using accounts::SearchBy;
    // Both search columns are tried with an empty text and with "150", for the code list and for
    // the picker.
    for (const SearchBy by : {SearchBy::Code, SearchBy::Name}) {
        run(accounts::codeListQuery(by, QString()));
        run(accounts::codeListQuery(by, u"150"_s));
        run(accounts::pickerQuery(by, QString()));
        run(accounts::pickerQuery(by, u"150"_s));
    }
    // Levels 0 through 4 inclusive, five queries in all.
    for (int level = 0; level <= 4; ++level)
        run(accounts::levelQuery(u"150"_s, level));
    run(accounts::startingWithQuery(u"150"_s));
    run(u"SELECT COUNT(*) SAY FROM HPLAN WHERE HKOD LIKE :HP"_s);
    run(u"SELECT COUNT(*) SAY  FROM TASHAR WHERE HESKOD LIKE :EK"_s);
    run(u"DELETE FROM HPLAN WHERE HKOD=:GK"_s);
    run(u"SELECT COUNT(HKOD) SAY FROM HPLAN WHERE HKOD=:EK"_s);
    run(u"SELECT COUNT(*) SAY FROM HPLAN WHERE HKOD=:BD"_s);
    EXPECT_EQ(accounts::usageCount(main(), u"150"_s), 0);
}

} // namespace
