// tork-tool trend: a patient's finished measurements over time as CSV (every figure as
// analyze --stored gives it), as a chart or as a printed page; numbers matched exactly.

#include "core/app/settings.h"
#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"
#include "support/pdftext.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

namespace tork {
namespace {

using test::runTool;

// The expected CSV header; columns from index 2 on are also the keys read from the JSON of analyze
// --stored.
const QStringList kColumns{"mkey", "measuredAt", "energyAverage", "integratedIndex", "meridiansIndex", "bodyEnergyState",
                           "mentalState", "musculoskeletalState", "metabolismState", "autonomicState"};

// A day count as the ISO date-time a reader would write it, worked out from the calendar.
QString isoOf(double days, const QString& time) { return QDate(1899, 12, 30).addDays(qint64(days)).toString(Qt::ISODate) + "T" + time; }

// Builds a main database in a temporary program folder with four patients and six measurements for
// the trend tests to read.
class TrendTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        Database main;
        // An empty string means success for open and for createTables.
        ASSERT_EQ(main.open(folder.file(kMainDatabaseFile), OpenMode::Create), "");
        QSqlDatabase db = main.db();
        ASSERT_EQ(createTables(db, mainDatabaseTables()), "");
        addPatient(db, "AB-7", false, 21000);
        addPatient(db, "ab-7", true, 0);  // another patient, whose number differs only in letter case
        addPatient(db, "E-0", true, 0);
        // Birth 35 times 365 days before the measurement at 46000.25, so M-35 is 35 years old at
        // that moment.
        addPatient(db, "M-35", true, 46000.25 - 35 * 365);
        // AB-7: a newer finished one, an unfinished one between, an older finished one.
        newer = addMeasurement(db, "AB-7", 45500.25, 40, {{3, 61}, {14, 22.5}});
        // Dated 45450.5, between the other two AB-7 records.
        addMeasurement(db, "AB-7", 45450.5, 40, {{10, 0}});
        older = addMeasurement(db, "AB-7", 45400.75, 33.3, {{1, 70}, {20, 18}});
        addMeasurement(db, "ab-7", 45600, 55);
        addMeasurement(db, "E-0", 45600, 0);
        fifty = addMeasurement(db, "M-35", 46000.25, 50);
    }

    // The ASSERT inside this void helper returns only from the helper on failure.
    void addPatient(QSqlDatabase& db, const QString& number, bool male, double birth)
    {
        PatientRecord p;
        p.number = number;
        p.male = male;
        p.birthDate = birth;
        ASSERT_EQ(appendPatient(db, p), "");
    }

    // Sets every point to value and then overrides the listed ones; returns the key read from the
    // record after appendMeasurement.
    qint64 addMeasurement(QSqlDatabase& db, const QString& number, double at, double value,
                          std::initializer_list<std::pair<int, double>> points = {})
    {
        MeasurementRecord m;
        m.patientNumber = number;
        m.dateTime = at;
        m.values.fill(value);
        // ME numbers run from 1, so {3, 61} sets values[2].
        for (const auto& [me, v] : points) m.values[me - 1] = v;
        EXPECT_EQ(appendMeasurement(db, m), "");
        return m.key;
    }

    // The CSV lines of a patient, split into fields.
    QList<QStringList> csvOf(const QString& number)
    {
        QString out, err;
        // Without --out the tool writes CSV to stdout.
        EXPECT_EQ(runTool({"trend", "--patient", number, "--program-folder", folder.path()}, &out, &err), 0) << err.toStdString();
        QList<QStringList> lines;
        // Splits on plain commas, so a field holding a comma would break the row apart.
        for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) lines << line.split(',');
        EXPECT_FALSE(lines.isEmpty());
        if (!lines.isEmpty()) {
            // The header is removed here, so an empty list means the header alone.
            EXPECT_EQ(lines.takeFirst(), kColumns);
        }
        return lines;
    }

    QJsonObject analyzed(qint64 key)
    {
        QString out, err;
        EXPECT_EQ(runTool({"analyze", "--stored", QString::number(key), "--compact", "--program-folder", folder.path()}, &out, &err),
                  0)
            << err.toStdString();
        return QJsonDocument::fromJson(out.toUtf8()).object();
    }

    test::TempProgramFolder folder;
    qint64 newer = 0;
    qint64 older = 0;
    qint64 fifty = 0;
};

TEST_F(TrendTool, FinishedMeasurementsOldestFirstWithTheFiguresOfAnalyze)
{
    const QList<QStringList> rows = csvOf("AB-7");
    ASSERT_EQ(rows.size(), 2);
    // Oldest first: older (45400.75) comes before newer (45500.25) although it was stored later.
    EXPECT_EQ(rows[0][0], QString::number(older));
    // 0.75 of a day is 18:00:00 and 0.25 is 06:00:00.
    EXPECT_EQ(rows[0][1], isoOf(45400, "18:00:00"));
    EXPECT_EQ(rows[1][0], QString::number(newer));
    EXPECT_EQ(rows[1][1], isoOf(45500, "06:00:00"));
    for (const QStringList& row : rows) {
        const QJsonObject expected = analyzed(row[0].toLongLong());
        // Columns 0 and 1 are the key and the time; each figure must equal analyze's value
        // exactly, so the CSV carries enough digits to read back the same double.
        for (int c = 2; c < kColumns.size(); ++c) {
            bool ok = false;
            EXPECT_EQ(row[c].toDouble(&ok), expected.value(kColumns[c]).toDouble()) << kColumns[c].toStdString();
            EXPECT_TRUE(ok) << row[c].toStdString();
        }
    }
}

