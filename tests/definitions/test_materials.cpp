/*
 * Tests the material rules against a seeded test database. The fixture inserts two groups and five
 * materials of kinds S, D and H and commits them. It then opens a cached STOK record keyed by
 * SKOD, which each test fills as a new or loaded card. Tests call the list and search queries,
 * removal, card saving, account-code checks and group adding, and check their outcomes. They also
 * check what the open transaction sees against what is already committed: codes runs a ListQuery
 * with its bound parameters, while stored counts only committed rows.
 */
#include "definitions_database.h"

#include "definitions/materialrules.h"

#include "db/query.h"
#include "ui/tablerecord.h"

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

class Materials : public DefinitionsDatabase
{
protected:
    // Order matters here. The base SetUp comes first so the schema exists, and the groups go in
    // before the materials that name GKOD 1 and 2. commitRetaining makes the seed committed, so
    // stored() and committed() see it while the transaction stays open.
    void SetUp() override
    {
        DefinitionsDatabase::SetUp();
        exec(u"INSERT INTO GRUP (GKOD, GRUP) VALUES (1, 'Kırtasiye')"_s);
        exec(u"INSERT INTO GRUP (GKOD, GRUP) VALUES (2, 'Temizlik')"_s);
        addMaterial(u"0123"_s, u"Kurşun Kalem"_s, 1, u"S"_s, u"Adet"_s, u"150.01.02"_s);
        addMaterial(u"0200"_s, u"A4 Kağıt"_s, 1, u"S"_s, u"Paket"_s, u"150.01.01"_s);
        addMaterial(u"0300"_s, u"Deterjan"_s, 2, u"S"_s, u"Kg"_s, u"150.02.01"_s);
        // 0400 has group 0 and 0500 has an empty account. addMaterial stores both of these as
        // NULL, giving a material with no group and a service with no account code.
        addMaterial(u"0400"_s, u"Bilgisayar"_s, 0, u"D"_s, u"Adet"_s, u"255.01"_s);
        addMaterial(u"0500"_s, u"Boya Badana"_s, 0, u"H"_s, u"Adet"_s, u""_s);
        main().commitRetaining();
        card = std::make_unique<ui::TableRecord>(main(), u"STOK"_s, QStringList{u"SKOD"_s});
        // Cards are built in cached write mode, so a refused card's edits can be dropped with
        // cancelUpdates before the next case reuses the same record.
        card->setWriteMode(ui::TableRecord::WriteMode::Cached);
    }
    void addMaterial(const QString &code, const QString &name, int group, const QString &kind,
                     const QString &unit, const QString &account)
    {
        exec(u"INSERT INTO STOK (SKOD, STOKADI, GKOD, TUR, OLCU, HKOD) "
             u"VALUES (:S, :N, :G, :T, :O, :H)"_s,
             {{u"S"_s, code},
              {u"N"_s, name},
              {u"G"_s, group ? QVariant(group) : QVariant()},
              {u"T"_s, kind},
              {u"O"_s, unit},
              {u"H"_s, account.isEmpty() ? QVariant() : QVariant(account)}});
    }
    // Binds every named parameter of the query before opening it. It then collects the chosen
    // field of each row in result order, so tests compare the ordering and not only the set of
    // codes.
    QStringList codes(const ui::ListQuery &query, const QString &field = u"SKOD"_s)
    {
        db::Query list(main(), query.sql);
        for (auto it = query.params.cbegin(); it != query.params.cend(); ++it)
            list.bind(it.key(), it.value());
        QStringList result;
        for (list.open(); !list.eof(); list.next())
            result << list.field(field).toString();
        return result;
    }
    // A new card filled in as the clerk would.
    void newCard(const QString &code, const QString &name, const QString &kind,
                 const QString &account)
    {
        // The defaults are appended first and the clerk's values then overwrite them. An empty
        // QString code leaves the choice of SKOD to save.
        card->append(materials::newCardDefaults());
        card->setValue(u"SKOD"_s, code);
        card->setValue(u"STOKADI"_s, name);
        card->setValue(u"TUR"_s, kind);
        card->setValue(u"HKOD"_s, account);
    }
    int stored(const QString &code)
    {
        // Reads through committed(), so a row saved with Commit::ByCaller still counts 0 here, as
        // CardCommitsOnlyWhenItsCallerDoesNot shows.
        return committed(u"SELECT COUNT(*) FROM STOK WHERE SKOD=:S"_s, {{u"S"_s, code}}).toInt();
    }
    std::unique_ptr<ui::TableRecord> card;
};

