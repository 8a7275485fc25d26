// Desks working on one main database at the same moment: each desk is a connection of its own
// on a thread of its own, let go together, and the race is run many times.

#include "support/recordsfixture.h"

#include "core/records/patients.h"
#include "core/records/recordedits.h"

#include <QSqlQuery>
#include <barrier>
#include <functional>
#include <thread>

using namespace tork;
using namespace tork::test;

namespace {

constexpr int kRounds = 25;

class RecordsConcurrency : public MainDatabaseFixture {
protected:
    // Runs each of WORK on its own connection to the test's database, all released at once.
    void race(const std::vector<std::function<void(QSqlDatabase&)>>& work)
    {
        std::barrier start(static_cast<std::ptrdiff_t>(work.size()));
        std::vector<std::thread> desks;
        for (const auto& job : work)
            desks.emplace_back([&, job] {
                Database desk;
                const QString error = GetParam() == SqlDialect::Engine::File ? desk.open(folder.file("tork6.mdb"), OpenMode::Shared)
                                                                             : desk.connect(server->address());
                QSqlDatabase db = desk.db();
                start.arrive_and_wait();
                if (error.isEmpty()) job(db);
                else ADD_FAILURE() << error.toStdString();
                db = {};
            });
        for (std::thread& desk : desks) desk.join();
    }

    PatientRecord addPatient(const QString& number, const QString& name)
    {
        PatientRecord p;
        p.number = number;
        p.name = name;
        EXPECT_EQ(appendPatient(db, p), QString());
        return p;
    }

    static MeasurementRecord measurementAt(double when)
    {
        MeasurementRecord m;
        m.dateTime = when;
        m.values.fill(50);
        return m;
    }

    QStringList orphanedMeasurements()
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec("SELECT MKEY, CustNo FROM KADATA WHERE CustNo NOT IN (SELECT CustNo FROM KACUST)"));
        QStringList orphans;
        while (q.next()) orphans << q.value(0).toString() + ":" + q.value(1).toString();
        return orphans;
    }
};

}  // namespace

TORK_ON_BOTH_ENGINES(RecordsConcurrency);

// Two desks save a measurement for one patient at the same moment: both land, and the patient's
// latest measurement date is the later of the two, whichever commits last.
TEST_P(RecordsConcurrency, TwoSavesForOnePatientBothLandWithTheLaterDate)
{
    const PatientRecord patient = addPatient("P1", "Ada");
    for (int round = 0; round < kRounds; ++round) {
        const double later = 46000 + 2 * round + 1, earlier = 46000 + 2 * round;
        QString errors[2];
        race({[&](QSqlDatabase& desk) {
                  MeasurementRecord m = measurementAt(later);
                  m.patientNumber = "P1";
                  errors[0] = saveMeasurement(desk, patient.rowId, m);
              },
              [&](QSqlDatabase& desk) {
                  MeasurementRecord m = measurementAt(earlier);
                  m.patientNumber = "P1";
                  errors[1] = saveMeasurement(desk, patient.rowId, m);
              }});
        ASSERT_EQ(errors[0], QString()) << round;
        ASSERT_EQ(errors[1], QString()) << round;
        ASSERT_EQ(measurementCount(db, "P1"), 2 * (round + 1)) << round;
        ASSERT_EQ(patientByRowId(db, patient.rowId)->latestMeasurement, later) << round;
    }
}

// One desk renumbers a patient while another saves a measurement for it: the measurement ends
// under the number the patient has in the end, never under a number nobody has.
TEST_P(RecordsConcurrency, RenumberingRacingASaveLeavesNoMeasurementWithoutItsPatient)
{
    PatientRecord patient = addPatient("R0", "Ben");
    for (int round = 0; round < kRounds; ++round) {
        const QString before = QStringLiteral("R%1").arg(round), after = QStringLiteral("R%1").arg(round + 1);
        QString errors[2];
        race({[&](QSqlDatabase& desk) {
                  PatientRecord renumbered = patient;
                  renumbered.number = after;
                  errors[0] = updatePatientDetails(desk, renumbered, before, false);
              },
              [&](QSqlDatabase& desk) {
                  MeasurementRecord m = measurementAt(47000 + round);
                  m.patientNumber = before;
                  errors[1] = saveMeasurement(desk, patient.rowId, m);
              }});
        ASSERT_EQ(errors[0], QString()) << round;
        ASSERT_EQ(errors[1], QString()) << round;
        patient.number = after;
        ASSERT_EQ(orphanedMeasurements(), QStringList()) << round;
        ASSERT_EQ(measurementCount(db, after), round + 1) << round;
    }
}

// A desk deletes a patient while another saves for it: either the save comes first and the
// deletion takes its measurement along, or the save finds no patient and stores nothing.
TEST_P(RecordsConcurrency, DeletionRacingASaveLeavesNoMeasurementWithoutItsPatient)
{
    for (int round = 0; round < kRounds; ++round) {
        const PatientRecord patient = addPatient(QStringLiteral("D%1").arg(round), "Cleo");
        QString saveError, deleteError;
        race({[&](QSqlDatabase& desk) { deleteError = deletePatient(desk, patient); },
              [&](QSqlDatabase& desk) {
                  MeasurementRecord m = measurementAt(48000 + round);
                  m.patientNumber = patient.number;
                  saveError = saveMeasurement(desk, patient.rowId, m);
              }});
        ASSERT_EQ(deleteError, QString()) << round;
        if (!saveError.isEmpty()) {
            EXPECT_TRUE(saveError.contains("no longer in the database")) << saveError.toStdString();
        }
        ASSERT_EQ(orphanedMeasurements(), QStringList()) << round;
    }
}

// Two desks create a patient with the same number, in different letter case, at the same
// moment: one wins, the other is told the number is taken and by whom.
TEST_P(RecordsConcurrency, TwoDesksCreatingOneNumberOneWinsTheOtherIsToldItIsTaken)
{
    if (GetParam() == SqlDialect::Engine::File) GTEST_SKIP() << "one desk per file; its windows check the number before they store it";
    for (int round = 0; round < kRounds; ++round) {
        QString errors[2];
        const QString names[2] = {"Desk One", "Desk Two"};
        const QString numbers[2] = {QStringLiteral("N%1").arg(round), QStringLiteral("n%1").arg(round)};
        race({[&](QSqlDatabase& desk) {
                  PatientRecord p;
                  p.number = numbers[0];
                  p.name = names[0];
                  errors[0] = appendPatient(desk, p);
              },
              [&](QSqlDatabase& desk) {
                  PatientRecord p;
                  p.number = numbers[1];
                  p.name = names[1];
                  errors[1] = appendPatient(desk, p);
              }});
        ASSERT_EQ(errors[0].isEmpty() + errors[1].isEmpty(), 1) << round << ": " << errors[0].toStdString() << " | " << errors[1].toStdString();
        const int winner = errors[0].isEmpty() ? 0 : 1;
        EXPECT_EQ(errors[1 - winner], "Patient number is already taken and is named\r\n [ " + names[winner] + " ] ! \r\nPlease input a new number.");
        EXPECT_EQ(findPatient(db, numbers[0], Qt::CaseInsensitive)->name, names[winner]);
    }
}
