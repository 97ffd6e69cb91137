// The definition lists and search dialogs on 20 000 materials and 5 000 firms, against the raw
// statements they run, in the same run, on the same attachment and transaction.
//
// The database (the program's schema and reference rows, plus the materials, groups, firms and
// fields of activity) is made once under the build folder (bench/cache, or
// $KORVELIKA_BENCH_CACHE) and reused by later runs.
//
// Each iteration runs the screen side and the raw side one after the other, so that both see
// the same machine load; the counter "ratio" is screen CPU time / raw CPU time (the target is
// under 1.5), with the wall times beside it. The raw side runs the same statements and keeps every
// value of the rows the screen read (a grid reads the rows it shows, batch by batch, so the raw
// side reads as many). The screens stay shown (the first showing builds the window once, a constant
// the clerk meets once per run); the painting after each step is counted apart (paint_cpu_ms).
//   BM_MaterialListOpen     FRMMLZLST's opening work: filter lists filled, the list read, shown
//   BM_MaterialListFilter   the kind filter changes, and back to "TÜMÜ"
//   BM_MaterialSearch       FRMMLZARA: a search text typed key by key
//   BM_FirmListOpen         FRMCARLST's opening work (the place column computed for shown rows)
//   BM_FirmListFilter       the province filter changes, and back to "TÜMÜ"
//   BM_FirmSearch           FRMCARARA: a search text typed key by key

#include "data/yeardatabase.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"
#include "definitions/definitionscreens.h"
#include "definitions/firmrules.h"
#include "definitions/frmcarara.h"
#include "definitions/frmcarlst.h"
#include "definitions/frmmlzara.h"
#include "definitions/frmmlzlst.h"
#include "definitions/materialrules.h"
#include "support/benchcache.h"
#include "support/benchclock.h"
#include "support/benchmain.h"
#include "ui/lookupcombo.h"
#include "ui/querymodel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using bench::cacheFolder;
using bench::paramsFor;
using bench::processCpuSeconds;

constexpr int MaterialCount = 20000;
constexpr int FirmCount = 5000;

// Numbers 1..n from a cross join of digits.
const QString Numbers = QStringLiteral(
    "(SELECT A.D + B.D * 10 + C.D * 100 + E.D * 1000 + F.D * 10000 + 1 AS I FROM DIGITS A "
    "CROSS JOIN DIGITS B CROSS JOIN DIGITS C CROSS JOIN DIGITS E CROSS JOIN DIGITS F) T");

void fillDefinitions(db::Database &database)
{
    {
        db::Transaction ddl(database);
        db::exec(ddl, QStringLiteral("CREATE TABLE DIGITS (D INTEGER)"));
        ddl.commit();
    }
    db::Transaction tr(database);
    for (int d = 0; d < 10; ++d)
        db::exec(tr, QStringLiteral("INSERT INTO DIGITS VALUES (:D)"), {{QStringLiteral("D"), d}});
    db::exec(tr, QStringLiteral("INSERT INTO GRUP (GKOD, GRUP) SELECT I, 'Malzeme Grubu ' || I "
                                "FROM ") +
                     Numbers + QStringLiteral(" WHERE I <= 30"));
    db::exec(tr, QStringLiteral("INSERT INTO FAAL (FTKOD, FAAL) SELECT I, 'Faaliyet Alanı ' || I "
                                "FROM ") +
                     Numbers + QStringLiteral(" WHERE I <= 20"));
    db::exec(tr,
             QStringLiteral("INSERT INTO STOK (SKOD, STOKADI, GKOD, TUR, OLCU, HKOD) "
                            "SELECT LPAD(I, 6, '0'), 'Şantiye malzemesi ölçü ' || I, "
                            "MOD(I, 30) + 1, DECODE(MOD(I, 4), 0, 'S', 1, 'D', 2, 'S', 'H'), "
                            "DECODE(MOD(I, 3), 0, 'Adet', 1, 'Kg', 'Paket'), '150.01.01' FROM ") +
                 Numbers + QStringLiteral(" WHERE I <= :N"),
             {{QStringLiteral("N"), MaterialCount}});
    db::exec(tr,
             QStringLiteral("INSERT INTO FIRMA (FKOD, FIRMA, TUR, YETKILI, ILKOD, ILCEKOD, FTKOD, "
                            "TEL1) SELECT I, 'Örnek Ticaret Ltd. Şti. ' || I, "
                            "DECODE(MOD(I, 3), 0, 'G', 1, 'T', 'K'), 'Yetkili Kişi ' || I, "
                            "LPAD(MOD(I, 81) + 1, 2, '0'), IIF(MOD(I, 2) = 0, '06007', NULL), "
                            "MOD(I, 20) + 1, '03120000000' FROM ") +
                 Numbers + QStringLiteral(" WHERE I <= :N"),
             {{QStringLiteral("N"), FirmCount}});
    tr.commit();
}

