// Export into KaTran.mdb, add-import of that file and the CSV export at practice scale
// (100 000 patients, 1 000 000 measurements; TORK_BENCH_MEASUREMENTS sets a smaller scale),
// beside a plain SQLite INSERT ... SELECT of the same rows in both directions; and the FHIR
// bundle of the same rows.
//
// Counters: rows/s, and the growth of the resident memory over its size before the work,
// sampled as the work goes on: once a tenth of the rows is done and at its end, so that memory
// flat in the number of rows shows as two equal figures.

#include "benchmain.h"
#include "core/delivered/deliveredbuild.h"
#include "core/exchange/csvexport.h"
#include "core/exchange/exchange.h"
#include "core/exchange/fhirexport.h"
#include "core/exchange/fhirsystems.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"
#include "practicedata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace tork;
using tork::bench::check;

namespace {

int measurementsWanted() { return qEnvironmentVariableIsSet("TORK_BENCH_MEASUREMENTS") ? qEnvironmentVariableIntValue("TORK_BENCH_MEASUREMENTS") : 1000000; }

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// The resident memory at the start, after a tenth of the work and at its end.
class MemoryWatch {
public:
    MemoryWatch() : start_(residentMiB()) {}
    void progress(double fraction)
    {
        const double now = residentMiB();
        if (fraction >= 0.1 && atTenth_ < 0) atTenth_ = now;
        peak_ = std::max(peak_, now);
    }
    void report(benchmark::State& state) const
    {
        state.counters["rss_growth_at_10pct_MiB"] = std::max(0.0, atTenth_ - start_);
        state.counters["rss_growth_peak_MiB"] = std::max(0.0, std::max(peak_, residentMiB()) - start_);
    }

private:
    double start_;
    double atTenth_ = -1;
    double peak_ = 0;
};

struct Scale {
    QTemporaryDir dir;
    ProgramFolder folder{dir.filePath("program")};
    QString outFolder = dir.filePath("out");
    Database main;
    int patients = 100000;
    int measurements = measurementsWanted();
    qint64 mainPatientRows = 0;
    qint64 mainMeasurementKey = 0;

    Scale()
    {
        patients = std::max(1, measurements / 10);
        check(folder.ensureExists());
        QDir().mkpath(outFolder);
        check(buildTemplateDatabase(folder.filePath(kTemplateDatabaseFile)));
        QFile::copy(folder.filePath(kTemplateDatabaseFile), folder.filePath(kMainDatabaseFile));
        check(main.open(folder.filePath(kMainDatabaseFile), OpenMode::Shared));
        QSqlDatabase db = main.db();
        bench::generatePracticeRows(db, patients, measurements);
        mainPatientRows = countRows(db, "SELECT MAX(rowid) FROM KACUST");
        mainMeasurementKey = countRows(db, "SELECT MAX(MKEY) FROM KADATA");
        // The exchange file the imports read.
        check(exportExchange(db, folder, outFolder, {true, true}).error);
    }

    qint64 rows() const { return qint64(patients) + measurements; }