// An empty filter orders by code. ByName orders by STOKADI: A4 Kağıt, Bilgisayar, Boya Badana,
// Deterjan, Kurşun Kalem gives 0200, 0400, 0500, 0300, 0123. Filters combine with AND, so group 2
// with kind D matches nothing and gives an empty list.
TEST_F(Materials, ListQueryForEachFilterAndOrder)
{
    using Order = materials::ListFilter::Order;
    struct Case
    {
        materials::ListFilter filter;
        QStringList expected;
    };
    const QList<Case> cases = {
        {{}, {u"0123"_s, u"0200"_s, u"0300"_s, u"0400"_s, u"0500"_s}},
        {{.order = Order::ByName}, {u"0200"_s, u"0400"_s, u"0500"_s, u"0300"_s, u"0123"_s}},
        {{.olcu = u"Adet"_s}, {u"0123"_s, u"0400"_s, u"0500"_s}},
        {{.gkod = 1}, {u"0123"_s, u"0200"_s}},
        {{.tur = u"D"_s}, {u"0400"_s}},
        {{.olcu = u"Adet"_s, .tur = u"S"_s}, {u"0123"_s}},
        {{.olcu = u"Adet"_s, .gkod = 1, .tur = u"S"_s, .order = Order::ByName}, {u"0123"_s}},
        {{.gkod = 2, .tur = u"D"_s}, {}},
    };
    for (const Case &c : cases) {
        const ui::ListQuery query = materials::listQuery(c.filter);
        // Puts the generated SQL into any failure message, so a wrong case names its own query.
        SCOPED_TRACE(query.sql.toStdString());
        EXPECT_EQ(codes(query), c.expected);
    }
    // The group filter comes from the group's name.
    EXPECT_EQ(materials::groupCode(main(), u"Temizlik"_s), 2);
    // An unknown group name gives no code at all, rather than a code of 0.
    EXPECT_FALSE(materials::groupCode(main(), u"Yok"_s));
}

TEST_F(Materials, SearchFindsTheTextAnywhereAsTyped)
{
    using materials::SearchBy;
    // An empty search text filters nothing, so all five seeded materials come back.
    EXPECT_EQ(codes(materials::searchQuery(SearchBy::Name, QString())).size(), 5);
    EXPECT_EQ(codes(materials::searchQuery(SearchBy::Name, u"Kağıt"_s)), QStringList{u"0200"_s});
    // The code search matches inside the code: "12" finds 0123 even though 0123 does not start
    // with it.
    EXPECT_EQ(codes(materials::searchQuery(SearchBy::Code, u"12"_s)), QStringList{u"0123"_s});
    EXPECT_EQ(codes(materials::searchQuery(SearchBy::Code, QString())).first(), u"0123"_s);
    // Quotes reach the database as text, never as SQL.
    addMaterial(u"0600"_s, u"Çocuk'un Defteri"_s, 0, u"S"_s, u"Adet"_s, u"150.01.01"_s);
    // The text is bound rather than pasted into SQL. "k'un" therefore matches the apostrophe
    // inside "Çocuk'un Defteri".
    EXPECT_EQ(codes(materials::searchQuery(SearchBy::Name, u"k'un"_s)), QStringList{u"0600"_s});
    EXPECT_TRUE(codes(materials::searchQuery(SearchBy::Name, u"' OR ''='"_s)).isEmpty());
    // "%" and "_" are searched for as themselves (no material has them).
    EXPECT_TRUE(codes(materials::searchQuery(SearchBy::Name, u"%"_s)).isEmpty());
    EXPECT_TRUE(codes(materials::searchQuery(SearchBy::Code, u"_"_s)).isEmpty());
}

// Each use row exists only inside its loop iteration's savepoint. After the loop nothing refers to
// 0200, so the final remove succeeds and is committed.
TEST_F(Materials, MaterialInUseIsNotDeleted)
{
    for (const QString &use :
         {u"INSERT INTO MALZEME (KAYNO, HARNO, SKOD) VALUES (1, 1, '0200')"_s,
          u"INSERT INTO SIPMLZ (KAYNO, HARNO, SKOD) VALUES (1, 1, '0200')"_s}) {
        SCOPED_TRACE(use.toStdString());
        db::Savepoint only(main());
        exec(use);
        // A set Outcome means refused and carries the message; an empty one means the material was
        // deleted.
        const ui::Outcome outcome = materials::remove(main(), u"0200"_s);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->message, u"DİKKAT! Bu Malzeme Kullanılmıştır. Silemezsiniz.."_s);
    }
    EXPECT_FALSE(materials::remove(main(), u"0200"_s));
    EXPECT_EQ(stored(u"0200"_s), 0); // committed
}

