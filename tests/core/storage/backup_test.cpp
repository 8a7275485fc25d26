// Snapshots of the main database: the days whose snapshot is kept, the daily snapshot of the
// start-up step, and a restore that checks what it puts in place of the main database.

#include "support/recordsfixture.h"
#include "support/scriptedmessages.h"
#include "support/tempfolder.h"

#include "core/app/programstate.h"
#include "core/records/patients.h"
#include "core/storage/backup.h"
#include "core/storage/databasefile.h"
#include "core/storage/startup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <memory>

using namespace tork;
using namespace tork::test;

namespace {

// Tests the backup and restore of the main database file. They cover which days' snapshots are
// kept, the once-a-day snapshot taken at start-up, and a restore that validates a candidate before
// it replaces tork6.mdb. They also cover clearing what killed copies left behind. The helpers
// build a main database with given patient numbers, read the numbers back read-only, and hash
// files so a test can tell whether a file changed at all. A lock file beside a working copy tells
// whether its writer still lives, so tests hold QLockFiles or leave locks of ended processes.
QList<QDate> days(const QDate& first, const QDate& last)
{
    QList<QDate> list;
    for (QDate d = first; d <= last; d = d.addDays(1)) list << d;
    return list;
}

// A file that cannot be opened gives an empty array, which differs from any SHA-256 digest.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Opening for writing creates the file empty, or empties a file that already exists.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A main database with the given patients, closed again.
void makeMain(const QString& path, const QStringList& numbers)
{
    ASSERT_EQ(buildTemplateDatabase(path), QString());
    Database database;
    // The Database goes out of scope at the end, which closes the file before a test copies or
    // hashes it.
    ASSERT_EQ(database.open(path, OpenMode::Shared), QString());
    QSqlDatabase db = database.db();
    for (const QString& n : numbers) {
        PatientRecord p;
        p.number = n;
        ASSERT_EQ(appendPatient(db, p), QString());
    }
}

QStringList numbersIn(const QString& path)
{
    Database database;
    // A file that cannot be opened yields one 'unreadable' entry, so a comparison with expected
    // numbers fails visibly.
    if (!database.open(path, OpenMode::ReadOnly).isEmpty()) return {"unreadable"};
    QSqlDatabase db = database.db();
    PatientList list(db, PatientOrder::fromSortKey(1));
    QStringList numbers;
    // rows(0, count) reads the whole list in the order of sort key 1.
    for (const PatientRecord& p : list.rows(0, list.count())) numbers << p.number;
    return numbers;
}

}  // namespace

TEST(RecordsBackupDays, TheNewestFourteenAndTheNewestOfEachOfEightWeeksAreKept)
{
    const QDate friday(2026, 12, 11);
    // With ten weeks of daily files ending on a Friday, the kept days are the fourteen newest plus
    // the newest day of each of the eight calendar weeks, counting the current week. The newest
    // days of the current week and the two before it are already among the fourteen, so five
    // earlier Sundays are added. A day present twice counts once.
    const struct {
        const char* name;
        QList<QDate> present;
        QList<QDate> kept;   // newest first
    } cases[] = {
        {"every day for ten weeks",
         days(QDate(2026, 10, 1), friday),
         days(QDate(2026, 11, 28), friday) +
             QList<QDate>{QDate(2026, 11, 22), QDate(2026, 11, 15), QDate(2026, 11, 8), QDate(2026, 11, 1), QDate(2026, 10, 25)}},
        {"a few days, unsorted and twice", {friday, QDate(2026, 12, 1), friday, QDate(2026, 11, 2)},
         {friday, QDate(2026, 12, 1), QDate(2026, 11, 2)}},
        // A desk started on Mondays only: the fourteen newest reach back fourteen weeks.
        {"one start a week", [] {
             QList<QDate> mondays;
             for (int w = 0; w < 20; ++w) mondays << QDate(2026, 12, 7).addDays(-7 * w);
             return mondays;
         }(),
         [] {
             QList<QDate> mondays;
             for (int w = 0; w < 14; ++w) mondays << QDate(2026, 12, 7).addDays(-7 * w);
             return mondays;
         }()},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        QList<QDate> expected = c.kept;
        // The expected lists are sorted newest first here, so the cases can give them in any
        // order.
        std::sort(expected.begin(), expected.end(), std::greater<>());
        EXPECT_EQ(backupDaysKept(c.present), expected) << c.name;
    }
}

