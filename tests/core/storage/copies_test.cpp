// The copies between the main database and database files, on both engines: the transfer of an
// old main database, the daily backup and the restore, and the move of a desk's file onto the
// server.

#include "core/protocols/protocolstore.h"
#include "core/records/patients.h"
#include "core/storage/backup.h"
#include "core/storage/columncopy.h"
#include "core/storage/databaseserver.h"
#include "core/storage/maindatabase.h"
#include "core/storage/migration.h"
#include "core/storage/transfer.h"
#include "support/exchangedata.h"
#include "support/recordsfixture.h"
#include "support/tablecontent.h"

#include <gtest/gtest.h>

using namespace tork;
using namespace tork::test;

namespace {

class MainCopies : public MainDatabaseFixture {
protected:
    void closeMain()
    {
        db = {};
        database.close();
    }

    void reopenMain()
    {
        const QString error = GetParam() == SqlDialect::Engine::File ? database.open(folder.file("tork6.mdb"), OpenMode::Shared)
                                                                     : database.connect(server->address());
        ASSERT_EQ(error, QString());
        db = database.db();
    }

    // The folder's main database is the fixture's: its own file, or the server it names.
    void chooseFixtureDatabase()
    {
        if (server) {
            ASSERT_EQ(writeDatabaseServerChoice(folder.folder(), server->address()), QString());
        }
    }

