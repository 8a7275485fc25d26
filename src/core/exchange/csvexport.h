#pragma once
// The patients and their measurements as two CSV files (RFC 4180, UTF-8, a header line in
// words with units, CRLF line ends) for a spreadsheet or a statistics program:
//   patients.csv      every KACUST column, dates as ISO 8601 (empty when unknown), sex as
//                     "male" or "female", other yes/no columns as "yes" or "no";
//   measurements.csv  one row per measurement: its key, patient number, date (ISO 8601),
//                     potential ("high" or "normal"), the 24 values in uA, their 24 qualities
//                     (from STD, empty when it is), the memo, and with the analysis the derived
//                     figures of every finished measurement.
// Numbers are written in the shortest form that reads back as the same value; a text that a
// spreadsheet would take for a formula is written with a leading apostrophe. Both files are
// written beside their names and take them together at the end; csv-export.sha256 beside them
// lists the SHA-256 of both as `sha256sum -c` checks it, so that a pair cut in two between the
// two names (a kill, a pulled stick) is told from a whole one.
// The rows are streamed: the memory needed does not grow with the number of rows.

#include "core/app/meridians.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <functional>

namespace tork {

inline constexpr char kPatientsCsvFile[] = "patients.csv";
inline constexpr char kMeasurementsCsvFile[] = "measurements.csv";
inline constexpr char kCsvChecksumsFile[] = "csv-export.sha256";

struct CsvExportOptions {
    bool analysis = false;
    // The compensation factors of the analysis, by meridian number.
    std::array<double, kMeridianCount> compensationFactors{};
};

struct CsvExportOutcome {
    QString error;            // empty when both files were written
    qint64 patients = 0;
    qint64 measurements = 0;
    qint64 analysed = 0;      // measurements with the derived figures
};

// Rows written so far and the rows of both tables.
using CsvProgress = std::function<void(qint64 done, qint64 total)>;

// Writes both files and their checksum list into DIRECTORY (made when missing), replacing files
// of those names. A failure before the files take their names keeps the files that were there;
// one stopped between the two names leaves a list that the pair does not match.
CsvExportOutcome exportCsv(QSqlDatabase& main, const QString& directory, const CsvExportOptions& options,
                           const CsvProgress& progress = {});

// Stops every CSV export right after its first file took its name, as a kill there would,
// while the object lives: the way to show what a reader then finds.
class CsvExportStoppedAfterFirstFile {
public:
    CsvExportStoppedAfterFirstFile();
    ~CsvExportStoppedAfterFirstFile();
    CsvExportStoppedAfterFirstFile(const CsvExportStoppedAfterFirstFile&) = delete;
    CsvExportStoppedAfterFirstFile& operator=(const CsvExportStoppedAfterFirstFile&) = delete;
};

// One text field as RFC 4180 writes it: quoted when it holds a comma, a quote or a line break or
// begins or ends with a blank; one that begins with "=", "+", "-", "@", a tab or a carriage
// return gets a leading apostrophe, so that a spreadsheet shows it as text instead of running
// it as a formula.
void appendCsvField(QByteArray& line, const QByteArray& utf8);

}  // namespace tork
