// The in-memory print rows: filtered by a key, a calculated field, read by the report engine,
// never written to the database.
#include "ui/dataset.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ui::MemoryDataset printRows()
{
    ui::MemoryDataset rows({u"USRNO"_s, u"HARNO"_s, u"HESKOD"_s, u"SICIL"_s, u"TOPLAM"_s});
    // The printed register number, only for lines that have one.
    rows.addCalculatedField(u"SCL"_s, [](const ui::MemoryDataset &r, int row) {
        const int sicil = r.value(row, u"SICIL"_s).toInt();
        return sicil > 0 ? QVariant(r.value(row, u"HESKOD"_s).toString() + u"/24/"_s +
                                    QString::number(sicil))
                         : QVariant();
    });
    return rows;
}

TEST(DatasetTest, RowsOfOneKeyAreSeenAndCalculatedFieldsFollowTheirRow)
{
    ui::MemoryDataset rows = printRows();
    // Slip numbers above 32767 are ordinary keys here.
    rows.append(
        {{u"USRNO"_s, 70000}, {u"HARNO"_s, 1}, {u"HESKOD"_s, u"253.02"_s}, {u"SICIL"_s, 15}});
    rows.append({{u"USRNO"_s, 5}, {u"HARNO"_s, 1}, {u"HESKOD"_s, u"150.01"_s}});
    rows.append({{u"USRNO"_s, 70000}, {u"HESKOD"_s, u" "_s}});
    EXPECT_EQ(rows.rowCount(), 3);

    rows.setFilter(u"USRNO"_s, 70000);
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.value(0, u"SCL"_s).toString(), u"253.02/24/15"_s);
    EXPECT_FALSE(rows.value(1, u"SCL"_s).isValid());
    EXPECT_FALSE(rows.value(1, u"HARNO"_s).isValid()) << "fields not given are NULL";

    // Rows appended under the filter: another key is kept but not seen.
    EXPECT_EQ(rows.append({{u"USRNO"_s, 5}}), -1);
    EXPECT_EQ(rows.append({{u"USRNO"_s, 70000}, {u"OLCU"_s, u"yok"_s}}), 2);
    EXPECT_EQ(rows.totalRowCount(), 5);

    rows.setValue(0, u"TOPLAM"_s, 125.5);
    EXPECT_EQ(rows.value(0, u"TOPLAM"_s).toDouble(), 125.5);

    rows.removeWhere(u"USRNO"_s, 70000);
    EXPECT_EQ(rows.rowCount(), 0);
    rows.clearFilter();
    EXPECT_EQ(rows.rowCount(), 2);
}

TEST(DatasetTest, TheReportReadsTheFilteredRowsInOrder)
{
    ui::MemoryDataset rows = printRows();
    for (int i = 1; i <= 4; ++i)
        rows.append(
            {{u"USRNO"_s, i % 2}, {u"HARNO"_s, i}, {u"SICIL"_s, i}, {u"HESKOD"_s, u"253"_s}});
    rows.setFilter(u"USRNO"_s, 1);
    report::RowSource &source = rows;
    const int harno = source.fieldIndex(u"harno"_s);
    const int scl = source.fieldIndex(u"SCL"_s);
    ASSERT_GE(harno, 0);
    ASSERT_GE(scl, 0);
    EXPECT_EQ(source.fieldIndex(u"NOPE"_s), -1);
    QStringList seen;
    for (bool more = source.first(); more; more = source.next())
        seen.append(source.value(harno).toString() + u":"_s + source.value(scl).toString());
    EXPECT_EQ(seen, (QStringList{u"1:253/24/1"_s, u"3:253/24/3"_s}));

    rows.setFilter(u"USRNO"_s, 9);
    EXPECT_FALSE(source.first());
}

} // namespace