    QStringList oldDatabase() const
    {
        return oldLayoutTables()
               << insertOldPatient("12", "Twelve") << insertOldPatient("O'Neil", "Quote") << insertOldPatient("7", "Seven")
               << insertOldMeasurement("12", 40000.25) << insertOldMeasurement("12", 41000.75) << insertOldMeasurement("O'Neil", 42000.5)
               << "INSERT INTO KaPro (ProNo, ProName, ProData, ProPict, ProScal, PrtFG, ProFN) "
                  "VALUES ('P1', 'Name', 'Data', x'89504E47', 1, 0, '1000')"
               << "INSERT INTO KaPrDt (ProNo, ProSubN, ProNote, ProAnd, ProCond, ProAGL, ProAGH, ProEng, ProFlg, PrtFG) "
                  "VALUES ('P1', 'Sub', 'Note', '1', '0', 20, 60, 55.5, 1, 0)";
    }
};

TEST_P(MainCopies, AnOldDatabaseIsTransferredWithItsRecordAndMovedToTheBackup)
{
    runSql(folder.file("tork.mdb"), oldDatabase());
    RecordingDisplay display;
    const TransferOutcome t = transferOldDatabase(db, folder.folder(), display, QDate(2026, 12, 11));

    ASSERT_TRUE(t.ok) << qPrintable(t.error);
    EXPECT_EQ(t.patients, 3);
    EXPECT_EQ(t.measurements, 3);
    EXPECT_EQ(t.protocols, 1);
    EXPECT_EQ(t.conditions, 1);
    EXPECT_FALSE(QFileInfo::exists(folder.file("tork.mdb")));
    EXPECT_TRUE(QFileInfo::exists(folder.file("tork_20261211_BAK.mdb")));
    EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM TORKTRANSFERS"), 1);

    const auto twelve = findPatient(db, "12");
    ASSERT_TRUE(twelve.found()) << qPrintable(twelve.error());
    EXPECT_EQ(twelve->latestMeasurement, 41000.75);  // rebuilt from the measurements
    EXPECT_EQ(twelve->birthDate, 20000);              // the date part of 20000.75
    EXPECT_TRUE(twelve->male);
    const auto quoted = measurementsOf(db, "O'Neil");
    ASSERT_FALSE(quoted.failed());
    ASSERT_EQ(quoted->size(), 1u);
    EXPECT_EQ((*quoted)[0].values[23], 99.5);
    const auto protocol = findProtocol(db, "P1");
    ASSERT_TRUE(protocol);
    EXPECT_EQ(protocol->picture, QByteArray::fromHex("89504E47"));
    EXPECT_EQ(protocol->functions, "1000");
    const auto conditions = conditionsOf(db, "P1");
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_EQ(conditions[0].ageHigh, 60);
    EXPECT_TRUE(conditions[0].must);
}

TEST_P(MainCopies, ATransferThatFailsHalfWayLeavesTheMainDatabaseAndTheOldFileAsTheyWere)
{
    // The patients copy; the measurements lack a column they must have.
    QStringList statements = oldDatabase();
    statements[1].replace("MeDate DATETIME, ", "");
    statements.removeIf([](const QString& s) { return s.startsWith("INSERT INTO KaData"); });
    runSql(folder.file("tork.mdb"), statements);
    const QString before = mainContent(db);
    RecordingDisplay display;
    const TransferOutcome t = transferOldDatabase(db, folder.folder(), display, QDate(2026, 12, 11));

    EXPECT_FALSE(t.ok);
    EXPECT_TRUE(t.error.contains("MeDate")) << qPrintable(t.error);
    EXPECT_EQ(display.lights[4], StepLight::Failed);
    EXPECT_TRUE(QFileInfo::exists(folder.file("tork.mdb")));
    EXPECT_FALSE(QFileInfo::exists(folder.file("tork_20261211_BAK.mdb")));
    EXPECT_EQ(mainContent(db).toStdString(), before.toStdString());
    // The main database takes work again at once: no transaction was left open.
    PatientRecord p = samplePatient("N1", "Next");
    EXPECT_EQ(appendPatient(db, p), QString());
}

TEST_P(MainCopies, TheDailyBackupHoldsEveryRowAndKeyAndARestoreBringsThemBack)
{
    fillSampleData(db);
    // A gap in the keys, and values left empty.
    ASSERT_EQ(execute(db, "DELETE FROM KADATA WHERE MeDate = 45000.25"), QString());
    ASSERT_EQ(execute(db, "UPDATE KACUST SET Tel = NULL, Memo = NULL WHERE CustNo = 'A1'"), QString());
    const QString before = mainContent(db);
    ASSERT_GE(before.count(u'\n') + 1, 3 + 3 + 2 + 3) << qPrintable(before);

    const DailyBackupOutcome backup = makeDailyBackup(db, folder.folder(), QDate(2026, 12, 11));
    ASSERT_EQ(backup.error, QString());
    EXPECT_EQ(backup.written, folder.file("Backup/tork6_20261211.mdb"));
    {
        Database snapshot;
        ASSERT_EQ(snapshot.open(backup.written, OpenMode::ReadOnly), QString());
        EXPECT_EQ(mainContent(snapshot.db()).toStdString(), before.toStdString());
    }

    PatientRecord added = samplePatient("NEW", "New");
    ASSERT_EQ(appendPatient(db, added), QString());
    ASSERT_EQ(execute(db, "DELETE FROM KAPRO WHERE ProNo = 'P1'"), QString());
    const QString changed = mainContent(db);
    chooseFixtureDatabase();
    closeMain();

    const RestoreOutcome restored = restoreMainDatabase(folder.folder(), backup.written, QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    ASSERT_EQ(restored.error, QString());
    EXPECT_EQ(restored.replacedPath, folder.file("tork6_20261212-093000_replaced.mdb"));
    {
        Database replaced;
        ASSERT_EQ(replaced.open(restored.replacedPath, OpenMode::ReadOnly), QString());
        EXPECT_EQ(mainContent(replaced.db()).toStdString(), changed.toStdString());
    }
    reopenMain();
    EXPECT_EQ(mainContent(db).toStdString(), before.toStdString());
    // New rows are numbered after the restored ones.
    PatientRecord after = samplePatient("AFTER", "After");
    EXPECT_EQ(appendPatient(db, after), QString());
    MeasurementRecord m = sampleMeasurement("AFTER", 45010, 10);
    EXPECT_EQ(appendMeasurement(db, m), QString());
}

TORK_ON_BOTH_ENGINES(MainCopies);

TEST(RecordsServerRestore, RefusedWhileAnotherDeskIsConnectedAndNothingChanges)
{
    TORK_SERVER_DATABASE(server);
    TempProgramFolder folder;
    ASSERT_EQ(buildTemplateDatabase(folder.file("snapshot.mdb")), QString());
    runSql(folder.file("snapshot.mdb"), {"INSERT INTO KACUST (CustNo, Name) VALUES ('S1', 'Snap')"});
    ASSERT_EQ(writeDatabaseServerChoice(folder.folder(), server.address()), QString());
    Database desk;
    ASSERT_EQ(desk.connect(server.address()), QString());
    QSqlDatabase db = desk.db();
    ASSERT_EQ(createTables(db, mainDatabaseTables()), QString());
    PatientRecord p = samplePatient("D1", "Desk");
    ASSERT_EQ(appendPatient(db, p), QString());
    const QString before = mainContent(db);

    const RestoreOutcome refused = restoreMainDatabase(folder.folder(), folder.file("snapshot.mdb"));
    EXPECT_TRUE(refused.error.contains("in use by 1 other connection")) << qPrintable(refused.error);
    EXPECT_EQ(mainContent(db).toStdString(), before.toStdString());
    EXPECT_EQ(QDir(folder.path()).entryList({"*replaced*"}), QStringList());
}

// A main database file at FILE, filled by FILL on a connection of its own.
void makeFileMain(const QString& file, const std::function<void(QSqlDatabase&)>& fill)
{
    ASSERT_EQ(buildTemplateDatabase(file), QString());
    Database source;
    ASSERT_EQ(source.open(file, OpenMode::Shared), QString());
    QSqlDatabase db = source.db();
    fill(db);
}

TEST(RecordsMigration, AFileMovesToAnEmptyServerDatabaseRowForRowAndASecondMoveIsRefused)
{
    TORK_SERVER_DATABASE(server);
    TempProgramFolder folder;
    const QString file = folder.file("tork6.mdb");
    ASSERT_NO_FATAL_FAILURE(makeFileMain(file, [](QSqlDatabase& db) {
        fillSampleData(db);
        // More rows than one statement writes, gaps in the keys, values left empty.
        ASSERT_EQ(execute(db, "INSERT INTO KADATA (CustNo, MeDate, ME1, MEMO1) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                              "SELECT i + 1 FROM n WHERE i < 250) SELECT 'A1', 46000 + i / 3.0, i * 0.5, NULL FROM n"),
                  QString());
        ASSERT_EQ(execute(db, "DELETE FROM KADATA WHERE MKEY % 7 = 0"), QString());
        ASSERT_EQ(execute(db, "DELETE FROM KACUST WHERE CustNo = 'B2'"), QString());
        PatientRecord last = samplePatient("Z9", "Last");
        ASSERT_EQ(appendPatient(db, last), QString());
        ASSERT_EQ(execute(db, "UPDATE KACUST SET Tel = NULL, DBirth = NULL WHERE CustNo = 'A1'"), QString());
    }));
    const QString before = [&] {
        Database source;
        return source.open(file, OpenMode::ReadOnly).isEmpty() ? mainContent(source.db()) : QString();
    }();
    const qint64 measurements = countIn(file, "SELECT COUNT(*) FROM KADATA");
    ASSERT_GT(measurements, 200);

    Database target;
    ASSERT_EQ(target.connect(server.address()), QString());
    QSqlDatabase db = target.db();
    QList<int> totals{-1, -1, -1, -1};
    const MigrationOutcome moved = migrateMainDatabase(file, db, [&](int table, int, int total) { totals[table] = total; });
    ASSERT_EQ(moved.error, QString());
    EXPECT_EQ(moved.rows, (QList<int>{3, int(measurements), 2, 3}));
    EXPECT_EQ(totals, moved.rows);
    EXPECT_EQ(mainContent(db).toStdString(), before.toStdString());

    // The server numbers new rows after the copied keys.
    PatientRecord p = samplePatient("NEW", "New");
    ASSERT_EQ(appendPatient(db, p), QString());
    MeasurementRecord m = sampleMeasurement("NEW", 47000, 1);
    ASSERT_EQ(appendMeasurement(db, m), QString());
    EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KADATA WHERE MKEY = (SELECT max(MKEY) FROM KADATA) AND CustNo = 'NEW'"), 1);

    const QString filled = mainContent(db);
    const MigrationOutcome again = migrateMainDatabase(file, db);
    EXPECT_TRUE(again.error.contains(QString("holds 4 patients, %1 measurements, 2 protocols and 3 conditions already").arg(measurements + 1)))
        << qPrintable(again.error);
    EXPECT_EQ(mainContent(db).toStdString(), filled.toStdString());
}

// Texts with the characters that a bulk load writes as escapes, a picture of any bytes, numbers
// at the ends of their range and missing values arrive on the server as they were in the file.
TEST(RecordsMigration, EveryCharacterByteAndNumberArrivesAsItWas)
{
    TORK_SERVER_DATABASE(server);
    TempProgramFolder folder;
    const QString file = folder.file("tork6.mdb");
    const QString text = QString::fromUtf8("tab\there\nnew line\r\\N back\\slash \"quoted\" 'single' \u00dcmlaut \u4e2d ");
    const QByteArray picture("\x00\\\t\n\xff\x89PNG", 9);
    ASSERT_NO_FATAL_FAILURE(makeFileMain(file, [&](QSqlDatabase& db) {
        ASSERT_EQ(execute(db, "INSERT INTO KACUST (CustNo, Name, Memo, Height, Weight, Tel) VALUES ('T1', ?, ?, ?, ?, NULL)",
                          {QStringLiteral("\\"), text, 0.1, -2.5e-300}),
                  QString());
        ASSERT_EQ(execute(db, "INSERT INTO KADATA (CustNo, MeDate, ME1, ME2, MEMO1) VALUES ('T1', ?, ?, ?, ?)",
                          {45000.123456789, 1.7976931348623157e308, -7.0, text}),
                  QString());
        ASSERT_EQ(execute(db, "INSERT INTO KAPRO (ProNo, ProName, ProData, ProPict) VALUES ('P1', 'Name', 'Data', ?)", {picture}), QString());
    }));
    Database target;
    ASSERT_EQ(target.connect(server.address()), QString());
    QSqlDatabase db = target.db();
    ASSERT_EQ(migrateMainDatabase(file, db).error, QString());

    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("SELECT Name, Memo, Height, Weight, Tel FROM KACUST WHERE CustNo = 'T1'") && q.next()) << qPrintable(q.lastError().text());
    EXPECT_EQ(q.value(0).toString(), "\\");
    EXPECT_EQ(q.value(1).toString(), text);
    EXPECT_EQ(q.value(2).toDouble(), 0.1);
    EXPECT_EQ(q.value(3).toDouble(), -2.5e-300);
    EXPECT_TRUE(q.value(4).isNull());
    ASSERT_TRUE(q.exec("SELECT MeDate, ME1, ME2, MEMO1 FROM KADATA WHERE CustNo = 'T1'") && q.next()) << qPrintable(q.lastError().text());
    EXPECT_EQ(q.value(0).toDouble(), 45000.123456789);
    EXPECT_EQ(q.value(1).toDouble(), 1.7976931348623157e308);
    EXPECT_EQ(q.value(2).toDouble(), -7.0);
    EXPECT_EQ(q.value(3).toString(), text);
    ASSERT_TRUE(q.exec("SELECT ProPict FROM KAPRO WHERE ProNo = 'P1'") && q.next()) << qPrintable(q.lastError().text());
    EXPECT_EQ(q.value(0).toByteArray().toHex(), picture.toHex());
}

// Numbers a file allows and the server refuses are named before anything is written there.
TEST(RecordsMigration, NumbersDifferingOnlyInLetterCaseAreListedAndNothingMoves)
{
    TORK_SERVER_DATABASE(server);
    TempProgramFolder folder;
    const QString file = folder.file("tork6.mdb");
    ASSERT_NO_FATAL_FAILURE(makeFileMain(file, [](QSqlDatabase& db) {
        for (const char* number : {"b2", "A1", "C3", "B2", "a1", "b2"}) {
            PatientRecord p = samplePatient(number, "Someone");
            ASSERT_EQ(appendPatient(db, p), QString());
        }
        const Lookup<QStringList> repeated = numbersRepeatedInAnotherCase(db);
        ASSERT_TRUE(repeated.found()) << qPrintable(repeated.error());
        EXPECT_EQ(*repeated, (QStringList{"A1 = a1", "B2 = b2"}));
    }));

    Database target;
    ASSERT_EQ(target.connect(server.address()), QString());
    QSqlDatabase db = target.db();
    const MigrationOutcome moved = migrateMainDatabase(file, db);
    EXPECT_TRUE(moved.error.contains("differ only in letter case: A1 = a1; B2 = b2.")) << qPrintable(moved.error);
    EXPECT_TRUE(moved.error.contains("renumber one patient of each in the patient editor")) << qPrintable(moved.error);
    EXPECT_FALSE(tableExists(db, "KACUST"));
}

// A file whose pages are torn moves nothing; one whose index misses rows of its table moves
// every row of the table, the ones the index misses too: the rows are read from the table.
TEST(RecordsMigration, ATornFileMovesNothingAndAStaleIndexLosesNoRow)
{
    TORK_SERVER_DATABASE(server);
    const struct {
        const char* name;
        std::function<void(const QString&)> damage;
        const char* refusal;  // empty: it moves
        int patients;         // on the server afterwards
    } cases[] = {
        {"torn page", [](const QString& file) { damageTable(file, "KADATA", true); }, "is damaged", 0},
        {"index that misses rows",
         [](const QString& file) {
             writePastIndex(file, "KACUST", {"INSERT INTO KACUST (CustNo, Name) VALUES ('X1', 'x'), ('X2', 'y')"});
         },
         "", 3 + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        const QString file = folder.file("tork6.mdb");
        ASSERT_NO_FATAL_FAILURE(makeFileMain(file, [](QSqlDatabase& db) { fillSampleData(db); }));
        ASSERT_NO_FATAL_FAILURE(c.damage(file));

        Database target;
        ASSERT_EQ(target.connect(server.address()), QString());
        QSqlDatabase db = target.db();
        const MigrationOutcome moved = migrateMainDatabase(file, db);
        if (*c.refusal) {
            EXPECT_TRUE(moved.error.contains(c.refusal)) << qPrintable(moved.error);
            for (const char* table : {"KACUST", "KADATA"})
                if (tableExists(db, table)) EXPECT_EQ(countRows(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0) << table;
        } else {
            ASSERT_EQ(moved.error, QString());
            EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KACUST"), c.patients);
            EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KACUST WHERE CustNo IN ('X1', 'X2')"), 2);
        }
    }
}

}  // namespace

// A server that ended the connection (stopped, or the session ended by its administrator) is
// said as such; its tables are never taken for tables that lack their columns.
TEST(RecordsServerCopy, AConnectionTheServerEndedIsSaidAsSuchNotAsMissingColumns)
{
    TORK_SERVER_DATABASE(server);
    TempProgramFolder folder;
    Database main;
    ASSERT_EQ(main.connect(server.address()), QString());
    QSqlDatabase db = main.db();
    ASSERT_EQ(createTables(db, mainDatabaseTables()), QString());
    {
        Database administrator;
        ASSERT_EQ(administrator.connect(server.address()), QString());
        QSqlDatabase admin = administrator.db();
        ASSERT_EQ(countRows(admin, "SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE datname = current_database() "
                                   "AND pid <> pg_backend_pid()"),
                  1);
    }
    Database copy;
    ASSERT_EQ(copy.open(folder.file("copy.mdb"), OpenMode::Create), QString());
    QSqlDatabase target = copy.db();
    ASSERT_EQ(createTables(target, mainDatabaseTables()), QString());

    const QString url = server.address().url();
    const MainDatabaseCopy copied = copyMainDatabase({db, "main", url}, {target, "main", folder.file("copy.mdb")});
    EXPECT_EQ(copied.error, "The table KACUST cannot be read: " + url + ": the connection to it was lost");
}
