#include "definitions_database.h"

#include "definitions/generaldefinitions.h"

#include "db/query.h"

using namespace definitions;
using namespace Qt::StringLiterals;

namespace {

TEST(WorkingYear, FourDigitsOnly)
{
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
    districts.bind(u"IK"_s, u"01"_s);
    QStringList names;
    for (districts.open(); !districts.eof(); districts.next())
        names << districts.field(u"ILCE"_s).toString();
    ASSERT_EQ(names.size(), 15);
    EXPECT_EQ(names.first(), u"Aladağ"_s);
    EXPECT_TRUE(names.contains(u"Seyhan"_s));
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

    data->cancel();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ACKSAB WHERE SABNO=9"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT KURUM FROM TANIM"_s).toString(), u"ÖRNEK KURUM"_s);
    data->open();
    EXPECT_EQ(data->settings().value(u"KURUM"_s).toString(), u"ÖRNEK KURUM"_s);
}

} // namespace
