// The one edit path from the windows to the records: each edit written and announced once,
// the latest measurement date kept with the measurements, and nothing announced for an edit
// that failed.

#include "support/logcapture.h"
#include "support/recordsfixture.h"
#include "support/tempfolder.h"

#include "core/records/patients.h"
#include "core/records/recordeditor.h"

using namespace tork;
using namespace tork::test;

namespace tork {
// Drives a RecordEditor over a freshly built template database and checks, through the
// RecordsNotifier, three things. Each edit writes its rows and emits exactly one RecordChange. The
// patient's latest measurement date follows the measurements as they are entered, moved and
// deleted. A failed edit leaves both the tables and the list of announcements untouched. The
// fixture collects every announcement in arrival order, so a test can compare the whole sequence
// at once. PrintTo lets gtest print a RecordChange as its kind number, patient number, previous
// number and measurement key when a comparison fails.
inline void PrintTo(const RecordChange& c, std::ostream* os)
{
    *os << "{kind " << int(c.kind) << ", " << c.patientNumber.toStdString() << ", was " << c.previousNumber.toStdString()
        << ", key " << c.measurementKey << "}";
}
}  // namespace tork

namespace {

using Kind = RecordChange::Kind;

// Each test gets a shared connection to a new template database in a temporary program folder, and
// every announcement the notifier sends is appended to heard.
class RecordsEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(buildTemplateDatabase(folder.file("tork6.mdb")), QString());
        ASSERT_EQ(database.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
        db = database.db();
        // The collector is connected in SetUp, before any test creates an editor, so no
        // announcement from the first edit is missed.
        QObject::connect(&notifier, &RecordsNotifier::changed, [this](const RecordChange& c) { heard.push_back(c); });
    }

    // Returns -1 when the patient is absent, so a missing patient can be told apart from one whose
    // date is 0 because no measurements remain.
    double latestOf(const QString& number)
    {
        const auto p = findPatient(db, number);
        return p.found() ? p->latestMeasurement : -1;
    }

    // The largest MKEY in KADATA is taken as the key of the measurement just added; -1 when the
    // table has no rows.
    qint64 newestKey()
    {
        const Lookup<qint64> key = readCount(db, QStringLiteral("SELECT max(MKEY) FROM KADATA"));
        return key.found() ? *key : -1;
    }

    // folder is declared before database, and members are destroyed in reverse order, so the
    // connection closes before the temporary folder is removed.
    TempProgramFolder folder;
    Database database;
    QSqlDatabase db;
    RecordsNotifier notifier;
    std::vector<RecordChange> heard;
};

// Gives all 24 entered values the same number, so a stored row can be compared with one call.
std::array<double, 24> filled(double value)
{
    std::array<double, 24> values{};
    values.fill(value);
    return values;
}

}  // namespace

TEST_F(RecordsEditor, EveryEditIsWrittenAndAnnouncedOnce)
{
    RecordEditor edits(db, &notifier);
    PatientRecord anna;
    anna.number = "A1";
    anna.name = "Anna";
    ASSERT_EQ(edits.addPatient(anna), QString());

    anna.number = "B2";
    anna.name = "Anna Berg";
    // The rename is announced with A1 as the previous number, so a list that shows the patient
    // under A1 can find the row.
    ASSERT_EQ(edits.updatePatient(anna, "A1", false), QString());

    MeasurementRecord saved;
    saved.patientNumber = "B2";
    saved.dateTime = 45000.5;
    saved.values = filled(30);
    // saveMeasurement writes the new key back into saved; the expectations below compare against
    // that key.
    ASSERT_EQ(edits.saveMeasurement(anna.rowId, saved), QString());

    ASSERT_EQ(edits.addEnteredValues("B2", 45100.25, true, "typed", filled(40)), QString());
    const qint64 typed = newestKey();
    ASSERT_EQ(edits.updateEnteredValues(typed, "B2", 45200, false, "retyped", filled(50)), QString());
    ASSERT_EQ(edits.updateMeasurementMemo(saved.key, "B2", "tired"), QString());
    ASSERT_EQ(edits.deleteMeasurement(typed, "B2"), QString());
    ASSERT_EQ(edits.refreshLatestDate("B2"), QString());
    ASSERT_EQ(edits.deletePatient(*findPatient(db, "B2")), QString());
    edits.recordsReplaced();

    // One announcement per call. This holds for addEnteredValues, which also moves the latest
    // date, and for refreshLatestDate, which reports the patient as changed with its own number as
    // previous number. The memo edit on saved appears as a MeasurementChanged for saved.key.
    const std::vector<RecordChange> expected{
        {Kind::PatientChanged, "A1", "", 0},
        {Kind::PatientChanged, "B2", "A1", 0},
        {Kind::MeasurementChanged, "B2", "", saved.key},
        {Kind::MeasurementChanged, "B2", "", typed},
        {Kind::MeasurementChanged, "B2", "", typed},
        {Kind::MeasurementChanged, "B2", "", saved.key},
        {Kind::MeasurementDeleted, "B2", "", typed},
        {Kind::PatientChanged, "B2", "B2", 0},
        {Kind::PatientDeleted, "B2", "", 0},
        {Kind::RecordsReplaced, "", "", 0},
    };
    EXPECT_EQ(heard, expected);
    EXPECT_GT(saved.key, 0);
    EXPECT_NE(typed, saved.key);
    // saved was never deleted on its own, so deleting B2 also removed its measurements.
    EXPECT_EQ(patientCount(db), 0);
    EXPECT_EQ(measurementCount(db), 0);
}

