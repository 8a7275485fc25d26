/*
 * Copies stored patient and measurement rows into the program state and the current measurement,
 * builds a new row from them, and brings them back in line with the database after a record
 * change. followRecordChange first decides whether a change touches what is held, then re-reads
 * the row through followPatient or followMeasurement. A failed lookup returns its error text and
 * leaves the state alone. takeValues is the single path by which values enter memory: it
 * recomputes the compensated values and resets the chart choices.
 */
#include "core/measure/currentrecords.h"

#include "core/records/recordedits.h"

namespace tork {

namespace {

// Notes count as unchanged when the held lines equal the memo split by linesFromMemo, or when the
// lines joined with newlines equal the memo.
bool sameNotes(const QStringList& lines, const QString& memo)
{
    return lines == linesFromMemo(memo) || lines.join(u'\n') == memo;
}

// The stored columns of the row the current measurement came from, taken again.
void takeChangedColumns(ProgramState& state, CurrentMeasurement& measurement, const MeasurementRecord& stored)
{
    state.measurementDateTime = stored.dateTime;
    state.highPotential = stored.highPotential;
    // Notes are replaced only when they really differ, so held text that matches the stored memo
    // either way is kept as it is.
    if (!sameNotes(state.measurementMemo, stored.memo)) state.measurementMemo = linesFromMemo(stored.memo);
    // Values and quality are taken only when either differs, because takeValues resets the chart
    // choices and unchanged values must leave them alone.
    if (stored.values != measurement.values || stored.quality != measurement.quality)
        takeValues(state, measurement, stored.values, stored.quality);
}

QString followPatient(QSqlDatabase& db, const QString& number, ProgramState& state)
{
    const Lookup<PatientRecord> patient = findPatient(db, number);
    // A failed lookup returns its error; a patient who is not found leaves the current details as
    // they are and returns empty.
    if (patient.failed()) return patient.error();
    if (patient.found()) takePatient(state, *patient);
    return {};
}

QString followMeasurement(QSqlDatabase& db, ProgramState& state, CurrentMeasurement& measurement)
{
    const Lookup<MeasurementRecord> stored = findMeasurement(db, state.currentMeasurementKey);
    if (stored.failed()) return stored.error();
    if (stored.found()) takeChangedColumns(state, measurement, *stored);
    else state.currentMeasurementKey = 0;
    return {};
}

}  // namespace

void takeValues(ProgramState& state, CurrentMeasurement& measurement, const std::array<double, kPointCount>& values,
                const std::array<double, kPointCount>& quality)
{
    measurement.values = values;
    measurement.quality = quality;
    // Points run from 1 to kPointCount and are stored at index me - 1, each scaled by the
    // compensation factor of its point's meridian.
    for (int me = 1; me <= kPointCount; ++me)
        measurement.compensated[me - 1] = values[me - 1] * state.tables.compensationFactor(meridianOfPoint(me));
    // A row with no values leaves hasData false.
    measurement.hasData = measurement.anyValue();
    // Setting every chart choice to 1 returns the analysis to its first charts.
    state.chartChoices.fill(1);
}

void takePatient(ProgramState& state, const PatientRecord& patient)
{
    state.patient.number = patient.number;
    state.patient.name = patient.name;
    state.patient.isMale = patient.male;
    state.patient.birthDate = patient.birthDate;
    state.patient.address = patient.address;
    state.patient.telephone = patient.telephone;
}

void takeMeasurement(ProgramState& state, CurrentMeasurement& measurement, const MeasurementRecord& stored)
{
    state.measurementDateTime = stored.dateTime;
    state.highPotential = stored.highPotential;
    state.measurementMemo = linesFromMemo(stored.memo);
    state.currentMeasurementKey = int(stored.key);
    takeValues(state, measurement, stored.values, stored.quality);
}

MeasurementRecord measurementToStore(const ProgramState& state, const CurrentMeasurement& measurement, const QString& patientNumber)
{
    MeasurementRecord row;
    row.patientNumber = patientNumber;
    row.dateTime = state.measurementDateTime;
    row.highPotential = state.highPotential;
    row.memo = memoFromLines(state.measurementMemo);
    row.values = measurement.values;
    row.hasQuality = true;
    row.quality = measurement.quality;
    return row;
}

QString followRecordChange(QSqlDatabase& db, const RecordChange& change, ProgramState& state, CurrentMeasurement& measurement)
{
    const QString current = state.patient.number;
    const bool stored = state.currentMeasurementKey > 0;
    using Kind = RecordChange::Kind;
    switch (change.kind) {
    case Kind::PatientChanged:
        // A renumbered patient is matched by his previous number and then looked up under the new
        // one in patientNumber.
        if (current.isEmpty() || change.previousNumber != current) return {};
        return followPatient(db, change.patientNumber, state);
    case Kind::PatientDeleted:
        // His measurements went with him.
        if (stored && !current.isEmpty() && change.patientNumber == current) state.currentMeasurementKey = 0;
        return {};
    case Kind::MeasurementChanged:
        // Only a change to the held stored row matters; a measurement that was never stored (key
        // 0) ignores every measurement change.
        if (!stored || change.measurementKey != state.currentMeasurementKey) return {};
        return followMeasurement(db, state, measurement);
    case Kind::MeasurementDeleted:
        if (stored && change.measurementKey == state.currentMeasurementKey) state.currentMeasurementKey = 0;
        return {};
    case Kind::RecordsReplaced:
        // The patient is read again first; if that read fails, its error ends the call before the
        // measurement is read.
        if (!current.isEmpty())
            if (QString error = followPatient(db, current, state); !error.isEmpty()) return error;
        return stored ? followMeasurement(db, state, measurement) : QString();
    }
    return {};
}

}  // namespace tork
