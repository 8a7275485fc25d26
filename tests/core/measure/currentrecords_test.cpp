// The current patient and measurement follow the stored rows they came from when an edit is
// announced, and only those: the patient's details after an edit or a new number, the
// measurement's columns after a rewrite, no stored key after a deletion.

#include "core/measure/currentrecords.h"

#include "support/compensationfactors.h"
#include "support/logcapture.h"
#include "support/tempfolder.h"

#include "core/delivered/deliveredbuild.h"
#include "core/records/recordeditor.h"
#include "core/records/recordedits.h"
#include "core/storage/connection.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tork;
using namespace tork::test;

namespace {

// Builds the 24-slot arrays that the measurement columns use. Each slot gets the same value, so
// one number describes a whole column in the expectations below.
std::array<double, 24> filled(double value)
{
    std::array<double, 24> values{};
    values.fill(value);
    return values;
}

// Each test gets a fresh template database in a temporary program folder, holding two patients and
// one measurement of A1. That measurement is loaded as current, and the notifier is connected so
// every change announced through it runs followRecordChange.
class CurrentRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An empty QString means success for every call checked this way. The database must be
        // built before it can be opened.
        ASSERT_EQ(buildTemplateDatabase(folder.file("tork6.mdb")), QString());
        ASSERT_EQ(database.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
        db = database.db();
        // Both patients share name, sex and birth date, so the isMale and birthDate checks hold
        // whichever row state.patient ends up following. Only number and name tell the cases
        // apart.
        for (const char* number : {"A1", "B2"}) {
            PatientRecord p;
            p.number = number;
            p.name = "Anna";
            p.male = false;
            p.birthDate = 30000;
            ASSERT_EQ(appendPatient(db, p), QString());
        }
        held.patientNumber = "A1";
        held.dateTime = 45000.5;
        held.values = filled(20);
        held.hasQuality = true;
        held.quality = filled(90);
        // The memo ends in CRLF, yet the cases expect the single note "first", with no empty
        // trailing note.
        held.memo = "first\r\n";
        ASSERT_EQ(appendMeasurement(db, held), QString());

        // These loads are direct calls made before the connection, so they do not run through the
        // follower; only the tests' own edits do.
        takePatient(state, *findPatient(db, "A1"));
        takeMeasurement(state, measurement, held);
        // Tab 5 marks whether a follow reset the chart choice. Cases that retype values expect 1,
        // all others expect 5 to survive.
        state.chartChoices[0] = 5;   // the analysis window's last tab
        // followed keeps the error text of the latest follow, and every test expects it to be
        // empty.
        QObject::connect(&notifier, &RecordsNotifier::changed, [this](const RecordChange& change) {
            followed = followRecordChange(db, change, state, measurement);
        });
    }

    // Dereferences the lookup unchecked, so it needs a number that is stored.
    PatientRecord stored(const QString& number) { return *findPatient(db, number); }

    TempProgramFolder folder;
    Database database;
    QSqlDatabase db;
    RecordsNotifier notifier;
    MeasurementRecord held;
    ProgramState state;
    CurrentMeasurement measurement;
    QString followed;
};

// One announced edit plus the state expected after it. name also becomes the test's suffix.
struct FollowCase {
    const char* name;
    std::function<void(RecordEditor&, QSqlDatabase&, const MeasurementRecord&)> edit;
    QString number;
    QString patientName;
    // Whether the current measurement key should still equal held.key or drop to 0.
    bool keyKept;
    double me1;
    double compensatedMe24;
    int chartTab;
    QStringList notes;
};

}  // namespace

