/*
 * Funnels each window's write to patients and measurements through one records call and, only when
 * that call returned no error text, through an announcement to the local notifier plus a NOTIFY on
 * the server's change channel when the dialect has one. Adding or retyping entered values and
 * deleting a measurement run inside withLatestDate, which opens a savepoint so that the write and
 * the refresh of the patient's latest measurement date are kept together or not at all. Every
 * public edit returns the error text of the first failing step, or empty.
 */
#include "core/records/recordeditor.h"

#include "core/records/recordedits.h"
#include "core/storage/connection.h"
#include "core/storage/dialect.h"

namespace tork {

namespace {

// Builds a patient-level change with measurement key 0; an empty PREVIOUS makes patientCountChange
// report 1, a non-empty one reports 0.
RecordChange patientChange(RecordChange::Kind kind, const QString& number, const QString& previous = {})
{
    return RecordChange{kind, number, previous, 0};
}

// Builds a measurement-level change with no previous number; patientCountChange reports 0 for both
// measurement kinds whatever the numbers hold.
RecordChange measurementChange(RecordChange::Kind kind, qint64 key, const QString& number)
{
    return RecordChange{kind, number, {}, key};
}

}  // namespace

RecordEditor::RecordEditor(QSqlDatabase db, RecordsNotifier* notifier) : db_(std::move(db)), notifier_(notifier) {}

// Passes ERROR through unchanged, so only an empty error reaches the local announcement and the
// server NOTIFY; the NOTIFY's own result is discarded and never turns a stored edit into a
// failure.
QString RecordEditor::announced(const QString& error, const RecordChange& change)
{
    if (!error.isEmpty()) return error;
    if (notifier_) notifier_->announce(change);
    // The other desks on a shared server hear of it when the edit is committed. Telling them is
    // a courtesy: a failure is logged and the edit stands.
    if (const QString channel = SqlDialect::of(db_).changeChannel(); !channel.isEmpty())
        (void)execute(db_, QStringLiteral("NOTIFY ") + channel);
    return error;
}

template <typename Write>
QString RecordEditor::withLatestDate(const QString& patientNumber, Write write)
{
    // release() below is reached only when the savepoint opened and both the write and the date
    // refresh returned empty.
    Savepoint work(db_);
    if (!work.error().isEmpty()) return work.error();
    if (QString e = write(); !e.isEmpty()) return e;
    // The refresh runs after WRITE, so it recomputes the latest date with the added, retyped or
    // deleted row already in place.
    if (QString e = refreshLatestMeasurement(db_, patientNumber); !e.isEmpty()) return e;
    // release()'s error text becomes the result, so a failed release counts as a failed edit and
    // is not announced.
    return work.release();
}

QString RecordEditor::addPatient(PatientRecord& record)
{
    // appendPatient fills record.rowId; the change carries no previous number, so listeners count
    // one more patient.
    return announced(tork::appendPatient(db_, record), patientChange(RecordChange::Kind::PatientChanged, record.number));
}

QString RecordEditor::updatePatient(const PatientRecord& record, const QString& previousNumber, bool memoEdited)
{
    // Passing previousNumber lets listeners find the patient under his old number, and because it
    // is non-empty the patient count is reported as unchanged.
    return announced(updatePatientDetails(db_, record, previousNumber, memoEdited),
                     patientChange(RecordChange::Kind::PatientChanged, record.number, previousNumber));
}

QString RecordEditor::deletePatient(const PatientRecord& record)
{
    // PatientDeleted makes patientCountChange report -1.
    return announced(tork::deletePatient(db_, record), patientChange(RecordChange::Kind::PatientDeleted, record.number));
}

QString RecordEditor::refreshLatestDate(const QString& patientNumber)
{
    // The number is passed as its own previous number so the announcement reads as an edit with a
    // count change of 0, not as a new patient.
    return announced(refreshLatestMeasurement(db_, patientNumber),
                     patientChange(RecordChange::Kind::PatientChanged, patientNumber, patientNumber));
}

QString RecordEditor::saveMeasurement(qint64 patientRowId, MeasurementRecord& record)
{
    // record.key is read only after the save, so whatever key the save leaves in the record is the
    // one announced.
    const QString error = tork::saveMeasurement(db_, patientRowId, record);
    return announced(error, measurementChange(RecordChange::Kind::MeasurementChanged, record.key, record.patientNumber));
}

QString RecordEditor::addEnteredValues(const QString& patientNumber, double dateTime, bool highPotential, const QString& memo,
                                      const std::array<double, 24>& values)
{
    MeasurementRecord record;
    record.patientNumber = patientNumber;
    record.dateTime = dateTime;
    record.highPotential = highPotential;
    record.memo = memo;
    record.values = values;
    // The lambda captures record by reference, so the key appendMeasurement stores in it is the
    // one announced below.
    const QString error = withLatestDate(patientNumber, [&] { return appendMeasurement(db_, record); });
    return announced(error, measurementChange(RecordChange::Kind::MeasurementChanged, record.key, record.patientNumber));
}

QString RecordEditor::updateEnteredValues(qint64 key, const QString& patientNumber, double dateTime, bool highPotential,
                                          const QString& memo, const std::array<double, 24>& values)
{
    // The date refresh follows because dateTime may have moved the patient's latest measurement.
    const QString error = withLatestDate(
        patientNumber, [&] { return tork::updateEnteredValues(db_, key, dateTime, highPotential, memo, values); });
    return announced(error, measurementChange(RecordChange::Kind::MeasurementChanged, key, patientNumber));
}

QString RecordEditor::updateMeasurementMemo(qint64 key, const QString& patientNumber, const QString& memo)
{
    // No date refresh: only the memo column changes, so the latest date cannot move.
    return announced(tork::updateMeasurementMemo(db_, key, memo),
                     measurementChange(RecordChange::Kind::MeasurementChanged, key, patientNumber));
}

QString RecordEditor::deleteMeasurement(qint64 key, const QString& patientNumber)
{
    // The refresh after the delete recomputes the latest date from the measurements that remain.
    const QString error = withLatestDate(patientNumber, [&] { return tork::deleteMeasurement(db_, key); });
    return announced(error, measurementChange(RecordChange::Kind::MeasurementDeleted, key, patientNumber));
}

// An empty error with a default RecordChange, whose kind is RecordsReplaced, so patientCountChange
// gives nullopt and listeners read everything again.
void RecordEditor::recordsReplaced() { announced({}, RecordChange{}); }

}  // namespace tork
