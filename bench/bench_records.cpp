// The main database at practice scale: PATIENTS patients and ten fully filled measurements each
// (TORK_BENCH_PATIENTS, a comma-separated list of sizes; default 100000). Measures on both
// engines (the embedded file, and a database server) side by side opening the patient list in
// each sort order with its first screen of rows, a screen in the middle, the prefix searches,
// one patient's measurements newest first, and saving a measurement; and the transfer of an
// old database of that size as tork.mdb. Every name carries the size: …/patients:1000000/….
//
// The practices are made once and kept (bench/practicedata.h): a second run starts at once. The
// server is TORK_BENCH_SERVER or the benchmarks' own (see practicedata.h).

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
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <utility>

using namespace tork;
using tork::bench::check;

namespace {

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

using bench::engineLabel;
using bench::practice;
using bench::Practice;

// An old database of the practice's size beside the template it is transferred into.
struct OldDatabase {
    QTemporaryDir dir{bench::practiceStore() + QStringLiteral("/transfer-XXXXXX")};
    QString path;
    QString templateDatabase = dir.filePath("KaSpa_60.mdb");

    explicit OldDatabase(int patients)
    {
        path = bench::practiceStore() + QStringLiteral("/old-%1.mdb").arg(bench::practiceKey(patients, patients * 10));
        check(buildTemplateDatabase(templateDatabase));
        if (QFile::exists(path)) return;
        const QString part = path + QStringLiteral(".part");
        QFile::remove(part);
        check(buildTemplateDatabase(part));
        {
            Database old;
            check(old.open(part, OpenMode::Create));
            bench::generatePracticeRows(old.db(), patients, patients * 10);
        }
        if (!QFile::rename(part, path)) check(QStringLiteral("cannot rename %1").arg(part));
    }
};

void BM_TransferOldDatabase(benchmark::State& state, int patients)
{
    OldDatabase old(patients);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = old.dir.filePath(QStringLiteral("transfer-%1").arg(++round));
        QDir().mkpath(folder);
        QFile::copy(old.templateDatabase, folder + "/tork6.mdb");
        QFile::copy(old.path, folder + "/tork.mdb");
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
    state.counters["rows_per_second"] = benchmark::Counter(double(patients) * 11 * state.iterations(), benchmark::Counter::kIsRate);
}

// The list shown in another order, as a click on a heading does: the patients counted when the
// window opened are the same. Sort key as the patient list keeps it: column 1..11, negative =
// descending.
void BM_PatientListFirstScreen(benchmark::State& state, int patients)
{
    QSqlDatabase db = practice(patients).on(state.range(0));
    const PatientOrder order = PatientOrder::fromSortKey(int(state.range(1)));
    const int counted = PatientList(db, PatientOrder{}).count();
    for (auto _ : state) {
        PatientList list(db, order, counted);
        benchmark::DoNotOptimize(list.rows(0, kScreenRows));
    }
    state.SetLabel(engineLabel(state.range(0)) + order.column().toStdString() + (order.descending ? " DESC" : " ASC"));
}

// A screen of rows far down the list (the grid scrolled to the middle).
void BM_PatientListMiddleScreen(benchmark::State& state, int patients)
{
    QSqlDatabase db = practice(patients).on(state.range(0));
    PatientList list(db, PatientOrder::fromSortKey(2));
    for (auto _ : state) benchmark::DoNotOptimize(list.rows(patients / 2, kScreenRows));
    state.SetLabel(engineLabel(state.range(0)));
}

void BM_PrefixSearch(benchmark::State& state, int patients)
{
    QSqlDatabase db = practice(patients).on(state.range(0));
    const PatientOrder order = PatientOrder::fromSortKey(int(state.range(1)));
    PatientList list(db, order);
    const QString text = order.field == PatientSortField::Name ? QStringLiteral("Name 5") : QStringLiteral("0512");
    for (auto _ : state) benchmark::DoNotOptimize(list.locatePrefix(text));
    state.SetLabel(engineLabel(state.range(0)) + order.column().toStdString() + (order.descending ? " DESC" : " ASC"));
}

void BM_PatientMeasurementsNewestFirst(benchmark::State& state, int patients)
{
    const Practice& p = practice(patients);
    QSqlDatabase db = p.on(state.range(0));
    int n = 0;
    for (auto _ : state) {
        n = (n + 7919) % patients;
        benchmark::DoNotOptimize(*measurementsOf(db, p.number(n + 1)));
    }
    state.SetLabel(engineLabel(state.range(0)));
}

// Saving a finished measurement for a patient: the row, and the patient's latest date.
// Saves land after every generated measurement (from day 46000 on); they are taken back
// afterwards, so that the kept practice stays as it was made.
void BM_SaveMeasurement(benchmark::State& state, int patients)
{
    const Practice& p = practice(patients);
    QSqlDatabase db = p.on(state.range(0));
    int n = 0;
    for (auto _ : state) {
        n = (n + 7919) % patients;
        MeasurementRecord record;
        record.patientNumber = p.number(n + 1);
        record.dateTime = 46000 + n / 1000.0;
        record.values.fill(55.5);
        check(saveMeasurement(db, n + 1, record));
    }
    check(execute(db, QStringLiteral("DELETE FROM KADATA WHERE MeDate >= 46000")));
    check(execute(db, QStringLiteral("UPDATE KACUST SET PREMEA = (SELECT max(MeDate) FROM KADATA WHERE KADATA.CustNo = KACUST.CustNo) "
                                     "WHERE PREMEA >= 46000")));
    state.SetLabel(engineLabel(state.range(0)));
}

// Each benchmark once per practice size, the size in its name.
void registerAt(int patients)
{
    const std::string size = "/patients:" + std::to_string(patients);
    const auto named = [&](const char* name) { return std::string(name) + size; };
    benchmark::RegisterBenchmark(named("BM_PatientListFirstScreen").c_str(), BM_PatientListFirstScreen, patients)
        ->Unit(benchmark::kMillisecond)
        ->ArgNames({"engine", "order"})
        ->ArgsProduct({{0, 1}, {1, -1, 2, -2, 3, -3, 4, -4, 6, -6, 7, 8, 9, 10, 11}});
    benchmark::RegisterBenchmark(named("BM_PrefixSearch").c_str(), BM_PrefixSearch, patients)
        ->Unit(benchmark::kMillisecond)
        ->ArgNames({"engine", "order"})
        ->ArgsProduct({{0, 1}, {1, -1, 2, -2}});
    using Figure = void (*)(benchmark::State&, int);
    const std::pair<const char*, Figure> onEachEngine[] = {{"BM_PatientListMiddleScreen", BM_PatientListMiddleScreen},
                                                           {"BM_PatientMeasurementsNewestFirst", BM_PatientMeasurementsNewestFirst},
                                                           {"BM_SaveMeasurement", BM_SaveMeasurement}};
    for (const auto& [name, figure] : onEachEngine)
        benchmark::RegisterBenchmark(named(name).c_str(), figure, patients)->Unit(benchmark::kMillisecond)->ArgName("engine")->Arg(0)->Arg(1);
    benchmark::RegisterBenchmark(named("BM_TransferOldDatabase").c_str(), BM_TransferOldDatabase, patients)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3)
        ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv)
{
    for (const int patients : bench::practiceSizes()) registerAt(patients);
    return runBenchmarks<QCoreApplication>(argc, argv, bench::closePractices);
}
