// The database start-up step: installer renames, the template copy, the standing
// connections, and the transfer of an old main database as one unit of work.

#include "support/recordsfixture.h"
#include "support/scriptedmessages.h"
#include "support/tempfolder.h"

#include "core/app/programstate.h"
#include "core/protocols/protocolstore.h"
#include "core/records/patients.h"
#include "core/storage/databasefile.h"
#include "core/storage/databaseserver.h"
#include "core/storage/startup.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

using namespace tork;
using namespace tork::test;

namespace {

const QDate kToday(2026, 12, 11);

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QStringList databaseFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name);
}

// A main database of the current layout holding the given patients.
void makeMainDatabase(const QString& path, const QStringList& numbers)
{
    ASSERT_EQ(buildTemplateDatabase(path), QString());
    QStringList statements;
    for (const QString& n : numbers) statements << QStringLiteral("INSERT INTO KACUST (CustNo, Name) VALUES ('%1', 'main')").arg(n);
    runSql(path, statements);
}

void makeOldDatabase(const QString& path, const QStringList& numbers, const OldLayout& layout = {})
{
    QStringList statements = oldLayoutTables(layout);
    for (const QString& n : numbers) statements << insertOldPatient(n, "old");
    runSql(path, statements);
}

QStringList patientNumbers(QSqlDatabase& db)
{
    PatientList list(db, PatientOrder::fromSortKey(1));
    QStringList numbers;
    for (const PatientRecord& p : list.rows(0, list.count())) numbers << p.number;
    return numbers;
}

struct StartupRun {
    std::unique_ptr<StandingConnections> connections;
    DatabaseStartupReport report;
    RecordingDisplay display;
    bool online = true;
};

void runStartup(const ProgramFolder& folder, StartupRun& run)
{
    ProgramState state(folder);
    state.online = true;
    run.connections = runDatabaseStartup(state, run.display, &run.report, kToday);
    run.online = state.online;
}

// Runs the start-up step expecting it to fail: no connections, off-line, and one message,
// which is returned.
QString failedStartupMessage(const ProgramFolder& folder, const test::ScriptedMessages& messages, StartupRun& run)
{
    runStartup(folder, run);
    EXPECT_FALSE(run.connections);
    EXPECT_FALSE(run.online);
    EXPECT_EQ(messages.shown().size(), 1);
    return messages.shown().isEmpty() ? QString() : messages.shown()[0].text;
}

}  // namespace

