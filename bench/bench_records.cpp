// The main database at practice scale: 100 000 patients and 1 000 000 fully filled
// measurements. Measures the transfer of such a database as tork.mdb, and on both engines (the
// embedded file, and a database server) opening the patient list in each sort order with its
// first screen of rows, a prefix search, one patient's measurements newest first, and saving a
// measurement.
//
// The old database is generated once in a temporary folder (one transaction, SQL only). The
// server is TORK_BENCH_SERVER (postgresql://USER@HOST[:PORT]/DBNAME, an empty database) or else
// a throwaway one that tools/test-server.sh starts for the run and removes afterwards.

#include "benchmain.h"
#include "core/app/programfolder.h"
#include "core/app/startupdisplay.h"
#include "core/delivered/deliveredbuild.h"
#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "core/storage/maindatabase.h"
#include "core/storage/schema.h"
#include "core/storage/transfer.h"
#include "practicedata.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace tork;
using tork::bench::check;
using tork::bench::generatePracticeRows;

namespace {

constexpr int kPatients = 100000;
constexpr int kMeasurements = 1000000;
constexpr int kScreenRows = 40;

class SilentDisplay final : public StartupDisplay {
public:
    void setLight(int, StepLight) override {}
    void setCaption(const QString&) override {}
    void setStatusText(const QString&) override {}
    void setProgress(int percent) override { percent_ = percent; }
    int progress() const override { return percent_; }
    void processEvents() override {}

private:
    int percent_ = 0;
};

// The generated old database and a main database that received it.
struct Scale {
    QTemporaryDir dir;
    QString oldDatabase;
    QString templateDatabase;
    Database main;

    // One transaction of SQL-generated rows, fully filled, STD included.
    void generate()
    {
        Database old;
        check(old.open(oldDatabase, OpenMode::Create));
        generatePracticeRows(old.db(), kPatients, kMeasurements);
    }

    Scale()
    {
        oldDatabase = dir.filePath("generated.mdb");
        templateDatabase = dir.filePath("KaSpa_60.mdb");
        check(buildTemplateDatabase(templateDatabase));
        check(buildTemplateDatabase(oldDatabase));
        generate();

        // The main database for the list and search figures is the transferred one.
        const QString folder = dir.filePath("main");
        QDir().mkpath(folder);
        QFile::copy(templateDatabase, folder + "/tork6.mdb");
        QFile::copy(oldDatabase, folder + "/tork.mdb");
        check(main.open(folder + "/tork6.mdb", OpenMode::Shared));
        QSqlDatabase mainDb = main.db();
        SilentDisplay display;
        const TransferOutcome outcome = transferOldDatabase(mainDb, ProgramFolder(folder), display, QDate::currentDate());
        check(outcome.error);
    }
};

Scale& scale()
{
    static Scale instance;
    return instance;
}

// The same rows on a database server.
struct ServerScale {
    QTemporaryDir state;
    bool ownServer = false;
    Database main;

    ServerScale()
    {
        QString url = qEnvironmentVariable("TORK_BENCH_SERVER");
        if (url.isEmpty()) {
            run("start");
            ownServer = true;
            QFile file(state.filePath("url"));
            if (!file.open(QIODevice::ReadOnly)) check(QStringLiteral("the throwaway server did not start"));
            url = QString::fromUtf8(file.readAll()).trimmed();
        }
        QString error;
        std::optional<ServerAddress> server = parseServerAddress(url, &error);
        check(error);
        if (ownServer) {
            Database maintenance;
            check(maintenance.connect(*server));
            QSqlDatabase db = maintenance.db();
            check(execute(db, "CREATE DATABASE tork_bench"));
            server->database = QStringLiteral("tork_bench");
        }
        check(main.connect(*server));
        QSqlDatabase db = main.db();
        check(createTables(db, mainDatabaseTables()));
        generatePracticeRows(db, kPatients, kMeasurements);
        // As the transfer leaves the file's rows: every patient's latest date set. The server
        // plans by its statistics; they are gathered as its autovacuum would soon after.
        check(rebuildLatestMeasurements(db, {}));
        check(execute(db, "ANALYZE"));
    }

    ~ServerScale()
    {
        main.close();
        if (ownServer) run("stop");
    }

