/*
 * Tests the HPLAN account rules on a test database: splitting codes into levels, the list and
 * picker queries, the detail-code check, deleting codes that are in use, and the card and
 * add-dialog saves. Query results are read by binding the query's parameters and collecting HKOD.
 * Effects that must survive the main transaction are checked with committed(). The fixture holds
 * at most one TableRecord on HPLAN, and each newRecord call replaces it.
 */
#include "definitions_database.h"

#include "definitions/accountrules.h"

#include "db/query.h"
#include "ui/tablerecord.h"

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

class Accounts : public DefinitionsDatabase
{
protected:
    // Every named parameter is bound before the query opens, and rows are read until eof, so the
    // list keeps the query's own order.
    QStringList codes(const ui::ListQuery &query)
    {
        db::Query list(main(), query.sql);
        for (auto it = query.params.cbegin(); it != query.params.cend(); ++it)
            list.bind(it.key(), it.value());
        QStringList result;
        for (list.open(); !list.eof(); list.next())
            result << list.field(u"HKOD"_s).toString();
        return result;
    }
    int stored(const QString &code)
    {
        // Reading through a separate attachment means a row counts only after the main transaction
        // has committed it.
        return committed(u"SELECT COUNT(*) FROM HPLAN WHERE HKOD=:H"_s, {{u"H"_s, code}}).toInt();
    }
    ui::TableRecord &newRecord()
    {
        // The record is keyed by HKOD. Assigning m_record destroys any earlier record, so
        // references returned by earlier calls become invalid.
        m_record = std::make_unique<ui::TableRecord>(main(), u"HPLAN"_s, QStringList{u"HKOD"_s});
        return *m_record;
    }

private:
    std::unique_ptr<ui::TableRecord> m_record;
};

