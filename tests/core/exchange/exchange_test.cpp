// Export into KaTran.mdb and import from it: the groups and their order, new keys with identical
// values, add and replace, older files, a read-only target, the file error texts, and imports
// that fail at any point leaving the main database as it was.

#include "core/exchange/exchange.h"
#include "support/exchangedata.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>
#include <sys/statvfs.h>

// Google Test finds this overload for QString values, so a failed comparison prints the two texts
// as quoted UTF-8 instead of raw bytes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

using namespace tork;
using namespace tork::test;

namespace {

// Each test gets a fresh temporary program folder holding the main database, opened shared, and
// its own empty exchange folder. Exports are written into that exchange folder and imports read
// from it.
class Exchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The main database must be in the program folder before it can be opened from there.
        installMainDatabase(program);
        // An assertion in SetUp ends the test here, so no test body runs without an open main
        // database.
        ASSERT_EQ(database.open(program.file(kMainDatabaseFile), OpenMode::Shared), QString());
        // Every test works through this one connection, and the export and import calls take it as
        // the main database.
        db = database.db();
    }

    // An exchange file in the exchange folder, written by the statements.
    void writeExchangeFile(const QStringList& statements, const QString& name = QString::fromLatin1(kExchangeFile))
    {
        // A plain local, so the exchange file is closed when the helper returns and the import
        // under test can open it.
        Database file;
        // Create mode makes a new database file. The optional name lets a test use another letter
        // case, such as "KATRAN.MDB".
        ASSERT_EQ(file.open(QDir(exchangeFolder.path()).filePath(name), OpenMode::Create), QString());
        QSqlDatabase x = file.db();
        // Each statement is asserted on its own and printed on failure, so a typo in the setup is
        // named instead of surfacing later as an import error.
        for (const QString& s : statements) ASSERT_EQ(execute(x, s), QString()) << qPrintable(s);
    }

    // The exact name the export writes. Tests read it back or spoil it before an import.
    QString exchangePath() const { return QDir(exchangeFolder.path()).filePath(kExchangeFile); }

    // Exports the groups of the main database as they are, expecting success.
    void exportAll(ExchangeGroups groups = {true, true})
    {
        // Uses no progress callback. The groups default to both protocols and patients.
        const ExchangeOutcome out = exportExchange(db, program.folder(), exchangeFolder.path(), groups);
        // Failing here stops the calling test, with the same message the program would show.
        ASSERT_TRUE(out.ok) << qPrintable(failureMessage(ExchangeDirection::Export, out));
    }

    // What the program folder holds besides the databases the test made.
    QStringList leftInProgramFolder() const
    {
        // The filter is case-insensitive, so any copy, journal, partial file or lock an exchange
        // leaves behind shows up. An empty list means it tidied everything it made there.
        return QDir(program.path()).entryList(QDir::Files).filter(QStringLiteral("KaTran"), Qt::CaseInsensitive);
    }

    // Holds the main database and the template the export copies.
    TempProgramFolder program;
    // Kept apart from the program folder, so the files in the target can be told apart from the
    // temporary ones in the program folder.
    QTemporaryDir exchangeFolder;
    // Declared before db, so db is destroyed first and the connection handle is gone before the
    // Database closes.
    Database database;
    QSqlDatabase db;
};

// The expected table after adding a file whose rows are in the stored order: the old rows followed
// by the same rows again.
QStringList doubled(const QStringList& rows) { return rows + rows; }

}  // namespace

TEST_F(Exchange, ExportWithOnlyPatientsWritesPatientsByNumberAndNoProtocols)
{
    fillSampleData(db);
    QList<int> progress;
    // The groups are protocols off and patients on, so only patients and their measurements go
    // into the file.
    const ExchangeOutcome out = exportExchange(db, program.folder(), exchangeFolder.path(), {false, true},
                                               [&](int value) { progress << value; });
    ASSERT_TRUE(out.ok) << qPrintable(failureMessage(ExchangeDirection::Export, out));
    // The sample data holds three patients with four measurements between them.
    EXPECT_EQ(out.patients, 3);
    EXPECT_EQ(out.measurements, 4);
    EXPECT_EQ(out.protocols, 0);

    Database file;
    ASSERT_EQ(file.open(exchangePath(), OpenMode::ReadOnly), QString());
    QSqlDatabase x = file.db();
    EXPECT_EQ(countRows(x, "SELECT COUNT(*) FROM KAPRO"), 0);
    EXPECT_EQ(countRows(x, "SELECT COUNT(*) FROM KAPRDT"), 0);
    // Indexes 1, 0, 2 turn the stored order B2, A1, Cé3 into the file's order by number: A1, B2,
    // Cé3.
    const QStringList patients = rowsWithoutKeys(db, "KACUST");   // stored B2, A1, Cé3
    EXPECT_EQ(rowsWithoutKeys(x, "KACUST"), (QStringList{patients[1], patients[0], patients[2]}));
    // Measurements are not reordered, so both sides compare in stored order.
    EXPECT_EQ(rowsWithoutKeys(x, "KADATA"), rowsWithoutKeys(db, "KADATA"));

    // The bar never goes back, and ends at its end; nothing is left in the program folder.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.last(), 2000);
    EXPECT_EQ(leftInProgramFolder(), QStringList());
}

