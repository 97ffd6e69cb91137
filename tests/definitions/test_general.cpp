/*
 * Tests the general definitions screen. `isWorkingYear` accepts exactly four ASCII digits, and the
 * district query lists one province's districts by name. `general::Data`, opened in SetUp on the
 * main transaction, gives the settings, notes, articles and templates models. `save` commits their
 * changes together and returns a refusal instead when a line or the settings row is missing.
 * `cancel` undoes even rows already posted, and after it `open` reads the tables again. Articles
 * and templates have no key, so each line is changed and deleted on its own, however alike two
 * lines are.
 */
#include "definitions_database.h"

#include "definitions/generaldefinitions.h"

#include "db/query.h"
#include "ui/recordsource.h"

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

TEST(WorkingYear, FourDigitsOnly)
{
    // Only these strings pass; the Arabic-Indic digits, a leading or trailing space and the quote
    // text all fail.
    for (const QString &good : {u"2025"_s, u"1999"_s})
        EXPECT_TRUE(general::isWorkingYear(good)) << good.toStdString();
    for (const QString &bad :
         {u""_s, u"202"_s, u"20255"_s, u"20a5"_s, u" 2025"_s, u"2025 "_s, u"٢٠٢٥"_s, u"'; --"_s})
        EXPECT_FALSE(general::isWorkingYear(bad)) << bad.toStdString();
}

class General : public DefinitionsDatabase
{
protected:
    void SetUp() override
    {
        DefinitionsDatabase::SetUp();
        data = std::make_unique<general::Data>(main());
        data->open();
    }
    // `data` is reset first, so its models on main's transaction are gone before the fixture's own
    // teardown runs.
    void TearDown() override
    {
        data.reset();
        DefinitionsDatabase::TearDown();
    }
    std::unique_ptr<general::Data> data;
};

TEST_F(General, DistrictsOfTheChosenProvinceSortedByName)
{
    db::Query districts(main(), general::districtsSql());
    // Adana's seeded districts number 15, and Aladağ comes first by name.
    districts.bind(u"IK"_s, u"01"_s);
    QStringList names;
    for (districts.open(); !districts.eof(); districts.next())
        names << districts.field(u"ILCE"_s).toString();
    ASSERT_EQ(names.size(), 15);
    EXPECT_EQ(names.first(), u"Aladağ"_s);
    EXPECT_TRUE(names.contains(u"Seyhan"_s));
    // Binding `:IK` again and reopening gives Ankara's districts, and none of them is one of
    // Adana's.
    districts.bind(u"IK"_s, u"06"_s);
    districts.open();
    EXPECT_TRUE(districts.field(u"ILCE"_s).toString().size() > 0);
    EXPECT_FALSE(names.contains(districts.field(u"ILCE"_s).toString()));
}

TEST_F(General, SaveCommitsTheSettingsNotesAndArticles)
{
    ASSERT_TRUE(data->settings().setValue(u"ONIZ"_s, u"H"_s));
    ASSERT_TRUE(data->notes().setValue(u"BAS"_s, u"TEKLİF MEKTUBU"_s));
    ASSERT_TRUE(data->articles().append());
    ASSERT_TRUE(data->articles().setValue(u"MADDE"_s, u"22/z"_s));
    ASSERT_TRUE(data->articles().setValue(u"ACIK"_s, u"Deneme Maddesi"_s));
    // Nothing reaches the database before `save`; a falsey result from `save` means it committed.
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM USUL WHERE MADDE='22/z'"_s).toInt(), 0);

    EXPECT_FALSE(data->save());
    EXPECT_EQ(committed(u"SELECT ONIZ FROM TANIM"_s).toString(), u"H"_s);
    EXPECT_EQ(committed(u"SELECT BAS FROM TEKNOT"_s).toString(), u"TEKLİF MEKTUBU"_s);
    EXPECT_EQ(committed(u"SELECT ACIK FROM USUL WHERE MADDE='22/z'"_s).toString(),
              u"Deneme Maddesi"_s);
}

