#pragma once
// The current patient and measurement (what the measurement window holds) taken from stored
// rows, and kept with those rows when they are changed while they are held.

#include "core/app/programstate.h"
#include "core/measure/currentmeasurement.h"
#include "core/records/patients.h"
#include "core/records/recordsnotifier.h"

#include <QSqlDatabase>

namespace tork {

// New values in memory: the compensated values follow the compensation factors and the
// analysis returns to its first page and charts.
void takeValues(ProgramState& state, CurrentMeasurement& measurement, const std::array<double, kPointCount>& values,
                const std::array<double, kPointCount>& quality);
// The stored patient becomes the current patient.
void takePatient(ProgramState& state, const PatientRecord& patient);
// The stored measurement becomes the current one: its values, time, potential, notes and key.
void takeMeasurement(ProgramState& state, CurrentMeasurement& measurement, const MeasurementRecord& stored);
// The current measurement as a new row of the patient PATIENT_NUMBER, with its quality scores.
MeasurementRecord measurementToStore(const ProgramState& state, const CurrentMeasurement& measurement, const QString& patientNumber);

// After CHANGE the current patient takes his stored details again when his row was edited or
// renumbered, and the current measurement its stored columns when its row was rewritten; a
// current measurement whose row is gone is no longer a stored one (key 0) and stays in memory.
// Values that did not change leave the analysis's pages and charts as they are. Returns an
// error text (the rows could not be read) or empty.
[[nodiscard]] QString followRecordChange(QSqlDatabase& db, const RecordChange& change, ProgramState& state,
                                         CurrentMeasurement& measurement);

}  // namespace tork
