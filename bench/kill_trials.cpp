// Kill trials: the writes that must never lose or half-do anything, killed (SIGKILL, as a power
// cut or a crash ends a process) at random moments, then checked from outside.
//
//   upgrade   "tork-tool db upgrade" transferring a large old database: afterwards the main
//             database is unchanged or completely transferred, tork.mdb is still there (unchanged)
//             when the transfer was not complete, and a second upgrade ends with every row once.
//   settings  "tork-tool settings set": the settings file is always whole and holds the old or
//             the new value.
//   save      measurements saved through the records layer by a child process: every save the
//             child reported is there, and each patient's latest date fits his measurements.
//
//   kill_trials [--trials N] [--patients P] [--measurements M] [--seed S] [--only upgrade|settings|save]
//
// Prints the trials and the counts of each outcome; a non-zero exit when anything was lost.

#include "core/app/programfolder.h"
#include "core/app/settings.h"
#include "core/delivered/deliveredbuild.h"
#include "core/delivered/deliveredfiles.h"
#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "core/storage/databasefile.h"
#include "core/storage/schema.h"
#include "practicedata.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <map>

using namespace tork;
using tork::bench::check;

namespace {

// These patients are in the main database before any upgrade. The "unchanged" check below expects
// exactly this many.
constexpr int kExistingPatients = 10;

// A file that cannot be opened gives an empty array, which never equals a real Blake2b digest.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    hash.addData(&file);
    return hash.result();
}

// -1 when the file will not open read-only or no count comes back. That value never equals an
// expected count, so such a case shows up as a mismatch.
qint64 countIn(const QString& path, const QString& sql)
{
    Database database;
    if (!database.open(path, OpenMode::ReadOnly).isEmpty()) return -1;
    QSqlDatabase db = database.db();
    const Lookup<qint64> count = readCount(db, sql);
    return count.found() ? *count : -1;
}

bool sound(const QString& path)
{
    Database database;
    if (!database.open(path, OpenMode::ReadOnly).isEmpty()) return false;
    QSqlDatabase db = database.db();
    // A quick integrity check. A file that will not open counts as not sound.
    return checkIntegrity(db, IntegrityDepth::Quick).sound();
}

// Starts PROGRAM and kills it after DELAY_MS unless it ended before; true when it was killed.
bool runAndKill(QProcess& process, const QString& program, const QStringList& args, int delayMs)
{
    process.start(program, args);
    process.waitForStarted();
    // If the process ends within the delay, it was not killed. SIGKILL cannot be caught, so the
    // child gets no chance to tidy up, and the wait then reaps it.
    if (process.waitForFinished(delayMs)) return false;
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished(-1);
    return true;
}