TEST_F(General, CancelUndoesPostedTemplateRowsAndSettings)
{
    // A template row is posted at once, as the grid posts it.
    ASSERT_TRUE(data->templates().append());
    data->templates().setValue(u"SABNO"_s, 9);
    data->templates().setValue(u"ACIK"_s, u"Yeni Şablon"_s);
    ASSERT_TRUE(data->templates().post());
    ASSERT_TRUE(data->settings().setValue(u"KURUM"_s, u"BAŞKA KURUM"_s));
    data->settings().post();

    // After `cancel` the template row is gone and KURUM has its seeded value back; `open` then
    // reads that value again.
    data->cancel();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ACKSAB WHERE SABNO=9"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT KURUM FROM TANIM"_s).toString(), u"ÖRNEK KURUM"_s);
    data->open();
    EXPECT_EQ(data->settings().value(u"KURUM"_s).toString(), u"ÖRNEK KURUM"_s);
}

// USUL and ACKSAB have no key: every line is its own row of the table, however alike two are,
// and a line read without a name can still be changed and deleted.
TEST_F(General, LinesThatLookAlikeAreChangedAndDeletedOneByOne)
{
    exec(u"INSERT INTO USUL (MADDE, ACIK) VALUES ('22/x', 'Birinci')"_s);
    exec(u"INSERT INTO USUL (MADDE, ACIK) VALUES ('22/x', 'İkinci')"_s);
    exec(u"INSERT INTO USUL (MADDE, ACIK) VALUES (NULL, 'Maddesiz')"_s);
    exec(u"INSERT INTO USUL (MADDE, ACIK) VALUES (NULL, 'Silinecek')"_s);
    exec(u"INSERT INTO ACKSAB (SABNO, ACIK) VALUES (8, 'Birinci')"_s);
    exec(u"INSERT INTO ACKSAB (SABNO, ACIK) VALUES (8, 'İkinci')"_s);
    data->open();
    // `reselect` makes the line whose ACIK matches the current one. The ASSERT inside the lambda
    // ends only the lambda, not the test.
    auto goTo = [](ui::LineModel &lines, const QString &acik) {
        ASSERT_TRUE(lines.reselect(u"ACIK"_s, acik)) << acik.toStdString();
    };

    ui::LineModel &articles = data->articles();
    goTo(articles, u"İkinci"_s);
    ASSERT_TRUE(articles.setValue(u"MADDE"_s, u"22/y"_s));
    ASSERT_TRUE(articles.post());
    goTo(articles, u"Maddesiz"_s);
    ASSERT_TRUE(articles.setValue(u"MADDE"_s, u"22/n"_s));
    ASSERT_TRUE(articles.post());
    goTo(articles, u"Silinecek"_s);
    ASSERT_TRUE(articles.remove());

    ui::LineModel &templates = data->templates();
    goTo(templates, u"İkinci"_s);
    ASSERT_TRUE(templates.remove()); // written at once
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ACKSAB WHERE SABNO=8"_s).toInt(), 1);
    goTo(templates, u"Birinci"_s);
    ASSERT_TRUE(templates.setValue(u"SABNO"_s, 9));
    ASSERT_TRUE(templates.post());
    // A line just written is changed by the key its insert gave back.
    ASSERT_TRUE(templates.append());
    ASSERT_TRUE(templates.setValue(u"SABNO"_s, 20));
    ASSERT_TRUE(templates.post());
    ASSERT_TRUE(templates.setValue(u"ACIK"_s, u"Yeni"_s));
    ASSERT_TRUE(templates.post());

    // Expected after save: 22/x keeps only Birinci; İkinci moved to 22/y; Maddesiz became 22/n;
    // Silinecek is gone, so no NULL MADDE is left; of SABNO 8 and 9 only 9Birinci remains.
    EXPECT_FALSE(data->save());
    auto articlesNamed = [this](const QString &madde) {
        return committed(u"SELECT LIST(ACIK, ',') FROM USUL WHERE MADDE=:M"_s, {{u"M"_s, madde}})
            .toString();
    };
    EXPECT_EQ(articlesNamed(u"22/x"_s), u"Birinci"_s);
    EXPECT_EQ(articlesNamed(u"22/y"_s), u"İkinci"_s);
    EXPECT_EQ(articlesNamed(u"22/n"_s), u"Maddesiz"_s);
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM USUL WHERE MADDE IS NULL"_s).toInt(), 0);
    EXPECT_EQ(committed(u"SELECT LIST(SABNO || ACIK, ',') FROM ACKSAB WHERE SABNO IN (8, 9)"_s)
                  .toString(),
              u"9Birinci"_s);
    EXPECT_EQ(committed(u"SELECT ACIK FROM ACKSAB WHERE SABNO=20"_s).toString(), u"Yeni"_s);
}

