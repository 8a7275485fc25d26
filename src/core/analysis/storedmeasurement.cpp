/*
 * Builds the AnalysisRecord the analysis works on from three sources: a stored measurement with an
 * optional patient row, a stored measurement under the patient of a record already shown, or the
 * measurement window's unsaved values under the program state's patient. loadStoredMeasurement
 * reads the measurement by key, then its patient by the measurement's patient number, and reports
 * Failed, Missing, Unfinished or Loaded. isFinished and the split between Loaded and Unfinished
 * both rest on AnalysisRecord::isAnalysable.
 */
#include "core/analysis/storedmeasurement.h"

namespace tork {

AnalysisRecord analysisRecordOf(const MeasurementRecord& measurement, const std::optional<PatientRecord>& patient)
{
    AnalysisRecord record;
    record.values = measurement.values;
    record.quality = measurement.quality;
    record.measuredAt = measurement.dateTime;
    record.highPotential = measurement.highPotential;
    record.notes = measurement.memo;
    record.measurementKey = int(measurement.key);
    record.patientNo = measurement.patientNumber;
    // Patient fields are set only from a row; without one they keep AnalysisRecord's defaults,
    // while patientNo still comes from the measurement.
    if (patient) {
        record.name = patient->name;
        record.telephone = patient->telephone;
        record.isMale = patient->male;
        record.birthDate = patient->birthDate;
    }
    return record;
}

AnalysisRecord analysisRecordOf(const MeasurementRecord& measurement, const AnalysisRecord& shown)
{
    AnalysisRecord record = analysisRecordOf(measurement, std::nullopt);
    // The patient number is taken from SHOWN as well, replacing the one the measurement row
    // carries.
    record.patientNo = shown.patientNo;
    record.name = shown.name;
    record.telephone = shown.telephone;
    record.isMale = shown.isMale;
    record.birthDate = shown.birthDate;
    return record;
}

AnalysisRecord analysisRecordOf(const ProgramState& state, const std::array<double, kPointCount>& values,
                                const std::array<double, kPointCount>& quality)
{
    AnalysisRecord record;
    record.values = values;
    record.quality = quality;
    record.measuredAt = state.measurementDateTime;
    record.highPotential = state.highPotential;
    record.measurementKey = state.currentMeasurementKey;
    // The memo is held as a list of lines in the state and becomes one text with a newline between
    // lines.
    record.notes = state.measurementMemo.join(QLatin1Char('\n'));
    record.patientNo = state.patient.number;
    record.name = state.patient.name;
    record.telephone = state.patient.telephone;
    record.isMale = state.patient.isMale;
    record.birthDate = state.patient.birthDate;
    return record;
}

bool isFinished(const MeasurementRecord& measurement) { return analysisRecordOf(measurement, std::nullopt).isAnalysable(); }

StoredMeasurement loadStoredMeasurement(QSqlDatabase& db, qint64 measurementKey)
{
    StoredMeasurement stored;
    const Lookup<MeasurementRecord> measurement = findMeasurement(db, measurementKey);
    const Lookup<PatientRecord> patient =
        measurement.found() ? findPatient(db, measurement->patientNumber) : Lookup<PatientRecord>();
    // A query that failed is never taken for a missing row: the analysis would then go on
    // with the defaults of a patient who is not there.
    for (const QString& error : {measurement.error(), patient.error()})
        if (!error.isEmpty()) {
            stored.status = StoredMeasurement::Status::Failed;
            stored.error = error;
            return stored;
        }
    // No row and no error: status keeps its default, Missing, and record stays
    // default-constructed.
    if (!measurement.found()) return stored;
    stored.patientFound = patient.found();
    stored.record = analysisRecordOf(*measurement, patient.row());
    stored.status = stored.record.isAnalysable() ? StoredMeasurement::Status::Loaded : StoredMeasurement::Status::Unfinished;
    return stored;
}

}  // namespace tork