TEST_F(TrendTool, HandWorkedRowInFullPrecision)
{
    // All 50 for a man of 35 with factors of 1.0: expected energy 63, so the Integrated Index is
    // 90 - 13 / 63 x 100 x 0.3; nothing else takes anything off.
    QString out, err;
    ASSERT_EQ(runTool({"settings", "set", "65", "1", "--program-folder", folder.path()}, &out, &err), 0) << err.toStdString();
    const QList<QStringList> rows = csvOf("M-35");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].mid(2, 1), QStringList{"50"});
    // 1300 / 63 x 0.3 is about 6.1905, so the index is about 83.8095.
    EXPECT_NEAR(rows[0][3].toDouble(), 90 - 1300.0 / 63 * 0.3, 1e-12);
    // Sixteen characters, e.g. "83.8095238095238", rule out a value cut to two decimals.
    EXPECT_GE(rows[0][3].size(), 16) << rows[0][3].toStdString();  // every digit, not "83.81"
    // Columns 4 on: meridiansIndex 10 and all five states 0.
    EXPECT_EQ(rows[0].mid(4), (QStringList{"10", "0", "0", "0", "0", "0"}));
}

TEST_F(TrendTool, NumbersMatchExactlyLetterCaseIncluded)
{
    const QList<QStringList> lower = csvOf("ab-7");
    ASSERT_EQ(lower.size(), 1);
    EXPECT_EQ(lower[0][2], "55");

    QString out, err;
    // Status 1 with nothing on stdout; the suggestion names the patient whose number matches apart
    // from letter case.
    EXPECT_EQ(runTool({"trend", "--patient", "Ab-7", "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(err.contains("there is no patient \"Ab-7\"")) << err.toStdString();
    EXPECT_TRUE(err.contains("did you mean \"AB-7\"")) << err.toStdString();
    // X-1 matches no patient even without case, so no suggestion is given.
    EXPECT_EQ(runTool({"trend", "--patient", "X-1", "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_FALSE(err.contains("did you mean")) << err.toStdString();

    // A patient without finished measurements: the header alone.
    EXPECT_TRUE(csvOf("E-0").isEmpty());
}

TEST_F(TrendTool, ChartAndPrintedPage)
{
    QString out, err;
    const QString png = folder.file("trend.png");
    ASSERT_EQ(runTool({"trend", "--patient", "AB-7", "--out", png, "--size", "800x500", "--program-folder", folder.path()}, &out, &err),
              0)
        << err.toStdString();
    // The image must have exactly the size given with --size.
    EXPECT_EQ(QImage(png).size(), QSize(800, 500));

    const QString pdf = folder.file("trend.pdf");
    ASSERT_EQ(runTool({"trend", "--patient", "AB-7", "--out", pdf, "--program-folder", folder.path()}, &out, &err), 0)
        << err.toStdString();
    // No --size here; the PDF must fit on one page.
    EXPECT_EQ(test::pdfPages(pdf), 1);
    const QString text = test::pdfText(pdf).simplified();
    // The text is simplified first, so phrases still match when extraction breaks lines or doubles
    // spaces; AB-7 was added with male false, hence Female.
    for (const char* expected : {"T.O.R.K. Trend Report", "No: AB-7", "Gender: Female", "Finished measurements: 2"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(TrendTool, RefusesBadRequestsWithAClearMessage)
{
    struct Case {
        QStringList args;
        int status;
        QString message;
    };
    const Case cases[] = {
        {{"trend"}, 2, "--patient NO is required"},
        {{"trend", "--patient", "AB-7", "--out", folder.file("t.txt")}, 2, "FILE.png or FILE.pdf"},
        {{"trend", "--patient", "AB-7", "--csv", "--out", folder.file("t.png")}, 2, "without --csv"},
        {{"trend", "--patient", "AB-7", "--size", "800x500"}, 2, "--size goes with"},
        {{"trend", "--patient", "AB-7", "--out", folder.file("t.png"), "--size", "80x50"}, 2, "--size must be"},
        {{"trend", "--patient", "AB-7", "extra"}, 2, "takes no file"},
    };
    for (const Case& c : cases) {
        QString out, err;
        EXPECT_EQ(runTool(c.args + QStringList{"--program-folder", folder.path()}, &out, &err), c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
    }
    test::TempProgramFolder empty;
    QString err;
    // runTool accepts a null pointer for stdout here, as only stderr is checked.
    EXPECT_EQ(runTool({"trend", "--patient", "AB-7", "--program-folder", empty.path()}, nullptr, &err), 1);
    EXPECT_TRUE(err.contains("holds no main database")) << err.toStdString();
}

}  // namespace
}  // namespace tork
