// The budget list with "Harcama Durumu" ticked: its spending figures read with one grouped
// statement per kind of sum (what the screen does) against five statements per line, and
// against the plain list query without figures (the raw query), in the same run on the same
// attachment.
//
// The accounting database holds 2 000 budget lines, 20 000 allowance movements and 200 000
// entry lines of the working year (layout "2" also 50 000 entries and 5 000 movements of the
// year before). It is written once per layout into a file under the build folder
// (bench/cache, or $KORVELIKA_BENCH_CACHE) and reused by later runs.
//
// Counters: "ratio" = time with figures / time of the plain list, per iteration; "speedup" =
// per-line time / grouped time. Before timing, every line's figures from both methods are
// compared; a difference stops the benchmark with an error.

#include "budget/budgetlist.h"
#include "budget/spending.h"
#include "data/sqlscript.h"
#include "db/database.h"
#include "db/query.h"
#include "db/transaction.h"
#include "support/benchcache.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <memory>

namespace {

using bench::cacheFolder;
using bench::paramsFor;

constexpr int LineCount = 2000;
constexpr int MovementCount = 20000;
constexpr int EntryCount = 200000;
const QString Year = QStringLiteral("2025");

// Numbers 0 .. 999 999 made by the server (a recursion is limited to 1 024 levels, so two
// thousands are crossed); `count` of them as N.
QString numbers(int count)
{
    return QStringLiteral("WITH RECURSIVE T AS (SELECT 0 AS X FROM RDB$DATABASE UNION ALL "
                          "SELECT X + 1 FROM T WHERE X < 999) "
                          "SELECT N FROM (SELECT A.X * 1000 + B.X AS N FROM T A CROSS JOIN T B) "
                          "WHERE N < %1")
        .arg(count);
}

// Rows are made by the server, one statement per table; the year columns are empty in
// layout "1".
void fill(db::Transaction &tr, bool allYears)
{
    const QString yearColumn = allYears ? QStringLiteral("YIL,") : QString();
    const QString yearValue = allYears ? Year + u',' : QString();
    // 2 000 lines; pairs of lines share their codes and differ in FTIP only.
    db::exec(tr, QStringLiteral(
                     "INSERT INTO GIDBUT(%1KAYNO,KKOD,FKOD,FTIP,EKOD,ODENEK) "
                     "SELECT %2N + 1, "
                     "'46.01.' || (30 + MOD(P, 10)) || '.' || LPAD(MOD(P, 40) + 1, 2, '0'), "
                     "'01.' || (MOD(P, 3) + 1) || '.' || (MOD(P, 9) + 1) || '.00', "
                     "IIF(MOD(N, 2) = 0, '2', '5'), "
                     "DECODE(MOD(P, 3), 0, '03', 1, '05', '06') || '.' || (MOD(P, 7) + 1) || '.' "
                     "|| (MOD(P, 5) + 1) || '.' || LPAD(MOD(P / 3, 90) + 1, 2, '0'), "
                     "1000 + MOD(N * 37, 50000) + 0.55 "
                     "FROM (SELECT N, N / 2 AS P FROM (%3))")
                     .arg(yearColumn, yearValue, numbers(LineCount)));
    const auto movements = [&](int count, const QString &yearValues) {
        db::exec(tr, QStringLiteral("INSERT INTO AKHAR(%1TUR,ALAN,VEREN,TUTAR) SELECT %2"
                                    "MOD(N, 3) + 1, MOD(N * 7, %3) + 1, MOD(N * 13, %3) + 1, "
                                    "MOD(N * 11, 9000) + 0.25 FROM (%4)")
                         .arg(yearColumn, yearValues)
                         .arg(LineCount)
                         .arg(numbers(count)));
    };
    const auto entries = [&](int count, const QString &yearValues) {
        db::exec(tr, QStringLiteral("INSERT INTO MUHHAR(%1BKAYNO,HKOD,BORC) SELECT %2"
                                    "MOD(N * 17, %3) + 1, "
                                    "IIF(MOD(N, 3) = 0, '320.01', '830.0' || MOD(N, 9)), "
                                    "MOD(N * 31, 4000) + 0.1234 FROM (%4)")
                         .arg(yearColumn, yearValues)
                         .arg(LineCount)
                         .arg(numbers(count)));
    };
    movements(MovementCount, yearValue);
    entries(EntryCount, yearValue);
    if (allYears) {
        movements(MovementCount / 4, QStringLiteral("2024,"));
        entries(EntryCount / 4, QStringLiteral("2024,"));
    }
}

// The accounting database of a layout, made on first use.
QString accountingDatabase(budget::Layout layout)
{
    const bool allYears = layout == budget::Layout::AllYears;
    const QString folder =
        QDir(cacheFolder()).filePath(QStringLiteral("budget_layout%1_v1").arg(allYears ? 2 : 1));
    const QString file = allYears ? QStringLiteral("MERVANTO.GDB")
                                  : QString(QStringLiteral("MRVT") + Year + QStringLiteral(".GDB"));
    const QString path = QDir(folder).filePath(file);
    if (QFile::exists(path))
        return path;
    QDir().mkpath(folder);
    const QString building = path + QStringLiteral(".building");
    QFile::remove(building);
    {
        db::Database database;
        database.create(paramsFor(building));
        {
            db::Transaction ddl(database);
            data::runSqlScript(ddl, allYears ? QStringLiteral("accounting-schema-2.sql")
                                             : QStringLiteral("accounting-schema-1.sql"));
            ddl.commit();
        }
        db::Transaction tr(database);
        fill(tr, allYears);
        tr.commit();
        database.detach();
    }
    QFile::rename(building, path);
    return path;
}

struct Bench
{
    explicit Bench(budget::Layout layout)
    {
        database.attach(paramsFor(accountingDatabase(layout)));
        db::TransactionOptions options;
        options.readOnly = true;
        transaction = std::make_unique<db::Transaction>(database, options);
        transaction->start();
        list = std::make_unique<budget::BudgetList>(*transaction, layout, Year);
        this->layout = layout;
    }

