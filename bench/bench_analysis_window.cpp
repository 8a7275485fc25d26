// The analysis window's re-analysis when another stored measurement is chosen in its history:
// the analysis, the statements and lists, both protocol matching runs (the delivered protocols
// and 1 000 user protocols of three conditions each) and everything shown again, alternating
// between two measurements that recommend different protocols.

#include "benchmain.h"
#include "core/app/programfolder.h"
#include "core/app/programstate.h"
#include "core/delivered/deliveredbuild.h"
#include "core/delivered/referencetexts.h"
#include "core/measure/currentmeasurement.h"
#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"
#include "practicedata.h"
#include "ui/analysis/tkaany.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tork;

namespace {

// Each of these protocols gets three conditions, so Desk writes 3 000 condition rows.
constexpr int kUserProtocols = 1000;

// dir is declared first, so it is destroyed last, after the databases using files in it have been
// destroyed.
struct Desk {
    QTemporaryDir dir;
    Database main;
    Database reference;
    Database system;
    ProgramState state;
    CurrentMeasurement measurement;

    Desk()
    {
        // The main database is built from the template in the temporary folder, then opened
        // shared.
        const QString path = dir.filePath("tork6.mdb");
        bench::check(buildTemplateDatabase(path));
        bench::check(main.open(path, OpenMode::Shared));
        // The reference and system protocol databases are opened read-only from the delivered data
        // folder.
        bench::check(reference.open(QDir(deliveredDataPath()).filePath(kReferenceDatabaseFile), OpenMode::ReadOnly));
        bench::check(system.open(QDir(deliveredDataPath()).filePath(kSystemProtocolDatabaseFile), OpenMode::ReadOnly));
        QSqlDatabase db = main.db();
        PatientRecord patient;
        patient.number = "B1";
        patient.name = "Bench Patient";
        patient.birthDate = 25000;
        patient.male = false;
        bench::check(appendPatient(db, patient));
        // Liver low on both sides, then heart high on both sides.
        for (const auto& [left, right, value] : {std::tuple{14, 20, 25.0}, std::tuple{3, 9, 80.0}}) {
            MeasurementRecord m;
            m.patientNumber = patient.number;
            // Adding left gives the two measurements distinct times: 46014.5 for the first and
            // 46003.5 for the second.
            m.dateTime = 46000.5 + left;
            m.values.fill(48);
            m.values[left - 1] = m.values[right - 1] = value;
            m.hasQuality = true;
            m.quality.fill(92);
            bench::check(appendMeasurement(db, m));
        }
        // The protocol and condition inserts run under one savepoint, which release ends; check
        // stops the run if the release fails.
        Savepoint work(db);
        for (int p = 0; p < kUserProtocols; ++p) {
            ProtocolRecord protocol;
            // The number is zero-padded to five digits, for example p = 7 gives "U00007".
            protocol.number = QStringLiteral("U%1").arg(p, 5, 10, QChar(u'0'));
            protocol.name = QStringLiteral("Protocol %1").arg(p);
            protocol.description = QString(400, u'x');
            protocol.functions = "1100";
            bench::check(appendProtocol(db, protocol));
            for (int c = 0; c < 3; ++c) {
                // One item per condition, spread over the meridians and both directions.
                ConditionRecord condition;
                condition.protocolNumber = protocol.number;
                QString code(24, u'0');
                // The marked index runs from 5 to 16, and its character is '1' or '2' by parity: p
                // = 0, c = 0 puts '1' at index 5; p = 0, c = 1 puts '2' at index 6.
                code[5 + (p + c) % 12] = QChar(u'1' + (p + c) % 2);
                condition.condition = code;
                condition.required = QString(24, u'0');
                // Only the third condition of protocols 0, 5, 10 and so on is marked must, which
                // is 200 protocols.
                condition.must = c == 2 && p % 5 == 0;
                bench::check(appendCondition(db, condition));
            }
        }
        bench::check(work.release());
        state.loadOrCreateSettings();
        state.patient.number = patient.number;
        state.patient.name = patient.name;
        state.patient.birthDate = patient.birthDate;
        state.patient.isMale = false;
        // Every chart choice is 1 except the first, which selects the Applications tab.
        state.chartChoices.fill(1);
        state.chartChoices[0] = int(AnalysisTab::Applications);
    }

    // The context holds pointers to Desk members, so the Desk must outlive any window built from
    // it.
    RecordsContext context()
    {
        RecordsContext c;
        c.state = &state;
        c.measurement = &measurement;
        c.db = main.db();
        c.reference = reference.db();
        c.systemProtocols = system.db();
        return c;
    }
};

void BM_HistorySelectionReanalysis(benchmark::State& bench)
{
    // The Desk is static, so the databases are built once for all five repetitions, and the
    // pointers in the context stay valid.
    static Desk desk;
    const ReferenceTable texts(desk.reference.db());
    TKaany window(desk.context(), texts);
    window.resize(1366, 740);
    window.show();
    // Processing events once before the loop keeps the first show and layout out of the timed
    // iterations.
    QApplication::processEvents();
    int row = 0;
    std::size_t user = 0;
    std::size_t system = 0;
    for (auto _ : bench) {
        // Selecting rows 0 and 1 alternately means each iteration loads the other measurement.
        window.HistoryGridSelect(row);
        QApplication::processEvents();  // the lists and texts drawn
        // The sums are divided by the iteration count (kAvgIterations), giving the average number
        // of protocols shown per selection.
        user += window.recommendedUserProtocols().size();
        system += window.recommendedSystemProtocols().size();
        row = 1 - row;
    }
    bench.counters["user protocols shown"] = benchmark::Counter(double(user), benchmark::Counter::kAvgIterations);
    bench.counters["delivered shown"] = benchmark::Counter(double(system), benchmark::Counter::kAvgIterations);
}
// Only the aggregates over the five repetitions, such as mean and median, are reported.
BENCHMARK(BM_HistorySelectionReanalysis)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks<QApplication>(argc, argv); }
