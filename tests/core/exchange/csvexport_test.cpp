// patients.csv and measurements.csv: RFC 4180 quoting that a reader takes back unchanged, ISO
// dates, the qualities of STD, the derived figures of finished measurements, and a failure that
// leaves no half-written file.

#include "core/app/leftovers.h"
#include "core/exchange/csvexport.h"
#include "core/exchange/filecopy.h"
#include "support/exchangedata.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

using namespace tork;
using namespace tork::test;

namespace {

using CsvRows = std::vector<QStringList>;

// A reader of RFC 4180 text written for the test: fields in quotes may hold commas, doubled
// quotes and line breaks; records end with CRLF.
CsvRows readCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    CsvRows rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty()) rows.push_back(row << field);   // no CRLF at the end: a fault
    return rows;
}

// What sha256sum says of the checksum list of FOLDER, as a reader of the pair would check it.
QString sha256sum(const QString& folder)
{
    QProcess check;
    check.setWorkingDirectory(folder);
    check.start(QStringLiteral("sha256sum"), {QStringLiteral("--check"), QString::fromLatin1(kCsvChecksumsFile)});
    return check.waitForFinished() ? QString::fromUtf8(check.readAllStandardOutput()) : QStringLiteral("sha256sum did not run");
}

// The rows as Python's csv module reads them, the reader most statistics scripts use; an empty
// list when it cannot.
CsvRows readWithPython(const QString& path)
{
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QProcess reader;
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import csv, json, sys\n"
                                         "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                         "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                          path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << "python3 csv: " << reader.readAllStandardError().toStdString();
        return {};
    }
    CsvRows rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(reader.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray()) fields << field.toString();
        rows.push_back(fields);
    }
    return rows;
}

class CsvExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        installMainDatabase(program);
        ASSERT_EQ(database.open(program.file(kMainDatabaseFile), OpenMode::Shared), QString());
        db = database.db();
        options.compensationFactors.fill(1.0);
    }
    QString file(const char* name) const { return QDir(out.path()).filePath(name); }
    QByteArray bytes(const char* name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    }
    // A patient "ZZ" with one measurement, to tell a new export from the one before.
    void addPatientWithAMeasurement()
    {
        PatientRecord extra = samplePatient("ZZ", "Extra");
        ASSERT_EQ(appendPatient(db, extra), QString());
        MeasurementRecord measured = sampleMeasurement("ZZ", 45010, 40);
        ASSERT_EQ(appendMeasurement(db, measured), QString());
    }

    TempProgramFolder program;
    QTemporaryDir out;
    Database database;
    QSqlDatabase db;
    CsvExportOptions options;
};

}  // namespace

TEST_F(CsvExport, PatientsRoundTripThroughAReaderWithQuotesCommasLineBreaksAndAccents)
{
    fillSampleData(db);
    PatientRecord tricky = samplePatient("Q\"1", "Ødegård, \"Åse\"");
    tricky.memo = "line one\r\nline two\nline three";
    tricky.birthDate = 0;
    tricky.latestMeasurement = 45002.5;
    ASSERT_EQ(appendPatient(db, tricky), QString());

    const CsvExportOutcome result = exportCsv(db, out.path(), options);
    ASSERT_EQ(result.error, QString());
    EXPECT_EQ(result.patients, 4);

    const CsvRows rows = readCsv(file(kPatientsCsvFile));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (QStringList{"Patient number", "Name", "Sex", "Birth date", "Address", "Telephone", "Mobile telephone", "Fax",
                                    "E-mail", "Notes", "Latest measurement", "Type", "Height", "Weight", "Category", "Flag",
                                    "Print flag"}));
    // By number: A1, B2, Cé3, Q"1.
    EXPECT_EQ(rows[1], (QStringList{"A1", "Anna", "male", "1968-06-13", "12, \"Old\" Mill Road\r\nSpringfield", "555-A1", "0170", "",
                                    "anna@example.org", "allergic to nuts,\nprefers mornings", "2023-03-15T12:00:00", "A+", "172.5",
                                    "64.25", "c", "f", "yes"}));
    EXPECT_EQ(rows[3][0], QString::fromUtf8("Cé3"));
    EXPECT_EQ(rows[3][1], QString::fromUtf8("Zoë Ünal"));
    EXPECT_EQ(rows[3][2], "female");
    EXPECT_EQ(rows[4][0], "Q\"1");
    EXPECT_EQ(rows[4][1], QString::fromUtf8("Ødegård, \"Åse\""));
    EXPECT_EQ(rows[4][3], "");   // birth date unknown
    EXPECT_EQ(rows[4][9], "line one\r\nline two\nline three");
    EXPECT_EQ(rows[4][10], "2023-03-17T12:00:00");
}