    std::vector<budget::BudgetLine> lines(budget::SpendingMethod *method)
    {
        if (!method)
            return list->lines({});
        auto spending = budget::makeSpendingSource(*method, *transaction, layout, Year);
        return list->lines({}, spending.get());
    }

    db::Database database;
    std::unique_ptr<db::Transaction> transaction;
    std::unique_ptr<budget::BudgetList> list;
    budget::Layout layout;
};

double seconds(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

budget::Layout layoutOf(const benchmark::State &state)
{
    return state.range(0) == 2 ? budget::Layout::AllYears : budget::Layout::PerYear;
}

// The list with its figures read by grouped statements, against the plain list.
void BM_GroupedAgainstPlainList(benchmark::State &state)
{
    Bench bench(layoutOf(state));
    budget::SpendingMethod grouped = budget::SpendingMethod::Grouped;
    double plainTime = 0;
    double groupedTime = 0;
    std::size_t count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plainTime += seconds([&] { benchmark::DoNotOptimize(bench.lines(nullptr)); });
        state.ResumeTiming();
        const double t = seconds([&] {
            const auto lines = bench.lines(&grouped);
            count = lines.size();
            benchmark::DoNotOptimize(lines);
        });
        groupedTime += t;
    }
    state.counters["lines"] = double(count);
    state.counters["ratio"] = groupedTime / plainTime;
}

// Five statements per line against the grouped statements, after checking that both give the
// same figures for every line.
void BM_PerLineAgainstGrouped(benchmark::State &state)
{
    Bench bench(layoutOf(state));
    budget::SpendingMethod grouped = budget::SpendingMethod::Grouped;
    budget::SpendingMethod perLine = budget::SpendingMethod::PerLine;
    const auto a = bench.lines(&grouped);
    const auto b = bench.lines(&perLine);
    if (a.size() != b.size() || a.size() < std::size_t(LineCount / 2)) {
        state.SkipWithError("the lists differ in length");
        return;
    }
    int differences = 0;
    int withSpending = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].KAYNO != b[i].KAYNO || a[i].spending != b[i].spending)
            ++differences;
        if (a[i].spending && !a[i].spending->HARCAMA.isZero())
            ++withSpending;
    }
    if (differences > 0 || withSpending == 0) {
        state.SkipWithError("the figures of the two methods differ");
        return;
    }
    double perLineTime = 0;
    double groupedTime = 0;
    for (auto _ : state) {
        perLineTime += seconds([&] { benchmark::DoNotOptimize(bench.lines(&perLine)); });
        state.PauseTiming();
        groupedTime += seconds([&] { benchmark::DoNotOptimize(bench.lines(&grouped)); });
        state.ResumeTiming();
    }
    state.counters["lines"] = double(a.size());
    state.counters["identical"] = 1;
    state.counters["speedup"] = perLineTime / groupedTime;
}

BENCHMARK(BM_GroupedAgainstPlainList)
    ->ArgName("layout")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_PerLineAgainstGrouped)
    ->ArgName("layout")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