// What the folder holds before the start-up step, and what it must hold after it.
struct FolderCase {
    const char* name;
    bool main;          // tork6.mdb with patient "M"
    bool newVersion;    // tork_60.mdb, empty, current layout
    bool older;         // tork4.mdb with patient "B" (old layout)
    QStringList filesAfter;
    QStringList patientsAfter;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class StartupFolders : public ::testing::TestWithParam<FolderCase> {};

TEST_P(StartupFolders, RenamesCopiesAndTransfersAsTheFolderRequires)
{
    const FolderCase& c = GetParam();
    TempProgramFolder folder;
    ScriptedMessages messages;
    installDeliveredFiles(folder.path());
    if (c.main) makeMainDatabase(folder.file("tork6.mdb"), {"M"});
    if (c.newVersion) {
        ASSERT_EQ(buildTemplateDatabase(folder.file("tork_60.mdb")), QString());
    }
    if (c.older) makeOldDatabase(folder.file("tork4.mdb"), {"B"});

    StartupRun run;
    runStartup(folder.folder(), run);

    ASSERT_TRUE(run.connections);
    EXPECT_TRUE(run.online);
    EXPECT_TRUE(messages.shown().isEmpty());
    QStringList after = databaseFiles(folder.path());
    EXPECT_EQ(after, c.filesAfter);
    QSqlDatabase main = run.connections->main.db();
    EXPECT_EQ(patientNumbers(main), c.patientsAfter);
    for (int light : {1, 2}) EXPECT_EQ(run.display.lights[light], StepLight::Done);
    const bool transferred = c.filesAfter.contains("tork_20261211_BAK.mdb");
    EXPECT_EQ(run.report.transferRan, transferred);
    EXPECT_EQ(run.display.lights[7], transferred ? StepLight::Done : StepLight::Dark);
}

INSTANTIATE_TEST_SUITE_P(
    Records, StartupFolders,
    ::testing::Values(
        FolderCase{"OnlyTemplate", false, false, false, {"KaSpa_60.mdb", "tork6.mdb", "torkE.mdb", "torkKA.mdb"}, {}},
        FolderCase{"MainOnly", true, false, false, {"KaSpa_60.mdb", "tork6.mdb", "torkE.mdb", "torkKA.mdb"}, {"M"}},
        FolderCase{"NewVersionOverMain", true, true, false,
                   {"KaSpa_60.mdb", "tork6.mdb", "torkE.mdb", "torkKA.mdb", "tork_20261211_BAK.mdb"}, {"M"}},
        FolderCase{"NewVersionOverOlderGeneration", false, true, true,
                   {"KaSpa_60.mdb", "tork6.mdb", "torkE.mdb", "torkKA.mdb", "tork_20261211_BAK.mdb"}, {"B"}},
        FolderCase{"OlderGenerationBesideMain", true, false, true,
                   {"KaSpa_60.mdb", "tork6.mdb", "torkE.mdb", "torkKA.mdb", "tork_20261211_BAK.mdb"}, {"B", "M"}},
        FolderCase{"OlderGenerationAlone", false, false, true,
                   {"KaSpa_60.mdb", "tork6.mdb", "torkE.mdb", "torkKA.mdb", "tork_20261211_BAK.mdb"}, {"B"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordsStartup, FileNamesCompareWithoutLetterCase)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    installDeliveredFiles(folder.path());
    makeMainDatabase(folder.file("TORK6.MDB"), {"M"});
    makeOldDatabase(folder.file("Tork4.MDB"), {"B"});
    QFile::rename(folder.file("KaSpa_60.mdb"), folder.file("KASPA_60.MDB"));

    StartupRun run;
    runStartup(folder.folder(), run);

    ASSERT_TRUE(run.connections);
    EXPECT_TRUE(messages.shown().isEmpty());
    // The upper-case main database is the one in use, under its documented name (no second, empty one beside it).
    EXPECT_EQ(databaseFiles(folder.path()), (QStringList{"KASPA_60.MDB", "tork6.mdb", "torkE.mdb", "torkKA.mdb", "tork_20261211_BAK.mdb"}));
    QSqlDatabase main = run.connections->main.db();
    EXPECT_EQ(patientNumbers(main), (QStringList{"B", "M"}));
}

TEST(RecordsStartup, MissingTemplateSaysSoGoesOfflineAndLeavesTheOldFile)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    installDeliveredFiles(folder.path(), false);
    makeMainDatabase(folder.file("tork6.mdb"), {"M"});
    makeOldDatabase(folder.file("tork4.mdb"), {"B"});

    StartupRun run;
    runStartup(folder.folder(), run);

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, 6);
    EXPECT_EQ(messages.shown()[0].text, "TORK is not installed completely! Please reinstall.");
    EXPECT_FALSE(run.online);
    // Connecting is still tried; the renames still happen; the transfer does not.
    EXPECT_TRUE(run.connections);
    EXPECT_FALSE(run.report.transferRan);
    EXPECT_TRUE(QFileInfo::exists(folder.file("tork.mdb")));
}

// The start-up error names the file, the cause and what to do about it, in one message.
TEST(RecordsStartup, ConnectionFailureShowsTheStartupErrorWithItsCauseAndGoesOffline)
{
    struct Case {
        const char* broken;
        QByteArray content;   // empty: the file is missing
        bool emptyDatabase;   // a database without the file's tables
        QStringList shown;    // parts of the message besides its first line
    };
    const Case cases[] = {
        {"torkE.mdb", {}, false, {"does not exist", "torkE.mdb is missing from the program folder\n", "tork-tool db upgrade"}},
        {"torkKA.mdb", "not a database at all, just text", false,
         {"cannot be opened", "torkKA.mdb is damaged or is not the delivered database", "tork-tool db upgrade"}},
        {"torkE.mdb", {}, true, {"has no table KAMTDB", "torkE.mdb is damaged or is not the delivered database"}},
        {"tork6.mdb", QByteArray(4096, 'x'), false,
         {"cannot be opened", "tork6.mdb is damaged or is not a database of this program", "tork-tool db restore"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.join(" / ").toStdString());
        TempProgramFolder folder;
        ScriptedMessages messages;
        installDeliveredFiles(folder.path());
        makeOldDatabase(folder.file("tork.mdb"), {"B"});
        QFile::remove(folder.file(c.broken));
        if (!c.content.isEmpty()) {
            QFile file(folder.file(c.broken));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        if (c.emptyDatabase) runSql(folder.file(c.broken), {"CREATE TABLE other (a INTEGER)"});

        StartupRun run;
        const QString text = failedStartupMessage(folder.folder(), messages, run);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].kind, 6);
        EXPECT_TRUE(text.startsWith("T.O.R.K. start-up error!\n")) << qPrintable(text);
        EXPECT_FALSE(text.contains("Windows")) << qPrintable(text);
        for (const QString& part : c.shown) EXPECT_TRUE(text.contains(part)) << qPrintable(part) << " not in " << qPrintable(text);
        EXPECT_EQ(run.display.lights[2], StepLight::Failed);
        EXPECT_FALSE(run.report.transferRan);
        EXPECT_TRUE(QFileInfo::exists(folder.file("tork.mdb")));
    }
}

// The main database under another letter case takes its documented name; two of them side by
// side are refused, neither opened nor renamed, each named with its size.
TEST(RecordsStartup, TheMainDatabaseIsNamedAsDocumentedAndTwoNamesAreRefused)
{
    {
        TempProgramFolder folder;
        ScriptedMessages messages;
        installDeliveredFiles(folder.path());
        makeMainDatabase(folder.file("Tork6.mdb"), {"M"});

        StartupRun run;
        runStartup(folder.folder(), run);

        ASSERT_TRUE(run.connections);
        EXPECT_TRUE(messages.shown().isEmpty());
        EXPECT_EQ(databaseFiles(folder.path()), (QStringList{"KaSpa_60.mdb", "tork6.mdb", "torkE.mdb", "torkKA.mdb"}));
        QSqlDatabase main = run.connections->main.db();
        EXPECT_EQ(patientNumbers(main), QStringList{"M"});
        EXPECT_TRUE(run.report.actions.contains("Renamed Tork6.mdb to tork6.mdb.")) << qPrintable(run.report.actions.join('\n'));
    }
    {
        TempProgramFolder folder;
        ScriptedMessages messages;
        installDeliveredFiles(folder.path());
        makeMainDatabase(folder.file("Tork6.mdb"), {"M"});
        QFile empty(folder.file("tork6.mdb"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        const QByteArray before = fileHash(folder.file("Tork6.mdb"));
        const qint64 size = QFileInfo(folder.file("Tork6.mdb")).size();

        StartupRun run;
        const QString text = failedStartupMessage(folder.folder(), messages, run);
        EXPECT_TRUE(text.startsWith("T.O.R.K. start-up error!\n")) << qPrintable(text);
        EXPECT_TRUE(text.contains(QString("Tork6.mdb (%1 bytes) and tork6.mdb (0 bytes)").arg(size))) << qPrintable(text);
        // Untouched: the same bytes, no side files, nothing renamed or made.
        EXPECT_EQ(fileHash(folder.file("Tork6.mdb")), before);
        EXPECT_EQ(QFileInfo(folder.file("tork6.mdb")).size(), 0);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
                  (QStringList{"KaSpa_60.mdb", "Tork6.mdb", "tork6.mdb", "torkE.mdb", "torkKA.mdb"}));
    }
}

TEST(RecordsStartup, MainDatabaseOfAnOlderLayoutGainsTheMissingColumns)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    installDeliveredFiles(folder.path());
    QStringList statements = oldLayoutTables({false, 0, false});
    statements << insertOldPatient("7", "kept") << insertOldMeasurement("7", 45000.5);
    runSql(folder.file("tork6.mdb"), statements);

    StartupRun run;
    runStartup(folder.folder(), run);

    ASSERT_TRUE(run.connections);
    QSqlDatabase main = run.connections->main.db();
    for (const TableSpec& table : mainDatabaseTables()) EXPECT_EQ(missingColumns(main, table), QStringList()) << qPrintable(table.name);
    const auto measurements = *measurementsOf(main, "7");
    ASSERT_EQ(measurements.size(), 1u);
    EXPECT_FALSE(measurements[0].hasQuality);
    EXPECT_EQ(measurements[0].values[0], 12.5);
}

// ---- the transfer ----

class RecordsTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        installDeliveredFiles(folder.path());
        makeMainDatabase(folder.file("tork6.mdb"), {"EXISTING"});
    }

    // Runs the start-up step, which transfers tork.mdb.
    StartupRun& start()
    {
        run = std::make_unique<StartupRun>();
        runStartup(folder.folder(), *run);
        return *run;
    }

    QSqlDatabase main() { return run->connections->main.db(); }

    TempProgramFolder folder;
    ScriptedMessages messages;
    std::unique_ptr<StartupRun> run;
};

