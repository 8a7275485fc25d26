// The records windows over the kept practices (bench/practicedata.h) at the sizes
// TORK_BENCH_PATIENTS lists, on the embedded file and on the server side by side: opening the
// browser until its first screen of patients is drawn, a column sort, a prefix search, and
// moving to another patient until his measurements are drawn. Every name carries the size:
// …/patients:1000000/….

#include "benchmain.h"
#include "core/app/programstate.h"
#include "core/measure/currentmeasurement.h"
#include "practicedata.h"
#include "ui/records/patientlistpanel.h"
#include "ui/records/tkaread.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <random>
#include <string>

using namespace tork;

namespace {

// A desk over one practice on one engine, sorted by name.
struct Desk {
    ProgramState state;
    CurrentMeasurement measurement;
    bench::Practice& practice;
    std::int64_t engine;

    Desk(int patients, std::int64_t onEngine) : practice(bench::practice(patients)), engine(onEngine) { state.patientSortColumn = 2; }

    RecordsContext context()
    {
        RecordsContext context;
        context.state = &state;
        context.measurement = &measurement;
        context.db = practice.on(engine);
        return context;
    }
};

// Draws the visible part of a grid, which pulls its rows through the model.
void draw(QTableView* grid) { benchmark::DoNotOptimize(grid->viewport()->grab()); }

void BM_OpenBrowserFirstScreen(benchmark::State& bench, int patients)
{
    Desk desk(patients, bench.range(0));
    desk.state.patient.number = desk.practice.number(patients / 3);
    for (auto _ : bench) {
        TKaread browser(desk.context(), true);
        browser.resize(1100, 720);
        draw(browser.patientList()->grid());
    }
    bench.SetLabel(bench::engineLabel(bench.range(0)));
}

void BM_ColumnSort(benchmark::State& bench, int patients)
{
    Desk desk(patients, bench.range(0));
    TKaread browser(desk.context(), true);
    browser.resize(1100, 720);
    const int columns[] = {1, 2, 4, 6, 8};
    int next = 0;
    for (auto _ : bench) {
        browser.patientList()->HeaderClick(columns[next++ % 5]);
        draw(browser.patientList()->grid());
    }
    bench.SetLabel(bench::engineLabel(bench.range(0)));
}

void BM_PrefixSearch(benchmark::State& bench, int patients)
{
    Desk desk(patients, bench.range(0));
    TKaread browser(desk.context(), true);
    browser.resize(1100, 720);
    PatientListPanel* list = browser.patientList();
    const char* texts[] = {"Name 7", "Name 012", "Name 99", "Name 5", "Name 47110", "Name 3"};
    int next = 0;
    for (auto _ : bench) {
        list->searchBox()->setText(QString::fromLatin1(texts[next++ % 6]));
        list->SearchButtonClick();
        draw(list->grid());
    }
    bench.SetLabel(bench::engineLabel(bench.range(0)));
}

void BM_MoveToAnotherPatient(benchmark::State& bench, int patients)
{
    Desk desk(patients, bench.range(0));
    TKaread browser(desk.context(), true);
    browser.resize(1100, 720);
    std::mt19937 random(11);
    for (auto _ : bench) {
        browser.patientList()->selectRow(int(random() % patients));
        draw(browser.patientList()->grid());
        draw(browser.measurementGrid());
    }
    bench.SetLabel(bench::engineLabel(bench.range(0)));
}

void registerAt(int patients)
{
    using Figure = void (*)(benchmark::State&, int);
    const std::pair<const char*, Figure> figures[] = {{"BM_OpenBrowserFirstScreen", BM_OpenBrowserFirstScreen},
                                                      {"BM_ColumnSort", BM_ColumnSort},
                                                      {"BM_PrefixSearch", BM_PrefixSearch},
                                                      {"BM_MoveToAnotherPatient", BM_MoveToAnotherPatient}};
    for (const auto& [name, figure] : figures)
        benchmark::RegisterBenchmark((std::string(name) + "/patients:" + std::to_string(patients)).c_str(), figure, patients)
            ->Unit(benchmark::kMillisecond)
            ->ArgName("engine")
            ->Arg(0)
            ->Arg(1);
}

}  // namespace

int main(int argc, char** argv)
{
    for (const int patients : bench::practiceSizes()) registerAt(patients);
    return runBenchmarks<QApplication>(argc, argv, bench::closePractices);
}