// Protocols are written sorted by their number, but their conditions keep the order of the main
// table.
TEST_F(Exchange, ExportSortsProtocolsByNumberAndKeepsConditionsInTableOrder)
{
    fillSampleData(db);
    // Protocols only, so the patient table of the file must stay empty.
    exportAll({true, false});
    Database file;
    ASSERT_EQ(file.open(exchangePath(), OpenMode::ReadOnly), QString());
    QSqlDatabase x = file.db();
    const QStringList protocols = rowsWithoutKeys(db, "KAPRO");   // stored P2, P1
    // The stored order P2, P1 comes out as P1, P2.
    EXPECT_EQ(rowsWithoutKeys(x, "KAPRO"), (QStringList{protocols[1], protocols[0]}));
    EXPECT_EQ(rowsWithoutKeys(x, "KAPRDT"), rowsWithoutKeys(db, "KAPRDT"));
    EXPECT_EQ(countRows(x, "SELECT COUNT(*) FROM KACUST"), 0);
}

TEST_F(Exchange, AddingTheJustExportedFileDoublesEveryRowWithNewKeys)
{
    fillSampleData(db);
    exportAll();
    std::map<QString, QStringList> before;
    for (const char* table : {"KAPRO", "KAPRDT", "KACUST", "KADATA"}) before[table] = rowsWithoutKeys(db, table);
    // countRows reads the first value of the query, which here is the largest key before the
    // import.
    const int lastMeasurementKey = countRows(db, "SELECT MAX(MKEY) FROM KADATA");
    const int lastPatientRow = countRows(db, "SELECT MAX(rowid) FROM KACUST");

    // Add mode appends the file's rows to what the main database already holds.
    const ExchangeOutcome out = importExchange(db, program.folder(), exchangeFolder.path(), {true, true}, ImportMode::Add);
    ASSERT_TRUE(out.ok) << qPrintable(failureMessage(ExchangeDirection::Import, out));
    EXPECT_EQ(out.protocols, 2);
    EXPECT_EQ(out.conditions, 3);
    EXPECT_EQ(out.patients, 3);
    EXPECT_EQ(out.measurements, 4);
    // The file was just exported from this same database, so every column of it has a place to go.
    EXPECT_TRUE(out.skippedColumns.isEmpty()) << qPrintable(out.skippedColumns.join(", "));

    // Appended in the file's order: protocols and patients by number, the others as stored.
    const QStringList& p = before["KAPRO"];
    // The old protocols come first, then the file's copies in number order, which is the reverse
    // of the stored P2, P1.
    EXPECT_EQ(rowsWithoutKeys(db, "KAPRO"), p + (QStringList{p[1], p[0]}));
    const QStringList& c = before["KACUST"];
    // The copies arrive as A1, B2, Cé3, after the original B2, A1, Cé3.
    EXPECT_EQ(rowsWithoutKeys(db, "KACUST"), c + (QStringList{c[1], c[0], c[2]}));
    EXPECT_EQ(rowsWithoutKeys(db, "KAPRDT"), doubled(before["KAPRDT"]));
    EXPECT_EQ(rowsWithoutKeys(db, "KADATA"), doubled(before["KADATA"]));
    // All four copied measurements got keys above the old largest, so no key was reused or kept
    // from the file.
    EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KADATA WHERE MKEY > ?", {lastMeasurementKey}), 4);
    // The copied patients are likewise new rows after the last existing one.
    EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KACUST WHERE rowid > ?", {lastPatientRow}), 3);
    EXPECT_EQ(leftInProgramFolder(), QStringList());
}

