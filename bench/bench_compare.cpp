// The comparison window over a practice-scale main database: 100 000 patients with three
// measurements each, and one patient with 500 measurements. Measures opening the window until
// its first screen (patients, measurements and the comparison chart) is drawn, loading a
// comparison row until the chart is drawn again, and showing the trend of the patient with
// 500 measurements (reading them, analysing them and drawing the chart); beside it the trend
// alone, analysed and drawn from rows in memory.
//
// The database is generated once in a temporary folder.

#include "benchmain.h"
#include "practicedata.h"

#include "core/analysis/trend.h"
#include "core/app/programstate.h"
#include "core/delivered/deliveredbuild.h"
#include "core/measure/currentmeasurement.h"
#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/charts/trendchart.h"
#include "ui/report/tkacmp.h"
#include "ui/widgets/paintbox.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace tork;

namespace {

constexpr int kPatients = 100000;
constexpr int kTrendMeasurements = 500;
// The trend patient gets all 500 trend measurements, and the benchmarks locate it by this number.
const QString kTrendPatient = QStringLiteral("TREND-500");

// dir is declared first, so the temporary folder is removed only after the database opened from it
// is destroyed.
struct Practice {
    QTemporaryDir dir;
    Database main;
    ProgramState state;
    CurrentMeasurement measurement;
    ComparisonData comparison;

    Practice()
    {
        const QString path = dir.filePath("tork6.mdb");
        bench::check(buildTemplateDatabase(path));
        bench::check(main.open(path, OpenMode::Shared));
        QSqlDatabase db = main.db();
        // This writes 100 000 patients and 300 000 measurements, three per patient.
        bench::generatePracticeRows(db, kPatients, 3 * kPatients);

        Savepoint work(db);
        // The savepoint's error is checked before any rows are written under it.
        bench::check(work.error());
        PatientRecord patient;
        patient.number = kTrendPatient;
        patient.name = QStringLiteral("Trend Patient");
        patient.birthDate = 20000;
        bench::check(appendPatient(db, patient));
        for (int i = 0; i < kTrendMeasurements; ++i) {
            MeasurementRecord m;
            m.patientNumber = kTrendPatient;
            // Times rise by 7.3 per measurement, from 40000 to 43642.7 at i = 499.
            m.dateTime = 40000 + i * 7.3;
            // Values stay within 20 to 109; for example i = 0 and me = 1 gives 20 + 29 = 49, and i
            // = 1 and me = 1 gives 20 + 42 = 62.
            for (int me = 1; me <= kPointCount; ++me) m.values[me - 1] = 20 + (i * 13 + me * 29) % 90;
            bench::check(appendMeasurement(db, m));
        }
        bench::check(work.release());

        state.patientSortColumn = 2;
        state.patient.number = QStringLiteral("000005");
        // Every value is 42 except index 3, which is 61.
        measurement.values.fill(42);
        measurement.values[3] = 61;
    }

    RecordsContext context() { return bench::practiceContext(state, measurement, main); }
};

Practice& practice()
{
    // The static is built on the first call, which happens before a benchmark's timed loop, and is
    // then shared by all four benchmarks.
    static Practice p;
    return p;
}

// grab renders the widget into a pixmap, which forces it to paint; DoNotOptimize keeps that work
// from being dropped.
void draw(QWidget* widget) { benchmark::DoNotOptimize(widget->grab()); }

void BM_OpenComparisonWindowFirstScreen(benchmark::State& bench)
{
    Practice& p = practice();
    for (auto _ : bench) {
        // The window is built and destroyed inside the loop, so each iteration times a full
        // opening up to the first drawn screen.
        TKaCmp window(p.context(), p.comparison);
        window.resize(1320, 700);
        draw(window.patientList()->grid());
        draw(window.measurementGrid());
        draw(window.chartArea());
    }
}
BENCHMARK(BM_OpenComparisonWindowFirstScreen)->Unit(benchmark::kMillisecond);

void BM_LoadComparisonRow(benchmark::State& bench)
{
    Practice& p = practice();
    TKaCmp window(p.context(), p.comparison);
    window.resize(1320, 700);
    int row = 0;
    for (auto _ : bench) {
        // The row counter wraps with modulo, cycling through the measurement rows in column 1.
        window.measurementGrid()->setCurrentIndex(window.measurements()->index(row++ % window.measurements()->count(), 1));
        window.DBAdvGrid2DblClick();
        draw(window.chartArea());
    }
}
BENCHMARK(BM_LoadComparisonRow)->Unit(benchmark::kMillisecond);

void BM_TrendOfPatientWith500Measurements(benchmark::State& bench)
{
    Practice& p = practice();
    TKaCmp window(p.context(), p.comparison);
    window.resize(1320, 700);
    // Page index 1 is selected before the patient is located, and the trend area is then drawn
    // from that page.
    window.pages()->setCurrentIndex(1);
    PatientListPanel* list = window.patientList();
    list->locateNumberIgnoringCase(kTrendPatient);
    const int trendRow = list->currentRow();
    for (auto _ : bench) {
        // Moving to a different row outside the timing (row 1 if the trend patient is at row 0,
        // otherwise row 0) makes the timed selection a real change that reloads the trend.
        bench.PauseTiming();
        list->selectRow(trendRow == 0 ? 1 : 0);
        bench.ResumeTiming();
        list->selectRow(trendRow);
        draw(window.trendArea());
    }
    // After the loop, a trend with fewer or more than 500 points means the timed selection did not
    // land on the trend patient, so the result is flagged.
    if (window.trend().size() != std::size_t(kTrendMeasurements)) bench.SkipWithError("the trend patient was not under the cursor");
}
BENCHMARK(BM_TrendOfPatientWith500Measurements)->Unit(benchmark::kMillisecond);

void BM_TrendAnalysedAndDrawnFromMemory(benchmark::State& bench)
{
    Practice& p = practice();
    QSqlDatabase db = p.main.db();
    // The rows and the patient are read once before the loop, so only the analysis and the drawing
    // are timed.
    const std::vector<MeasurementRecord> rows = *measurementsOf(db, kTrendPatient);
    const Lookup<PatientRecord> patient = findPatient(db, kTrendPatient);
    QImage image(900, 560, QImage::Format_RGB32);
    for (auto _ : bench) {
        const std::vector<TrendPoint> trend = patientTrend(rows, *patient, p.state.tables.compensationFactors());
        // Refilling the image each iteration means every pass draws on a clean canvas.
        image.fill(charts::colour::canvasFace);
        QPainter painter(&image);
        // The key passed is that of point 250, the middle of the 500-point trend.
        charts::drawTrendChart(painter, QRectF(0, 0, 900, 560), {trend, patient->male, trend[250].measurementKey});
    }
}
BENCHMARK(BM_TrendAnalysedAndDrawnFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks<QApplication>(argc, argv); }
