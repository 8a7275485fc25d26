// Analyses per second: the computation alone, with the statements and lists, and with the
// JSON the companion tool prints.

#include "core/analysis/analysis.h"
#include "core/analysis/analysisjson.h"
#include "core/analysis/statements.h"
#include "core/delivered/referencetexts.h"

#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

// A measurement with mixed levels: several meridians atypical, states off 0.
tork::AnalysisRecord benchRecord()
{
    // The record is rebuilt by value on each call, so every benchmark starts from identical input.
    tork::AnalysisRecord record;
    // One value per index 0 to 23, copied into record.values in the same order.
    const double values[24] = {82, 44, 51, 38, 60, 71, 77, 40, 55, 36, 58, 66,
                               21, 48, 33, 52, 61, 45, 26, 50, 30, 57, 63, 42};
    // Quality rises by 0.1 per index, from 95.0 at index 0 to 97.3 at index 23.
    for (int i = 0; i < 24; ++i) {
        record.values[i] = values[i];
        record.quality[i] = 95 + 0.1 * i;
    }
    record.isMale = false;
    record.birthDate = 25000;
    record.measuredAt = 45600.4;
    return record;
}

void BM_ComputeAnalysis(benchmark::State& state)
{
    // The record and the factors are prepared before the loop, so only computeAnalysis is timed.
    const tork::AnalysisRecord record = benchRecord();
    const auto& factors = tork::builtInCompensationFactors();
    // DoNotOptimize keeps the result alive, so the compiler cannot drop the call as unused.
    for (auto _ : state) benchmark::DoNotOptimize(tork::computeAnalysis(record, factors));
    // With one item per iteration, the items-per-second figure is analyses per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeAnalysis);

void BM_ComputeWithStatementsAndLists(benchmark::State& state)
{
    const tork::AnalysisRecord record = benchRecord();
    const auto& factors = tork::builtInCompensationFactors();
    for (auto _ : state) {
        // The analysis is recomputed each iteration, so the time covers both the computation and
        // the texts built from it.
        const tork::AnalysisResult result = tork::computeAnalysis(record, factors);
        benchmark::DoNotOptimize(tork::buildAnalysisTexts(result));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeWithStatementsAndLists);

void BM_ComposeEveryExplanation(benchmark::State& state)
{
    // Each field of the entry gets the same two-line text, and keys 1 through 17 each receive a
    // copy, so composeExplanation finds the same text whichever of these keys it looks up.
    tork::InMemoryReferenceTexts texts;
    tork::ReferenceEntry entry;
    for (int f = 0; f < tork::kReferenceFieldCount; ++f)
        entry.fields[f] = QStringLiteral("A reference text line\r\nand a second line of it.");
    for (int key = 1; key <= 17; ++key) texts.insert(key, entry);
    // The result and the three lists are built once before the loop; only composing the
    // explanations is timed.
    const tork::AnalysisResult result = tork::computeAnalysis(benchRecord(), tork::builtInCompensationFactors());
    const tork::AnalysisTexts lists = tork::buildAnalysisTexts(result);
    // One iteration composes an explanation for every entry of all three lists.
    for (auto _ : state) {
        for (const auto& e : lists.analysisList)
            benchmark::DoNotOptimize(tork::composeExplanation(tork::ListKind::Analysis, e.key, result, texts));
        for (const auto& e : lists.dietaryList)
            benchmark::DoNotOptimize(tork::composeExplanation(tork::ListKind::Dietary, e.key, result, texts));
        for (const auto& e : lists.protocolsList)
            benchmark::DoNotOptimize(tork::composeExplanation(tork::ListKind::Protocols, e.key, result, texts));
    }
    // Items processed counts iterations, not single explanations, so the rate is full passes over
    // the lists per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComposeEveryExplanation);

void BM_AnalyseToJson(benchmark::State& state)
{
    const tork::AnalysisRecord record = benchRecord();
    const auto& factors = tork::builtInCompensationFactors();
    for (auto _ : state) {
        const tork::AnalysisResult result = tork::computeAnalysis(record, factors);
        // Serialising with toJson is inside the loop, so the time covers building the JSON object
        // and writing its text as well.
        benchmark::DoNotOptimize(
            QJsonDocument(tork::analysisToJson(result, tork::buildAnalysisTexts(result))).toJson(QJsonDocument::Compact));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnalyseToJson);

}  // namespace

// BENCHMARK_MAIN supplies main, which parses the benchmark flags and runs every registered
// benchmark.
BENCHMARK_MAIN();