TEST_F(Exchange, ReplaceMakesTheMainTablesThoseOfTheFile)
{
    fillSampleData(db);
    exportAll();
    // The exported patients are read in their own scope, so the exchange file is closed again
    // before the import opens it.
    const QStringList exportedPatients = [&] {
        Database file;
        EXPECT_EQ(file.open(exchangePath(), OpenMode::ReadOnly), QString());
        QSqlDatabase x = file.db();
        const QStringList rows = rowsWithoutKeys(x, "KACUST");
        // Dropping the handle before the Database goes out of scope lets it close without a
        // connection still in use.
        x = {};
        return rows;
    }();
    // Adds a patient and deletes a protocol after the export, so the replace has something to take
    // away and something to bring back.
    PatientRecord extra = samplePatient("ZZ", "Extra");
    ASSERT_EQ(appendPatient(db, extra), QString());
    ASSERT_EQ(execute(db, "DELETE FROM KAPRO WHERE ProNo = 'P1'"), QString());
    // The largest measurement key before the replace. For example, if it is 4, the replaced rows
    // must start at 5.
    const int lastKey = countRows(db, "SELECT MAX(MKEY) FROM KADATA");

    QList<int> progress;
    const ExchangeOutcome out = importExchange(db, program.folder(), exchangeFolder.path(), {true, true}, ImportMode::Replace,
                                               [&](int value) { progress << value; });
    ASSERT_TRUE(out.ok) << qPrintable(failureMessage(ExchangeDirection::Import, out));
    // The extra patient ZZ is gone, and the table equals the file row for row.
    EXPECT_EQ(rowsWithoutKeys(db, "KACUST"), exportedPatients);
    // P1 is back, so the two protocols and their three conditions are exactly those of the file.
    EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KAPRO"), 2);
    EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KAPRDT"), 3);
    EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KADATA"), 4);
    EXPECT_EQ(countRows(db, "SELECT MIN(MKEY) FROM KADATA"), lastKey + 1);   // new keys, none reused
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.last(), 2000);
}

TEST_F(Exchange, AnOlderFileWithoutTheOptionalColumnsImportsAndLeavesThemEmpty)
{
    QString me;
    // Builds ", ME1 DOUBLE" through ", ME24 DOUBLE" for the table below.
    for (int i = 1; i <= 24; ++i) me += QStringLiteral(", ME%1 DOUBLE").arg(i);
    // Named in another letter case, as another desk may have written it.
    writeExchangeFile({"CREATE TABLE KaCust (CustNo TEXT, Name TEXT, Sex BOOLEAN, DBirth DATETIME, Addr TEXT, Tel TEXT, Tel2 TEXT, "
                       "Tel3 TEXT, EMail TEXT, Memo TEXT, BType TEXT, Height DOUBLE, Weight DOUBLE, CustCat TEXT, CustFG TEXT, PrtFG BOOLEAN)",
                       "CREATE TABLE KaData (MKEY INTEGER PRIMARY KEY, CustNo TEXT, MeDate DATETIME, MeVota BOOLEAN" + me +
                           ", MEMO1 TEXT, MEMO2 TEXT, AutoKey TEXT, PrtFG BOOLEAN)",
                       "CREATE TABLE KaPro (MKEY INTEGER PRIMARY KEY, ProNo TEXT, ProName TEXT, ProData TEXT, ProPict BLOB, "
                       "ProScal BOOLEAN, PrtFG BOOLEAN)",
                       "CREATE TABLE KaPrDt (MKEY INTEGER PRIMARY KEY, ProNo TEXT, ProSubN TEXT, ProNote TEXT, ProAnd TEXT, ProCond TEXT, "
                       "ProEng DOUBLE, ProFlg BOOLEAN, PrtFG BOOLEAN)",
                       "INSERT INTO KaCust (CustNo, Name, Sex, DBirth) VALUES ('9', 'Nine', 1, 20000.5)",
                       "INSERT INTO KaData (CustNo, MeDate, MeVota, ME1, ME24) VALUES ('9', 45000.5, 1, 12.5, 99)",
                       "INSERT INTO KaPro (ProNo, ProName, ProScal) VALUES ('P9', 'Old', 1)",
                       "INSERT INTO KaPrDt (ProNo, ProSubN, ProEng, ProFlg) VALUES ('P9', 'c', 30, 1)"},
                      "KATRAN.MDB");

    // The tables are named KaCust and so on, and the file is called KATRAN.MDB. They are still
    // found.
    const ExchangeOutcome out = importExchange(db, program.folder(), exchangeFolder.path(), {true, true}, ImportMode::Add);
    ASSERT_TRUE(out.ok) << qPrintable(failureMessage(ExchangeDirection::Import, out));
    // Each column the main tables have but this file lacks is reported as table.column, instead of
    // failing the import.
    for (const char* column : {"KACUST.PREMEA", "KADATA.STD", "KAPRO.ProFN", "KAPRO.ProParm4", "KAPRDT.ProAGL", "KAPRDT.ProAGH"})
        EXPECT_TRUE(out.skippedColumns.contains(column)) << column;

    const auto patient = findPatient(db, "9");
    ASSERT_TRUE(patient.found());
    EXPECT_EQ(patient->name, "Nine");
    // DBirth is kept as the whole number with its fraction, not cut to a day.
    EXPECT_DOUBLE_EQ(patient->birthDate, 20000.5);   // the whole date/time value
    EXPECT_EQ(patient->latestMeasurement, 0);
    const auto rows = *measurementsOf(db, "9");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].hasQuality);
    EXPECT_TRUE(rows[0].highPotential);
    // ME1 was 12.5 in the file.
    EXPECT_EQ(rows[0].values[0], 12.5);
    EXPECT_EQ(rows[0].values[1], 0);   // NULL in the file
    const auto protocol = findProtocol(db, "P9");
    ASSERT_TRUE(protocol);
    // ProScal was stored as 1.
    EXPECT_TRUE(protocol->pictureActualSize);
    // A skipped text column arrives as an empty text.
    EXPECT_EQ(protocol->functions, "");
    ASSERT_EQ(conditionsOf(db, "P9").size(), 1u);
    // A skipped numeric column arrives as zero.
    EXPECT_EQ(conditionsOf(db, "P9")[0].ageHigh, 0);
}