TEST(RecordsDailyBackup, OneSnapshotADayAndOnlyTheKeptOnesStay)
{
    TempProgramFolder folder;
    makeMain(folder.file("tork6.mdb"), {"A", "B"});
    ASSERT_TRUE(QDir().mkpath(folder.file("Backup")));
    // Snapshots of earlier days, and files that are not snapshots.
    for (const QDate& day : days(QDate(2026, 10, 1), QDate(2026, 12, 10))) touch(folder.file("Backup/" + dailyBackupFileName(day)));
    touch(folder.file("Backup/notes.txt"));
    // This name does not have the form of a daily snapshot name, so it must stay, like notes.txt.
    touch(folder.file("Backup/tork6_2026.mdb"));

    Database main;
    ASSERT_EQ(main.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
    QSqlDatabase db = main.db();
    const DailyBackupOutcome first = makeDailyBackup(db, folder.folder(), QDate(2026, 12, 11));

    ASSERT_EQ(first.error, QString());
    EXPECT_EQ(first.written, folder.file("Backup/tork6_20261211.mdb"));
    EXPECT_EQ(numbersIn(first.written), (QStringList{"A", "B"}));
    // The snapshot has no side files next to it, so the single .mdb file holds everything.
    EXPECT_TRUE(sideFilesOf(first.written).isEmpty());
    QStringList left = QDir(folder.file("Backup")).entryList(QDir::Files, QDir::Name);
    QStringList expected{"notes.txt", "tork6_2026.mdb"};
    for (const QDate& day : backupDaysKept(days(QDate(2026, 10, 1), QDate(2026, 12, 11)))) expected << dailyBackupFileName(day);
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_EQ(first.removed.size(), 72 - 19);

    // Later the same day: the morning's snapshot stands.
    PatientRecord later;
    later.number = "C";
    ASSERT_EQ(appendPatient(db, later), QString());
    // A day that already has a snapshot gets no new one, so the first snapshot keeps only A and B,
    // and nothing more is removed.
    const DailyBackupOutcome again = makeDailyBackup(db, folder.folder(), QDate(2026, 12, 11));
    EXPECT_EQ(again.error, QString());
    EXPECT_TRUE(again.written.isEmpty());
    EXPECT_TRUE(again.removed.isEmpty());
    EXPECT_EQ(numbersIn(first.written), (QStringList{"A", "B"}));

    const DailyBackupOutcome nextDay = makeDailyBackup(db, folder.folder(), QDate(2026, 12, 12));
    // The next day's snapshot includes C, which was added after the morning snapshot.
    EXPECT_EQ(numbersIn(nextDay.written), (QStringList{"A", "B", "C"}));
}

// A daily backup that cannot be written is said, and the program goes on with its databases.
TEST(RecordsDailyBackup, AFailureIsShownAndTheStartGoesOn)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    installDeliveredFiles(folder.path());
    touch(folder.file("Backup"));   // a file where the folder should be

    ProgramState state(folder.folder());
    state.online = true;
    RecordingDisplay display;
    // The date is handed in, which fixes the snapshot's name. The failed backup must neither stop
    // startup from returning connections nor take the program offline.
    auto connections = runDatabaseStartup(state, display, nullptr, QDate(2026, 12, 11));

    ASSERT_TRUE(connections);
    EXPECT_TRUE(state.online);
    ASSERT_EQ(messages.shown().size(), 1);
    // Exactly one message is shown, of kind 5, and its text names the Backup path that could not
    // be written.
    EXPECT_EQ(messages.shown()[0].kind, 5);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("The daily backup of the main database could not be written:"));
    EXPECT_TRUE(messages.shown()[0].text.contains("Backup")) << qPrintable(messages.shown()[0].text);
}