// A list that keeps its patient count moves it by what each announcement tells; after every
// edit that count is the one the table holds, and an import leaves it to be read anew.
TEST_F(RecordsEditor, EachAnnouncementTellsHowThePatientCountMoved)
{
    RecordEditor edits(db, &notifier);
    int kept = patientCount(db);
    std::vector<std::optional<int>> moves;
    QObject::connect(&notifier, &RecordsNotifier::changed, [&](const RecordChange& c) {
        moves.push_back(c.patientCountChange());
        // Trace: 0, +1 gives 1, +1 gives 2, the rename and the measurement edits give 0, and
        // deleting B2 gives 1. C3 is then written directly, so the table holds 2 unseen, and the
        // nullopt of recordsReplaced makes the list read the count again, ending at 2.
        kept = c.patientCountChange() ? kept + *c.patientCountChange() : patientCount(db);
        EXPECT_EQ(kept, patientCount(db)) << "after announcement " << moves.size();
    });
    PatientRecord anna;
    anna.number = "A1";
    ASSERT_EQ(edits.addPatient(anna), QString());
    PatientRecord berta;
    berta.number = "B2";
    ASSERT_EQ(edits.addPatient(berta), QString());
    anna.number = "A9";
    ASSERT_EQ(edits.updatePatient(anna, "A1", false), QString());
    ASSERT_EQ(edits.addEnteredValues("A9", 45000.5, false, {}, filled(20)), QString());
    ASSERT_EQ(edits.deleteMeasurement(newestKey(), "A9"), QString());
    ASSERT_EQ(edits.refreshLatestDate("A9"), QString());
    ASSERT_EQ(edits.deletePatient(*findPatient(db, "B2")), QString());
    PatientRecord carl;
    carl.number = "C3";
    ASSERT_EQ(appendPatient(db, carl), QString());   // written behind the editor's back, as an import does
    edits.recordsReplaced();

    const std::vector<std::optional<int>> expected{1, 1, 0, 0, 0, 0, -1, std::nullopt};
    EXPECT_EQ(moves, expected);
    EXPECT_EQ(kept, 2);
}