TEST_F(Exchange, AnEmptyGroupOfTheFileIsSkippedAndKeepsTheMainRows)
{
    fillSampleData(db);
    // The file holds no protocol rows, only patients and measurements.
    exportAll({false, true});   // no protocols in the file
    const QStringList protocols = rowsWithoutKeys(db, "KAPRO");
    // Deleting A1 leaves two patients, so the count of 3 below shows that the replace did run for
    // patients.
    ASSERT_EQ(execute(db, "DELETE FROM KACUST WHERE CustNo = 'A1'"), QString());

    // Replace is asked for both groups. The empty one must not wipe its main table.
    const ExchangeOutcome out = importExchange(db, program.folder(), exchangeFolder.path(), {true, true}, ImportMode::Replace);
    ASSERT_TRUE(out.ok) << qPrintable(failureMessage(ExchangeDirection::Import, out));
    EXPECT_TRUE(out.protocolsSkipped);
    EXPECT_FALSE(out.patientsSkipped);
    // The main protocols are unchanged even in replace mode, because the file's group was empty.
    EXPECT_EQ(rowsWithoutKeys(db, "KAPRO"), protocols);
    EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KACUST"), 3);
    // These texts are asked of groupSkipped by group alone, independent of the import just run.
    EXPECT_EQ(groupSkipped(DataGroup::Protocols), "Customized Therapy source database is empty. Import function skipped.");
    EXPECT_EQ(groupSkipped(DataGroup::Patients), "Source Patient database is empty. Import function skipped.");
}

