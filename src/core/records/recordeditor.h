#pragma once
// The one way the windows write patients and measurements: each edit is one records call
// (with the patient's latest measurement date kept in the same unit of work where the edit
// moves it) and, when it succeeded, one announcement through the notifier.

#include "core/records/patients.h"
#include "core/records/recordsnotifier.h"

#include <QSqlDatabase>
#include <QString>
#include <array>

namespace tork {

class RecordEditor {
public:
    // NOTIFIER may be null: the edits are then written without an announcement.
    RecordEditor(QSqlDatabase db, RecordsNotifier* notifier);

    // Each returns an error text or empty.

    // A new patient; sets record.rowId.
    [[nodiscard]] QString addPatient(PatientRecord& record);
    // The patient editor's columns (see updatePatientDetails), renumbering his measurements
    // when the number changed from PREVIOUS_NUMBER.
    [[nodiscard]] QString updatePatient(const PatientRecord& record, const QString& previousNumber, bool memoEdited);
    [[nodiscard]] QString deletePatient(const PatientRecord& record);
    // The patient's latest measurement date taken again from his measurements, which mends a
    // date left wrong by another program.
    [[nodiscard]] QString refreshLatestDate(const QString& patientNumber);

    // A new measurement of the patient PATIENT_ROW_ID as he is stored now (see saveMeasurement).
    [[nodiscard]] QString saveMeasurement(qint64 patientRowId, MeasurementRecord& record);
    // A measurement of PATIENT_NUMBER typed by hand.
    [[nodiscard]] QString addEnteredValues(const QString& patientNumber, double dateTime, bool highPotential, const QString& memo,
                                           const std::array<double, 24>& values);
    // Rewrites the typed columns of the measurement KEY of PATIENT_NUMBER (see updateEnteredValues).
    [[nodiscard]] QString updateEnteredValues(qint64 key, const QString& patientNumber, double dateTime, bool highPotential,
                                              const QString& memo, const std::array<double, 24>& values);
    // Rewrites the notes of the measurement KEY of PATIENT_NUMBER and nothing else.
    [[nodiscard]] QString updateMeasurementMemo(qint64 key, const QString& patientNumber, const QString& memo);
    [[nodiscard]] QString deleteMeasurement(qint64 key, const QString& patientNumber);

    // An import wrote to the database: everything shown is read again.
    void recordsReplaced();

    // The database the edits go to, for the look-ups around them.
    QSqlDatabase& db() { return db_; }

private:
    // Runs WRITE and then refreshes PATIENT_NUMBER's latest measurement date, both or neither.
    template <typename Write>
    QString withLatestDate(const QString& patientNumber, Write write);
    QString announced(const QString& error, const RecordChange& change);

    QSqlDatabase db_;
    RecordsNotifier* notifier_;
};

}  // namespace tork
