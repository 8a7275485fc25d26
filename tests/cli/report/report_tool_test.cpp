// tork-tool report: the printed analysis report of a stored or a given measurement as a PDF,
// with the options string given or stored, and its refusals that leave no file behind.

#include "core/app/programfolder.h"
#include "core/app/settings.h"
#include "core/protocols/protocolstore.h"
#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"
#include "support/pdftext.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tork {
namespace {

using test::runTool;
using test::TempProgramFolder;

// The report's text with every run of blanks made one.
QString reportText(const QString& path) { return test::pdfText(path).simplified(); }

// Every section, detailed, colour, normal size, no form feed.
const QString kEverything = QStringLiteral("11111111111001111110001111011110000 201111");

class ReportCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        Database main;
        ASSERT_EQ(main.open(folder.file(kMainDatabaseFile), OpenMode::Create), "");
        QSqlDatabase db = main.db();
        ASSERT_EQ(createTables(db, mainDatabaseTables()), "");
        PatientRecord patient;
        patient.number = "P-7";
        patient.name = "Berta Beispiel";
        patient.male = false;
        patient.birthDate = 26000;
        patient.address = "Lindenweg 3, Bern";
        patient.telephone = "031 555 01";
        ASSERT_EQ(appendPatient(db, patient), "");

        MeasurementRecord m;
        m.patientNumber = "P-7";
        m.dateTime = 46100.4;
        m.values.fill(45);
        m.values[0] = m.values[6] = 25;  // LU low on both sides
        m.memo = "Tired in the mornings.";
        ASSERT_EQ(appendMeasurement(db, m), "");
        key = m.key;

        ProtocolRecord p;
        p.number = "U1";
        p.name = "Lung strengthening";
        p.description = "Breathing exercises twice a day.";
        ASSERT_EQ(appendProtocol(db, p), "");
        ConditionRecord c;
        c.protocolNumber = "U1";
        c.condition = "000001000000000000000000";  // both Lung points low
        ASSERT_EQ(appendCondition(db, c), "");
    }

    QString out(const QString& name = QStringLiteral("report.pdf")) const { return folder.file(name); }

    TempProgramFolder folder;
    qint64 key = 0;
};

TEST_F(ReportCommand, StoredMeasurementWithItsPatientNotesAndRecommendedProtocols)
{
    QString stdOut, stdErr;
    ASSERT_EQ(runTool({"report", "--out", out(), "--options", kEverything, "--stored", QString::number(key), "--program-folder",
                       folder.path()},
                      &stdOut, &stdErr),
              0)
        << stdErr.toStdString();
    EXPECT_TRUE(stdOut.contains("report.pdf"));
    const QString info = test::pdfInfo(out());
    EXPECT_TRUE(info.contains("Title:           TORK Analysis Report_P-7")) << info.toStdString();
    EXPECT_TRUE(info.contains("A4")) << info.toStdString();
    const QString text = reportText(out());
    for (const char* expected : {"Name: Berta Beispiel", "Gender: Female", "Address: Lindenweg 3, Bern", "Tel No: 031 555 01",
                                 "Symptom description and notes", "Tired in the mornings.", "Customized treatments",
                                 "[ 1 ]Lung strengthening", "Breathing exercises twice a day.", "(28 - 61)",
                                 "Five Elements Analysis By Yang-Fu", "Analysis of meridian energy"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

// A value above 200 uA (a reading above the full-scale count) has its report like any other.
TEST_F(ReportCommand, AValueAboveTwoHundredMicroampsHasItsReport)
{
    Database main;
    ASSERT_EQ(main.open(folder.file(kMainDatabaseFile), OpenMode::Shared), "");
    QSqlDatabase db = main.db();
    MeasurementRecord m;
    m.patientNumber = "P-7";
    m.dateTime = 46101.4;
    m.values.fill(45);
    m.values[1] = 250;
    ASSERT_EQ(appendMeasurement(db, m), "");
    QString stdOut, stdErr;
    ASSERT_EQ(runTool({"report", "--out", out(), "--options", kEverything, "--stored", QString::number(m.key), "--program-folder",
                       folder.path()},
                      &stdOut, &stdErr),
              0)
        << stdErr.toStdString();
    const QString text = reportText(out());
    EXPECT_TRUE(text.contains("250.0")) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains("Name: Berta Beispiel"));
}

TEST_F(ReportCommand, DefaultOptionsAreThoseStoredInTheSettings)
{
    Settings settings;
    settings.setText(SettingLine::PrintOptions, QStringLiteral("000100000000000000000000000000100010201111"));  // index summary only
    ASSERT_EQ(settings.save(folder.folder().settingsFilePath()), "");
    QString stdErr;
    ASSERT_EQ(runTool({"report", "--out", out(), "--stored", QString::number(key), "--program-folder", folder.path()}, nullptr, &stdErr), 0)
        << stdErr.toStdString();
    const QString text = reportText(out());
    EXPECT_TRUE(text.contains("E.C.I.:"));
    EXPECT_FALSE(text.contains("Bar Diagram"));
    EXPECT_FALSE(text.contains("Measuring potential:"));
}

TEST_F(ReportCommand, MeasurementGivenAsJsonOnStandardInput)
{
    QJsonArray values;
    for (int i = 0; i < 24; ++i) values.append(40 + i);
    const QByteArray input = QJsonDocument(QJsonObject{{"values", values}, {"isMale", true}, {"birthDate", 0}, {"measuredAt", 46000.5}}).toJson();
    QString stdErr;
    ASSERT_EQ(runTool({"report", "--out", out(), "--program-folder", folder.path(), "-"}, nullptr, &stdErr, input), 0) << stdErr.toStdString();
    const QString text = reportText(out());
    EXPECT_TRUE(text.contains("Bar Diagram"));
    EXPECT_TRUE(text.contains("D.O.B: N.A."));
}

TEST_F(ReportCommand, RefusalsSayWhyAndLeaveNoFile)
{
    const struct {
        QStringList args;
        int status;
        const char* message;
    } cases[] = {
        {{"--out", out(), "--options", "0111", "--stored", QString::number(key)}, 2, "is not a print options string"},
        {{"--out", out(), "--options", QString(42, 'x'), "--stored", QString::number(key)}, 2, "is not a print options string"},
        {{"--out", out(), "--stored", "4711"}, 1, "no measurement with MKEY 4711"},
        {{"--out", out(), "--stored", "seven"}, 1, "not a measurement key"},
        {{"--stored", QString::number(key)}, 2, "--out FILE.pdf is required"},
        {{"--out", folder.file("missing/report.pdf"), "--stored", QString::number(key)}, 1, "cannot be written"},
    };
    for (const auto& c : cases) {
        QString stdErr;
        EXPECT_EQ(runTool(QStringList{"report"} << c.args << "--program-folder" << folder.path(), nullptr, &stdErr), c.status)
            << c.message;
        EXPECT_TRUE(stdErr.contains(QString::fromLatin1(c.message))) << stdErr.toStdString();
        EXPECT_FALSE(QFile::exists(out())) << c.message;
    }
    EXPECT_EQ(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files), QStringList());
}

}  // namespace
}  // namespace tork