// Cases follow the order in which the checks fire: empty name, then missing account code, then a
// code with codes below it (150.01), then an unknown code. 255.99.99.99.99.99 is full length but
// not in HPLAN, so it is still unknown. A service (H) with no account and a known detail code both
// save.
TEST_F(Materials, CardChecksInOrder)
{
    struct Case
    {
        QString name;
        QString kind;
        QString account;
        QString message; // empty: saved
        QString field;
    };
    const QList<Case> cases = {
        {u""_s, u"S"_s, u"150.01.01"_s, u"DİKKAT! Malzeme Adı Boş Olamaz.."_s, u"STOKADI"_s},
        {u"Zımba"_s, u"S"_s, u""_s, u"DİKKAT! Malzeme için Taşınır Kodu Girmelisiniz.."_s,
         u"HKOD"_s},
        {u"Zımba"_s, u"S"_s, u"150.01"_s, u" Taşınır kodu için Detay kod girmelisiniz."_s,
         u"HKOD"_s},
        {u"Zımba"_s, u"S"_s, u"150.01.77"_s, u" Bilinmeyen Taşınır Kodu"_s, u"HKOD"_s},
        {u"Zımba"_s, u"D"_s, u"255.99.99.99.99.99"_s, u" Bilinmeyen Taşınır Kodu"_s, u"HKOD"_s},
        {u"Bakım"_s, u"H"_s, u""_s, u""_s, u""_s}, // a service needs no account code
        {u"Zımba"_s, u"S"_s, u"150.01.02"_s, u""_s, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.name + u' ' + c.account).toStdString());
        // The code is left empty so that each saved case takes a generated SKOD and no two cases
        // collide.
        newCard(QString(), c.name, c.kind, c.account);
        const ui::Outcome outcome =
            materials::save(main(), *card, ui::CardMode::Add, ui::Commit::Now);
        if (c.message.isEmpty()) {
            EXPECT_FALSE(outcome) << outcome->message.toStdString();
            continue;
        }
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->message, c.message);
        EXPECT_EQ(outcome->field, c.field);
        // Drops the refused card's values so that the next newCard starts from clean defaults.
        card->cancelUpdates();
    }
}

TEST_F(Materials, FullLengthAccountCodeMustOnlyExist)
{
    const QString code = u"255.01.01.01.01.01"_s;
    // Guards the 18-character length that makes this a full-length code. Such a code only has to
    // exist in HPLAN, and the detail-code check does not apply to it.
    ASSERT_EQ(code.size(), 18);
    exec(u"INSERT INTO HPLAN (HKOD, ACIK, KDV) VALUES (:H, 'Masa', 20)"_s, {{u"H"_s, code}});
    newCard(u"0700"_s, u"Masa"_s, u"D"_s, code);
    EXPECT_FALSE(materials::save(main(), *card, ui::CardMode::Add, ui::Commit::Now));
}

TEST_F(Materials, EmptyCodeTakesTheGeneratorPlusOneAndSkipsTypedCodes)
{
    // GEN_ID with step 0 reads the generator's current value without advancing it.
    const qint64 generator = scalar(u"SELECT GEN_ID(GEN_SKOD,0) FROM RDB$DATABASE"_s).toLongLong();
    // A code typed earlier by hand that the next generated number would give again.
    addMaterial(QString::number(generator + 3), u"Elle Kodlanmış"_s, 0, u"H"_s, u"Adet"_s, u""_s);

    newCard(QString(), u"Zımba"_s, u"S"_s, u"150.01.02"_s);
    ASSERT_FALSE(materials::save(main(), *card, ui::CardMode::Add, ui::Commit::Now));
    EXPECT_EQ(card->value(u"SKOD"_s).toString(), QString::number(generator + 2));

    newCard(QString(), u"Zımba Teli"_s, u"S"_s, u"150.01.02"_s);
    ASSERT_FALSE(materials::save(main(), *card, ui::CardMode::Add, ui::Commit::Now));
    // With the generator read as g, the first card got g+2. The next candidate, g+3, is the
    // hand-typed code, so the second card skips to g+4, and it is committed.
    EXPECT_EQ(card->value(u"SKOD"_s).toString(), QString::number(generator + 4));
    EXPECT_EQ(stored(QString::number(generator + 4)), 1);
}

// A typed code that already exists is refused on SKOD. The card keeps the new name, and the
// committed row of 0200 still has its old name.
TEST_F(Materials, TypedCodeThatExistsIsRefusedAndTheCardKeepsItsInput)
{
    newCard(u"0200"_s, u"Fotokopi Kağıdı"_s, u"S"_s, u"150.01.01"_s);
    const ui::Outcome outcome = materials::save(main(), *card, ui::CardMode::Add, ui::Commit::Now);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->message, u"DİKKAT! Bu Malzeme Kodu Kayıtlıdır.."_s);
    EXPECT_EQ(outcome->field, u"SKOD"_s);
    EXPECT_EQ(card->value(u"STOKADI"_s).toString(), u"Fotokopi Kağıdı"_s);
    EXPECT_EQ(committed(u"SELECT STOKADI FROM STOK WHERE SKOD='0200'"_s).toString(), u"A4 Kağıt"_s);
}

