// Loading a stored measurement and its patient into the record under analysis.

#include "core/analysis/storedmeasurement.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tork {
namespace {

// Each test gets a fresh main database in a temporary program folder, holding one patient, P-7,
// whom the stored measurements can point to.
class StoredMeasurementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(file_.open(folder_.file(kMainDatabaseFile), OpenMode::Create), "");
        db_ = file_.db();
        ASSERT_EQ(createTables(db_, mainDatabaseTables()), "");
        PatientRecord patient;
        patient.number = "P-7";
        patient.name = "Mei Ling";
        patient.male = false;
        // Birth date and measurement time are day counts; the .5 in 45000.5 below is noon.
        patient.birthDate = 29000;
        patient.telephone = "555 0107";
        ASSERT_EQ(appendPatient(db_, patient), "");
    }

    // Appends one measurement for the given patient number and returns the key that
    // appendMeasurement set on the record, which loadStoredMeasurement then looks up.
    qint64 store(const QString& number, std::array<double, 24> values)
    {
        MeasurementRecord m;
        m.patientNumber = number;
        m.dateTime = 45000.5;
        m.highPotential = true;
        m.values = values;
        m.memo = "tired\r\nslept badly";
        EXPECT_EQ(appendMeasurement(db_, m), "");
        return m.key;
    }

    // Gives 24 consecutive values, first to first + 23, all above zero when first is positive, so
    // the measurement counts as finished unless a test changes a value.
    static std::array<double, 24> valuesFrom(double first)
    {
        std::array<double, 24> values;
        for (int i = 0; i < 24; ++i) values[i] = first + i;
        return values;
    }

    test::TempProgramFolder folder_;
    Database file_;
    QSqlDatabase db_;
};

TEST_F(StoredMeasurementTest, LoadsTheRowAndItsPatient)
{
    const qint64 key = store("P-7", valuesFrom(30));
    // Quality as the measurement window writes it, with one unreadable field.
    QString std = QString(" 96.5").repeated(24);
    std.replace(5, 5, " x.y ");
    ASSERT_EQ(execute(db_, "UPDATE KADATA SET STD = ? WHERE MKEY = ?", {std, key}), "");

    const StoredMeasurement stored = loadStoredMeasurement(db_, key);
    ASSERT_EQ(stored.status, StoredMeasurement::Status::Loaded);
    EXPECT_TRUE(stored.patientFound);
    const AnalysisRecord& r = stored.record;
    EXPECT_EQ(r.values, valuesFrom(30));
    EXPECT_EQ(r.quality[0], 96.5);
    EXPECT_EQ(r.quality[1], 0);
    EXPECT_EQ(r.quality[23], 96.5);
    EXPECT_EQ(r.measuredAt, 45000.5);
    EXPECT_TRUE(r.highPotential);
    EXPECT_EQ(r.notes, "tired\r\nslept badly");
    EXPECT_EQ(r.measurementKey, key);
    EXPECT_EQ(r.patientNo, "P-7");
    EXPECT_EQ(r.name, "Mei Ling");
    EXPECT_EQ(r.telephone, "555 0107");
    EXPECT_FALSE(r.isMale);
    EXPECT_EQ(r.birthDate, 29000);
}

TEST_F(StoredMeasurementTest, EmptyQualityGivesZeros)
{
    // store writes no quality, so STD is left empty and every quality value loads as 0.
    const StoredMeasurement stored = loadStoredMeasurement(db_, store("P-7", valuesFrom(30)));
    EXPECT_EQ(stored.record.quality, (std::array<double, 24>{}));
}