TEST(AccountCodes, LevelsAreSplitAtTheDots)
{
    EXPECT_EQ(accounts::mainAccount(u"253.02.05"_s), u"253"_s);
    // The levels below the main account always come back as five entries padded with empty
    // strings; for 253.02.05 that is 02, 05 and three empty entries.
    EXPECT_EQ(accounts::levels(u"253.02.05"_s),
              (QStringList{u"02"_s, u"05"_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(accounts::levels(u"150"_s), (QStringList{u""_s, u""_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(accounts::levels(u"150.01.02.03.04.05"_s),
              (QStringList{u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s}));
}

TEST_F(Accounts, CodeScreenSearchesByCodeStartOrNameAnywhere)
{
    using accounts::SearchBy;
    // Whitespace-only text lists every row, and the spaces around " 150.01 " below are ignored.
    EXPECT_EQ(codes(accounts::codeListQuery(SearchBy::Code, u"  "_s)).size(),
              scalar(u"SELECT COUNT(*) FROM HPLAN"_s).toInt());
    const QStringList byCode = codes(accounts::codeListQuery(SearchBy::Code, u" 150.01 "_s));
    EXPECT_EQ(byCode.first(), u"150.01"_s);
    EXPECT_TRUE(std::all_of(byCode.begin(), byCode.end(),
                            [](const QString &c) { return c.startsWith(u"150.01"_s); }));
    EXPECT_EQ(codes(accounts::codeListQuery(SearchBy::Name, u"Kırtasiye"_s)),
              (QStringList{u"150.01"_s, u"150.01.99"_s}));
}

TEST_F(Accounts, PickerListsAndLevels)
{
    using accounts::SearchBy;
    // A two-character code is added to show that the picker with no search text leaves it out.
    exec(u"INSERT INTO HPLAN (HKOD, ACIK) VALUES ('15', 'Kısa')"_s);
    EXPECT_FALSE(codes(accounts::pickerQuery(SearchBy::Code, QString())).contains(u"15"_s));
    EXPECT_EQ(codes(accounts::pickerQuery(SearchBy::Code, u"150.02"_s)),
              (QStringList{u"150.02"_s, u"150.02.01"_s, u"150.02.02"_s, u"150.02.03"_s}));
    EXPECT_EQ(codes(accounts::pickerQuery(SearchBy::Name, u"Temizlik Ma"_s)),
              (QStringList{u"150.02"_s, u"150.02.01"_s}));

    exec(u"INSERT INTO HPLAN (HKOD, ACIK) VALUES ('150.01.01.01', 'Fotokopi Kağıdı')"_s);
    exec(u"INSERT INTO HPLAN (HKOD, ACIK) VALUES ('150.01.01.01.01', 'A4 Fotokopi Kağıdı')"_s);
    const QStringList all = codes(accounts::levelQuery(u"150"_s, 0));
    EXPECT_EQ(all.first(), u"150"_s);
    // Each level adds a dot and two digits, so level 1 codes are 6 characters long (150.01) and
    // level 4 codes are 15 (150.01.01.01.01).
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const QStringList found = codes(accounts::levelQuery(u"150"_s, level));
        ASSERT_FALSE(found.isEmpty());
        for (const QString &code : found)
            EXPECT_EQ(code.size(), 3 + 3 * level);
    }
    EXPECT_EQ(codes(accounts::levelQuery(u"150"_s, 4)), QStringList{u"150.01.01.01.01"_s});
    EXPECT_TRUE(codes(accounts::levelQuery(u"254"_s, 4)).isEmpty());
}

TEST_F(Accounts, ChoiceNeedsADetailCodeBelowFourteenCharacters)
{
    // 150.01 has codes below it and is refused; 150.01.01 has none yet and is accepted.
    EXPECT_EQ(accounts::checkChoice(main(), u"150.01"_s),
              std::optional<QString>(u"DİKKAT! Detay Hesap için İşlem Yapmalısınız.."_s));
    EXPECT_FALSE(accounts::checkChoice(main(), u"150.01.01"_s));
    exec(u"INSERT INTO HPLAN (HKOD, ACIK) VALUES ('150.01.01.01.01', 'A4')"_s);
    exec(u"INSERT INTO HPLAN (HKOD, ACIK) VALUES ('150.01.01.01.01.01', 'A4 80 gr')"_s);
    // At 15 characters the code is accepted even though 150.01.01.01.01.01 lies below it. Only
    // shorter codes are checked for codes below them.
    EXPECT_FALSE(accounts::checkChoice(main(), u"150.01.01.01.01"_s)); // 15 characters
    // 150.01.01 now has codes below it, so the same choice that was accepted earlier is refused.
    EXPECT_TRUE(accounts::checkChoice(main(), u"150.01.01"_s));
}

TEST_F(Accounts, DeleteIsRefusedWhileTheCodeOrOneBelowItIsUsed)
{
    // Each kind of use is tried on the code itself and on its parent, because a use of a lower
    // code also blocks deleting the parent.
    const QList<QString> uses = {
        u"INSERT INTO TASHAR (KAYNO, HARNO, HESKOD) VALUES (1, 1, '150.01.03')"_s,
        u"INSERT INTO ISHAR (KAYNO, HARNO, HESKOD) VALUES (1, 1, '150.01.03')"_s,
        u"INSERT INTO STOK (SKOD, STOKADI, HKOD) VALUES ('1', 'Klasör', '150.01.03')"_s,
    };
    for (const QString &use : uses) {
        SCOPED_TRACE(use.toStdString());
        // Each use is scoped to its own case, because the delete after the loop expects none of
        // these uses to remain.
        db::Savepoint only(main());
        exec(use);
        for (const QString &code : {u"150.01"_s, u"150.01.03"_s}) {
            const ui::Outcome outcome = accounts::remove(main(), code);
            // An Outcome that tests true carries a refusal; one that tests false means the
            // operation went through.
            ASSERT_TRUE(outcome);
            EXPECT_EQ(outcome->message, u"Dikkat! Bu Kayıt Kullanılmıştır Silemezsiniz.."_s);
        }
    }
    // Unused: only the code itself goes, the codes below it stay.
    EXPECT_FALSE(accounts::remove(main(), u"150.01"_s));
    // The row is checked with committed(), so the delete must have been committed and not merely
    // executed.
    EXPECT_EQ(stored(u"150.01"_s), 0);
    EXPECT_EQ(stored(u"150.01.03"_s), 1);
}

TEST_F(Accounts, FullLengthCodeCountsOnlyItsOwnUses)
{
    exec(u"INSERT INTO HPLAN (HKOD, ACIK) VALUES ('150.01.01.01.01.01', 'A4 80 gr')"_s);
    // 150.01.01.01.01.0 (17 characters) is a text prefix of the 18-character code, so its wildcard
    // count also takes in the TASHAR row of the longer code.
    exec(u"INSERT INTO HPLAN (HKOD, ACIK) VALUES ('150.01.01.01.01.0', 'Kısa kod')"_s);
    exec(u"INSERT INTO TASHAR (KAYNO, HARNO, HESKOD) VALUES (1, 1, '150.01.01.01.01.01')"_s);
    // The 18-character code counts only its own exact uses.
    EXPECT_EQ(accounts::usageCount(main(), u"150.01.01.01.01.01"_s), 1);
    EXPECT_EQ(accounts::usageCount(main(), u"150.01.01.01.01.0"_s), 1); // 17: with "%"
    EXPECT_TRUE(accounts::remove(main(), u"150.01.01.01.01.01"_s));
}

TEST_F(Accounts, CardChecksAndCommits)
{
    // A code without a name is refused for the missing name. Once the code is emptied too, the
    // missing code is reported first, so the code is checked before the name.
    ui::TableRecord &card = newRecord();
    card.append({{u"HKOD"_s, u"150.01.06"_s}});
    ui::Outcome outcome = accounts::save(main(), card, ui::CardMode::Add);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->message, u"Dikkat! Açıklama Bilgisini Giriniz.."_s);
    card.setValue(u"HKOD"_s, u""_s);
    outcome = accounts::save(main(), card, ui::CardMode::Add);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->message, u"Dikkat! Kod Bilgisini Giriniz.."_s);
    card.setValue(u"HKOD"_s, u"150.01.05"_s);
    card.setValue(u"ACIK"_s, u"Defterler"_s);
    outcome = accounts::save(main(), card, ui::CardMode::Add);
    ASSERT_TRUE(outcome);
    // 150.01.05 already exists among the reference rows, so adding it is refused as a duplicate.
    EXPECT_EQ(outcome->message, u"DİKKAT! Bu Kod Tanımı Mevcuttur.."_s);
    EXPECT_EQ(card.value(u"ACIK"_s).toString(), u"Defterler"_s); // the card stays as typed
    card.setValue(u"HKOD"_s, u"150.01.06"_s);
    EXPECT_FALSE(accounts::save(main(), card, ui::CardMode::Add));
    EXPECT_EQ(stored(u"150.01.06"_s), 1);
}

TEST_F(Accounts, CardInChangeModeChecksAChangedCode)
{
    ui::TableRecord &card = newRecord();
    ASSERT_TRUE(card.load(u"150.01.05"_s));
    card.setValue(u"HKOD"_s, u"150.01.04"_s);
    ui::Outcome outcome = accounts::save(main(), card, ui::CardMode::Change);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->message, u"DİKKAT! Bu Kod Tanımı Mevcuttur.."_s);

    // Once TASHAR uses 150.01.05, its code can no longer be changed, even to a code that is still
    // free.
    exec(u"INSERT INTO TASHAR (KAYNO, HARNO, HESKOD) VALUES (1, 1, '150.01.05')"_s);
    card.setValue(u"HKOD"_s, u"150.01.07"_s);
    outcome = accounts::save(main(), card, ui::CardMode::Change);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->message, u"Dikkat! Bu Kayıt Kullanılmıştır Kodunu Değiştiremezsiniz.."_s);

    // Restoring the stored code leaves only the KDV edit, which passes both code checks and is
    // committed.
    card.setValue(u"HKOD"_s, u"150.01.05"_s);
    card.setValue(u"KDV"_s, 10.0);
    EXPECT_FALSE(accounts::save(main(), card, ui::CardMode::Change));
    EXPECT_EQ(committed(u"SELECT KDV FROM HPLAN WHERE HKOD='150.01.05'"_s).toDouble(), 10.0);
}

TEST_F(Accounts, AddDialogChecksThePrefixAndProposesKdv18)
{
    ui::TableRecord &dialog = newRecord();
    // The defaults prefill the parent code and a KDV of 18; the save below keeps the 18 because
    // the dialog never changes it.
    dialog.append(accounts::newDetailDefaults(u"150.01"_s));
    EXPECT_EQ(dialog.value(u"HKOD"_s).toString(), u"150.01"_s);
    EXPECT_EQ(dialog.value(u"KDV"_s).toDouble(), 18.0);

    struct Case
    {
        QString code;
        QString name;
        QString message;
    };
    // The refusals covered are: the parent's own code, a code outside the parent's prefix
    // (150.02.01 under 150.01), a missing name, and a code that already exists.
    const QList<Case> cases = {
        {u"150.01"_s, u"Aynı"_s, u"Dikkat! Ana Hesap Kodu İle Aynı Kodu Giremezsiniz.."_s},
        {u"150.02.01"_s, u"Başka"_s, u"Dikkat! Ana Hesap Kodu İle Uyuşmazlık Var.."_s},
        {u"150.01.06"_s, u""_s, u"Dikkat! Hesap Adını Giriniz.."_s},
        {u"150.01.05"_s, u"Var"_s, u"Dikkat! Bu Hesap Daha Önceden Tanımlanmıştır.."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        dialog.setValue(u"HKOD"_s, c.code);
        dialog.setValue(u"ACIK"_s, c.name);
        const ui::Outcome outcome =
            accounts::addDetailCode(main(), dialog, u"150.01"_s, ui::Commit::Now);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->message, c.message);
    }
    dialog.setValue(u"HKOD"_s, u"150.01.06"_s);
    dialog.setValue(u"ACIK"_s, u"Zarflar"_s);
    EXPECT_FALSE(accounts::addDetailCode(main(), dialog, u"150.01"_s, ui::Commit::Now));
    EXPECT_EQ(committed(u"SELECT KDV FROM HPLAN WHERE HKOD='150.01.06'"_s).toDouble(), 18.0);
}

TEST_F(Accounts, AddDialogListsCodesStartingWithTheTypedOneNewestFirst)
{
    // The codes come back in descending order, with the typed prefix itself last.
    EXPECT_EQ(codes(accounts::startingWithQuery(u"150.02"_s)),
              (QStringList{u"150.02.03"_s, u"150.02.02"_s, u"150.02.01"_s, u"150.02"_s}));
}

} // namespace