TEST_F(General, ALineNeedsANameOfItsOwn)
{
    // A refused `post` throws `RecordError` carrying its message, and an empty string means the
    // line was accepted. `cancel` runs on both paths, so the next case's `append` starts from a
    // clean model.
    auto refusalOf = [](ui::LineModel &lines) {
        try {
            lines.post();
        } catch (const ui::RecordError &error) {
            lines.cancel();
            return error.message();
        }
        lines.cancel();
        return QString();
    };
    const general::LineNameMessages article = general::articleNameMessages();
    const general::LineNameMessages number = general::templateNumberMessages();
    struct Case
    {
        ui::LineModel *lines;
        QString field;
        QVariant name;
        QString refusal;
    };
    // Names are trimmed before the check: blanks count as empty, and "22/a " clashes with 22/a.
    // "22/A" is accepted, so the comparison keeps letter case. Template number 1 is refused
    // because it is already stored.
    const QList<Case> cases = {
        {&data->articles(), u"MADDE"_s, QVariant(), article.empty},
        {&data->articles(), u"MADDE"_s, u"  "_s, article.empty},
        {&data->articles(), u"MADDE"_s, u"22/a"_s, article.taken}, // from the reference rows
        {&data->articles(), u"MADDE"_s, u"22/a "_s, article.taken},
        {&data->articles(), u"MADDE"_s, u"22/A"_s, QString()},
        {&data->templates(), u"SABNO"_s, QVariant(), number.empty},
        {&data->templates(), u"SABNO"_s, 1, number.taken},
        {&data->templates(), u"SABNO"_s, 77, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.field + u' ' + c.name.toString()).toStdString());
        ASSERT_TRUE(c.lines->append());
        ASSERT_TRUE(c.lines->setValue(u"ACIK"_s, u"Deneme"_s));
        ASSERT_TRUE(c.lines->setValue(c.field, c.name));
        EXPECT_EQ(refusalOf(*c.lines), c.refusal);
    }
    EXPECT_EQ(article.empty, u"DİKKAT! Madde Boş Olamaz.."_s);
    EXPECT_EQ(number.taken, u"DİKKAT! Bu Şablon Numarası Kayıtlıdır.."_s);

    // "F5-Kayıt" with such a line refuses with its message and commits nothing.
    ASSERT_TRUE(data->articles().append());
    ASSERT_TRUE(data->articles().setValue(u"ACIK"_s, u"Maddesi Yazılmadı"_s));
    const ui::Outcome refusal = data->save();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, article.empty);
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM USUL WHERE ACIK='Maddesi Yazılmadı'"_s).toInt(), 0);
}

TEST_F(General, SaveWithoutTheSettingsRowIsRefusedAndCommitsNothing)
{
    exec(u"DELETE FROM TANIM"_s); // a damaged database; the program never makes this row
    data->open();
    EXPECT_FALSE(data->settings().setValue(u"KURUM"_s, u"YENİ KURUM"_s)); // nowhere to go
    ASSERT_TRUE(data->articles().append());
    ASSERT_TRUE(data->articles().setValue(u"MADDE"_s, u"22/z"_s));
    ASSERT_TRUE(data->articles().setValue(u"ACIK"_s, u"Deneme"_s));

    // The missing settings row stops the whole save, so the valid 22/z article is not committed
    // either.
    const ui::Outcome refusal = data->save();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, u"DİKKAT! Veritabanında Kurum Bilgileri Kaydı (TANIM) "
                                u"Bulunamadı. Genel Tanımlar Kaydedilemez.."_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM TANIM"_s).toInt(), 0); // not made here either
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM USUL WHERE MADDE='22/z'"_s).toInt(), 0);
    EXPECT_EQ(committed(u"SELECT COUNT(*) FROM TANIM"_s).toInt(), 1); // nothing committed
}

} // namespace