TEST_F(CsvExport, MeasurementsCarryValuesQualitiesAndNotesInKeyOrder)
{
    fillSampleData(db);
    MeasurementRecord bare = sampleMeasurement("A1", 45003, 5);
    bare.hasQuality = false;
    bare.memo = "";
    bare.values[0] = 1.05;   // not whole tenths
    bare.values[1] = -0.5;
    bare.values[2] = 1234567.25;
    ASSERT_EQ(appendMeasurement(db, bare), QString());

    const CsvExportOutcome result = exportCsv(db, out.path(), options);
    ASSERT_EQ(result.error, QString());
    EXPECT_EQ(result.measurements, 5);
    EXPECT_EQ(result.analysed, 0);

    const CsvRows rows = readCsv(file(kMeasurementsCsvFile));
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_EQ(rows[0].size(), 4 + 24 + 24 + 1);
    EXPECT_EQ(rows[0].mid(0, 6),
              (QStringList{"Measurement key", "Patient number", "Measured at", "Potential", "ME1 LU left (uA)", "ME2 PC left (uA)"}));
    EXPECT_EQ(rows[0][10], "ME7 LU right (uA)");
    EXPECT_EQ(rows[0][20], "ME17 GB left (uA)");
    EXPECT_EQ(rows[0][27], "ME24 ST right (uA)");
    EXPECT_EQ(rows[0][28], "ME1 LU left quality");
    EXPECT_EQ(rows[0].last(), "Notes");
    // The second stored measurement: A1, 45001.75, high potential, 60 + 1.5 i, qualities 60 + i.
    const QStringList& second = rows[2];
    EXPECT_EQ(second.mid(0, 4), (QStringList{"2", "A1", "2023-03-16T18:00:00", "high"}));
    EXPECT_EQ(second[4], "60");
    EXPECT_EQ(second[5], "61.5");
    EXPECT_EQ(second[27], "94.5");
    EXPECT_EQ(second[28], "60");
    EXPECT_EQ(second[51], "83");
    EXPECT_EQ(second[52], "after lunch, \"tired\"");
    // Without STD the qualities are empty, not 0.
    EXPECT_EQ(rows[5][28], "");
    EXPECT_EQ(rows[5][51], "");
    EXPECT_EQ(rows[5][2], "2023-03-18T00:00:00");
    EXPECT_EQ(rows[5].mid(4, 4), (QStringList{"1.05", "-0.5", "1234567.25", "9.5"}));
}

TEST_F(CsvExport, TheAnalysisFillsFinishedMeasurementsOnly)
{
    fillSampleData(db);
    MeasurementRecord unfinished = sampleMeasurement("B2", 45004, 30);
    unfinished.values[7] = 0;
    ASSERT_EQ(appendMeasurement(db, unfinished), QString());
    options.analysis = true;

    const CsvExportOutcome result = exportCsv(db, out.path(), options);
    ASSERT_EQ(result.error, QString());
    EXPECT_EQ(result.analysed, 4);
    const CsvRows rows = readCsv(file(kMeasurementsCsvFile));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].mid(53), (QStringList{"Energy average (uA)", "Integrated Index", "Meridians Index", "Quality average",
                                            "Body energy state", "Mental state", "Musculoskeletal state", "Metabolism state",
                                            "Autonomic state"}));
    // ME values 20 + 1.5 i with factors 1: their mean is 20 + 1.5 * 11.5; qualities 60 + i average 71.5.
    EXPECT_DOUBLE_EQ(rows[1][53].toDouble(), 37.25);
    EXPECT_DOUBLE_EQ(rows[1][56].toDouble(), 71.5);
    for (int column = 53; column < 62; ++column) {
        EXPECT_FALSE(rows[1][column].isEmpty()) << column;
        EXPECT_EQ(rows[5][column], "") << column;
    }
}

TEST_F(CsvExport, AFolderThatCannotBeWrittenLeavesNoFileBehind)
{
    fillSampleData(db);
    const QString blocked = QDir(out.path()).filePath("blocked");
    {
        QFile f(blocked);   // a file where the folder should be
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const CsvExportOutcome result = exportCsv(db, QDir(blocked).filePath("sub"), options);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(result.error.contains("sub")) << qPrintable(result.error);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{"blocked"});
}

