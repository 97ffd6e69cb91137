// Start-up: from the start of a process to the main window's first completed activation, on
// the embedded default database, against a bare Qt program that opens one window and attaches
// the same database. Both run offscreen as child processes of this benchmark (this executable
// started again in a child mode), so each start pays for loading the program, Qt and the
// Firebird client.
//
// A child writes "READY" on its standard output when it got there; the time is measured from
// QProcess::start() to that line, and the child then ends on its own (not measured).
//
// Each iteration starts the bare program and then the program, one after the other, so that
// both see the same machine load; the counter "ratio" is the program's median time / the bare
// program's median time (the target is under 1.5), "ratio_fastest" the same for the fastest
// start of each. The yearly database is made once per run in a temporary folder.

#include "data/yeardatabase.h"
#include "db/database.h"
#include "shell/application.h"
#include "shell/frmmenu.h"
#include "shell/program.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString kYear = QStringLiteral("2025");

void sayReady()
{
    std::fputs("READY\n", stdout);
    std::fflush(stdout);
}

// Child: the program itself, as main() starts it, ending after its first activation.
int runProgramChild(int argc, char **argv, const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    shell::ProgramStart start(folder);
    shell::Application app(argc, argv);
    shell::StartOptions options;
    options.quitAfterStart = true;
    options.onStarted = [] { sayReady(); };
    return shell::runProgram(app, {}, start, options);
}

// Child: a bare Qt program that opens one window and attaches the database.
int runBareChild(int argc, char **argv, const QString &databasePath)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(900, 600);
    window.show();
    db::Database database;
    db::ConnectionParams params;
    params.database = databasePath;
    database.attach(params);
    QTimer::singleShot(0, &app, [&] {
        sayReady();
        app.quit();
    });
    return app.exec();
}

// The folder with the yearly database and the workstation settings pointing at it.
class Workstation
{
public:
    Workstation()
    {
        m_databasePath =
            data::createYearDatabase(m_folder.path(), kYear.toInt(), db::ConnectionParams());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        QSettings settings(QStringLiteral("TAVO"), QStringLiteral("KORVELIKA"));
        settings.setValue(QStringLiteral("YIL"), kYear);
        settings.setValue(QStringLiteral("YOL"), m_folder.path());
        settings.setValue(QStringLiteral("ASitil"), QStringLiteral("Fusion"));
        settings.sync();
    }
    QString folder() const { return m_folder.path(); }
    QString databasePath() const { return m_databasePath; }

private:
    QTemporaryDir m_folder;
    QString m_databasePath;
};

Workstation &workstation()
{
    static Workstation instance;
    return instance;
}

// Starts this executable in a child mode and returns the seconds until it said "READY"
// (negative when it failed).
double timeChild(const QStringList &arguments)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QByteArray output;
    while (!output.contains("READY\n")) {
        if (!child.waitForReadyRead(30000))
            break;
        output += child.readAllStandardOutput();
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    child.waitForFinished(30000);
    return output.contains("READY\n") ? seconds : -1.0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_Startup(benchmark::State &state)
{
    Workstation &ws = workstation();
    std::vector<double> bare;
    std::vector<double> program;
    for (auto _ : state) {
        const double b = timeChild({QStringLiteral("--bare-child"), ws.databasePath()});
        const double p = timeChild({QStringLiteral("--program-child"), ws.folder()});
        if (b < 0 || p < 0) {
            state.SkipWithError("a child did not start");
            return;
        }
        bare.push_back(b);
        program.push_back(p);
        state.SetIterationTime(p);
    }
    // Starting processes is at the mercy of the machine's load: the medians and the fastest
    // starts say more than the means.
    state.counters["bare_ms"] = benchmark::Counter(median(bare) * 1000);
    state.counters["program_ms"] = benchmark::Counter(median(program) * 1000);
    state.counters["ratio"] = benchmark::Counter(median(program) / median(bare));
    state.counters["ratio_fastest"] =
        benchmark::Counter(*std::min_element(program.begin(), program.end()) /
                           *std::min_element(bare.begin(), bare.end()));
}
BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--program-child") == 0)
        return runProgramChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc >= 3 && qstrcmp(argv[1], "--bare-child") == 0)
        return runBareChild(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
