// Filling a grid from a 50 000-row query against the raw fetch loop through src/db, in the same
// run, on the same attachment and transaction.
//
// The rows (ITEMS: an integer key, a Turkish name, a code letter, an amount, a date and a
// group) are written once into a database kept under the build folder (bench/cache, or
// $KORVELIKA_BENCH_CACHE) and reused by later runs.
//
// Each iteration runs the raw loop and the grid side one after the other, so that both see the
// same machine load; the counter "ratio" is grid time / raw time (the target is under 1.5), and
// "cpu_ratio" the same in CPU time of the whole process, which a loaded machine disturbs less.
// The raw loop keeps what a grid keeps: every value of every row.
//   BM_ModelFill  the model reads every row (QueryModel::fetchAll, as totals and locate do)
//   BM_ViewScroll the screens' grid shows the model and is scrolled to the last row, fetching
//                 batch by batch as it goes (what the clerk sees)

#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"
#include "support/benchcache.h"
#include "support/benchclock.h"
#include "support/benchmain.h"
#include "ui/grid.h"
#include "ui/gridcolumn.h"
#include "ui/querymodel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::cacheFolder;
using bench::paramsFor;
using bench::processCpuSeconds;

constexpr int RowCount = 50000;

const char *const SelectSql = "SELECT ID, NAME, DRM, AMOUNT, TARIH, GRP FROM ITEMS ORDER BY ID";

void fillItems(db::Database &database)
{
    {
        db::Transaction ddl(database);
        db::exec(ddl, QStringLiteral("CREATE TABLE ITEMS (ID INTEGER NOT NULL PRIMARY KEY, "
                                     "NAME VARCHAR(40), DRM CHAR(1), AMOUNT DOUBLE PRECISION, "
                                     "TARIH DATE, GRP INTEGER)"));
        db::exec(ddl, QStringLiteral("CREATE TABLE DIGITS (D INTEGER)"));
        ddl.commit();
    }
    db::Transaction tr(database);
    for (int d = 0; d < 10; ++d)
        db::exec(tr, QStringLiteral("INSERT INTO DIGITS VALUES (:D)"), {{QStringLiteral("D"), d}});
    db::exec(tr,
             QStringLiteral("INSERT INTO ITEMS SELECT I, 'Şantiye malzemesi ölçü ' || I, "
                            "IIF(MOD(I, 2) = 0, 'S', 'D'), I * 12.25, "
                            "DATEADD(DAY, MOD(I, 366), DATE '2024-01-01'), MOD(I, 40) "
                            "FROM (SELECT A.D + B.D * 10 + C.D * 100 + E.D * 1000 "
                            "+ F.D * 10000 + 1 AS I FROM DIGITS A CROSS JOIN DIGITS B "
                            "CROSS JOIN DIGITS C CROSS JOIN DIGITS E CROSS JOIN DIGITS F) T "
                            "WHERE I <= :N"),
             {{QStringLiteral("N"), RowCount}});
    tr.commit();
}

// Attaches to the cached rows, making them first when they are not there yet.
void openItems(db::Database &database)
{
    const QString path =
        QDir(cacheFolder()).filePath(QStringLiteral("bench_grid_%1_v1.fdb").arg(RowCount));
    if (!QFileInfo::exists(path)) {
        // Made under another name and renamed when complete: an interrupted fill is never
        // taken for a finished one.
        const QString partial = path + QStringLiteral(".part");
        QFile::remove(partial);
        std::fprintf(stderr, "Filling the grid benchmark rows into %s (once) ...\n",
                     qPrintable(QDir::toNativeSeparators(path)));
        {
            db::Database filling;
            filling.create(paramsFor(partial));
            fillItems(filling);
            filling.detach();
        }
        if (!QFile::rename(partial, path))
            throw db::DbError(QStringLiteral("Cannot rename %1").arg(partial));
    }
    database.attach(paramsFor(path));
}

qint64 rawFetch();