TEST(RecordsRestore, AGoodSnapshotGivesBackItsRowsAndTheReplacedDatabaseIsKept)
{
    TempProgramFolder folder;
    makeMain(folder.file("tork6.mdb"), {"A", "B"});
    // The snapshot holds A and B. The main database then loses A and gains 'later', so the two
    // differ.
    ASSERT_EQ(copyDatabaseSnapshot(folder.file("tork6.mdb"), folder.file("monday.mdb")), QString());
    {
        Database main;
        ASSERT_EQ(main.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
        QSqlDatabase db = main.db();
        ASSERT_EQ(execute(db, "DELETE FROM KACUST WHERE CustNo = 'A'"), QString());
        ASSERT_EQ(execute(db, "INSERT INTO KACUST (CustNo) VALUES ('later')"), QString());
    }
    // The hash is taken after the block has closed its connection.
    const QByteArray replacedHash = fileHash(folder.file("tork6.mdb"));

    // The given time fixes the kept file's name: the base name, the day, the time to the second,
    // and _replaced.
    const RestoreOutcome outcome = restoreMainDatabase(folder.folder(), folder.file("monday.mdb"), QDateTime(QDate(2026, 12, 11), QTime(9, 30, 5)));

    ASSERT_EQ(outcome.error, QString());
    EXPECT_EQ(outcome.replacedPath, folder.file("tork6_20261211-093005_replaced.mdb"));
    // The replaced file is byte for byte the main database as it was just before the restore.
    EXPECT_EQ(fileHash(outcome.replacedPath), replacedHash);
    EXPECT_EQ(numbersIn(outcome.replacedPath), (QStringList{"B", "later"}));
    EXPECT_EQ(numbersIn(folder.file("tork6.mdb")), (QStringList{"A", "B"}));
    // A restore that succeeds leaves neither side files nor the .restoring working file.
    EXPECT_TRUE(sideFilesOf(folder.file("tork6.mdb")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.file("tork6.mdb.restoring")));

    // Restored again within the same second: the database just replaced is kept under a name of its own.
    const QByteArray restoredHash = fileHash(folder.file("tork6.mdb"));
    const RestoreOutcome again = restoreMainDatabase(folder.folder(), folder.file("monday.mdb"), QDateTime(QDate(2026, 12, 11), QTime(9, 30, 5)));
    ASSERT_EQ(again.error, QString());
    // A second restore in the same second adds -2 to the name instead of overwriting the first
    // kept file, whose hash is unchanged.
    EXPECT_EQ(again.replacedPath, folder.file("tork6_20261211-093005-2_replaced.mdb"));
    EXPECT_EQ(fileHash(again.replacedPath), restoredHash);
    EXPECT_EQ(fileHash(folder.file("tork6_20261211-093005_replaced.mdb")), replacedHash);
}

// What is not a sound main database is refused, and the main database stays as it was.
TEST(RecordsRestore, ADamagedOrForeignFileIsRefusedAndTheMainDatabaseIsUnchanged)
{
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        // Each case writes a candidate file, and refusal is a piece of text the restore's error
        // must contain.
        const char* refusal;
    } cases[] = {
        {"damaged page",
         [](const QString& path) {
             makeMain(path, {"X1", "X2"});
             damageTable(path, "KACUST");
         },
         "damaged"},
        // A page half written: the rows still read, wrong; the check of the pages finds it.
        {"torn page",
         [](const QString& path) {
             makeMain(path, {"X1"});
             runSql(path, {"INSERT INTO KADATA (CustNo, MeDate, ME1) VALUES ('X1', 46000, 10), ('X1', 46001, 20)"});
             damageTable(path, "KADATA", true);
         },
         "damaged"},
        // Sound pages, an index that misses rows of its table: only comparing the two finds it.
        {"index that disagrees with its table",
         [](const QString& path) {
             makeMain(path, {"X1"});
             writePastIndex(path, "KACUST", {"INSERT INTO KACUST (CustNo) VALUES ('X2'), ('X3')"});
         },
         "missing from index"},
        {"no main database",
         [](const QString& path) { runSql(path, {"CREATE TABLE notes (x)"}); },
         "no table KACUST"},
        {"no database at all",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(8192, 'z'));
         },
         "not a database"},
        {"missing file", [](const QString&) {}, "does not exist"},
        // Written past the table's rule: sound pages, but rows no main database may hold.
        {"a 40-character patient number",
         [](const QString& path) {
             makeMain(path, {"X1"});
             runSql(path, {"PRAGMA ignore_check_constraints = ON", "UPDATE KACUST SET CustNo = '1234567890123456789012345678901234567890'"});
         },
         "1 rows of KACUST break the rule of CustNo (a value of at most 15 characters)"},
        {"a patient without a number",
         [](const QString& path) {
             makeMain(path, {"X1"});
             // Editing the stored schema removes NOT NULL, so a later session can store a null
             // number. The refusal still names the CustNo rule.
             runSql(path, {"PRAGMA writable_schema = ON",
                           "UPDATE sqlite_master SET sql = replace(sql, 'NOT NULL', '') WHERE name = 'KACUST'"});
             runSql(path, {"UPDATE KACUST SET CustNo = NULL"});
         },
         "1 rows of KACUST break the rule of CustNo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        // Every case gets its own folder and a main database holding patient A, whose hash must
        // not change.
        makeMain(folder.file("tork6.mdb"), {"A"});
        c.make(folder.file("candidate.mdb"));
        const QByteArray before = fileHash(folder.file("tork6.mdb"));

        const RestoreOutcome outcome = restoreMainDatabase(folder.folder(), folder.file("candidate.mdb"));

        EXPECT_TRUE(outcome.error.contains(c.refusal)) << qPrintable(outcome.error);
        EXPECT_EQ(fileHash(folder.file("tork6.mdb")), before);
        // A refused restore leaves no replaced copy and no .restoring working file behind.
        EXPECT_EQ(QDir(folder.path()).entryList({"*replaced*", "*.restoring"}), QStringList());
    }
}

