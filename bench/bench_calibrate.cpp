// Real time of a whole simulated calibration in virtual time (contact wait, hold, both phases,
// result and removal: about 6 s of instrument time): the engine alone and inside the shown
// calibration window, for both kinds of instrument. The counter virtual_s is the instrument
// time the calibration took.

#include "core/device/link.h"
#include "core/device/simulatedinstrument.h"
#include "core/device/virtualoperator.h"
#include "core/measure/calibrationrun.h"
#include "ui/measure/tkadgcf.h"
#include "benchmain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Bench {
    QTemporaryDir folder;
    tork::VirtualClock clock;
    tork::SimulatedInstrument instrument;
    tork::DeviceLink link{instrument, clock};
    tork::ProgramState state{tork::ProgramFolder(folder.path())};
    tork::VirtualOperator hands{instrument, clock, tork::VirtualOperator::PointOrder{}};

    explicit Bench(tork::InstrumentModelId model) : instrument(clock, model)
    {
        link.setStartupCheckPending(false);
        link.install();
        hands.setEnabled(true);
    }
};

void calibrate(benchmark::State& state, Bench& bench, tork::CalibrationRun& run)
{
    const std::uint64_t start = bench.clock.elapsedTotal();
    bool passed = true;
    for (auto _ : state) {
        run.start();
        passed = passed && run.outcome().passed;
    }
    if (!passed) state.SkipWithError("a calibration did not pass");
    state.counters["virtual_s"] = double(bench.clock.elapsedTotal() - start) / 1000.0 / double(state.iterations());
}

tork::InstrumentModelId modelOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? tork::InstrumentModelId::RegisterCalibration : tork::InstrumentModelId::SoftwareCalibration;
}

void BM_EngineAlone(benchmark::State& state)
{
    Bench bench(modelOf(state));
    tork::CalibrationRun run(bench.state, bench.link, bench.clock);
    run.open();
    calibrate(state, bench, run);
}
BENCHMARK(BM_EngineAlone)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();

void BM_WithWindowShown(benchmark::State& state)
{
    Bench bench(modelOf(state));
    tork::TKaDgcF window(bench.state, bench.link, bench.clock);
    window.show();
    calibrate(state, bench, window.run());
}
BENCHMARK(BM_WithWindowShown)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return runBenchmarks<QApplication>(argc, argv); }