// A disk that fills while either file is written keeps the previous pair as it was, leaves no
// part of the new one, and says so in the system's words.
TEST_F(CsvExport, AFullDiskKeepsThePreviousPairAndSaysWhy)
{
    fillSampleData(db);
    ASSERT_EQ(exportCsv(db, out.path(), options).error, QString());
    const QByteArray patients = bytes(kPatientsCsvFile);
    const QByteArray measurements = bytes(kMeasurementsCsvFile);

    addPatientWithAMeasurement();
    QTemporaryDir elsewhere;
    ASSERT_EQ(exportCsv(db, elsewhere.path(), options).error, QString());
    const qint64 newPatientsSize = QFileInfo(QDir(elsewhere.path()).filePath(kPatientsCsvFile)).size();
    ASSERT_GT(newPatientsSize, patients.size());

    // No room at all, and room for the new patients but not the measurements.
    for (qint64 room : {qint64(0), newPatientsSize + 10}) {
        SCOPED_TRACE(room);
        const SimulatedFullDisk full(out.path(), room);
        const CsvExportOutcome result = exportCsv(db, out.path(), options);
        EXPECT_TRUE(result.error.contains("No space left on device")) << qPrintable(result.error);
        EXPECT_EQ(bytes(kPatientsCsvFile), patients);
        EXPECT_EQ(bytes(kMeasurementsCsvFile), measurements);
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), (QStringList{kCsvChecksumsFile, kMeasurementsCsvFile, kPatientsCsvFile}));
        EXPECT_EQ(sha256sum(out.path()), "patients.csv: OK\nmeasurements.csv: OK\n");
    }
}

// A killed export leaves its files under their working names beside the pair; the next export
// into the folder removes them and nothing else. While one export writes into a folder, a
// second one is refused and touches nothing.
TEST_F(CsvExport, TheNextExportRemovesWhatAKilledOneLeftAndASecondAtOnceIsRefused)
{
    fillSampleData(db);
    const QStringList killed{"patients.csv.partial-a1B2c3", "measurements.csv.partial-Z9y8X7", "csv-export.sha256.partial-q1w2e3"};
    const QStringList others{"notes.partial-a1B2c3", "patients.csv.bak", "patients.csv.partial-old"};
    for (const QString& name : killed + others) {
        QFile f(QDir(out.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left over");
    }
    ASSERT_EQ(exportCsv(db, out.path(), options).error, QString());
    QStringList expected = others + QStringList{kCsvChecksumsFile, kMeasurementsCsvFile, kPatientsCsvFile};
    expected.sort();
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), expected);

    const QByteArray list = bytes(kCsvChecksumsFile);
    {
        const WorkingFileLock running(file(kCsvChecksumsFile));
        ASSERT_TRUE(running.isHeld());
        QFile(QDir(out.path()).filePath(killed[0])).open(QIODevice::WriteOnly);  // the running export's own
        const CsvExportOutcome second = exportCsv(db, out.path(), options);
        EXPECT_EQ(second.error, "Another CSV export is writing into " + out.path() + ".");
        EXPECT_TRUE(QFileInfo::exists(QDir(out.path()).filePath(killed[0])));
        EXPECT_EQ(bytes(kCsvChecksumsFile), list);
    }
}

// The pair takes its two names one after the other. An export stopped between them (a kill, a
// pulled stick) leaves a new measurements.csv beside the old patients.csv: the checksum list,
// which took its name before either, then names the new pair, so a reader checking it with
// sha256sum is told that the pair is not whole. The next export makes it whole again.
TEST_F(CsvExport, AnExportStoppedBetweenTheTwoNamesLeavesAPairThatIsToldNotWhole)
{
    fillSampleData(db);
    ASSERT_EQ(exportCsv(db, out.path(), options).error, QString());
    const QString whole = "patients.csv: OK\nmeasurements.csv: OK\n";
    EXPECT_EQ(sha256sum(out.path()), whole);
    const QByteArray oldPatients = bytes(kPatientsCsvFile);
    const QByteArray oldMeasurements = bytes(kMeasurementsCsvFile);

    addPatientWithAMeasurement();
    {
        const CsvExportStoppedAfterFirstFile stopped;
        EXPECT_FALSE(exportCsv(db, out.path(), options).error.isEmpty());
    }
    EXPECT_EQ(bytes(kPatientsCsvFile), oldPatients);
    EXPECT_NE(bytes(kMeasurementsCsvFile), oldMeasurements);
    EXPECT_EQ(sha256sum(out.path()), "patients.csv: FAILED\nmeasurements.csv: OK\n");

    ASSERT_EQ(exportCsv(db, out.path(), options).error, QString());
    EXPECT_EQ(sha256sum(out.path()), whole);
    EXPECT_TRUE(bytes(kPatientsCsvFile).contains("Extra"));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), (QStringList{kCsvChecksumsFile, kMeasurementsCsvFile, kPatientsCsvFile}));
}