// While another process has the main database open, nothing is replaced under it.
TEST(RecordsRestore, RefusedWhileAnotherProcessHasTheMainDatabaseOpen)
{
    TempProgramFolder folder;
    makeMain(folder.file("tork6.mdb"), {"A"});
    ASSERT_EQ(copyDatabaseSnapshot(folder.file("tork6.mdb"), folder.file("snapshot.mdb")), QString());
    QProcess other;
    // The sqlite3 shell keeps the main database open in WAL mode. The answer 'wal' and the count 1
    // show that the shell has opened and read the database before the restore is tried.
    other.start("sqlite3", {folder.file("tork6.mdb")});
    ASSERT_TRUE(other.waitForStarted());
    other.write("PRAGMA journal_mode = WAL;\nSELECT COUNT(*) FROM KACUST;\n");
    QByteArray answered;
    while (answered.count('\n') < 2 && other.waitForReadyRead(10000)) answered += other.readAllStandardOutput();
    ASSERT_EQ(answered, "wal\n1\n");

    const RestoreOutcome outcome = restoreMainDatabase(folder.folder(), folder.file("snapshot.mdb"));

    // Closing the shell's input lets it end once the restore has been tried.
    other.closeWriteChannel();
    other.waitForFinished();
    EXPECT_TRUE(outcome.error.contains("in use")) << qPrintable(outcome.error);
    // The refusal comes before anything is renamed aside, so no replaced file exists.
    EXPECT_EQ(QDir(folder.path()).entryList({"*replaced*"}), QStringList());
}