// A value of 0, a negative value or a NULL column makes a row Unfinished. An unknown key is
// Missing. A row whose patient number matches no patient still loads, but with patientFound false
// and the patient fields at their defaults (male, birth date 0).
TEST_F(StoredMeasurementTest, UnfinishedMissingAndOrphanRows)
{
    std::array<double, 24> zero = valuesFrom(30);
    zero[23] = 0;
    std::array<double, 24> negative = valuesFrom(30);
    negative[4] = -1;
    EXPECT_EQ(loadStoredMeasurement(db_, store("P-7", zero)).status, StoredMeasurement::Status::Unfinished);
    EXPECT_EQ(loadStoredMeasurement(db_, store("P-7", negative)).status, StoredMeasurement::Status::Unfinished);

    const qint64 nulls = store("P-7", valuesFrom(30));
    ASSERT_EQ(execute(db_, "UPDATE KADATA SET ME12 = NULL WHERE MKEY = ?", {nulls}), "");
    EXPECT_EQ(loadStoredMeasurement(db_, nulls).status, StoredMeasurement::Status::Unfinished);

    EXPECT_EQ(loadStoredMeasurement(db_, 9999).status, StoredMeasurement::Status::Missing);

    const StoredMeasurement orphan = loadStoredMeasurement(db_, store("GONE", valuesFrom(10)));
    EXPECT_EQ(orphan.status, StoredMeasurement::Status::Loaded);
    EXPECT_FALSE(orphan.patientFound);
    EXPECT_EQ(orphan.record.patientNo, "GONE");
    EXPECT_TRUE(orphan.record.isMale);
    EXPECT_EQ(orphan.record.birthDate, 0);
}

TEST(StoredMeasurement, FinishedWhenEveryValueIsAboveZero)
{
    const struct {
        int me;
        double value;
        bool finished;
    } cases[] = {{1, 0.1, true}, {1, 0, false}, {24, 0, false}, {5, -1, false}, {12, std::nan(""), false}};
    for (const auto& c : cases) {
        MeasurementRecord m;
        m.values.fill(42);
        m.values[c.me - 1] = c.value;
        EXPECT_EQ(isFinished(m), c.finished) << "ME" << c.me << " at " << c.value;
    }
}

// The record under analysis moved to another measurement keeps the patient it showed; the
// measurement the measurement window holds comes with the current patient.
TEST(StoredMeasurement, RecordsOfTheShownPatientAndOfTheHeldMeasurement)
{
    AnalysisRecord shown;
    shown.patientNo = "P-7";
    shown.name = "Mei Ling";
    shown.telephone = "555 0107";
    shown.isMale = false;
    shown.birthDate = 29000;
    shown.measurementKey = 3;
    MeasurementRecord other;
    other.key = 8;
    other.patientNumber = "P-7";
    other.dateTime = 45100.25;
    other.values.fill(33);
    other.quality.fill(80);
    other.memo = "later";
    // The measurement fields (key, time, values, quality, memo) come from the new row, and the
    // patient fields come from the record already shown.
    const AnalysisRecord moved = analysisRecordOf(other, shown);
    EXPECT_EQ(moved.measurementKey, 8);
    EXPECT_EQ(moved.measuredAt, 45100.25);
    EXPECT_EQ(moved.values[0], 33);
    EXPECT_EQ(moved.quality[23], 80);
    EXPECT_EQ(moved.notes, "later");
    EXPECT_EQ(moved.name, "Mei Ling");
    EXPECT_EQ(moved.telephone, "555 0107");
    EXPECT_FALSE(moved.isMale);
    EXPECT_EQ(moved.birthDate, 29000);

    ProgramState state;
    state.patient = {"P-7", "Mei Ling", false, 29000, "Hill Road 3", "555 0107"};
    state.measurementDateTime = 46000.75;
    state.highPotential = true;
    state.currentMeasurementKey = 0;
    state.measurementMemo = {"cold hands", "slept badly"};
    std::array<double, 24> values;
    values.fill(50);
    // The held measurement takes its key from currentMeasurementKey, here 0, and its quality from
    // the all-zero array passed in. Its memo lines are joined with "\n", not CRLF.
    const AnalysisRecord held = analysisRecordOf(state, values, std::array<double, 24>{});
    EXPECT_EQ(held.values[10], 50);
    EXPECT_EQ(held.measuredAt, 46000.75);
    EXPECT_TRUE(held.highPotential);
    EXPECT_EQ(held.measurementKey, 0);
    EXPECT_EQ(held.notes, "cold hands\nslept badly");
    EXPECT_EQ(held.patientNo, "P-7");
    EXPECT_EQ(held.name, "Mei Ling");
    EXPECT_FALSE(held.isMale);
    EXPECT_EQ(held.birthDate, 29000);
}

}  // namespace
}  // namespace tork