TEST_F(RecordsTransfer, CopiesEveryTableAndRebuildsLatestDatesByExactNumber)
{
    QStringList statements = oldLayoutTables();
    statements << insertOldPatient("12", "Twelve") << insertOldPatient("123", "OneTwoThree") << insertOldPatient("7", "Seven")
               << insertOldPatient("O'Neil", "Quote")
               << insertOldMeasurement("12", 40000.25) << insertOldMeasurement("123", 46000.5) << insertOldMeasurement("12", 41000.75)
               << insertOldMeasurement("O'Neil", 42000.5)
               << "UPDATE KaData SET STD = '  1.0  2.0' WHERE MeDate > 40999 AND MeDate < 41001"
               << "UPDATE KaCust SET PREMEA = 99999 WHERE CustNo = '7'"
               << "INSERT INTO KaPro (ProNo, ProName, ProData, ProPict, ProScal, PrtFG, ProFN, ProScrp1, ProParm4) "
                  "VALUES ('P1', 'Name', 'Data', x'89504E47', 1, 0, '1000', 'Script', 'Parm4')"
               << "INSERT INTO KaPrDt (ProNo, ProSubN, ProNote, ProAnd, ProCond, ProAGL, ProAGH, ProEng, ProFlg, PrtFG) "
                  "VALUES ('P1', 'Sub', 'Note', '100000000000000000000000', '100000000000000000000000', 20, 60, 55.5, 1, 0)";
    runSql(folder.file("tork.mdb"), statements);

    StartupRun& r = start();

    ASSERT_TRUE(r.report.transfer.ok) << qPrintable(r.report.transfer.error);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(r.report.transfer.patients, 4);
    EXPECT_EQ(r.report.transfer.measurements, 4);
    EXPECT_EQ(r.report.transfer.protocols, 1);
    EXPECT_EQ(r.report.transfer.conditions, 1);
    EXPECT_FALSE(QFileInfo::exists(folder.file("tork.mdb")));
    EXPECT_TRUE(QFileInfo::exists(folder.file("tork_20261211_BAK.mdb")));

    QSqlDatabase db = main();
    const struct {
        const char* number;
        double latest;
    } expected[] = {{"12", 41000.75}, {"123", 46000.5}, {"7", 0}, {"O'Neil", 42000.5}, {"EXISTING", 0}};
    for (const auto& e : expected) {
        const auto patient = findPatient(db, e.number);
        ASSERT_TRUE(patient.found()) << e.number;
        EXPECT_EQ(patient->latestMeasurement, e.latest) << e.number;
    }
    const auto twelve = findPatient(db, "12");
    EXPECT_EQ(twelve->birthDate, 20000);   // the date part only
    EXPECT_TRUE(twelve->male);

    const auto measurements = *measurementsOf(db, "12");
    ASSERT_EQ(measurements.size(), 2u);
    EXPECT_EQ(measurements[0].dateTime, 41000.75);   // newest first
    EXPECT_TRUE(measurements[0].hasQuality);
    EXPECT_EQ(measurements[0].quality[1], 2.0);
    EXPECT_FALSE(measurements[1].hasQuality);
    EXPECT_EQ(measurements[1].values[23], 99.5);
    EXPECT_EQ(measurements[1].memo, "memo");

    const auto protocol = findProtocol(db, "P1");
    ASSERT_TRUE(protocol);
    EXPECT_EQ(protocol->picture, QByteArray::fromHex("89504E47"));
    EXPECT_TRUE(protocol->pictureActualSize);
    EXPECT_EQ(protocol->functions, "1000");
    EXPECT_EQ(protocol->scripts[0], "Script");
    EXPECT_EQ(protocol->parameters[3], "Parm4");
    const auto conditions = conditionsOf(db, "P1");
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_EQ(conditions[0].ageLow, 20);
    EXPECT_EQ(conditions[0].ageHigh, 60);
    EXPECT_EQ(conditions[0].energy, 55.5);
    EXPECT_TRUE(conditions[0].must);

    // The status window showed the transfer through to its end.
    EXPECT_EQ(r.display.caption, "DBT Prog:");
    EXPECT_EQ(r.display.status, "T.O.R.K. database is being transferred. Please wait..");
    for (int light = 1; light <= 7; ++light) EXPECT_EQ(r.display.lights[light], StepLight::Done) << light;
    EXPECT_EQ(r.display.progressShown.last(), 100);
    EXPECT_GT(r.display.processed, 0);
}

