/*
 * Tests the firm definition rules against a seeded database. SetUp writes two activities and four
 * firms and commits them, so both `scalar` and `committed` see them, and gives each test a fresh
 * cached `TableRecord` on FIRMA as the card. The list and search queries that `firms` builds are
 * run here with their own bound parameters, and their rows are compared in order, so each case
 * checks filtering and ordering together. Further tests cover the delete that is refused while
 * another table names the firm, the card's validation and its highest-plus-one numbering, and the
 * activity dialog.
 */
#include "definitions_database.h"

#include "definitions/firmrules.h"
#include "ui/cardmode.h"
#include "ui/commandoutcome.h"
#include "ui/listquery.h"

#include "db/query.h"
#include "ui/tablerecord.h"

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

class Firms : public DefinitionsDatabase
{
protected:
    void SetUp() override
    {
        DefinitionsDatabase::SetUp();
        exec(u"INSERT INTO FAAL (FTKOD, FAAL) VALUES (1, 'Kırtasiye')"_s);
        exec(u"INSERT INTO FAAL (FTKOD, FAAL) VALUES (2, 'İnşaat')"_s);
        // Ankara (06) / Çankaya (06007), Adana (01) without a district, Adana / Seyhan.
        addFirm(1, u"Yıldız Kırtasiye"_s, u"T"_s, u"Mehmet Kaya"_s, u"06"_s, u"06007"_s, 1);
        // Firm 2 has no district and firm 3 no activity; `addFirm` binds those as NULL, so filters
        // on ILCEKOD and FTKOD skip them.
        addFirm(2, u"Ali Usta"_s, u"G"_s, u"Ali Demir"_s, u"01"_s, u""_s, 2);
        addFirm(3, u"Seyhan Belediyesi"_s, u"K"_s, u"Zeynep Ak"_s, u"01"_s, u"01012"_s, 0);
        addFirm(4, u"Ankara Valiliği"_s, u"K"_s, u"Burak Er"_s, u"06"_s, u""_s, 1);
        main().commitRetaining();
        card = std::make_unique<ui::TableRecord>(main(), u"FIRMA"_s, QStringList{u"FKOD"_s});
        card->setWriteMode(ui::TableRecord::WriteMode::Cached);
    }
    // An empty district and an activity of 0 are bound as NULL rather than as '' or 0.
    void addFirm(int fkod, const QString &name, const QString &kind, const QString &contact,
                 const QString &province, const QString &district, int activity)
    {
        exec(u"INSERT INTO FIRMA (FKOD, FIRMA, TUR, YETKILI, ILKOD, ILCEKOD, FTKOD) "
             u"VALUES (:F, :N, :T, :Y, :I, :C, :A)"_s,
             {{u"F"_s, fkod},
              {u"N"_s, name},
              {u"T"_s, kind},
              {u"Y"_s, contact},
              {u"I"_s, province},
              {u"C"_s, district.isEmpty() ? QVariant() : QVariant(district)},
              {u"A"_s, activity ? QVariant(activity) : QVariant()}});
    }
    // Binds every parameter the `ListQuery` carries by its name, then collects one field per row
    // in the query's own order.
    QStringList rows(const ui::ListQuery &query, const QString &field = u"FKOD"_s)
    {
        db::Query list(main(), query.sql);
        for (auto it = query.params.cbegin(); it != query.params.cend(); ++it)
            list.bind(it.key(), it.value());
        QStringList result;
        for (list.open(); !list.eof(); list.next())
            result << list.field(field).toString();
        return result;
    }
    // Goes through `committed`, so it counts only what a commit has made visible.
    int stored(qint64 fkod)
    {
        return committed(u"SELECT COUNT(*) FROM FIRMA WHERE FKOD=:F"_s, {{u"F"_s, fkod}}).toInt();
    }
    std::unique_ptr<ui::TableRecord> card;
};