TEST_F(Exchange, AReadOnlyOrOtherwiseLetteredFileInTheTargetIsReplaced)
{
    // An existing file with the exact name and one in other letter case must both give way to the
    // single new KaTran.mdb.
    for (const char* existing : {"KaTran.mdb", "katran.MDB"}) {
        SCOPED_TRACE(existing);
        const QString old = QDir(exchangeFolder.path()).filePath(existing);
        {
            QFile f(old);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("an older export");
        }
        // Removes every write permission, so the export has to cope with a read-only file in the
        // target.
        ASSERT_TRUE(QFile::setPermissions(old, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // Runs on each pass, so the database grows, and the check below compares with its live
        // patient count.
        fillSampleData(db);
        exportAll();

        // Exactly one file with the exact letter case, so the other-cased one is not left beside
        // it.
        EXPECT_EQ(QDir(exchangeFolder.path()).entryList(QDir::Files), QStringList{"KaTran.mdb"});
        // The new file can be written again, so a later export can replace it.
        EXPECT_TRUE(QFileInfo(exchangePath()).permissions() & QFileDevice::WriteOwner);
        {
            // Its own scope, so the file is closed before it is removed below.
            Database file;
            ASSERT_EQ(file.open(exchangePath(), OpenMode::ReadOnly), QString());
            QSqlDatabase x = file.db();
            EXPECT_EQ(countRows(x, "SELECT COUNT(*) FROM KACUST"), patientCount(db));
        }
        // The next pass starts with only its own stale file in the target.
        QFile::remove(exchangePath());
    }
}

TEST_F(Exchange, AMissingFileOrTemplateIsNamedWithThePartsText)
{
    // Nothing has been exported yet, so the target holds no exchange file.
    ExchangeOutcome out = importExchange(db, program.folder(), exchangeFolder.path(), {true, true}, ImportMode::Add);
    ASSERT_FALSE(out.ok);
    ASSERT_TRUE(out.fileFailure);
    EXPECT_EQ(out.fileFailure->code, ENOENT);
    EXPECT_EQ(failureMessage(ExchangeDirection::Import, out),
              "The source file does not exist!! Please try again after resolving the problem.\nFile: " + exchangePath());

    // Without the template the export cannot start. The failure names the template's path, not the
    // target's.
    QFile::remove(program.file(kTemplateDatabaseFile));
    out = exportExchange(db, program.folder(), exchangeFolder.path(), {true, true});
    ASSERT_TRUE(out.fileFailure);
    EXPECT_EQ(out.fileFailure->code, ENOENT);
    EXPECT_EQ(out.fileFailure->path, program.file(kTemplateDatabaseFile));
    // A failed export creates no file in the target.
    EXPECT_FALSE(QFileInfo::exists(exchangePath()));
}

TEST(ExchangeTexts, FileErrorsSayWhatThePartSaysForEachSystemError)
{
    // The character U+FF0C, which ends the generic texts below.
    const QString comma = QString(QChar(0xFF0C));
    struct Case {
        int code;
        QString exporting;
        QString importing;
    };
    // Some codes share a text: EACCES and EPERM, and ENOSPC and EFBIG. EIO alone is worded
    // differently for each direction.
    const Case cases[] = {
        {ENOENT, "The source file does not exist!!", "The source file does not exist!!"},
        {EACCES, "The drive or file is Read-Only!!", "The drive or file is Read-Only!!"},
        {EPERM, "The drive or file is Read-Only!!", "The drive or file is Read-Only!!"},
        {EROFS, "Drive is write-protected!!", "Drive is write-protected!!"},
        {ENOMEDIUM, "Drive is not ready!!", "Drive is not ready!!"},
        {EIO, "Cannot read device or drive format error!!", "Can't read device or drive format error!!"},
        {ENOSPC, "Insufficient disk space!!", "Insufficient disk space!!"},
        {EFBIG, "Insufficient disk space!!", "Insufficient disk space!!"},
        {ELOOP, "Data export error!! ErrorCode[40]" + comma, "Data import error!! ErrorCode[40]" + comma},
    };
    for (const Case& c : cases) {
        // Streaming the code names the failing case.
        EXPECT_EQ(fileErrorText(ExchangeDirection::Export, c.code), c.exporting) << c.code;
        EXPECT_EQ(fileErrorText(ExchangeDirection::Import, c.code), c.importing) << c.code;
    }
    // Pins the UTF-8 bytes of that character, so a change of source or string encoding shows up
    // here.
    EXPECT_EQ(comma.toUtf8(), QByteArray("\xEF\xBC\x8C"));   // Big5 A1 41
}

// An import that fails anywhere leaves the main database as it was and says what failed.
struct FailingImport {
    // Names the case in test output and in the generated test name.
    const char* name;
    std::function<void(QSqlDatabase main, const QString& exchangeFile)> prepare;   // spoils one of them
    // A part of the error text, matched without regard to letter case.
    const char* errorMentions;
};

// Makes Google Test print a parameter by its name instead of its raw bytes.
void PrintTo(const FailingImport& c, std::ostream* os) { *os << c.name; }

// Each parameter runs with the full Exchange fixture: a fresh program folder, main database and
// exchange folder.
class ExchangeFailure : public Exchange, public ::testing::WithParamInterface<FailingImport> {};

TEST_P(ExchangeFailure, LeavesTheMainDatabaseExactlyAsItWas)
{
    // Exports the sample data and then fills it in again, so the main tables hold twice what the
    // file holds.
    fillSampleData(db);
    exportAll();
    fillSampleData(db);   // so that a replace would change much
    // Spoils either the exchange file or the main connection, as the case requires.
    GetParam().prepare(db, exchangePath());
    // Taken after the spoiling, so a trigger the case adds is part of the state to keep.
    const QStringList before = databaseContent(db);

    // Both modes must fail the same way and leave the same content.
    for (ImportMode mode : {ImportMode::Replace, ImportMode::Add}) {
        const ExchangeOutcome out = importExchange(db, program.folder(), exchangeFolder.path(), {true, true}, mode);
        EXPECT_FALSE(out.ok);
        // The failure is in the data, not in reaching the file, so the message comes from the data
        // error texts.
        EXPECT_FALSE(out.fileFailure);
        EXPECT_TRUE(out.error.contains(GetParam().errorMentions, Qt::CaseInsensitive)) << qPrintable(out.error);
        const QString message = failureMessage(ExchangeDirection::Import, out);
        EXPECT_TRUE(message.startsWith("Data import error!! ")) << qPrintable(message);
        EXPECT_TRUE(message.endsWith("Nothing was changed in the T.O.R.K. database. Please try again after resolving the problem."));
        // Nothing at all changed, not even the rows copied before the failure.
        EXPECT_EQ(databaseContent(db), before);
        EXPECT_EQ(leftInProgramFolder(), QStringList());
    }
}

// The generator turns each case's name into the test name's suffix.
INSTANTIATE_TEST_SUITE_P(
    Exchange, ExchangeFailure,
    ::testing::Values(
        FailingImport{"NotADatabase",
                      [](QSqlDatabase, const QString& path) {
                          // Overwrites the exported file with 8192 bytes of 'x', which no database
                          // engine can open.
                          QFile f(path);
                          ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                          f.write(QByteArray(8192, 'x'));
                      },
                      "not a"},
        FailingImport{"TableMissing",
                      [](QSqlDatabase, const QString& path) {
                          // The DROP below succeeds, so the open reached the exported tables.
                          Database file;
                          ASSERT_EQ(file.open(path, OpenMode::Create), QString());
                          QSqlDatabase x = file.db();
                          ASSERT_EQ(execute(x, "DROP TABLE KADATA"), QString());
                      },
                      "KADATA"},
        FailingImport{"RequiredColumnMissing",
                      [](QSqlDatabase, const QString& path) {
                          Database file;
                          ASSERT_EQ(file.open(path, OpenMode::Create), QString());
                          QSqlDatabase x = file.db();
                          // SQLite refuses to drop a column that an index uses, so the index on
                          // Tel3 goes first.
                          ASSERT_EQ(execute(x, "DROP INDEX KaCust_Tel3NoCase"), QString());
                          ASSERT_EQ(execute(x, "ALTER TABLE KACUST DROP COLUMN Tel3"), QString());
                      },
                      "Tel3"},
        // A view counts its rows but hands over none by key: refused by name, not copied as empty.
        FailingImport{"MeasurementsAreAView",
                      [](QSqlDatabase, const QString& path) {
                          Database file;
                          ASSERT_EQ(file.open(path, OpenMode::Create), QString());
                          QSqlDatabase x = file.db();
                          // The real table moves to K2, and a view with the old name shows the
                          // same rows.
                          ASSERT_EQ(execute(x, "ALTER TABLE KADATA RENAME TO K2"), QString());
                          ASSERT_EQ(execute(x, "CREATE VIEW KADATA AS SELECT * FROM K2"), QString());
                      },
                      "KADATA of "},
        FailingImport{"PatientsWithoutRowKeys",
                      [](QSqlDatabase, const QString& path) {
                          Database file;
                          ASSERT_EQ(file.open(path, OpenMode::Create), QString());
                          QSqlDatabase x = file.db();
                          // The new KACUST has the same columns and rows, but WITHOUT ROWID gives
                          // its rows no rowid.
                          ASSERT_EQ(execute(x, "ALTER TABLE KACUST RENAME TO K2"), QString());
                          ASSERT_EQ(execute(x, "CREATE TABLE KACUST (CustNo TEXT PRIMARY KEY, Name, Sex, DBirth, Addr, Tel, Tel2, Tel3, "
                                               "EMail, Memo, PREMEA, BType, Height, Weight, CustCat, CustFG, PrtFG) WITHOUT ROWID"),
                                    QString());
                          // Copies the exported patients, so only the missing row keys differ from
                          // a good file.
                          ASSERT_EQ(execute(x, "INSERT INTO KACUST SELECT CustNo, Name, Sex, DBirth, Addr, Tel, Tel2, Tel3, EMail, Memo, "
                                               "PREMEA, BType, Height, Weight, CustCat, CustFG, PrtFG FROM K2"),
                                    QString());
                      },
                      "KACUST of "},
        FailingImport{"FailureHalfWayThroughTheMeasurements",
                      [](QSqlDatabase db, const QString&) {
                          // The third copied measurement is refused, after the protocols and patients arrived.
                          ASSERT_EQ(execute(db, "CREATE TEMP TABLE seen (n)"), QString());
                          // The temporary table counts insertions into the main KADATA on this
                          // connection. The third one raises ABORT with the text the case expects.
                          ASSERT_EQ(execute(db, "CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.KADATA "
                                                "BEGIN INSERT INTO seen VALUES (1); "
                                                "SELECT RAISE(ABORT, 'injected failure') WHERE (SELECT COUNT(*) FROM seen) >= 3; END"),
                                    QString());
                      },
                      "injected failure"}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys at both ends of the range and more rows than one batch holds: every row arrives, both ways.
TEST_F(Exchange, EveryRowArrivesWhateverItsKey)
{
    fillSampleData(db);
    // Patients only, so the file's measurements can then be grown without any protocols.
    exportAll({false, true});
    {
        Database file;
        // Maintain mode opens the exported file for writing.
        ASSERT_EQ(file.open(exchangePath(), OpenMode::Maintain), QString());
        QSqlDatabase x = file.db();
        // 4 sample rows, 12 000 more, and rows keyed at the smallest and largest keys and around zero.
        ASSERT_EQ(execute(x, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000) "
                             "INSERT INTO KADATA (MKEY, CustNo, MeDate, ME1) SELECT 100 + i, 'A1', 45000, i FROM n"),
                  QString());
        // The smallest and largest 64-bit signed keys, and -1 and 0 around zero.
        for (const char* key : {"-9223372036854775808", "-1", "0", "9223372036854775807"})
            ASSERT_EQ(execute(x, QString("INSERT INTO KADATA (MKEY, CustNo, MeDate, ME1) VALUES (%1, 'A1', 45000, 1)").arg(key)), QString());
        // 4 sample rows, plus 12000, plus 4 edge keys, gives 12008.
        ASSERT_EQ(countRows(x, "SELECT COUNT(*) FROM KADATA"), 12008);
    }
    const int before = countRows(db, "SELECT COUNT(*) FROM KADATA");
    // Add mode gives every row a new key, so none of the file's keys can clash with the main ones.
    const ExchangeOutcome imported = importExchange(db, program.folder(), exchangeFolder.path(), {false, true}, ImportMode::Add);
    ASSERT_TRUE(imported.ok) << qPrintable(failureMessage(ExchangeDirection::Import, imported));
    EXPECT_EQ(imported.measurements, 12008);
    EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KADATA"), before + 12008);

    // The main database's own rows keyed at the ends of the range are exported too.
    ASSERT_EQ(execute(db, "INSERT INTO KADATA (MKEY, CustNo, MeDate) VALUES (-9223372036854775808, 'A1', 45000)"), QString());
    const int all = countRows(db, "SELECT COUNT(*) FROM KADATA");
    const ExchangeOutcome exported = exportExchange(db, program.folder(), exchangeFolder.path(), {false, true});
    ASSERT_TRUE(exported.ok) << qPrintable(failureMessage(ExchangeDirection::Export, exported));
    // The export counts every main row, including the one at the smallest key.
    EXPECT_EQ(exported.measurements, all);
}

// A second export or import into the same program folder while one runs is refused and leaves
// the running one's temporary file alone, however long that one has been running.
TEST_F(Exchange, ASecondExchangeInTheFolderIsRefusedAndTouchesNothing)
{
    fillSampleData(db);
    exportAll();
    const QStringList before = databaseContent(db);
    // The test itself holds the lock the exchange uses in the program folder. tryLock(0) takes it
    // without waiting.
    QLockFile running(program.file("KaTran.mdb.lock"));
    ASSERT_TRUE(running.tryLock(0));
    // Stands in for the running exchange's working copy. Its contents must survive both attempts.
    const QString temporary = program.file(kExchangeFile);
    {
        QFile f(temporary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the running import's copy");
    }
    // A lock an hour old, of a process that still runs.
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    {
        // The lock file is backdated by an hour while its owner, this process, still runs, so age
        // alone must not free it.
        QFile lockFile(program.file("KaTran.mdb.lock"));
        ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lockFile.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    }

    // One import and one export, each tried against the held lock.
    const std::function<ExchangeOutcome()> attempts[] = {
        [&] { return importExchange(db, program.folder(), exchangeFolder.path(), {true, true}, ImportMode::Replace); },
        [&] { return exportExchange(db, program.folder(), exchangeFolder.path(), {true, true}); },
    };
    for (const auto& attempt : attempts) {
        const ExchangeOutcome out = attempt();
        EXPECT_FALSE(out.ok);
        // The refusal text must start with these words.
        EXPECT_TRUE(out.error.startsWith("Another import or export is running in this folder")) << qPrintable(out.error);
        QFile f(temporary);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The running exchange's file is neither removed nor overwritten.
        EXPECT_EQ(f.readAll(), QByteArray("the running import's copy"));
        // The refused attempt changed no main table.
        EXPECT_EQ(databaseContent(db), before);
    }
}

// A disk that fills while the new exchange file is written keeps the last good one, and no part
// of the new one is left beside it.
TEST_F(Exchange, AFailedExportKeepsThePreviousExchangeFile)
{
    fillSampleData(db);
    exportAll();
    // A missing file reads as "missing", so losing the previous file fails the comparison below.
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    };
    const QByteArray previous = bytes(exchangePath());
    // The database now differs from the previous export, so a file that was replaced would not
    // match.
    PatientRecord extra = samplePatient("ZZ", "Extra");
    ASSERT_EQ(appendPatient(db, extra), QString());

    // No room at all, and room for only a few pages, so the write fails either at once or part way
    // through.
    for (qint64 room : {0, 4096}) {
        SCOPED_TRACE(room);
        // Held for one pass only, so each room value starts from an unhindered folder.
        const SimulatedFullDisk full(exchangeFolder.path(), room);
        const ExchangeOutcome out = exportExchange(db, program.folder(), exchangeFolder.path(), {true, true});
        ASSERT_FALSE(out.ok);
        ASSERT_TRUE(out.fileFailure);
        // The failure is reported as a full disk, whatever point of the write it hit.
        EXPECT_EQ(out.fileFailure->code, ENOSPC);
        EXPECT_TRUE(failureMessage(ExchangeDirection::Export, out).startsWith("Insufficient disk space!!"));
        EXPECT_EQ(bytes(exchangePath()), previous);
        // No partial file is left beside the kept one.
        EXPECT_EQ(QDir(exchangeFolder.path()).entryList(QDir::Files), QStringList{"KaTran.mdb"});
        EXPECT_EQ(leftInProgramFolder(), QStringList());
    }
}

// Only an ordinary file is read, and none larger than the free space the copy needs: neither a
// link (here to an endless device), a pipe nor a folder makes the import wait or fill the disk.
TEST_F(Exchange, OnlyAnOrdinaryFileThatFitsIsImported)
{
    fillSampleData(db);
    const QStringList before = databaseContent(db);
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        int code;
    };
    const Case cases[] = {
        {"link to an endless device", [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }, ELOOP},
        {"pipe", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }, EINVAL},
        {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, EINVAL},
        {"larger than the free space",
         [this](const QString& path) {
             // Measures the free space of the program folder, where the import makes its copy.
             struct statvfs space {};
             ASSERT_EQ(::statvfs(QFile::encodeName(program.path()).constData(), &space), 0);
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // Sets the size to 1 GiB more than the free bytes, f_bavail times f_frsize. For
             // example, with 10 GiB free the file is 11 GiB.
             ASSERT_TRUE(f.resize(qint64(space.f_bavail * space.f_frsize) + (qint64(1) << 30)));   // sparse: takes no room
         },
         ENOSPC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(exchangePath());
        const ExchangeOutcome out = importExchange(db, program.folder(), exchangeFolder.path(), {true, true}, ImportMode::Replace);
        EXPECT_FALSE(out.ok);
        ASSERT_TRUE(out.fileFailure);
        EXPECT_EQ(out.fileFailure->code, c.code);
        const QString message = failureMessage(ExchangeDirection::Import, out);
        // Only the size case gets the disk-space text. The other kinds of file get the
        // ordinary-file text.
        if (c.code == ENOSPC)
            EXPECT_TRUE(message.startsWith("Insufficient disk space!!")) << qPrintable(message);
        else
            EXPECT_TRUE(message.contains("only an ordinary file is read")) << qPrintable(message);
        EXPECT_EQ(databaseContent(db), before);
        EXPECT_EQ(leftInProgramFolder(), QStringList());
        // One of these two removes whatever the case made: a file or link, or a folder.
        QFile::remove(exchangePath());
        QDir().rmdir(exchangePath());
    }
}

// What a killed export or import left in the program folder goes at the next start, unless a
// live process still works on it.
TEST_F(Exchange, LeftoversOfAStoppedExchangeAreTidiedUnlessItStillRuns)
{
    const auto leave = [this] {
        // A working copy, its journal and a partial file, as an exchange that was killed might
        // leave them.
        for (const char* name : {"KaTran.mdb", "KaTran.mdb-journal", "KaTran.mdb.partial-a1B2c3"}) {
            QFile f(program.file(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("left behind");
        }
    };
    leave();
    {
        // A live lock held by this process stands for an exchange that still runs.
        QLockFile running(program.file("KaTran.mdb.lock"));
        ASSERT_TRUE(running.tryLock(0));
        // With the lock held, nothing is removed and nothing is reported.
        EXPECT_EQ(tidyExchangeLeftovers(program.folder()), QStringList());
        // The three files and the held lock are all still there.
        EXPECT_EQ(leftInProgramFolder().size(), 4);   // the three and the lock
    }

    // The lock is released at the end of the scope above. Now it names a process that has ended.
    test::leaveLockOfEndedProcess(program.file("KaTran.mdb.lock"));
    // The removed paths are returned. Sorting makes the comparison independent of their order.
    QStringList removed = tidyExchangeLeftovers(program.folder());
    removed.sort();
    EXPECT_EQ(removed, (QStringList{program.file("KaTran.mdb"), program.file("KaTran.mdb-journal"), program.file("KaTran.mdb.partial-a1B2c3")}));
    // The stale lock went as well, so nothing named KaTran remains.
    EXPECT_EQ(leftInProgramFolder(), QStringList());
}