TEST_F(RecordsTransfer, OlderLayoutsWithoutOptionalColumnsTransferAndLeaveThemEmpty)
{
    // KADATA without STD, KAPRO with ProFN and ProScrp1..2 only, KAPRDT without the ages.
    QStringList statements = oldLayoutTables({false, 3, false});
    statements << insertOldPatient("1", "One") << insertOldMeasurement("1", 45000)
               << "INSERT INTO KaPro (ProNo, ProName, ProFN, ProScrp1, ProScrp2) VALUES ('P', 'N', '1100', 'a', 'b')"
               << "INSERT INTO KaPrDt (ProNo, ProSubN, ProEng) VALUES ('P', 'S', 10)";
    runSql(folder.file("tork.mdb"), statements);

    StartupRun& r = start();

    ASSERT_TRUE(r.report.transfer.ok) << qPrintable(r.report.transfer.error);
    EXPECT_TRUE(r.report.transfer.skippedColumns.contains("KADATA.STD"));
    EXPECT_TRUE(r.report.transfer.skippedColumns.contains("KAPRO.ProScrp3"));
    EXPECT_TRUE(r.report.transfer.skippedColumns.contains("KAPRDT.ProAGH"));
    QSqlDatabase db = main();
    EXPECT_FALSE(measurementsOf(db, "1")->at(0).hasQuality);
    const auto protocol = findProtocol(db, "P");
    ASSERT_TRUE(protocol);
    EXPECT_EQ(protocol->functions, "1100");
    EXPECT_EQ(protocol->scripts[1], "b");
    EXPECT_EQ(protocol->scripts[2], "");
    EXPECT_EQ(conditionsOf(db, "P").at(0).ageHigh, 0);
    EXPECT_EQ(findPatient(db, "1")->latestMeasurement, 45000);
}