// Every kind of text that needs quoting, doubling or a guard, as the bytes of the field and as a
// standard reader takes it back. A text a spreadsheet would run as a formula keeps its content
// behind an apostrophe; numbers (a negative weight) stay numbers.
TEST_F(CsvExport, EveryCharacterClassIsQuotedOrGuardedAndAStandardReaderTakesItBack)
{
    struct Case {
        const char* what;
        QString text;
        QByteArray field;  // as written
        QString read;      // as read back
    };
    const Case cases[] = {
        {"plain", "Anna", "Anna", "Anna"},
        {"empty", "", "", ""},
        {"comma", "Muster, Anna", "\"Muster, Anna\"", "Muster, Anna"},
        {"quote", "say \"hi\"", "\"say \"\"hi\"\"\"", "say \"hi\""},
        {"only a quote", "\"", "\"\"\"\"", "\""},
        {"line feed", "one\ntwo", "\"one\ntwo\"", "one\ntwo"},
        {"carriage return", "one\rtwo", "\"one\rtwo\"", "one\rtwo"},
        {"both line ends", "one\r\ntwo", "\"one\r\ntwo\"", "one\r\ntwo"},
        {"leading blank", " Anna", "\" Anna\"", " Anna"},
        {"trailing blank", "Anna ", "\"Anna \"", "Anna "},
        {"inner blank", "Anna Muster", "Anna Muster", "Anna Muster"},
        {"non-ASCII", QString::fromUtf8("Zoë Ødegård 山田"), QByteArray("Zo\xc3\xab \xc3\x98" "deg\xc3\xa5rd \xe5\xb1\xb1\xe7\x94\xb0"),
         QString::fromUtf8("Zoë Ødegård 山田")},
        {"equals", "=1+2", "'=1+2", "'=1+2"},
        {"formula with quotes", "=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"",
         "'=HYPERLINK(\"http://x\",\"y\")"},
        {"plus", "+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"minus", "-2+3", "'-2+3", "'-2+3"},
        {"at", "@SUM(A1)", "'@SUM(A1)", "'@SUM(A1)"},
        {"tab", "\t=1", "'\t=1", "'\t=1"},
        {"leading carriage return", "\r=1", "\"'\r=1\"", "'\r=1"},
        {"formula sign inside", "a=b-c+d@e", "a=b-c+d@e", "a=b-c+d@e"},
        {"apostrophe first", "'quoted'", "'quoted'", "'quoted'"},
    };

    int number = 0;
    for (const Case& c : cases) {
        QByteArray line("x");
        appendCsvField(line, c.text.toUtf8());
        EXPECT_EQ(line, "x" + c.field) << c.what;

        PatientRecord patient = samplePatient(QStringLiteral("N%1").arg(++number, 2, 10, QLatin1Char('0')), c.text);
        patient.weight = -1.5;
        ASSERT_EQ(appendPatient(db, patient), QString()) << c.what;
    }

    ASSERT_EQ(exportCsv(db, out.path(), options).error, QString());
    const CsvRows rows = readWithPython(file(kPatientsCsvFile));
    ASSERT_EQ(rows.size(), std::size(cases) + 1);
    EXPECT_EQ(rows[0][1], "Name");
    EXPECT_EQ(rows[0][13], "Weight");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QStringList& row = rows[i + 1];
        ASSERT_EQ(row.size(), 17) << cases[i].what;
        EXPECT_EQ(row[0], QStringLiteral("N%1").arg(i + 1, 2, 10, QLatin1Char('0'))) << cases[i].what;
        EXPECT_EQ(row[1], cases[i].read) << cases[i].what;
        EXPECT_EQ(row[5], "555-" + row[0]) << "a minus inside a text stays as it is";
        EXPECT_EQ(row[13], "-1.5") << "a number keeps its sign: " << cases[i].what;
    }
}

// A patients.csv that is a link (to a file of the practice, or of anyone) is replaced by the new
// file; the file it pointed to keeps its bytes.
TEST_F(CsvExport, ALinkInPlaceOfAFileIsReplacedAndWhatItPointsToIsUntouched)
{
    fillSampleData(db);
    QTemporaryDir elsewhere;
    const QByteArray victimBytes("precious\n");
    for (const char* name : {kPatientsCsvFile, kMeasurementsCsvFile}) {
        const QString victim = QDir(elsewhere.path()).filePath(QString::fromLatin1(name) + ".target");
        writeTestFile(victim, victimBytes);
        ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(file(name)).constData()), 0);
    }

    ASSERT_EQ(exportCsv(db, out.path(), options).error, QString());
    for (const char* name : {kPatientsCsvFile, kMeasurementsCsvFile}) {
        SCOPED_TRACE(name);
        QFile victim(QDir(elsewhere.path()).filePath(QString::fromLatin1(name) + ".target"));
        ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
        EXPECT_EQ(victim.readAll(), victimBytes);
        const QFileInfo written(file(name));
        EXPECT_FALSE(written.isSymLink());
        EXPECT_TRUE(written.isFile());
    }
    EXPECT_EQ(readWithPython(file(kPatientsCsvFile)).size(), 4u);
}