int runToEnd(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(-1);
    // A crash or kill gives -1, so it is never taken for a successful exit code 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

class Tally {
public:
    // Counts are keyed by outcome text, and std::map prints them in alphabetical order.
    void add(const char* outcome, qint64 n = 1) { counts_[outcome] += n; }
    // Looking up an outcome never inserts it; an outcome never added reads as 0.
    qint64 operator[](const char* outcome) const { return counts_.count(outcome) ? counts_.at(outcome) : 0; }
    void print(const char* scenario) const
    {
        std::printf("%s:\n", scenario);
        for (const auto& [outcome, n] : counts_) std::printf("  %-48s %lld\n", outcome.c_str(), static_cast<long long>(n));
        std::fflush(stdout);
    }

private:
    std::map<std::string, qint64> counts_;
};

// ---- upgrade ----

bool upgradeTrials(int trials, int patients, int measurements, QRandomGenerator& random)
{
    QTemporaryDir work;
    const QString tool = QStringLiteral(TORK_TOOL_PATH);
    const QString old = work.filePath("old.mdb");
    // The old database is the template filled with generated rows. Its hash is taken once, and
    // every trial gets a copy of this same file.
    check(buildTemplateDatabase(old));
    {
        Database database;
        check(database.open(old, OpenMode::Create));
        bench::generatePracticeRows(database.db(), patients, measurements);
    }
    const QByteArray oldHash = fileHash(old);
    const QString base = work.filePath("base");
    QDir().mkpath(base);
    // The base folder holds the delivered files, a fresh main database and the existing patients.
    // Each trial copies it, so every trial starts from the same state.
    const DeliveredCopyResult delivered = refreshDeliveredFiles(ProgramFolder(base));
    if (!delivered.ok()) check(delivered.failures.join("; "));
    check(buildTemplateDatabase(base + "/tork6.mdb"));
    {
        Database main;
        check(main.open(base + "/tork6.mdb", OpenMode::Shared));
        QSqlDatabase db = main.db();
        for (int i = 1; i <= kExistingPatients; ++i) {
            PatientRecord p;
            p.number = QStringLiteral("EXISTING-%1").arg(i);
            check(appendPatient(db, p));
        }
    }
    const auto makeTrialFolder = [&](const QString& name) {
        const QString folder = work.filePath(name);
        // cp -a copies the whole base folder, and the old database is then added to it as
        // tork.mdb.
        runToEnd("cp", {"-a", base, folder});
        QFile::copy(old, folder + "/tork.mdb");
        return folder;
    };

    QElapsedTimer timer;
    // An upgrade with no kill gives fullMs, the range for the kill moments. It runs in its own
    // folder, which is removed afterwards.
    const QString timing = makeTrialFolder("timing");
    timer.start();
    if (runToEnd(tool, {"db", "upgrade", "--program-folder", timing}) != 0) check("the untimed upgrade failed");
    const int fullMs = int(timer.elapsed());
    QDir(timing).removeRecursively();
    std::printf("upgrade: %d patients, %d measurements; an upgrade without a kill takes %d ms\n", patients, measurements, fullMs);

    const qint64 expectedPatients = kExistingPatients + patients;
    Tally tally;
    for (int trial = 1; trial <= trials; ++trial) {
        const QString folder = makeTrialFolder(QStringLiteral("trial-%1").arg(trial));
        const QString main = folder + "/tork6.mdb";
        QProcess upgrade;
        // random.bounded(n) gives 0..n−1. With fullMs = 1000, delays run from 0 to 1200 ms, so
        // roughly one trial in six outlives the upgrade.
        const bool killed = runAndKill(upgrade, tool, {"db", "upgrade", "--program-folder", folder}, random.bounded(fullMs + fullMs / 5 + 1));
        tally.add("trials");
        tally.add(killed ? "killed during the upgrade" : "finished before the kill");

        // The counts are taken straight after the kill, before the second upgrade can repair
        // anything.
        const qint64 patientsNow = countIn(main, "SELECT COUNT(*) FROM KACUST");
        const qint64 measurementsNow = countIn(main, "SELECT COUNT(*) FROM KADATA");
        const bool oldThere = QFile::exists(folder + "/tork.mdb");
        // Unchanged means only the existing patients and no measurements. Complete means every
        // patient and measurement of the old database.
        const bool unchanged = patientsNow == kExistingPatients && measurementsNow == 0;
        const bool complete = patientsNow == expectedPatients && measurementsNow == measurements;
        if (!sound(main)) tally.add("main database damaged after the kill");
        if (unchanged) tally.add("main database unchanged");
        else if (complete) tally.add(oldThere ? "transferred, tork.mdb not yet moved" : "transferred and moved");
        else tally.add("main database half transferred");
        // The one state that loses data: the transfer is not complete and the old file is gone.
        if (!complete && !oldThere) tally.add("transfer incomplete and tork.mdb gone");
        // A remaining tork.mdb must be byte-identical to the old database.
        if (oldThere && fileHash(folder + "/tork.mdb") != oldHash) tally.add("tork.mdb changed");

        // The next start finishes what the killed one began.
        if (runToEnd(tool, {"db", "upgrade", "--program-folder", folder}) != 0) tally.add("second upgrade failed");
        // After the second upgrade, a -1 from countIn shows up as lost rows.
        const qint64 finalRows = countIn(main, "SELECT COUNT(*) FROM KACUST") + countIn(main, "SELECT COUNT(*) FROM KADATA");
        const qint64 expectedRows = expectedPatients + measurements;
        tally.add("rows lost", std::max<qint64>(0, expectedRows - finalRows));
        tally.add("rows twice", std::max<qint64>(0, finalRows - expectedRows));
        if (QFile::exists(folder + "/tork.mdb")) tally.add("tork.mdb left after the second upgrade");
        const QStringList backups = QDir(folder).entryList({"tork_*_BAK.mdb"});
        // Exactly one backup must exist, and it must equal the old database.
        if (backups.size() != 1 || fileHash(folder + "/" + backups.value(0)) != oldHash) tally.add("backup missing or not the old file");
        // Side files are tallied but are not in the failure sum below.
        if (!QDir(folder).entryList({"*.stray-*"}).isEmpty()) tally.add("side files set aside");
        QDir(folder).removeRecursively();
    }
    tally.print("upgrade");
    // Only failure outcomes are summed. Kills, finished runs, moves and side files are reported
    // for information only.
    return tally["rows lost"] + tally["rows twice"] + tally["main database damaged after the kill"] + tally["main database half transferred"] +
               tally["transfer incomplete and tork.mdb gone"] + tally["tork.mdb changed"] + tally["second upgrade failed"] +
               tally["tork.mdb left after the second upgrade"] + tally["backup missing or not the old file"] ==
           0;
}

// ---- settings ----

bool settingsTrials(int trials, QRandomGenerator& random)
{
    QTemporaryDir work;
    const QString tool = QStringLiteral(TORK_TOOL_PATH);
    const QString path = work.filePath(kSettingsFileName);
    Settings first;
    first.setText(SettingLine::ReportTitle, "value 0");
    check(first.save(path));
    QElapsedTimer timer;
    timer.start();
    runToEnd(tool, {"settings", "set", "10", "timing", "--program-folder", work.path()});
    const int fullMs = int(timer.elapsed());
    std::printf("settings: one \"settings set\" takes %d ms\n", fullMs);

    Tally tally;
    QString previous = "value 0";
    for (int trial = 1; trial <= trials; ++trial) {
        const QString value = QStringLiteral("value %1").arg(trial);
        QProcess set;
        const bool killed =
            runAndKill(set, tool, {"settings", "set", "9", value, "--program-folder", work.path()}, random.bounded(fullMs + fullMs / 5 + 1));
        tally.add("trials");
        tally.add(killed ? "killed during the change" : "finished before the kill");
        Settings stored;
        // A file that does not load counts as not whole, and the value checks for that trial are
        // skipped.
        if (!stored.load(path).ok) {
            tally.add("settings file not whole");
            continue;
        }
        const QString now = stored.text(SettingLine::ReportTitle);
        if (now == value) tally.add("new value");
        else if (now == previous) tally.add("old value");
        else tally.add("neither value");
        if (stored.text(10) != "timing") tally.add("another line lost");
        // previous advances only when the new value landed, so "old value" always means what the
        // file last held.
        if (now == value) previous = value;
    }
    tally.print("settings");
    return tally["settings file not whole"] + tally["neither value"] + tally["another line lost"] == 0;
}

// ---- save ----

// The child: saves measurements of patient P1 one after another and reports each once stored.
int saveChild(const QString& folder)
{
    Database main;
    check(main.open(folder + "/tork6.mdb", OpenMode::Shared));
    QSqlDatabase db = main.db();
    const Lookup<PatientRecord> patient = findPatient(db, "P1");
    if (!patient.found()) check("no patient P1");
    // The loop has no exit; the child runs until the parent kills it.
    for (int n = 1;; ++n) {
        MeasurementRecord row;
        row.patientNumber = "P1";
        // The current clock modulo 10^8 ms, taken as days, adds under 1.16 days to 46000. The n /
        // 1e7 term keeps saves within one millisecond apart.
        row.dateTime = 46000 + QDateTime::currentMSecsSinceEpoch() % 100000000 / 86400000.0 + n / 1e7;
        row.values.fill(40);
        row.hasQuality = true;
        row.quality.fill(90);
        check(saveMeasurement(db, patient->rowId, row));
        // A key is printed only after saveMeasurement returns, and the flush lets the parent read
        // it even if the kill comes next.
        std::printf("saved %lld\n", static_cast<long long>(row.key));
        std::fflush(stdout);
    }
}

bool saveTrials(int trials, QRandomGenerator& random)
{
    QTemporaryDir work;
    const QString main = work.filePath("tork6.mdb");
    check(buildTemplateDatabase(main));
    {
        Database database;
        check(database.open(main, OpenMode::Shared));
        QSqlDatabase db = database.db();
        PatientRecord p;
        p.number = "P1";
        check(appendPatient(db, p));
    }
    Tally tally;
    for (int trial = 1; trial <= trials; ++trial) {
        QProcess child;
        // The child is this same program in --save-child mode, killed after 50 to 449 ms. All
        // trials share one database, so measurements accumulate.
        runAndKill(child, QCoreApplication::applicationFilePath(), {"--save-child", work.path()}, 50 + random.bounded(400));
        tally.add("trials");
        QList<qint64> reported;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
            if (line.startsWith("saved ")) reported << line.mid(6).toLongLong();
        tally.add("saves reported", reported.size());
        if (!sound(main)) tally.add("main database damaged");
        Database database;
        check(database.open(main, OpenMode::ReadOnly));
        QSqlDatabase db = database.db();
        for (qint64 key : reported)
            if (!findMeasurement(db, key).found()) tally.add("reported saves lost");
        const Lookup<qint64> consistent =
            readCount(db, "SELECT COUNT(*) FROM KACUST WHERE PREMEA = (SELECT max(MeDate) FROM KADATA WHERE CustNo = 'P1')");
        if (!consistent.found() || *consistent != 1) tally.add("latest date does not fit the measurements");
    }
    // The total counts measurements left by all trials together.
    tally.add("measurements stored", countIn(main, "SELECT COUNT(*) FROM KADATA"));
    tally.print("save");
    return tally["reported saves lost"] + tally["main database damaged"] + tally["latest date does not fit the measurements"] == 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kills the writes of the records layer at random moments and checks what is left."));
    parser.addHelpOption();
    const QCommandLineOption trials("trials", "Trials of each scenario (default 40).", "N", "40");
    const QCommandLineOption patients("patients", "Patients of the old database (default 20000).", "P", "20000");
    const QCommandLineOption measurements("measurements", "Measurements of the old database (default 200000).", "M", "200000");
    const QCommandLineOption seed("seed", "Seed of the kill moments (default: from the clock).", "S");
    const QCommandLineOption only("only", "Run one scenario: upgrade, settings or save.", "NAME");
    const QCommandLineOption saveChildOption("save-child", "(internal) The saving child process.", "FOLDER");
    parser.addOptions({trials, patients, measurements, seed, only, saveChildOption});
    parser.process(app);
    // Child mode is handled first, so the child process never runs trials itself.
    if (parser.isSet(saveChildOption)) return saveChild(parser.value(saveChildOption));

    // The seed is printed, so a run can be repeated with --seed.
    const quint32 seedValue = parser.isSet(seed) ? parser.value(seed).toUInt() : QRandomGenerator::global()->generate();
    QRandomGenerator random(seedValue);
    std::printf("seed %u\n", seedValue);
    const int n = parser.value(trials).toInt();
    const QString which = parser.value(only);
    bool whole = true;
    if (which.isEmpty() || which == "upgrade")
        whole = upgradeTrials(n, parser.value(patients).toInt(), parser.value(measurements).toInt(), random) && whole;
    if (which.isEmpty() || which == "settings") whole = settingsTrials(n, random) && whole;
    if (which.isEmpty() || which == "save") whole = saveTrials(n, random) && whole;
    std::printf("%s\n", whole ? "nothing lost" : "SOMETHING WAS LOST OR HALF DONE");
    return whole ? 0 : 1;
}