TEST_F(RecordsTransfer, SecondTransferOnOneDayReplacesTheEarlierBackup)
{
    QStringList first = oldLayoutTables();
    first << insertOldPatient("first", "x");
    runSql(folder.file("tork.mdb"), first);
    ASSERT_TRUE(start().report.transfer.ok);
    run.reset();

    QStringList second = oldLayoutTables();
    second << insertOldPatient("second", "y");
    runSql(folder.file("tork.mdb"), second);
    const QByteArray secondHash = fileHash(folder.file("tork.mdb"));
    ASSERT_TRUE(start().report.transfer.ok);

    EXPECT_EQ(fileHash(folder.file("tork_20261211_BAK.mdb")), secondHash);
    EXPECT_EQ(databaseFiles(folder.path()), (QStringList{"KaSpa_60.mdb", "tork6.mdb", "torkE.mdb", "torkKA.mdb", "tork_20261211_BAK.mdb"}));
    QSqlDatabase db = main();
    EXPECT_EQ(patientNumbers(db), (QStringList{"EXISTING", "first", "second"}));
}

// A transfer that fails part way leaves the main database as it was and tork.mdb in place.
struct FailureCase {
    const char* name;
    std::function<void(const QString& oldPath)> makeOld;
    bool fillDisk;
    const char* errorMentions;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class RecordsTransferFailure : public RecordsTransfer, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RecordsTransferFailure, LeavesEverythingAsItWasAndSaysWhatFailed)
{
    const FailureCase& c = GetParam();
    c.makeOld(folder.file("tork.mdb"));
    // An earlier backup of the day must survive a failed transfer too.
    runSql(folder.file("tork_20261211_BAK.mdb"), {"CREATE TABLE earlier (x)"});
    const QByteArray oldHash = fileHash(folder.file("tork.mdb"));
    const QByteArray backupHash = fileHash(folder.file("tork_20261211_BAK.mdb"));
    StartupRun* r = nullptr;
    if (c.fillDisk) {
        // Start up without a transfer, then limit the grown main connection and transfer.
        QFile::rename(folder.file("tork.mdb"), folder.file("held-back.mdb"));
        r = &start();
        ASSERT_TRUE(r->connections);
        QFile::rename(folder.file("held-back.mdb"), folder.file("tork.mdb"));
        QSqlDatabase db = main();
        const int pages = countRows(db, "PRAGMA page_count");
        ASSERT_EQ(execute(db, QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 30)), QString());
        RecordingDisplay display;
        r->report.transfer = transferOldDatabase(db, folder.folder(), display, kToday);
        EXPECT_EQ(display.lights[3], StepLight::Done);
        EXPECT_EQ(display.lights[4], StepLight::Failed);
    } else {
        r = &start();
        ASSERT_TRUE(r->report.transferRan);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].kind, 6);
        EXPECT_TRUE(messages.shown()[0].text.contains("tork.mdb is kept")) << qPrintable(messages.shown()[0].text);
    }

    EXPECT_FALSE(r->report.transfer.ok);
    EXPECT_TRUE(r->report.transfer.error.contains(c.errorMentions, Qt::CaseInsensitive)) << qPrintable(r->report.transfer.error);
    EXPECT_EQ(fileHash(folder.file("tork.mdb")), oldHash);
    EXPECT_EQ(fileHash(folder.file("tork_20261211_BAK.mdb")), backupHash);
    EXPECT_FALSE(QFileInfo::exists(folder.file("tork_20261211_BAK.mdb.previous")));
    QSqlDatabase db = main();
    EXPECT_EQ(patientNumbers(db), QStringList{"EXISTING"});
    EXPECT_EQ(measurementCount(db), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordsTransferFailure,
    ::testing::Values(
        FailureCase{"NotADatabase",
                    [](const QString& path) {
                        QFile f(path);
                        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                        f.write(QByteArray(8192, '\x5a'));
                    },
                    false, "not a"},
        // A page half written: its rows still read, wrong.
        FailureCase{"TornPage",
                    [](const QString& path) {
                        QStringList s = oldLayoutTables();
                        for (const char* n : {"1", "2", "3"}) s << insertOldPatient(n, "a");
                        runSql(path, s);
                        damageTable(path, "KaCust", true);
                    },
                    false, "damaged"},
        // Sound pages and an index that misses two of the three patients: counted through the
        // index the table holds one row, read through the table three.
        FailureCase{"IndexThatDisagreesWithItsTable",
                    [](const QString& path) {
                        QStringList s = oldLayoutTables();
                        s << "CREATE INDEX KaCustNo ON KaCust (CustNo)" << insertOldPatient("1", "a");
                        runSql(path, s);
                        writePastIndex(path, "KaCust", {insertOldPatient("2", "b"), insertOldPatient("3", "c")});
                    },
                    false, "were copied"},
        FailureCase{"MissingTable",
                    [](const QString& path) {
                        QStringList s = oldLayoutTables();
                        s.removeLast();
                        s << insertOldPatient("1", "a");
                        runSql(path, s);
                    },
                    false, "KAPRDT"},
        FailureCase{"MissingRequiredColumn",
                    [](const QString& path) {
                        QStringList s = oldLayoutTables();
                        s[0].replace("Tel3 TEXT, ", "");
                        s << insertOldPatient("1", "a");
                        runSql(path, s);
                    },
                    false, "Tel3"},
        FailureCase{"TextTooLongForItsColumn",
                    [](const QString& path) {
                        QStringList s = oldLayoutTables();
                        s << insertOldPatient("1", "a") << insertOldPatient("12345678901234567", "too long a number");
                        runSql(path, s);
                    },
                    false, "CustNo"},
        FailureCase{"DiskFullPartWay",
                    [](const QString& path) {
                        QStringList s = oldLayoutTables();
                        // The patients fit; the measurements after them do not.
                        s << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000) "
                             "INSERT INTO KaCust (CustNo, Name) SELECT i, 'p' FROM n WHERE i <= 20"
                          << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000) "
                             "INSERT INTO KaData (CustNo, MeDate, ME1, ME24, MEMO1) SELECT i % 20, 40000 + i, i, i, printf('%0100d', i) FROM n";
                        runSql(path, s);
                    },
                    true, "full"}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows arrive before the old file is moved: a move that fails leaves tork.mdb in place,