TEST_F(Firms, ListQueryForEachFilterAndOrder)
{
    using Order = firms::ListFilter::Order;
    struct Case
    {
        firms::ListFilter filter;
        QStringList expected;
    };
    // The default order is by name: Ali Usta (2), Ankara Valiliği (4), Seyhan Belediyesi (3),
    // Yıldız Kırtasiye (1). By contact it is Ali Demir (2), Burak Er (4), Mehmet Kaya (1), Zeynep
    // Ak (3). The last case is empty because the only G firm, 2, has activity 2.
    const QList<Case> cases = {
        {{}, {u"2"_s, u"4"_s, u"3"_s, u"1"_s}},
        {{.order = Order::ByContact}, {u"2"_s, u"4"_s, u"1"_s, u"3"_s}},
        {{.tur = u"K"_s}, {u"4"_s, u"3"_s}},
        {{.ilkod = u"01"_s}, {u"2"_s, u"3"_s}},
        {{.ftkod = 1}, {u"4"_s, u"1"_s}},
        {{.tur = u"K"_s, .ilkod = u"01"_s}, {u"3"_s}},
        {{.tur = u"K"_s, .ilkod = u"06"_s, .ftkod = 1, .order = Order::ByPlace}, {u"4"_s}},
        {{.tur = u"G"_s, .ftkod = 1}, {}},
    };
    for (const Case &c : cases) {
        const ui::ListQuery query = firms::listQuery(c.filter);
        SCOPED_TRACE(query.sql.toStdString());
        EXPECT_EQ(rows(query), c.expected);
    }
    // By place: the firm's province code.
    const QStringList places = rows(firms::listQuery({.order = Order::ByPlace}), u"ILADI"_s);
    // Adana (01) sorts before Ankara (06), so its firms 2 and 3 come first and 1 and 4 last.
    EXPECT_EQ(places.first(), u"Adana"_s);
    EXPECT_EQ(places.last(), u"Ankara"_s);
    // Filters are chosen by name.
    EXPECT_EQ(firms::provinceCode(main(), u"Adana"_s), u"01"_s);
    EXPECT_EQ(firms::activityCode(main(), u"İnşaat"_s), 2);
    // An activity name with no row gives an empty result, not a code.
    EXPECT_FALSE(firms::activityCode(main(), u"Yok"_s));
}

TEST_F(Firms, PlaceIsDistrictSlashProvinceOrTheProvinceAlone)
{
    EXPECT_EQ(firms::place(u"Çankaya"_s, u"Ankara"_s), u"Çankaya/Ankara"_s);
    EXPECT_EQ(firms::place(u""_s, u"Adana"_s), u"Adana"_s);
    // Only `:T` is bound because that is the one filter this query uses. The rows come back in
    // name order, Ankara Valiliği (no district) and then Seyhan Belediyesi.
    db::Query list(main(), firms::listQuery({.tur = u"K"_s}).sql);
    list.bind(u"T"_s, u"K"_s);
    QStringList places;
    for (list.open(); !list.eof(); list.next())
        places << firms::place(list.field(u"ILCE"_s).toString(), list.field(u"ILADI"_s).toString());
    EXPECT_EQ(places, (QStringList{u"Ankara"_s, u"Seyhan/Adana"_s}));
}

TEST_F(Firms, SearchByNameOrContactAnywhere)
{
    using firms::SearchBy;
    // Empty search text matches every firm and keeps the order of its field: name here, contact at
    // 468.
    EXPECT_EQ(rows(firms::searchQuery(SearchBy::Name, QString())),
              (QStringList{u"2"_s, u"4"_s, u"3"_s, u"1"_s}));
    EXPECT_EQ(rows(firms::searchQuery(SearchBy::Name, u"Belediye"_s)), QStringList{u"3"_s});
    EXPECT_EQ(rows(firms::searchQuery(SearchBy::Contact, u"Ak"_s)), QStringList{u"3"_s});
    EXPECT_EQ(rows(firms::searchQuery(SearchBy::Contact, QString())),
              (QStringList{u"2"_s, u"4"_s, u"1"_s, u"3"_s}));
    // The quoted text is matched as a value, so it finds no firm, and the count of 4 on the next
    // line shows that the text did not run as a statement.
    EXPECT_TRUE(rows(firms::searchQuery(SearchBy::Name, u"'; DELETE FROM FIRMA; --"_s)).isEmpty());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM FIRMA"_s).toInt(), 4);
}

