// Filter-bar helpers: LIKE patterns that keep the clerk's '%', '_' and quotes literal, the sort
// order radio group, and when the query runs again.
#include "test_form_scratch.h"
#include "test_screen_support.h"

#include "db/query.h"
#include "ui/filterbar.h"
#include "ui/filterlike.h"
#include "ui/filtersort.h"
#include "ui/querymodel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(GridFilterTest, SearchTextIsMatchedLiterallyAndCaseSensitively)
{
    screens_test::KitState state;
    screens_test::ScratchDb db;
    db.ddl(u"CREATE TABLE FIRMS (NAME VARCHAR(30))"_s);
    for (const QString &name :
         {u"Ali's Ltd"_s, u"50% İndirim"_s, u"a_b"_s, u"axb"_s, u"c\\d"_s, u"ÇAĞ"_s})
        db::exec(db.transaction(), u"INSERT INTO FIRMS VALUES (:N)"_s, {{u"N"_s, name}});

    ui::QueryModel model;
    model.setTransaction(db.transaction());
    // likeCondition only gets the column and parameter names; the clerk's text travels as the
    // bound value from likePattern, never inside the SQL string.
    model.setSql(u"SELECT NAME FROM FIRMS WHERE "_s + ui::likeCondition(u"NAME"_s, u"ARA"_s) +
                 u" ORDER BY NAME"_s);
    // Rebinds and reopens on every call and returns the names in ORDER BY order.
    auto search = [&](const QString &text, ui::LikeMatch match = ui::LikeMatch::Contains) {
        model.bind(u"ARA"_s, ui::likePattern(text, match));
        model.open();
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.append(model.value(row, u"NAME"_s).toString());
        return names;
    };
    EXPECT_EQ(search(u"%"_s), QStringList{u"50% İndirim"_s});
    // '_' matches only itself: "_" finds a_b but not axb.
    EXPECT_EQ(search(u"_"_s), QStringList{u"a_b"_s});
    EXPECT_EQ(search(u"'"_s), QStringList{u"Ali's Ltd"_s});
    EXPECT_EQ(search(u"\\"_s), QStringList{u"c\\d"_s});
    EXPECT_EQ(search(u"ali"_s), QStringList{}) << "LIKE stays case-sensitive";
    EXPECT_EQ(search(u"ÇA"_s, ui::LikeMatch::StartsWith), QStringList{u"ÇAĞ"_s});
    // The only wildcard is the one EndsWith adds, so both a_b and axb end with "b".
    EXPECT_EQ(search(u"b"_s, ui::LikeMatch::EndsWith), (QStringList{u"a_b"_s, u"axb"_s}));
    EXPECT_EQ(search(u"a_b"_s, ui::LikeMatch::Exact), QStringList{u"a_b"_s});
    // Empty text matches all six rows.
    EXPECT_EQ(search(QString()).size(), 6);
}

TEST(GridFilterTest, SortChoiceGivesTheOrderOfItsFixedTable)
{
    // Each choice pairs a radio label with its ORDER BY text, and the first choice is selected at
    // the start.
    ui::SortChoice sort(u" Sıralama"_s,
                        {{u"Koda Göre"_s, u"SKOD"_s}, {u"Ada Göre"_s, u"STOKADI, SKOD"_s}});
    EXPECT_EQ(sort.current(), 0);
    EXPECT_EQ(sort.orderBy(), u"SKOD"_s);
    QList<int> changes;
    QObject::connect(&sort, &ui::SortChoice::changed, [&](int index) { changes.append(index); });
    sort.findChildren<QRadioButton *>().at(1)->click();
    EXPECT_EQ(sort.orderBy(), u"STOKADI, SKOD"_s);
    EXPECT_EQ(changes, QList<int>{1});
    sort.setCurrent(7); // no such choice: nothing changes
    EXPECT_EQ(sort.current(), 1);
}

TEST(GridFilterTest, TheQueryRunsAgainWhenEachControlAsksAndNotWhileSuspended)
{
    int runs = 0;
    // The callback only counts runs; each control is wired to the event that should run it.
    ui::FilterTrigger trigger([&] { ++runs; });
    QLineEdit live, onEnter;
    QPushButton button;
    QCheckBox check;
    ui::SortChoice sort(QString(), {{u"A"_s, u"A"_s}, {u"B"_s, u"B"_s}});
    trigger.onEachKeystroke(&live);
    trigger.onEnter(&onEnter);
    trigger.onClick(&button);
    trigger.onChange(&check);
    trigger.onChange(&sort);

    QTest::keyClicks(&live, u"abc"_s);
    EXPECT_EQ(runs, 3) << "one run per keystroke";
    QTest::keyClicks(&onEnter, u"01/02/2024"_s);
    // Typing into the onEnter field runs nothing until Return.
    EXPECT_EQ(runs, 3);
    QTest::keyClick(&onEnter, Qt::Key_Return);
    EXPECT_EQ(runs, 4);
    button.click();
    check.click();
    sort.setCurrent(1);
    // The button, the check box and the sort change add one run each: 4 + 3 = 7.
    EXPECT_EQ(runs, 7);

    {
        // While the suspension lives, changes run nothing, and its end runs no catch-up query
        // either; refreshNow then runs exactly once.
        ui::FilterSuspension quiet(trigger);
        live.clear();
        check.setChecked(false);
        sort.setCurrent(0);
    }
    EXPECT_EQ(runs, 7);
    trigger.refreshNow();
    EXPECT_EQ(runs, 8);
}

} // namespace
