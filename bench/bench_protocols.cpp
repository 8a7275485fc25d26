// Protocol matching: one condition tested against an analysis, and a whole recommendation run
// over a main database holding many user protocols (the analysis window runs it each time
// another measurement is selected).

#include "benchmain.h"
#include "core/analysis/analysis.h"
#include "core/protocols/conditioncode.h"
#include "core/protocols/matching.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace tork;

// A measurement with several meridians and states off balance.
MatchInputs benchInputs()
{
    // The values are fixed and there is no clock, so every run matches against the same inputs and
    // timings compare across runs.
    AnalysisRecord record;
    const double values[24] = {82, 44, 51, 38, 60, 71, 77, 40, 55, 36, 58, 66, 21, 48, 33, 52, 61, 45, 26, 50, 30, 57, 63, 42};
    for (int i = 0; i < 24; ++i) record.values[i] = values[i];
    record.isMale = false;
    record.birthDate = 25000;
    // The analysis uses the built-in compensation factors, and the reference date is fixed, so
    // results never depend on today's date.
    return matchInputs(record, computeAnalysis(record, builtInCompensationFactors()), QDate(2026, 12, 11));
}

// Condition i: one meridian or element item, its digit and whether it is required vary with i.
ConditionRecord benchCondition(int i)
{
    // Both strings hold one character per condition item and start all '0'. Only the single item
    // chosen below is then set.
    QString code(kConditionItemCount, u'0');
    QString required(kConditionItemCount, u'0');
    // Over i, this cycles through every meridian and element item, inclusive. Items are counted
    // from 1, hence item - 1 as the string index. When i equals the item count, it wraps back to
    // FirstMeridianItem.
    const int item = FirstMeridianItem + i % (LastElementItem - FirstMeridianItem + 1);
    // The digit cycles '1', '2', '3' with i % 3. For example, i = 4 gives '2'.
    code[item - 1] = QChar(u'1' + i % 3);
    // Odd i marks the item required. Separately, every fifth i (0, 5, 10, …) sets must, so the
    // three flags combine differently along i.
    if (i % 2) required[item - 1] = u'1';
    ConditionRecord c;
    c.condition = code;
    c.required = required;
    c.must = i % 5 == 0;
    return c;
}

void BM_ConditionSatisfied(benchmark::State& state)
{
    const MatchInputs inputs = benchInputs();
    std::vector<ConditionRecord> conditions;
    for (int i = 0; i < 64; ++i) conditions.push_back(benchCondition(i));
    size_t next = 0;
    // next++ % 64 steps through all the conditions in turn, so successive iterations test
    // different digit, required and must mixes.
    for (auto _ : state) benchmark::DoNotOptimize(conditionSatisfied(conditions[next++ % conditions.size()], inputs));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConditionSatisfied);

// state.range(0) user protocols of three conditions each.
void BM_RecommendUserProtocols(benchmark::State& state)
{
    QTemporaryDir dir;
    Database database;
    // open, createTables, appendProtocol, appendCondition and release all return an error text,
    // which is empty on success.
    if (!database.open(dir.filePath(QStringLiteral("tork6.mdb")), OpenMode::Create).isEmpty()) {
        state.SkipWithError("database cannot be made");
        return;
    }
    QSqlDatabase db = database.db();
    if (!createTables(db, mainDatabaseTables()).isEmpty()) {
        state.SkipWithError("tables cannot be made");
        return;
    }
    {
        // All inserts run inside one savepoint. The inner block ends it before the timed loop, so
        // only matching is measured.
        Savepoint work(db);
        for (int p = 0; p < state.range(0); ++p) {
            ProtocolRecord protocol;
            // Numbers are zero-padded to five digits: p = 42 gives "U00042". They stay distinct
            // for every registered size, up to 10000.
            protocol.number = QStringLiteral("U%1").arg(p, 5, 10, QChar(u'0'));
            protocol.name = QStringLiteral("Protocol %1").arg(p);
            protocol.description = QString(400, u'x');
            if (!appendProtocol(db, protocol).isEmpty()) state.SkipWithError("protocol not stored");
            for (int c = 0; c < 3; ++c) {
                // p * 3 + c gives protocol p the conditions 3p, 3p+1 and 3p+2, so the variants
                // spread across all protocols.
                ConditionRecord condition = benchCondition(p * 3 + c);
                condition.protocolNumber = protocol.number;
                if (!appendCondition(db, condition).isEmpty()) state.SkipWithError("condition not stored");
            }
        }
        if (const QString error = work.release(); !error.isEmpty()) state.SkipWithError(qPrintable(error));
    }
    const MatchInputs inputs = benchInputs();
    size_t recommended = 0;
    // The counter reports the recommendation count from the last iteration.
    for (auto _ : state) recommended = recommendProtocols(db, inputs)->size();
    state.counters["recommended"] = double(recommended);
    // One item per stored protocol per iteration, so items per second reads as protocols scanned.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RecommendUserProtocols)->Arg(35)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks<QCoreApplication>(argc, argv); }
