// tork-tool over the kept practices (bench/practicedata.h) at the sizes TORK_BENCH_PATIENTS
// lists, on the embedded file and on the server side by side, each command a process of its own
// as the operator runs it: export --csv, the exchange export and a replacing exchange import,
// db backup, db restore, db migrate-to; beside them a plain SQLite INSERT ... SELECT of the same
// rows into an empty main database, the floor of a copy on the file. Every name carries the
// size: …/patients:1000000/….
//
// Time is the command's wall time. Counters: rows/s over the patients and measurements it
// handles, and the command's peak resident size (max RSS of the child), which stays flat in
// the number of rows when the command streams them.

#include "benchmain.h"
#include "core/delivered/deliveredbuild.h"
#include "core/storage/connection.h"
#include "core/storage/databaseserver.h"
#include "core/storage/schema.h"
#include "practicedata.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

using namespace tork;
using tork::bench::check;

namespace {

struct ToolRun {
    double seconds = 0;
    double peakMiB = 0;
};

// Runs tork-tool with ARGS, its output thrown away; a failure ends the benchmarks.
ToolRun runTool(const QStringList& args)
{
    std::vector<std::string> words{TORK_TOOL_PATH};
    for (const QString& a : args) words.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    QElapsedTimer clock;
    clock.start();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) check(QStringLiteral("tork-tool cannot be started"));
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) check(QStringLiteral("tork-tool was lost"));
    ToolRun run;
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;   // kilobytes on Linux
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        check(QStringLiteral("tork-tool %1 failed (status %2)").arg(args.join(u' ')).arg(status));
    return run;
}

void report(benchmark::State& state, const ToolRun& run, double rows)
{
    state.SetIterationTime(run.seconds);
    state.counters["rows_per_second"] = rows / run.seconds;
    state.counters["peak_rss_MiB"] = run.peakMiB;
}

// A program folder in the practice store (the same disk as the practices).
struct Folder {
    QTemporaryDir dir{bench::practiceStore() + QStringLiteral("/tool-XXXXXX")};
    ProgramFolder program{dir.filePath(QStringLiteral("program"))};