struct BenchRows
{
    BenchRows()
    {
        openItems(database);
        transaction = std::make_unique<db::Transaction>(database);
    }
    void warmUp()
    {
        // The first read pulls the pages into the cache; it is not what the clerk waits for.
        static bool done = false;
        if (!done)
            rawFetch();
        done = true;
    }
    db::Database database;
    std::unique_ptr<db::Transaction> transaction;
};

BenchRows &rows()
{
    static BenchRows r;
    return r;
}

QList<ui::GridColumn> columns()
{
    return {ui::GridColumn(QStringLiteral("ID"), QStringLiteral("No"), 60),
            ui::GridColumn(QStringLiteral("NAME"), QStringLiteral("Adı"), 220),
            ui::GridColumn(QStringLiteral("DRM"), QStringLiteral("Durum"), 80)
                .withCodes(QStringLiteral("ONAY.DRM/LISTE")),
            ui::GridColumn(QStringLiteral("AMOUNT"), QStringLiteral("Tutar"), 100)
                .withMask(QStringLiteral("#,0.00")),
            ui::GridColumn(QStringLiteral("TARIH"), QStringLiteral("Tarih"), 90),
            ui::GridColumn(QStringLiteral("GRP"), QStringLiteral("Grup"), 50)};
}

// The raw loop: every value of every row into one array, as the model keeps them.
qint64 rawFetch()
{
    db::Query query(*rows().transaction, QString::fromLatin1(SelectSql));
    std::vector<QVariant> values;
    qint64 count = 0;
    query.open();
    const int fields = query.fieldCount();
    for (; !query.eof(); query.next()) {
        for (int i = 0; i < fields; ++i)
            values.push_back(query.field(i).value());
        ++count;
    }
    benchmark::DoNotOptimize(values.data());
    return count;
}

using Clock = std::chrono::steady_clock;

template <typename GridSide> void compare(benchmark::State &state, GridSide grid)
{
    rows().warmUp();
    double rawSeconds = 0;
    double gridSeconds = 0;
    double rawCpu = 0;
    double gridCpu = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double c0 = processCpuSeconds();
        const qint64 rawRows = rawFetch();
        const auto t1 = Clock::now();
        const double c1 = processCpuSeconds();
        const qint64 gridRows = grid();
        const auto t2 = Clock::now();
        const double c2 = processCpuSeconds();
        if (rawRows != RowCount || gridRows != RowCount) {
            state.SkipWithError("the grid and the raw loop read different row counts");
            return;
        }
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        gridSeconds += std::chrono::duration<double>(t2 - t1).count();
        rawCpu += c1 - c0;
        gridCpu += c2 - c1;
    }
    state.counters["raw_ms"] = benchmark::Counter(rawSeconds * 1000 / double(state.iterations()));
    state.counters["grid_ms"] = benchmark::Counter(gridSeconds * 1000 / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(rawSeconds > 0 ? gridSeconds / rawSeconds : 0);
    state.counters["cpu_ratio"] = benchmark::Counter(rawCpu > 0 ? gridCpu / rawCpu : 0);
}

void BM_ModelFill(benchmark::State &state)
{
    compare(state, [] {
        ui::QueryModel model;
        model.setTransaction(*rows().transaction);
        model.setSql(QString::fromLatin1(SelectSql));
        model.setColumns(columns());
        model.open();
        model.fetchAll();
        return qint64(model.rowCount());
    });
}
BENCHMARK(BM_ModelFill)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ViewScroll(benchmark::State &state)
{
    compare(state, [] {
        ui::QueryModel model;
        model.setTransaction(*rows().transaction);
        model.setSql(QString::fromLatin1(SelectSql));
        model.setColumns(columns());
        model.setBatchSize(2048);
        ui::Grid view;
        view.resize(800, 600);
        model.open();
        view.setGridModel(&model);
        view.show();
        QCoreApplication::processEvents();
        QScrollBar *bar = view.verticalScrollBar();
        while (model.canFetchMore({})) {
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
        }
        return qint64(model.rowCount());
    });
}
BENCHMARK(BM_ViewScroll)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return bench::runWidgetBenchmarks(argc, argv);
}