// and the next start finishes the move instead of transferring the file a second time.
TEST_F(RecordsTransfer, BackupThatCannotBeMadeIsFinishedAtTheNextStartWithoutASecondTransfer)
{
    QStringList statements = oldLayoutTables();
    statements << insertOldPatient("1", "a") << insertOldMeasurement("1", 45000);
    runSql(folder.file("tork.mdb"), statements);
    // The backup's name is taken by a folder that a file cannot replace.
    ASSERT_TRUE(QDir().mkpath(folder.file("tork_20261211_BAK.mdb/blocker")));
    const QByteArray oldHash = fileHash(folder.file("tork.mdb"));

    StartupRun& first = start();

    ASSERT_TRUE(first.report.transfer.ok) << qPrintable(first.report.transfer.error);
    EXPECT_FALSE(first.report.transfer.backupError.isEmpty());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, 5);
    EXPECT_TRUE(messages.shown()[0].text.contains("not transferred twice")) << qPrintable(messages.shown()[0].text);
    EXPECT_EQ(fileHash(folder.file("tork.mdb")), oldHash);
    {
        QSqlDatabase db = main();
        EXPECT_EQ(patientNumbers(db), (QStringList{"1", "EXISTING"}));
    }
    run.reset();

    ASSERT_TRUE(QDir(folder.file("tork_20261211_BAK.mdb")).removeRecursively());
    messages.clear();
    StartupRun& second = start();

    ASSERT_TRUE(second.report.transfer.ok) << qPrintable(second.report.transfer.error);
    EXPECT_TRUE(second.report.transfer.finishedEarlier);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.file("tork.mdb")));
    EXPECT_EQ(fileHash(folder.file("tork_20261211_BAK.mdb")), oldHash);
    QSqlDatabase db = main();
    EXPECT_EQ(patientNumbers(db), (QStringList{"1", "EXISTING"}));
    EXPECT_EQ(measurementCount(db), 1);
}

// A transfer committed just before a crash, its tork.mdb not yet moved: the same file found
// again is recognised and only moved, whatever its name was at the first start.
TEST_F(RecordsTransfer, TheSameOldFileIsNeverTransferredTwice)
{
    QStringList statements = oldLayoutTables();
    statements << insertOldPatient("1", "a") << insertOldMeasurement("1", 45000) << insertOldMeasurement("1", 45001);
    runSql(folder.file("tork.mdb"), statements);
    ASSERT_TRUE(start().report.transfer.ok);
    run.reset();
    ASSERT_TRUE(QFile::copy(folder.file("tork_20261211_BAK.mdb"), folder.file("tork.mdb")));

    StartupRun& again = start();

    EXPECT_TRUE(again.report.transfer.ok);
    EXPECT_TRUE(again.report.transfer.finishedEarlier);
    EXPECT_FALSE(QFileInfo::exists(folder.file("tork.mdb")));
    QSqlDatabase db = main();
    EXPECT_EQ(patientNumbers(db), (QStringList{"1", "EXISTING"}));
    EXPECT_EQ(measurementCount(db), 2);
    EXPECT_EQ(findPatient(db, "1")->latestMeasurement, 45001);
}

// ---- side files ----