void openDefinitions(db::Database &database)
{
    const QString path =
        QDir(cacheFolder())
            .filePath(
                QStringLiteral("bench_definitions_%1_%2_v1.fdb").arg(MaterialCount).arg(FirmCount));
    if (!QFileInfo::exists(path)) {
        // Made under another name and renamed when complete.
        const QString partial = path + QStringLiteral(".part");
        QFile::remove(partial);
        std::fprintf(stderr, "Making the definitions benchmark database %s (once) ...\n",
                     qPrintable(QDir::toNativeSeparators(path)));
        data::createDatabaseFile(partial, paramsFor(partial));
        {
            db::Database filling;
            filling.attach(paramsFor(partial));
            fillDefinitions(filling);
            filling.detach();
        }
        if (!QFile::rename(partial, path))
            throw db::DbError(QStringLiteral("Cannot rename %1").arg(partial));
    }
    database.attach(paramsFor(path));
}

struct Bench
{
    Bench()
    {
        openDefinitions(database);
        main = std::make_unique<db::Transaction>(database);
        second = std::make_unique<db::Transaction>(database);
        screens = std::make_unique<definitions::DefinitionScreens>(*main, *second);
    }
    db::Database database;
    std::unique_ptr<db::Transaction> main;
    std::unique_ptr<db::Transaction> second;
    std::unique_ptr<definitions::DefinitionScreens> screens;
};

std::unique_ptr<Bench> theBench;

Bench &bench()
{
    if (!theBench)
        theBench = std::make_unique<Bench>();
    return *theBench;
}