    // The main database as generated: the imported rows go again.
    void removeImportedRows()
    {
        QSqlDatabase db = main.db();
        check(execute(db, "DELETE FROM KACUST WHERE rowid > ?", {mainPatientRows}));
        check(execute(db, "DELETE FROM KADATA WHERE MKEY > ?", {mainMeasurementKey}));
        check(execute(db, "PRAGMA wal_checkpoint(TRUNCATE)"));
    }
};

Scale& scale()
{
    static Scale instance;
    return instance;
}

void setRate(benchmark::State& state, qint64 rowsPerIteration)
{
    state.counters["rows_per_s"] = benchmark::Counter(double(rowsPerIteration) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Export(benchmark::State& state)
{
    Scale& s = scale();
    QSqlDatabase db = s.main.db();
    for (auto _ : state) {
        MemoryWatch memory;
        const ExchangeOutcome out = exportExchange(db, s.folder, s.outFolder, {true, true},
                                                   [&](int value) { memory.progress(value / double(kExchangeProgressEnd)); });
        check(out.ok ? QString() : failureMessage(ExchangeDirection::Export, out));
        memory.report(state);
    }
    setRate(state, s.rows());
}

// The plain SQLite copy of the patients and measurements: one INSERT ... SELECT of every column
// but the key per table, between the main database and FILE attached as "baseline".
void plainCopy(QSqlDatabase db, const QString& file, const char* from, const char* to)
{
    check(execute(db, "ATTACH DATABASE ? AS baseline", {QUrl::fromLocalFile(file).toString()}));
    check(execute(db, "BEGIN IMMEDIATE"));
    for (const char* table : {"KACUST", "KADATA"}) {
        QStringList columns = storedColumns(db, table);
        columns.removeAll(QStringLiteral("MKEY"));
        const QString list = columns.join(", ");
        check(execute(db, QString("INSERT INTO %1.%3 (%4) SELECT %4 FROM %2.%3").arg(to, from, table, list)));
    }
    check(execute(db, "COMMIT"));
    check(execute(db, "DETACH DATABASE baseline"));
}

// The same rows as the export, copied column for column into a fresh copy of the template.
void BM_ExportBaselineInsertSelect(benchmark::State& state)
{
    Scale& s = scale();
    QSqlDatabase db = s.main.db();
    const QString copy = s.dir.filePath("baseline.mdb");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(s.folder.filePath(kTemplateDatabaseFile), copy);
        state.ResumeTiming();
        plainCopy(db, copy, "main", "baseline");
    }
    setRate(state, s.rows());
}

void BM_AddImport(benchmark::State& state)
{
    Scale& s = scale();
    QSqlDatabase db = s.main.db();
    for (auto _ : state) {
        MemoryWatch memory;
        const ExchangeOutcome out = importExchange(db, s.folder, s.outFolder, {true, true}, ImportMode::Add,
                                                   [&](int value) { memory.progress(value / double(kExchangeProgressEnd)); });
        check(out.ok ? QString() : failureMessage(ExchangeDirection::Import, out));
        memory.report(state);
        state.PauseTiming();
        s.removeImportedRows();
        state.ResumeTiming();
    }
    setRate(state, s.rows());
}

// The same rows as the add-import, from the exchange file into the main tables.
void BM_ImportBaselineInsertSelect(benchmark::State& state)
{
    Scale& s = scale();
    QSqlDatabase db = s.main.db();
    const QString file = QDir(s.outFolder).filePath(kExchangeFile);
    for (auto _ : state) {
        plainCopy(db, file, "baseline", "main");
        state.PauseTiming();
        s.removeImportedRows();
        state.ResumeTiming();
    }
    setRate(state, s.rows());
}

void csvExport(benchmark::State& state, bool analysis)
{
    Scale& s = scale();
    QSqlDatabase db = s.main.db();
    CsvExportOptions options;
    options.analysis = analysis;
    options.compensationFactors.fill(1.0);
    for (auto _ : state) {
        MemoryWatch memory;
        const CsvExportOutcome out = exportCsv(db, s.dir.filePath("csv"), options,
                                               [&](qint64 done, qint64 total) { memory.progress(double(done) / double(total)); });
        check(out.error);
        memory.report(state);
    }
    setRate(state, s.rows());
}

void BM_CsvExport(benchmark::State& state) { csvExport(state, false); }
void BM_CsvExportWithAnalysis(benchmark::State& state) { csvExport(state, true); }

// The FHIR bundle of every patient and measurement, without reports; measurements_per_s counts
// the Observations written.
void BM_FhirExport(benchmark::State& state)
{
    Scale& s = scale();
    QSqlDatabase db = s.main.db();
    FhirExportOptions options;
    options.identifierSystem = QString::fromLatin1(kDefaultPatientIdentifierSystem);
    options.compensationFactors.fill(1.0);
    qint64 observations = 0;
    for (auto _ : state) {
        MemoryWatch memory;
        const FhirExportOutcome out = exportFhir(db, s.dir.filePath("bundle.json"), options,
                                                 [&](qint64 done, qint64 total) { memory.progress(double(done) / double(total)); });
        check(out.error);
        memory.report(state);
        observations += out.observations;
        state.counters["bundle_MiB"] = double(QFileInfo(s.dir.filePath("bundle.json")).size()) / (1024.0 * 1024.0);
    }
    state.counters["measurements_per_s"] = benchmark::Counter(double(observations), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ExportBaselineInsertSelect)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_AddImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ImportBaselineInsertSelect)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_FhirExport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CsvExportWithAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

int main(int argc, char** argv) { return runBenchmarks<QCoreApplication>(argc, argv); }