TEST_F(Materials, CodeOfAMaterialInUseCannotChange)
{
    // A MALZEME row makes 0200 a material in use. Its code may not change, but the same card saves
    // once the code is put back and only the name differs.
    exec(u"INSERT INTO MALZEME (KAYNO, HARNO, SKOD) VALUES (1, 1, '0200')"_s);
    ASSERT_TRUE(card->load(u"0200"_s));
    card->setValue(u"SKOD"_s, u"0201"_s);
    const ui::Outcome outcome =
        materials::save(main(), *card, ui::CardMode::Change, ui::Commit::Now);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->message, u"DİKKAT! Bu Malzeme Kullanılmıştır. Kodunu Değiştiremezsiniz.."_s);
    card->setValue(u"SKOD"_s, u"0200"_s);
    card->setValue(u"STOKADI"_s, u"A4 Fotokopi Kağıdı"_s);
    EXPECT_FALSE(materials::save(main(), *card, ui::CardMode::Change, ui::Commit::Now));
}

TEST_F(Materials, CardCommitsOnlyWhenItsCallerDoesNot)
{
    newCard(u"0800"_s, u"Silgi"_s, u"S"_s, u"150.01.02"_s);
    // With ByCaller the row is visible in the open transaction (scalar sees 1) but is not
    // committed (stored sees 0). With Now the row is committed at once.
    ASSERT_FALSE(materials::save(main(), *card, ui::CardMode::Add, ui::Commit::ByCaller));
    EXPECT_EQ(stored(u"0800"_s), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM STOK WHERE SKOD='0800'"_s).toInt(), 1);
    newCard(u"0801"_s, u"Cetvel"_s, u"S"_s, u"150.01.02"_s);
    ASSERT_FALSE(materials::save(main(), *card, ui::CardMode::Add, ui::Commit::Now));
    EXPECT_EQ(stored(u"0801"_s), 1);
}

TEST_F(Materials, AccountCheckStopsAtTheFirstMaterialWithoutADetailCode)
{
    const QList<std::pair<QString, QString>> rows = {
        {u"S"_s, u"150"_s}, // before the start row: not looked at
        {u"S"_s, u"150.01.01"_s},
        {u"H"_s, u"150.01"_s},             // services are skipped
        {u"S"_s, u""_s},                   // so are empty codes
        {u"D"_s, u"255.01.01.01.01.01"_s}, // and full-length ones
        {u"S"_s, u"150.02"_s},             // has codes below it
        {u"S"_s, u"150.99.99"_s},          // unknown
    };
    const auto at = [&](int row) { return rows[row]; };
    // Scans rows from the start index up to, but not including, the end index. Row 0 is never
    // looked at, and rows 2 to 4 are skipped. The first problem is row 5, 150.02, which has codes
    // below it. Starting at 6 reports the unknown code. The range 1 to 5 stops before row 5, so it
    // finds nothing.
    auto problem = materials::findAccountProblem(main(), 1, int(rows.size()), at);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->row, 5);
    EXPECT_EQ(problem->message, u" Taşınır kodu için Detay kod girmelisiniz."_s);
    problem = materials::findAccountProblem(main(), 6, int(rows.size()), at);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, u" Bilinmeyen Taşınır Kodu"_s);
    EXPECT_FALSE(materials::findAccountProblem(main(), 1, 5, at));
}

TEST_F(Materials, GroupDialogNumbersHighestPlusOneAndCommits)
{
    // A name of only a space counts as empty and is refused.
    materials::GroupResult result = materials::addGroup(main(), u" "_s, ui::Commit::Now);
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->message, u"Dikkat! Grup Tanımı Giriniz.."_s);
    result = materials::addGroup(main(), u"Temizlik"_s, ui::Commit::Now);
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->message, u"Dikkat! Bu Grup Kayıtlıdır.."_s);

    // The existing highest GKOD is 2, so the new group gets 3 and is already committed.
    result = materials::addGroup(main(), u"Elektrik"_s, ui::Commit::Now);
    ASSERT_FALSE(result.refusal);
    EXPECT_EQ(result.gkod, 3);
    EXPECT_EQ(committed(u"SELECT GRUP FROM GRUP WHERE GKOD=3"_s).toString(), u"Elektrik"_s);
}

TEST_F(Materials, FirstGroupIsNumberOne)
{
    // Clears every material's group first, so no material still points at a group that is about to
    // be deleted.
    exec(u"UPDATE STOK SET GKOD=NULL"_s);
    exec(u"DELETE FROM GRUP"_s);
    // With no groups left the numbering starts at 1. This holds even with ByCaller, which leaves
    // the commit to the caller.
    EXPECT_EQ(materials::addGroup(main(), u"Kırtasiye"_s, ui::Commit::ByCaller).gkod, 1);
}

} // namespace