// The raw side: runs a statement and keeps every value of up to `limit` rows (all when < 0).
qint64 raw(const QString &sql, const QVariantMap &params = {}, qint64 limit = -1)
{
    db::Query query(*bench().main, sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.bind(it.key(), it.value());
    std::vector<QVariant> values;
    qint64 count = 0;
    query.open();
    const int fields = query.fieldCount();
    for (; !query.eof() && (limit < 0 || count < limit); query.next()) {
        for (int i = 0; i < fields; ++i)
            values.push_back(query.field(i).value());
        ++count;
    }
    benchmark::DoNotOptimize(values.data());
    return count;
}

qint64 raw(const ui::ListQuery &query, qint64 limit)
{
    return raw(query.sql, query.params, limit);
}

using Clock = std::chrono::steady_clock;

// The screen side is a list of steps (an activation, a filter change, a keystroke ...); after
// each step the pending events run, which paints what changed. `rawSide` gets the number of
// rows the screen's list held after each step and runs the same statements, reading as many.
// Counters per iteration: wall and CPU milliseconds of the raw statements and of the screen's
// steps, the CPU milliseconds spent painting, and
//   ratio        screen steps' CPU time / raw CPU time (the target is under 1.5)
//   paint_ratio  (screen steps + painting) / raw, what the clerk waits for in all
using Rows = std::vector<qint64>;
using Step = std::function<qint64()>; // does one step, returns the rows the list then holds
void compare(benchmark::State &state, const std::vector<Step> &steps,
             const std::function<void(const Rows &rows)> &rawSide)
{
    double rawWall = 0;
    double screenWall = 0;
    double rawCpu = 0;
    double screenCpu = 0;
    double paintCpu = 0;
    const auto runSteps = [&](bool measure) {
        Rows rows;
        for (const Step &step : steps) {
            const auto t0 = Clock::now();
            const double c0 = processCpuSeconds();
            rows.push_back(step());
            const auto t1 = Clock::now();
            const double c1 = processCpuSeconds();
            QCoreApplication::processEvents();
            const double c2 = processCpuSeconds();
            if (measure) {
                screenWall += std::chrono::duration<double>(t1 - t0).count();
                screenCpu += c1 - c0;
                paintCpu += c2 - c1;
            }
        }
        return rows;
    };
    rawSide(runSteps(false)); // the first read pulls the pages into the cache
    for (auto _ : state) {
        const Rows rows = runSteps(true);
        const auto t0 = Clock::now();
        const double c0 = processCpuSeconds();
        rawSide(rows);
        rawWall += std::chrono::duration<double>(Clock::now() - t0).count();
        rawCpu += processCpuSeconds() - c0;
    }
    const double n = double(state.iterations());
    state.counters["raw_ms"] = benchmark::Counter(rawWall * 1000 / n);
    state.counters["screen_ms"] = benchmark::Counter(screenWall * 1000 / n);
    state.counters["raw_cpu_ms"] = benchmark::Counter(rawCpu * 1000 / n);
    state.counters["screen_cpu_ms"] = benchmark::Counter(screenCpu * 1000 / n);
    state.counters["paint_cpu_ms"] = benchmark::Counter(paintCpu * 1000 / n);
    state.counters["ratio"] = benchmark::Counter(rawCpu > 0 ? screenCpu / rawCpu : 0);
    state.counters["paint_ratio"] =
        benchmark::Counter(rawCpu > 0 ? (screenCpu + paintCpu) / rawCpu : 0);
}

// Shows a screen once (its activation runs) and lets the grid paint and fetch what it shows.
void show(ui::Screen &screen)
{
    screen.resize(900, 600);
    screen.show();
    QCoreApplication::processEvents();
}

void close(ui::Screen &screen)
{
    screen.closeWith(0);
    QCoreApplication::processEvents();
}

void BM_MaterialListOpen(benchmark::State &state)
{
    auto &list = bench().screens->FRMMLZLST();
    show(list);
    compare(state, {[&] {
                list.activate(); // the opening work, as on every activation
                return qint64(list.model().rowCount());
            }},
            [](const Rows &rows) {
                namespace m = definitions::materials;
                raw(m::unitOfMeasureFilterSql());
                raw(m::groupFilterSql());
                raw(m::listQuery({}), rows[0]);
            });
    close(list);
}
BENCHMARK(BM_MaterialListOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MaterialListFilter(benchmark::State &state)
{
    auto &list = bench().screens->FRMMLZLST();
    show(list);
    QComboBox *kind = list.kindFilter();
    const auto choose = [&](int index) {
        return [&list, kind, index] {
            kind->setCurrentIndex(index);
            Q_EMIT kind->activated(index);
            return qint64(list.model().rowCount());
        };
    };
    compare(state, {choose(1) /* "Sarf" */, choose(0) /* "TÜMÜ" */}, [](const Rows &rows) {
        namespace m = definitions::materials;
        raw(m::listQuery({.tur = QStringLiteral("S")}), rows[0]);
        raw(m::listQuery({}), rows[1]);
    });
    close(list);
}
BENCHMARK(BM_MaterialListFilter)->Unit(benchmark::kMillisecond)->UseRealTime();

// A search text typed key by key: the search runs again at every keystroke.
std::vector<Step> typing(QLineEdit *box, const ui::QueryModel &model, const QString &text)
{
    std::vector<Step> steps{[box, &model] {
        box->clear();
        return qint64(model.rowCount());
    }};
    for (int i = 1; i <= text.size(); ++i) {
        steps.push_back([box, &model, typed = text.left(i)] {
            box->setText(typed);
            return qint64(model.rowCount());
        });
    }
    return steps;
}

void BM_MaterialSearch(benchmark::State &state)
{
    auto &picker = bench().screens->FRMMLZARA();
    show(picker);
    const QString text = QStringLiteral("ölçü 19");
    compare(state, typing(picker.searchText(), picker.model(), text), [&](const Rows &rows) {
        namespace m = definitions::materials;
        for (int i = 0; i <= text.size(); ++i)
            raw(m::searchQuery(m::SearchBy::Name, text.left(i)), rows[i]);
    });
    close(picker);
}
BENCHMARK(BM_MaterialSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirmListOpen(benchmark::State &state)
{
    auto &list = bench().screens->FRMCARLST();
    show(list);
    compare(state, {[&] {
                list.activate();
                return qint64(list.model().rowCount());
            }},
            [](const Rows &rows) {
                namespace f = definitions::firms;
                raw(f::provinceFilterSql());
                raw(f::activityFilterSql());
                raw(f::listQuery({}), rows[0]);
            });
    close(list);
}
BENCHMARK(BM_FirmListOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirmListFilter(benchmark::State &state)
{
    auto &list = bench().screens->FRMCARLST();
    show(list);
    ui::LookupCombo *province = list.provinceFilter();
    const auto choose = [&](int index) {
        return [&list, province, index] {
            province->setCurrentIndex(index);
            Q_EMIT province->activated(index);
            return qint64(list.model().rowCount());
        };
    };
    compare(state, {choose(province->findText(QStringLiteral("Ankara"))), choose(0)},
            [](const Rows &rows) {
                namespace f = definitions::firms;
                f::provinceCode(*bench().main, QStringLiteral("Ankara"));
                raw(f::listQuery({.ilkod = QStringLiteral("06")}), rows[0]);
                raw(f::listQuery({}), rows[1]);
            });
    close(list);
}
BENCHMARK(BM_FirmListFilter)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirmSearch(benchmark::State &state)
{
    auto &picker = bench().screens->FRMCARARA();
    show(picker);
    const QString text = QStringLiteral("Şti. 49");
    compare(state, typing(picker.searchText(), picker.model(), text), [&](const Rows &rows) {
        namespace f = definitions::firms;
        for (int i = 0; i <= text.size(); ++i)
            raw(f::searchQuery(f::SearchBy::Name, text.left(i)), rows[i]);
    });
    close(picker);
}
BENCHMARK(BM_FirmSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The screens go before the application.
    return bench::runWidgetBenchmarks(argc, argv, [] { theBench.reset(); });
}
