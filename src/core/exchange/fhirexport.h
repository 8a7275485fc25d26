#pragma once
// The patients and their finished measurements as one HL7 FHIR R4 Bundle of type
// "collection" for a clinic records system: the program's CodeSystem, a Patient per patient,
// an Observation per finished measurement (the 24 point values, the derived figures and the
// five states as components) and, when asked, a DiagnosticReport per measurement holding
// the printed analysis report as a PDF. The bundle is written as a stream, one resource at a
// time, so the memory needed does not grow with the number of rows.

#include "core/analysis/analysis.h"
#include "core/app/meridians.h"

#include <QByteArray>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace tork {

// The printed analysis report of a finished measurement, or why it cannot be made.
struct FhirReportPdf {
    QByteArray pdf;
    QString error;
};
// Makes the report of RECORD (analysed as RESULT) for a patient living at ADDRESS.
using FhirReportMaker = std::function<FhirReportPdf(const AnalysisRecord& record, const AnalysisResult& result, const QString& address)>;

struct FhirExportOptions {
    QString identifierSystem;                 // the practice's system of patient numbers
    std::optional<QString> patientNumber;     // only this patient (letter case aside)
    std::optional<QDate> since;               // only measurements of this day or later, and their patients
    std::array<double, kMeridianCount> compensationFactors{};
    FhirReportMaker report;                   // empty: no DiagnosticReports
};

struct FhirExportOutcome {
    QString error;             // empty when the file was written
    qint64 patients = 0;
    qint64 observations = 0;
    qint64 reports = 0;
    qint64 leftOut = 0;        // measurements that cannot be analysed (unfinished) and are not written
};

// Rows read so far and the rows to read.
using FhirProgress = std::function<void(qint64 done, qint64 total)>;

// Writes the bundle to PATH, replacing a file of that name only when it is complete.
FhirExportOutcome exportFhir(QSqlDatabase& main, const QString& path, const FhirExportOptions& options,
                             const FhirProgress& progress = {});

// The effective time of a stored date-time with the offset of the local time zone at that
// moment ("2025-03-01T09:30:00+01:00"); empty for no date.
QByteArray fhirDateTime(double days);

}  // namespace tork