// A main database whose last rows were committed only to its write-ahead log when the writer
// was killed is renamed to tork.mdb by the start-up step and transferred with every row; no
// log stays behind under either name.
TEST_F(RecordsTransfer, RowsOnlyInTheLogOfACrashedWriterAreRenamedAndTransferred)
{
    QFile::remove(folder.file("tork6.mdb"));
    makeMainDatabase(folder.file("tork6.mdb"), {"M"});
    crashAfterCommitting(folder.file("tork6.mdb"), {insertOldPatient("W1", "only in the log"), insertOldPatient("W2", "also"),
                                                    insertOldMeasurement("W1", 45123.5)});
    ASSERT_TRUE(QFileInfo::exists(folder.file("tork6.mdb-wal")));
    ASSERT_EQ(buildTemplateDatabase(folder.file("tork_60.mdb")), QString());

    StartupRun& r = start();

    ASSERT_TRUE(r.report.transfer.ok) << qPrintable(r.report.transfer.error);
    EXPECT_TRUE(messages.shown().isEmpty());
    QSqlDatabase db = main();
    EXPECT_EQ(patientNumbers(db), (QStringList{"M", "W1", "W2"}));
    EXPECT_EQ(findPatient(db, "W1")->latestMeasurement, 45123.5);
    // The backup is whole by itself: the rows are in the file, not in a log beside it.
    EXPECT_EQ(countIn(folder.file("tork_20261211_BAK.mdb"), "SELECT COUNT(*) FROM KACUST", OpenMode::FileOnly), 3);
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        EXPECT_FALSE(name.startsWith("tork.mdb") || name.startsWith("tork_20261211_BAK.mdb-") || name.contains("stray"))
            << qPrintable(name);
}

// A log left under a name by a crashed writer whose database went elsewhere: the start-up step
// sets it aside before the template's copy takes the name, so it is never paired with it.
TEST_F(RecordsTransfer, AStrayLogIsSetAsideAndNeverPairedWithTheNewDatabase)
{
    QFile::remove(folder.file("tork6.mdb"));
    makeMainDatabase(folder.file("elsewhere.mdb"), {"M"});
    crashAfterCommitting(folder.file("elsewhere.mdb"), {insertOldPatient("W1", "only in the log")});
    for (const char* suffix : {"-wal", "-shm"})
        ASSERT_TRUE(QFile::rename(folder.file(QStringLiteral("elsewhere.mdb") + suffix), folder.file(QStringLiteral("Tork6.mdb") + suffix)));

    StartupRun& r = start();

    ASSERT_TRUE(r.connections);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, 5);
    EXPECT_TRUE(messages.shown()[0].text.contains("Tork6.mdb-wal.stray-")) << qPrintable(messages.shown()[0].text);
    QSqlDatabase db = main();
    EXPECT_EQ(patientNumbers(db), QStringList{});
    EXPECT_TRUE(checkIntegrity(db, IntegrityDepth::Full).sound());
    EXPECT_EQ(QDir(folder.path()).entryList({"Tork6.mdb-wal.stray-*"}, QDir::Files).size(), 1);
}

// A log beside a database it does not belong to (the database reads soundly alone, not with
// it) is set aside unread; the database keeps its own rows.
TEST_F(RecordsTransfer, AForeignLogBesideTheMainDatabaseIsNotMerged)
{
    QStringList other = oldLayoutTables();
    for (int i = 0; i < 300; ++i) other << insertOldPatient(QString::number(i), QString(40, u'x'));
    runSql(folder.file("other.mdb"), other);
    QStringList later;
    for (int i = 0; i < 300; ++i) later << QStringLiteral("UPDATE KaCust SET Name = '%1' WHERE CustNo = '%2'").arg(QString(45, u'y')).arg(i);
    later << "CREATE TABLE extra (x)" << "INSERT INTO extra VALUES (1)";
    crashAfterCommitting(folder.file("other.mdb"), later);
    for (const char* suffix : {"-wal", "-shm"})
        ASSERT_TRUE(QFile::rename(folder.file(QStringLiteral("other.mdb") + suffix), folder.file(QStringLiteral("tork6.mdb") + suffix)));

    StartupRun& r = start();

    ASSERT_TRUE(r.connections);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.contains("tork6.mdb-wal.stray-")) << qPrintable(messages.shown()[0].text);
    QSqlDatabase db = main();
    EXPECT_EQ(patientNumbers(db), QStringList{"EXISTING"});
    EXPECT_TRUE(checkIntegrity(db, IntegrityDepth::Full).sound());
}