// Offers, chosen firms, slips, requests and credit orders all keep a firm; the table YMFIR,
// which the current schema no longer has, is not looked at.
TEST_F(Firms, FirmInUseIsNotDeletedAndAFreeOneIs)
{
    // Each statement makes firm 2 used by one table; TISLEM names the firm through KURKOD.
    const QList<QString> uses = {
        u"INSERT INTO TEKFIR (KAYNO, FKOD) VALUES (1, 2)"_s,
        u"INSERT INTO DEGFIR (KAYNO, FKOD) VALUES (1, 2)"_s,
        u"INSERT INTO TISLEM (KAYNO, KURKOD) VALUES (1, 2)"_s,
        u"INSERT INTO ISTEK (KAYNO, FKOD) VALUES (1, 2)"_s,
        u"INSERT INTO SIPARIS (KAYNO, FKOD) VALUES (1, 2)"_s,
    };
    for (const QString &use : uses) {
        SCOPED_TRACE(use.toStdString());
        // The savepoint lasts one pass of the loop. The delete at 493 expects firm 2 to be free
        // again, so each use must not outlive its pass.
        db::Savepoint only(main());
        exec(use);
        const ui::Outcome outcome = firms::remove(main(), 2);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->message, u"DİKKAT! Bu Firma Kullanılmıştır. Silemezsiniz.."_s);
    }
    EXPECT_FALSE(firms::remove(main(), 2));
    EXPECT_EQ(stored(2), 0);
}

// Saving with an empty FIRMA is refused with its message, and `field` names the editor that should
// take the focus.
TEST_F(Firms, NewCardStartsWithTheInstitutionsPlaceAndGetsHighestPlusOne)
{
    card->append(firms::newCardDefaults(u"06"_s, u"06007"_s));
    EXPECT_EQ(card->value(u"TUR"_s).toString(), u"G"_s);
    EXPECT_EQ(card->value(u"ILKOD"_s).toString(), u"06"_s);
    EXPECT_EQ(card->value(u"ILCEKOD"_s).toString(), u"06007"_s);

    ui::Outcome outcome = firms::save(main(), *card, ui::CardMode::Add, ui::Commit::Now);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->message, u"DİKKAT! Cari Hesap Adı Boş Olamaz.."_s);
    EXPECT_EQ(outcome->field, u"FIRMA"_s);

    card->setValue(u"FIRMA"_s, u"Kaya İnşaat"_s);
    ASSERT_EQ(firms::save(main(), *card, ui::CardMode::Add, ui::Commit::Now), std::nullopt);
    // The highest stored FKOD is 4, so the new firm gets 5; Commit::Now makes it visible to
    // `committed`.
    EXPECT_EQ(card->value(u"FKOD"_s).toLongLong(), 5);
    EXPECT_FALSE(card->hasPendingUpdate());
    EXPECT_EQ(committed(u"SELECT FIRMA FROM FIRMA WHERE FKOD=5"_s).toString(), u"Kaya İnşaat"_s);

    ASSERT_TRUE(card->load(2));
    card->setValue(u"TEL1"_s, u"03221112233"_s);
    // With Commit::ByCaller the change is written in main's transaction, so `scalar` sees the new
    // TEL1 while `committed` still reads NULL.
    ASSERT_FALSE(firms::save(main(), *card, ui::CardMode::Change, ui::Commit::ByCaller));
    EXPECT_TRUE(committed(u"SELECT TEL1 FROM FIRMA WHERE FKOD=2"_s).isNull());
    EXPECT_EQ(scalar(u"SELECT TEL1 FROM FIRMA WHERE FKOD=2"_s).toString(), u"03221112233"_s);
}

TEST_F(Firms, FirstFirmIsNumberOne)
{
    // The delete is left uncommitted, yet numbering starts again at 1, so the highest FKOD is read
    // through main's own transaction.
    exec(u"DELETE FROM FIRMA"_s);
    card->append(firms::newCardDefaults(QString(), QString()));
    card->setValue(u"FIRMA"_s, u"İlk Firma"_s);
    ASSERT_EQ(firms::save(main(), *card, ui::CardMode::Add, ui::Commit::ByCaller), std::nullopt);
    EXPECT_EQ(card->value(u"FKOD"_s).toLongLong(), 1);
}

TEST_F(Firms, ActivityDialogNumbersHighestPlusOneAndCommits)
{
    // An empty name is refused first; at 536 a name already in FAAL is refused; a new name gets 3,
    // one above the seeded 2, and is committed at once.
    firms::ActivityResult result = firms::addActivity(main(), u""_s, ui::Commit::Now);
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->message, u"Dikkat! Faaliyet Giriniz.."_s);
    result = firms::addActivity(main(), u"İnşaat"_s, ui::Commit::Now);
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->message, u"Dikkat! Bu Faaliyet Kayıtlıdır.."_s);
    result = firms::addActivity(main(), u"Gıda"_s, ui::Commit::Now);
    ASSERT_FALSE(result.refusal);
    EXPECT_EQ(result.ftkod, 3);
    EXPECT_EQ(committed(u"SELECT FAAL FROM FAAL WHERE FTKOD=3"_s).toString(), u"Gıda"_s);
}

} // namespace