// What a killed restore or backup left goes at the next start, unless its process still lives;
// a leftover without a lock (a process of an older release) goes too, other files stay.
TEST(RecordsLeftovers, RestoringAndPartialFilesOfEndedProcessesAreRemoved)
{
    enum class Writer { None, Ended, Live };
    struct Left {
        const char* name;
        Writer writer;
        bool removed;
    };
    // A file ending in .restoring or .partial whose lock belongs to an ended process, or which has
    // no lock, is removed. One with a live lock stays, and so do plain names or names where
    // .partial is not the ending.
    const Left lefts[] = {
        {"tork6.mdb.restoring", Writer::Ended, true},
        {"tork6.mdb.partial", Writer::None, true},
        {"Backup/tork6_20261210.mdb.partial", Writer::Ended, true},
        {"Backup/tork6_20261211.mdb.partial", Writer::Live, false},
        {"KaRef.mdb.restoring", Writer::Live, false},
        {"Backup/tork6_20261209.mdb", Writer::None, false},
        {"partial.mdb", Writer::None, false},
        {"KaTran.mdb.partial-a1B2c3", Writer::None, false},   // the exchange's, tidied with its own lock
    };
    TempProgramFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("Backup"));
    std::vector<std::unique_ptr<QLockFile>> live;
    for (const Left& left : lefts) {
        const QString path = folder.file(left.name);
        touch(path);
        if (left.writer == Writer::Ended) leaveLockOfEndedProcess(path + ".lock");
        if (left.writer == Writer::Live) {
            live.push_back(std::make_unique<QLockFile>(path + ".lock"));
            // tryLock(0) takes the lock at once or fails. The locks stay held in live until the
            // test ends.
            ASSERT_TRUE(live.back()->tryLock(0));
        }
    }

    QStringList removed = tidyCopyLeftovers(folder.folder());

    QStringList expected;
    for (const Left& left : lefts) {
        SCOPED_TRACE(left.name);
        EXPECT_EQ(QFileInfo::exists(folder.file(left.name)), !left.removed);
        // A lock file remains only where its process lives; the locks of ended processes go with
        // their files.
        EXPECT_EQ(QFileInfo::exists(folder.file(left.name) + ".lock"), left.writer == Writer::Live);
        if (left.removed) expected << folder.file(left.name);
    }
    removed.sort();
    expected.sort();
    // The helper returns full paths in no fixed order, so both lists are sorted before they are
    // compared.
    EXPECT_EQ(removed, expected);
}

// A restore or backup does not take the file another one is writing.
TEST(RecordsLeftovers, ARestoreOrBackupUnderWayIsLeftAlone)
{
    TempProgramFolder folder;
    makeMain(folder.file("tork6.mdb"), {"A"});
    ASSERT_EQ(copyDatabaseSnapshot(folder.file("tork6.mdb"), folder.file("snapshot.mdb")), QString());
    const QByteArray mainHash = fileHash(folder.file("tork6.mdb"));

    // Holding this lock stands for another restore that is still in progress.
    QLockFile restoring(folder.file("tork6.mdb.restoring.lock"));
    ASSERT_TRUE(restoring.tryLock(0));
    touch(folder.file("tork6.mdb.restoring"));
    const RestoreOutcome outcome = restoreMainDatabase(folder.folder(), folder.file("snapshot.mdb"));
    EXPECT_TRUE(outcome.error.contains("Another restore")) << qPrintable(outcome.error);
    EXPECT_EQ(fileHash(folder.file("tork6.mdb")), mainHash);
    // The other restore's working file is not removed.
    EXPECT_TRUE(QFileInfo::exists(folder.file("tork6.mdb.restoring")));

    QLockFile writing(folder.file("copy.mdb.partial.lock"));
    ASSERT_TRUE(writing.tryLock(0));
    touch(folder.file("copy.mdb.partial"));
    // A live lock on the target's .partial file makes copyDatabaseSnapshot refuse, so it keeps the
    // partial file and creates no target.
    const QString error = copyDatabaseSnapshot(folder.file("tork6.mdb"), folder.file("copy.mdb"));
    EXPECT_TRUE(error.contains("being written by another backup")) << qPrintable(error);
    EXPECT_TRUE(QFileInfo::exists(folder.file("copy.mdb.partial")));
    EXPECT_FALSE(QFileInfo::exists(folder.file("copy.mdb")));
}