// The start-up step leaves the main database as one file when the program closes, and the
// daily snapshot beside it.
TEST_F(RecordsTransfer, TheMainDatabaseIsOneFileAfterTheProgramClosesAndTheDayHasASnapshot)
{
    {
        StartupRun& r = start();
        QSqlDatabase db = main();
        ASSERT_EQ(execute(db, "INSERT INTO KACUST (CustNo) VALUES ('new')"), QString());
        EXPECT_FALSE(sideFilesOf(folder.file("tork6.mdb")).isEmpty());
        EXPECT_TRUE(r.report.actions.contains("Wrote the daily backup Backup/tork6_20261211.mdb.")) << qPrintable(r.report.actions.join("\n"));
        run.reset();
    }
    EXPECT_EQ(sideFilesOf(folder.file("tork6.mdb")), QStringList());
    EXPECT_EQ(countIn(folder.file("tork6.mdb"), "SELECT COUNT(*) FROM KACUST", OpenMode::FileOnly), 2);
    EXPECT_EQ(countIn(folder.file("Backup/tork6_20261211.mdb"), "SELECT COUNT(*) FROM KACUST", OpenMode::FileOnly), 1);
}

// ---- the main database on the practice's database server ----

// A folder that names a server keeps its main database there: the tables are made on the first
// start, and no file of its own appears.
TEST(RecordsStartupOnServer, TheFirstStartMakesTheTablesOnTheServerAndNoLocalFile)
{
    TORK_SERVER_DATABASE(server);
    TempProgramFolder folder;
    ScriptedMessages messages;
    installDeliveredFiles(folder.path());
    ASSERT_EQ(writeDatabaseServerChoice(folder.folder(), server.address()), QString());

    StartupRun run;
    runStartup(folder.folder(), run);
    ASSERT_TRUE(run.connections);
    EXPECT_TRUE(run.online);
    EXPECT_TRUE(messages.shown().isEmpty()) << qPrintable(messages.shown().value(0).text);
    EXPECT_TRUE(run.report.actions.contains("Made the main database's tables on the database server " + server.address().url() + "."))
        << qPrintable(run.report.actions.join('\n'));
    EXPECT_FALSE(QFileInfo::exists(folder.file("tork6.mdb")));
    EXPECT_EQ(run.display.status, "Database server: " + server.address().url());

    {
        QSqlDatabase main = run.connections->main.db();
        PatientRecord patient;
        patient.number = "S1";
        ASSERT_EQ(appendPatient(main, patient), QString());
    }
    run.connections->close();

    // The next start finds the tables and the patient.
    StartupRun again;
    runStartup(folder.folder(), again);
    ASSERT_TRUE(again.connections);
    QSqlDatabase db = again.connections->main.db();
    EXPECT_EQ(patientNumbers(db), QStringList{"S1"});
    EXPECT_FALSE(again.report.actions.join('\n').contains("Made the main database's tables"));
    db = {};
    again.connections->close();
}

// A server that cannot be reached, or a choice file that names none, is shown with the server
// and the cause; the program goes off-line and writes nothing into a file of its own instead.
TEST(RecordsStartupOnServer, AServerThatCannotBeReachedIsNamedAndTheProgramGoesOffline)
{
    const struct {
        const char* choice;
        const char* shown;
    } cases[] = {
        {"postgresql://tork@127.0.0.1:1/practice\n",
         "The database server postgresql://tork@127.0.0.1:1/practice cannot be reached: "},
        {"postgresql://tork:secret@127.0.0.1/practice\n", "it holds a password"},
        {"practice-server\n", "is not a database server address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        TempProgramFolder folder;
        ScriptedMessages messages;
        installDeliveredFiles(folder.path());
        QFile file(folder.file("database-server.url"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.choice);
        file.close();

        StartupRun run;
        runStartup(folder.folder(), run);
        EXPECT_FALSE(run.connections);
        EXPECT_FALSE(run.online);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_TRUE(messages.shown()[0].text.startsWith("T.O.R.K. start-up error!\n")) << qPrintable(messages.shown()[0].text);
        EXPECT_TRUE(messages.shown()[0].text.contains(c.shown)) << qPrintable(messages.shown()[0].text);
        EXPECT_TRUE(messages.shown()[0].text.contains("tork-tool db connect --local")) << qPrintable(messages.shown()[0].text);
        // Advice about drivers of another system is no help on this one.
        EXPECT_FALSE(messages.shown()[0].text.contains("Windows")) << qPrintable(messages.shown()[0].text);
        EXPECT_EQ(run.display.lights[2], StepLight::Failed);
        EXPECT_FALSE(QFileInfo::exists(folder.file("tork6.mdb")));
    }
}

// While it connects, the status window names the server.
TEST(RecordsStartupOnServer, TheStatusWindowNamesTheServerItConnectsTo)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    installDeliveredFiles(folder.path());
    ASSERT_EQ(writeDatabaseServerChoice(folder.folder(), ServerAddress{"tork", "127.0.0.1", 1, "practice"}), QString());
    StartupRun run;
    runStartup(folder.folder(), run);
    EXPECT_EQ(run.display.status, "Connecting to the database server postgresql://tork@127.0.0.1:1/practice ...");
}
