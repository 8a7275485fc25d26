#pragma once
// Announces each change the program made to patients and measurements, so that every window
// showing them reads them again. RecordEditor announces after a write that succeeded; a write
// that failed announces nothing.

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace tork {

struct RecordChange {
    enum class Kind {
        PatientChanged,       // added, edited or renumbered
        PatientDeleted,       // with all his measurements
        MeasurementChanged,   // added or rewritten
        MeasurementDeleted,
        RecordsReplaced,      // an import: any patient and measurement may have changed
    };
    Kind kind = Kind::RecordsReplaced;
    QString patientNumber;      // the patient concerned, by his number after the change
    QString previousNumber;     // PatientChanged: his number before (empty for a new patient)
    qint64 measurementKey = 0;  // MeasurementChanged and MeasurementDeleted: the row

    // How the number of patients moved: 1 for a new patient, -1 for a deleted one, 0 for any
    // other edit; nullopt when the change does not tell (an import, another desk's edits).
    std::optional<int> patientCountChange() const;

    bool operator==(const RecordChange&) const = default;
};

class RecordsNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void announce(const RecordChange& change) { emit changed(change); }

    // Where the main database is shared by several desks, the edits of the other desks are
    // announced as well (as "any record may have changed"), as soon as the server tells of them.
    void followOtherDesks(QSqlDatabase db);

signals:
    void changed(const tork::RecordChange& change);
};

}  // namespace tork