    // With the delivered template, which the exchange file and a new main database start from.
    Folder()
    {
        check(program.ensureExists());
        check(buildTemplateDatabase(program.filePath(QString::fromLatin1(kTemplateDatabaseFile))));
    }
    QString mainFile() const { return program.filePath(QString::fromLatin1(kMainDatabaseFile)); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // A folder of its own in it, for the commands that write into a folder that exists.
    QString subfolder(const QString& name) const
    {
        QDir().mkpath(path(name));
        return path(name);
    }
};

// A folder whose main database is a copy of the practice's file (engine 0), or the practice's
// database on the server (engine 1).
void useMain(Folder& folder, bench::Practice& practice, std::int64_t engine)
{
    if (engine == 0) {
        if (!QFile::copy(bench::practiceFile(practice.patients, practice.measurements), folder.mainFile()))
            check(QStringLiteral("the practice cannot be copied"));
    } else {
        check(writeDatabaseServerChoice(folder.program, bench::benchServer().practice(practice.patients, practice.measurements)));
    }
}

// A folder whose main database is empty: the template on the file, a new database on the server.
void useEmptyMain(Folder& folder, std::int64_t engine, const QString& serverName)
{
    if (engine == 0) {
        check(buildTemplateDatabase(folder.mainFile()));
        return;
    }
    const ServerAddress address = bench::benchServer().emptyDatabase(serverName);
    check(writeDatabaseServerChoice(folder.program, address));
}

double rowsOf(const bench::Practice& p) { return double(p.patients) + double(p.measurements); }

void BM_CsvExport(benchmark::State& state, int patients)
{
    bench::Practice& p = bench::practice(patients);
    Folder folder;
    useMain(folder, p, state.range(0));
    for (auto _ : state)
        report(state, runTool({"export", "--csv", folder.path("csv"), "--program-folder", folder.program.path()}), rowsOf(p));
    state.SetLabel(bench::engineLabel(state.range(0)));
}

void BM_ExchangeExport(benchmark::State& state, int patients)
{
    bench::Practice& p = bench::practice(patients);
    Folder folder;
    useMain(folder, p, state.range(0));
    for (auto _ : state)
        report(state, runTool({"exchange", "export", folder.subfolder("exchange"), "--groups", "patients", "--program-folder", folder.program.path()}),
               rowsOf(p));
    state.SetLabel(bench::engineLabel(state.range(0)));
}

// What tork-tool COMMAND writes to NAME (a folder made beforehand when INTO_FOLDER) from a copy
// of the practice's file: the exchange file, a backup; made once per run.
QString madeFromFile(bench::Practice& p, const QString& name, bool intoFolder, const QStringList& command)
{
    static std::map<std::pair<int, QString>, std::unique_ptr<Folder>> made;
    auto& folder = made[{p.patients, name}];
    if (!folder) {
        folder = std::make_unique<Folder>();
        useMain(*folder, p, 0);
        const QString target = intoFolder ? folder->subfolder(name) : folder->path(name);
        runTool(command + QStringList{target, "--program-folder", folder->program.path()});
    }
    return folder->path(name);
}

void BM_ExchangeImportReplacing(benchmark::State& state, int patients)
{
    bench::Practice& p = bench::practice(patients);
    const QString exchange = madeFromFile(p, "exchange", true, {"exchange", "export", "--groups", "patients"});
    for (auto _ : state) {
        Folder folder;
        useEmptyMain(folder, state.range(0), QStringLiteral("tork_bench_import"));
        report(state, runTool({"exchange", "import", exchange, "--replace", "--groups", "patients", "--program-folder", folder.program.path()}),
               rowsOf(p));
    }
    state.SetLabel(bench::engineLabel(state.range(0)));
}

void BM_DbBackup(benchmark::State& state, int patients)
{
    bench::Practice& p = bench::practice(patients);
    Folder folder;
    useMain(folder, p, state.range(0));
    int round = 0;
    for (auto _ : state)
        report(state, runTool({"db", "backup", folder.path(QStringLiteral("backup-%1.mdb").arg(++round)), "--program-folder", folder.program.path()}),
               rowsOf(p));
    state.SetLabel(bench::engineLabel(state.range(0)));
}

void BM_DbRestore(benchmark::State& state, int patients)
{
    bench::Practice& p = bench::practice(patients);
    const QString backup = madeFromFile(p, "backup.mdb", false, {"db", "backup"});
    for (auto _ : state) {
        Folder folder;
        useEmptyMain(folder, state.range(0), QStringLiteral("tork_bench_restore"));
        report(state, runTool({"db", "restore", backup, "--program-folder", folder.program.path()}), rowsOf(p));
    }
    state.SetLabel(bench::engineLabel(state.range(0)));
}

void BM_DbMigrateTo(benchmark::State& state, int patients)
{
    bench::Practice& p = bench::practice(patients);
    Folder folder;
    useMain(folder, p, 0);
    for (auto _ : state) {
        const ServerAddress target = bench::benchServer().emptyDatabase(QStringLiteral("tork_bench_migrate"), false);
        report(state, runTool({"db", "migrate-to", target.url(), "--program-folder", folder.program.path()}), rowsOf(p));
    }
}

// The floor of a copy on the file: the practice's patients and measurements into an empty main
// database attached to it, one INSERT ... SELECT each, in one transaction.
void BM_PlainInsertSelect(benchmark::State& state, int patients)
{
    bench::Practice& p = bench::practice(patients);
    QSqlDatabase db = p.file.db();
    for (auto _ : state) {
        Folder folder;
        check(buildTemplateDatabase(folder.mainFile()));
        check(execute(db, QStringLiteral("ATTACH DATABASE ? AS copy"), {folder.mainFile()}));
        QElapsedTimer clock;
        clock.start();
        check(execute(db, "BEGIN"));
        for (const char* table : {"KACUST", "KADATA"}) {
            QStringList columns;
            for (const ColumnSpec& c : mainTable(QString::fromLatin1(table)).columns)
                if (c.type != ColumnType::AutoNumber) columns << quotedName(c.name);
            check(execute(db, QStringLiteral("INSERT INTO copy.%1 (%2) SELECT %2 FROM main.%1").arg(QString::fromLatin1(table), columns.join(", "))));
        }
        check(execute(db, "COMMIT"));
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        check(execute(db, "DETACH DATABASE copy"));
        state.SetIterationTime(seconds);
        state.counters["rows_per_second"] = rowsOf(p) / seconds;
    }
}

void registerAt(int patients)
{
    const std::string size = "/patients:" + std::to_string(patients);
    using Figure = void (*)(benchmark::State&, int);
    const std::pair<const char*, Figure> onEachEngine[] = {{"BM_CsvExport", BM_CsvExport},
                                                           {"BM_ExchangeExport", BM_ExchangeExport},
                                                           {"BM_ExchangeImportReplacing", BM_ExchangeImportReplacing},
                                                           {"BM_DbBackup", BM_DbBackup},
                                                           {"BM_DbRestore", BM_DbRestore}};
    for (const auto& [name, figure] : onEachEngine)
        benchmark::RegisterBenchmark((name + size).c_str(), figure, patients)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->ArgName("engine")
            ->Arg(0)
            ->Arg(1);
    const std::pair<const char*, Figure> once[] = {{"BM_DbMigrateTo", BM_DbMigrateTo}, {"BM_PlainInsertSelect", BM_PlainInsertSelect}};
    for (const auto& [name, figure] : once)
        benchmark::RegisterBenchmark((name + size).c_str(), figure, patients)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

}  // namespace

int main(int argc, char** argv)
{
    // The folders of a run that was stopped, each with a copy of a practice.
    for (const QString& left : QDir(bench::practiceStore()).entryList({QStringLiteral("tool-??????")}, QDir::Dirs))
        QDir(bench::practiceStore() + u'/' + left).removeRecursively();
    for (const int patients : bench::practiceSizes()) registerAt(patients);
    return runBenchmarks<QCoreApplication>(argc, argv, bench::closePractices);
}
