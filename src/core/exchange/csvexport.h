#pragma once
// The patients and their measurements as two CSV files (RFC 4180, UTF-8, a header line, CRLF
// line ends) for a spreadsheet or a statistics program:
//   patients.csv      every KACUST column, dates as ISO 8601 (empty when unknown), yes/no as 1/0;
//   measurements.csv  one row per measurement: MKEY, CustNo, MeDate (ISO 8601), MeVota (1 = high),
//                     ME1..ME24, Quality1..Quality24 (from STD, empty when it is), MEMO1, and with
//                     the analysis the derived figures of every finished measurement.
// The rows are streamed: the memory needed does not grow with the number of rows.

#include "core/app/meridians.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <functional>

namespace tork {

inline constexpr char kPatientsCsvFile[] = "patients.csv";
inline constexpr char kMeasurementsCsvFile[] = "measurements.csv";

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

// Writes both files into DIRECTORY (made when missing), replacing files of those names. Each
// file appears whole or not at all.
CsvExportOutcome exportCsv(QSqlDatabase& main, const QString& directory, const CsvExportOptions& options,
                           const CsvProgress& progress = {});

// One field as RFC 4180 writes it: quoted when it holds a comma, a quote or a line break.
void appendCsvField(QByteArray& line, const QByteArray& utf8);

}  // namespace tork