namespace {

// Copies a stored patient and changes only its number and name. Sex and birth date stay as stored,
// which the shared checks rely on.
PatientRecord renamed(QSqlDatabase& db, const QString& number, const QString& newNumber, const QString& name)
{
    PatientRecord p = *findPatient(db, number);
    p.number = newNumber;
    p.name = name;
    return p;
}

// ME24 lies on ST, whose compensation factor is 1.1388: 20 gives 22.776, 30 gives 34.164.
const std::vector<FollowCase> kFollowCases{
    {"PatientRenamed",
     [](RecordEditor& e, QSqlDatabase& db, const MeasurementRecord&) {
         ASSERT_EQ(e.updatePatient(renamed(db, "A1", "A1", "Anna Berg"), "A1", false), QString());
     },
     "A1", "Anna Berg", true, 20, 22.776, 5, {"first"}},
    {"PatientRenumbered",
     [](RecordEditor& e, QSqlDatabase& db, const MeasurementRecord&) {
         ASSERT_EQ(e.updatePatient(renamed(db, "A1", "Z9", "Anna"), "A1", false), QString());
     },
     "Z9", "Anna", true, 20, 22.776, 5, {"first"}},
    {"AnotherPatientRenamed",
     [](RecordEditor& e, QSqlDatabase& db, const MeasurementRecord&) {
         // Renaming the other patient, even to a number starting with A1, must leave the current
         // patient as it was.
         ASSERT_EQ(e.updatePatient(renamed(db, "B2", "A1x", "Bea"), "B2", false), QString());
     },
     "A1", "Anna", true, 20, 22.776, 5, {"first"}},
    {"ValuesRetyped",
     [](RecordEditor& e, QSqlDatabase&, const MeasurementRecord& m) {
         // Retyped values of 30 give ME1 30 and ME24 34.164, and the tab falls back to 1. The CRLF
         // memo splits into two notes.
         ASSERT_EQ(e.updateEnteredValues(m.key, "A1", 45100, true, "cold hands\r\nslept badly\r\n", filled(30)), QString());
     },
     "A1", "Anna", true, 30, 34.164, 1, {"cold hands", "slept badly"}},
    {"NotesWrittenByTheAnalysisWindow",
     [](RecordEditor& e, QSqlDatabase&, const MeasurementRecord& m) {
         // A memo joined by a bare LF also splits into two notes. Values and tab stay untouched.
         ASSERT_EQ(e.updateMeasurementMemo(m.key, "A1", "first\nsecond"), QString());
     },
     "A1", "Anna", true, 20, 22.776, 5, {"first", "second"}},
    {"AnotherMeasurementOfThePatientTyped",
     [](RecordEditor& e, QSqlDatabase&, const MeasurementRecord&) {
         // A new measurement of the same patient does not replace the current one or its key.
         ASSERT_EQ(e.addEnteredValues("A1", 46000, false, "other", filled(40)), QString());
     },
     "A1", "Anna", true, 20, 22.776, 5, {"first"}},
    {"MeasurementDeleted",
     [](RecordEditor& e, QSqlDatabase&, const MeasurementRecord& m) { ASSERT_EQ(e.deleteMeasurement(m.key, "A1"), QString()); },
     "A1", "Anna", false, 20, 22.776, 5, {"first"}},
    {"PatientDeleted",
     [](RecordEditor& e, QSqlDatabase& db, const MeasurementRecord&) { ASSERT_EQ(e.deletePatient(*findPatient(db, "A1")), QString()); },
     "A1", "Anna", false, 20, 22.776, 5, {"first"}},
    {"ImportRewroteBoth",
     [](RecordEditor& e, QSqlDatabase& db, const MeasurementRecord& m) {
         // These free functions write rows without announcing anything, so recordsReplaced is the
         // only notice. The follow has to re-read both rows on its own.
         ASSERT_EQ(updatePatientDetails(db, renamed(db, "A1", "A1", "Anna Imported"), "A1", false), QString());
         ASSERT_EQ(updateEnteredValues(db, m.key, 45000.5, false, "first\r\n", filled(30)), QString());
         e.recordsReplaced();
     },
     "A1", "Anna Imported", true, 30, 34.164, 1, {"first"}},
    {"ImportRemovedTheMeasurement",
     [](RecordEditor& e, QSqlDatabase& db, const MeasurementRecord& m) {
         // The row disappears without notice; recordsReplaced alone must make the follow find the
         // key gone.
         ASSERT_EQ(deleteMeasurement(db, m.key), QString());
         e.recordsReplaced();
     },
     "A1", "Anna", false, 20, 22.776, 5, {"first"}},
};

class CurrentRecordsFollow : public CurrentRecords, public ::testing::WithParamInterface<FollowCase> {};

}  // namespace

TEST_P(CurrentRecordsFollow, TheRowsTheyCameFrom)
{
    const FollowCase& c = GetParam();
    // The editor gets the fixture's notifier, so its edits reach the connection made in SetUp.
    RecordEditor editor(db, &notifier);
    c.edit(editor, db, held);
    EXPECT_EQ(followed, QString());
    EXPECT_EQ(state.patient.number, c.number);
    EXPECT_EQ(state.patient.name, c.patientName);
    EXPECT_FALSE(state.patient.isMale);
    EXPECT_EQ(state.patient.birthDate, 30000);
    // 0 stands for no stored measurement being current.
    EXPECT_EQ(state.currentMeasurementKey, c.keyKept ? held.key : 0);
    EXPECT_EQ(measurement.values[0], c.me1);
    EXPECT_NEAR(measurement.compensated[23], c.compensatedMe24, 1e-9);
    // No case writes quality, so 90 survives even when values are retyped.
    EXPECT_EQ(measurement.quality[0], 90);
    EXPECT_EQ(state.chartChoices[0], c.chartTab);
    EXPECT_EQ(state.measurementMemo, c.notes);
}

// Case names become test-name suffixes, so each must be unique and usable as an identifier.
INSTANTIATE_TEST_SUITE_P(Edits, CurrentRecordsFollow, ::testing::ValuesIn(kFollowCases),
                         [](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

TEST_F(CurrentRecords, RetypedValuesBringTheirTimeAndPotential)
{
    RecordEditor editor(db, &notifier);
    // Empty notes, a new time and true for the potential flag. The follow copies the time and flag
    // into state and leaves an empty memo list.
    ASSERT_EQ(editor.updateEnteredValues(held.key, "A1", 45100.25, true, {}, filled(30)), QString());
    EXPECT_EQ(state.measurementDateTime, 45100.25);
    EXPECT_TRUE(state.highPotential);
    EXPECT_TRUE(measurement.hasData);
    EXPECT_EQ(state.measurementMemo, QStringList());
}

TEST_F(CurrentRecords, AFailedReadIsSaidAndTheMeasurementStaysStored)
{
    LogCapture log;
    // With the measurement table renamed away, the re-read must fail.
    ASSERT_EQ(execute(db, "ALTER TABLE KADATA RENAME TO KADATA_AWAY"), QString());
    // Built by hand instead of through the notifier, so followRecordChange's returned message can
    // be checked directly.
    const RecordChange rewritten{RecordChange::Kind::MeasurementChanged, "A1", {}, held.key};
    EXPECT_NE(followRecordChange(db, rewritten, state, measurement), QString());
    EXPECT_EQ(state.currentMeasurementKey, held.key);   // a failure is no missing row
    EXPECT_EQ(measurement.values[0], 20);
}
