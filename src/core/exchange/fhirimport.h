#pragma once
// Patients from a clinic records system: the Patient resources of an HL7 FHIR R4 Bundle (or a
// single Patient resource) become patients of the main database. A patient whose identifier
// of the practice's system names a stored patient number (letter case aside, as the patient
// editor keeps numbers apart) is updated in the columns FHIR carries; the others are added.
// Nothing is written unless the whole file reads and checks, and then all in one transaction.

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

namespace tork {

// The longest patient number, as the patient editor takes it.
inline constexpr int kLongestPatientNumber = 15;

struct FhirPatientChange {
    enum class Kind { Add, Update, Unchanged };
    Kind kind = Kind::Add;
    QString number;        // the stored number, or the one to be stored
    QString name;
    QStringList changes;   // for an update: one line per column, "Tel: "1" -> "2""
};

struct FhirImportOutcome {
    // Empty when the file was read (and, unless a dry run, written); otherwise the reasons,
    // each naming the resource and the field, and nothing was changed.
    QStringList errors;
    std::vector<FhirPatientChange> patients;
    int otherResources = 0;   // resources of the bundle that are not patients, left aside

    bool ok() const { return errors.isEmpty(); }
    int count(FhirPatientChange::Kind kind) const;
};

// Reads JSON (a Bundle or a Patient) and, unless DRY_RUN, writes its patients to MAIN.
// IDENTIFIER_SYSTEM is the practice's system of patient numbers.
FhirImportOutcome importFhirPatients(QSqlDatabase& main, const QByteArray& json, const QString& identifierSystem, bool dryRun);

// The outcome as lines for the operator: one per patient added or updated (with what changes),
// then a summary line.
QStringList describeFhirImport(const FhirImportOutcome& outcome, bool dryRun);

}  // namespace tork