    void run(const char* action)
    {
        QProcess script;
        script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        script.start("bash", {QStringLiteral(TORK_SOURCE_DIR "/tools/test-server.sh"), QString::fromLatin1(action), state.path()});
        if (!script.waitForFinished(120000) || script.exitCode() != 0) check(QStringLiteral("tools/test-server.sh %1 failed").arg(action));
    }
};

ServerScale& serverScale()
{
    static ServerScale instance;
    return instance;
}

// The benchmarks' first argument: 0 the embedded file, 1 the server.
QSqlDatabase mainOn(std::int64_t engine) { return engine == 0 ? scale().main.db() : serverScale().main.db(); }
std::string engineLabel(std::int64_t engine) { return engine == 0 ? "file " : "server "; }

void BM_TransferOldDatabase(benchmark::State& state)
{
    Scale& s = scale();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = s.dir.filePath(QStringLiteral("transfer-%1").arg(++round));
        QDir().mkpath(folder);
        QFile::copy(s.templateDatabase, folder + "/tork6.mdb");
        QFile::copy(s.oldDatabase, folder + "/tork.mdb");
        {
            Database main;
            check(main.open(folder + "/tork6.mdb", OpenMode::Shared));
            QSqlDatabase db = main.db();
            SilentDisplay display;
            state.ResumeTiming();
            const TransferOutcome outcome = transferOldDatabase(db, ProgramFolder(folder), display, QDate::currentDate());
            state.PauseTiming();
            check(outcome.error);
        }
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["rows_per_second"] = benchmark::Counter(double(kPatients + kMeasurements) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TransferOldDatabase)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// Sort key as the patient list keeps it: column 1..11, negative = descending.
void BM_PatientListFirstScreen(benchmark::State& state)
{
    QSqlDatabase db = mainOn(state.range(0));
    const PatientOrder order = PatientOrder::fromSortKey(int(state.range(1)));
    for (auto _ : state) {
        PatientList list(db, order);
        benchmark::DoNotOptimize(list.rows(0, kScreenRows));
    }
    state.SetLabel(engineLabel(state.range(0)) + order.column().toStdString() + (order.descending ? " DESC" : " ASC"));
}
BENCHMARK(BM_PatientListFirstScreen)
    ->Unit(benchmark::kMillisecond)
    ->ArgsProduct({{0, 1}, {1, -1, 2, -2, 3, -3, 4, -4, 6, -6, 7, 8, 9, 10, 11}});

// A screen of rows far down the list (the grid scrolled to the middle).
void BM_PatientListMiddleScreen(benchmark::State& state)
{
    QSqlDatabase db = mainOn(state.range(0));
    PatientList list(db, PatientOrder::fromSortKey(2));
    for (auto _ : state) benchmark::DoNotOptimize(list.rows(kPatients / 2, kScreenRows));
    state.SetLabel(engineLabel(state.range(0)));
}
BENCHMARK(BM_PatientListMiddleScreen)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

void BM_PrefixSearch(benchmark::State& state)
{
    QSqlDatabase db = mainOn(state.range(0));
    const PatientOrder order = PatientOrder::fromSortKey(int(state.range(1)));
    PatientList list(db, order);
    const QString text = order.field == PatientSortField::Name ? QStringLiteral("Name 5") : QStringLiteral("0512");
    for (auto _ : state) benchmark::DoNotOptimize(list.locatePrefix(text));
    state.SetLabel(engineLabel(state.range(0)) + order.column().toStdString() + (order.descending ? " DESC" : " ASC"));
}
BENCHMARK(BM_PrefixSearch)->Unit(benchmark::kMillisecond)->ArgsProduct({{0, 1}, {1, -1, 2, -2}});

void BM_PatientMeasurementsNewestFirst(benchmark::State& state)
{
    QSqlDatabase db = mainOn(state.range(0));
    int n = 0;
    for (auto _ : state) {
        n = (n + 7919) % kPatients;
        benchmark::DoNotOptimize(*measurementsOf(db, QString::asprintf("%06d", n + 1)));
    }
    state.SetLabel(engineLabel(state.range(0)));
}
BENCHMARK(BM_PatientMeasurementsNewestFirst)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

// Saving a finished measurement for a patient: the row, and the patient's latest date.
void BM_SaveMeasurement(benchmark::State& state)
{
    QSqlDatabase db = mainOn(state.range(0));
    int n = 0;
    for (auto _ : state) {
        n = (n + 7919) % kPatients;
        MeasurementRecord record;
        record.patientNumber = QString::asprintf("%06d", n + 1);
        record.dateTime = 46000 + n / 1000.0;
        record.values.fill(55.5);
        check(saveMeasurement(db, n + 1, record));
    }
    state.SetLabel(engineLabel(state.range(0)));
}
BENCHMARK(BM_SaveMeasurement)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks<QCoreApplication>(argc, argv); }
