#pragma once
// A stored measurement (KADATA) and its patient (KACUST), or the measurement the measurement
// window holds and the current patient, as the record under analysis.

#include "core/analysis/analysis.h"
#include "core/app/programstate.h"
#include "core/records/patients.h"

#include <QSqlDatabase>
#include <optional>

namespace tork {

// The measurement's columns and the patient's number, name, telephone, gender and birth date.
// Without a patient row the record keeps the measurement's patient number, a male gender and
// an unknown birth date.
AnalysisRecord analysisRecordOf(const MeasurementRecord& measurement, const std::optional<PatientRecord>& patient);
// The measurement's columns with the patient of SHOWN: the record under analysis moved to
// another measurement of the same patient.
AnalysisRecord analysisRecordOf(const MeasurementRecord& measurement, const AnalysisRecord& shown);
// The measurement the measurement window holds: VALUES and QUALITY with the time, potential,
// key and notes of STATE, under STATE's current patient.
AnalysisRecord analysisRecordOf(const ProgramState& state, const std::array<double, kPointCount>& values,
                                const std::array<double, kPointCount>& quality);
// Whether the measurement can be analysed (see AnalysisRecord::isAnalysable); one that cannot
// is shown as "Unfinished".
bool isFinished(const MeasurementRecord& measurement);

struct StoredMeasurement {
    enum class Status {
        Loaded,
        Missing,     // no row with the key
        Unfinished,  // a value at 0 or below: not analysed
        Failed,      // the database could not be read: see error
    };
    Status status = Status::Missing;
    QString error;               // for Failed: the database file and the cause
    AnalysisRecord record;       // filled for Loaded and Unfinished
    bool patientFound = false;   // the measurement's patient number names a KACUST row
};

[[nodiscard]] StoredMeasurement loadStoredMeasurement(QSqlDatabase& db, qint64 measurementKey);

}  // namespace tork