TEST_F(RecordsEditor, EnteredAndDeletedMeasurementsKeepTheLatestDate)
{
    RecordEditor edits(db, &notifier);
    PatientRecord anna;
    anna.number = "A1";
    ASSERT_EQ(edits.addPatient(anna), QString());

    ASSERT_EQ(edits.addEnteredValues("A1", 45000.5, false, {}, filled(20)), QString());
    const qint64 older = newestKey();
    EXPECT_DOUBLE_EQ(latestOf("A1"), 45000.5);
    ASSERT_EQ(edits.addEnteredValues("A1", 44000, false, {}, filled(20)), QString());   // an earlier one leaves the date
    const qint64 earliest = newestKey();
    EXPECT_DOUBLE_EQ(latestOf("A1"), 45000.5);
    // Moving the earliest measurement past the others makes its new date the latest.
    ASSERT_EQ(edits.updateEnteredValues(earliest, "A1", 46000.75, false, "moved on", filled(20)), QString());
    EXPECT_DOUBLE_EQ(latestOf("A1"), 46000.75);

    // After a delete, the date falls back to the newest remaining measurement, 45000.5. With none
    // left it becomes 0.
    ASSERT_EQ(edits.deleteMeasurement(earliest, "A1"), QString());
    EXPECT_DOUBLE_EQ(latestOf("A1"), 45000.5);
    ASSERT_EQ(edits.deleteMeasurement(older, "A1"), QString());
    EXPECT_DOUBLE_EQ(latestOf("A1"), 0);

    // The notes alone are rewritten: the typed columns stay as they were.
    ASSERT_EQ(edits.addEnteredValues("A1", 45500, true, "first", filled(33)), QString());
    const qint64 key = newestKey();
    ASSERT_EQ(edits.updateMeasurementMemo(key, "A1", "second"), QString());
    const auto stored = findMeasurement(db, key);
    ASSERT_TRUE(stored.found());
    EXPECT_EQ(stored->memo, "second");
    EXPECT_EQ(stored->values, filled(33));
    EXPECT_TRUE(stored->highPotential);
    EXPECT_DOUBLE_EQ(stored->dateTime, 45500);
}

TEST_F(RecordsEditor, AFailedEditIsNotAnnouncedAndChangesNothing)
{
    LogCapture log;   // the failures are logged as warnings
    PatientRecord anna;
    anna.number = "A1";
    ASSERT_EQ(appendPatient(db, anna), QString());
    MeasurementRecord m;
    m.patientNumber = "A1";
    m.dateTime = 45000;
    m.values = filled(20);
    ASSERT_EQ(appendMeasurement(db, m), QString());
    // The date is set by hand so that the failure cases start from a consistent 45000.
    ASSERT_EQ(setLatestMeasurement(db, "A1", 45000), QString());

    // The latest date cannot be written: the measurement it belongs with is not deleted either.
    ASSERT_EQ(execute(db, "CREATE TRIGGER keep BEFORE UPDATE OF PREMEA ON KACUST BEGIN SELECT RAISE(ABORT, 'kept'); END"), QString());
    RecordEditor edits(db, &notifier);
    // With the trigger in place, each edit that would write the latest date fails. Its measurement
    // rows stay as they were: the delete keeps the row, the add leaves the count at 1, and the
    // update keeps the old values.
    EXPECT_NE(edits.deleteMeasurement(m.key, "A1"), QString());
    EXPECT_TRUE(findMeasurement(db, m.key).found());
    EXPECT_NE(edits.addEnteredValues("A1", 46000, false, {}, filled(20)), QString());
    EXPECT_EQ(measurementCount(db, "A1"), 1);
    EXPECT_NE(edits.updateEnteredValues(m.key, "A1", 46000, false, {}, filled(25)), QString());
    EXPECT_EQ(findMeasurement(db, m.key)->values, filled(20));
    // refreshLatestDate fails too, because it writes that column.
    EXPECT_NE(edits.refreshLatestDate("A1"), QString());

    // Nothing can be written on a connection that only reads.
    Database reader;
    ASSERT_EQ(reader.open(folder.file("tork6.mdb"), OpenMode::ReadOnly), QString());
    // The read-only editor uses the same notifier, so any announcement it made would show up in
    // heard.
    RecordEditor readOnly(reader.db(), &notifier);
    PatientRecord other;
    other.number = "B2";
    EXPECT_NE(readOnly.addPatient(other), QString());
    EXPECT_NE(readOnly.updatePatient(*findPatient(db, "A1"), "A1", true), QString());
    EXPECT_NE(readOnly.updateMeasurementMemo(m.key, "A1", "lost"), QString());
    EXPECT_NE(readOnly.deletePatient(*findPatient(db, "A1")), QString());
    MeasurementRecord another = m;
    EXPECT_NE(readOnly.saveMeasurement(findPatient(db, "A1")->rowId, another), QString());

    // No failed call, on either connection, produced an announcement.
    EXPECT_EQ(heard, std::vector<RecordChange>());
    EXPECT_EQ(patientCount(db), 1);
    EXPECT_EQ(measurementCount(db), 1);
    EXPECT_DOUBLE_EQ(latestOf("A1"), 45000);
}
