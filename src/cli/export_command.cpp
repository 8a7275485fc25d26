// tork-tool export --csv DIR [--analysis]
// tork-tool export --fhir OUT.json [--patient NO] [--since YYYY-MM-DD] [--with-report] [--identifier-system URI]

#include "commands.h"

#include "core/exchange/csvexport.h"
#include "core/exchange/fhirexport.h"
#include "drawing/report/reportpdf.h"

#include <QDir>

namespace tork::cli {
namespace {

// Implements the export command, which writes the main database's patients and measurements either
// as a pair of CSV files or as one FHIR bundle. runExport parses the options and cross-checks
// them, refusing any option that belongs to the other format. It then hands the program folder to
// exportCsvFiles or exportFhirBundle. Each helper first gathers its options (compensation factors,
// identifier system, filters) and opens the main database read-only only after those succeed. It
// then runs the exporter under a terminal progress display and turns the outcome into an error
// with status 1 or a summary line with status 0.
int exportCsvFiles(const ProgramFolder& folder, const QString& directory, bool analysis)
{
    CsvExportOptions options;
    options.analysis = analysis;
    // A plain export never reads the compensation factors. With --analysis, failing to get them
    // ends with status 1 before the database is opened.
    if (options.analysis) {
        const auto factors = settingsCompensationFactors(folder);
        if (!factors) return 1;
        options.compensationFactors = *factors;
    }
    Database database;
    if (!openMainDatabase(folder, database, OpenMode::ReadOnly)) return 1;
    QSqlDatabase db = database.db();
    CsvExportOutcome outcome;
    {
        TerminalProgress progress(Tool::tr("Writing CSV"));
        // The callback passes done and total straight to the progress display.
        outcome = exportCsv(db, directory, options, [&](qint64 done, qint64 total) { progress.show(done, total); });
    }
    // A non-empty error string is the only failure signal checked here; the counts are not read in
    // that case.
    if (!outcome.error.isEmpty()) {
        err() << "tork-tool: " << outcome.error << Qt::endl;
        return 1;
    }
    const QString patients = QString::number(outcome.patients);
    const QString measurements = QString::number(outcome.measurements);
    // The summary names the two files by joining DIR with kPatientsCsvFile and
    // kMeasurementsCsvFile.
    const QString patientsFile = QDir(directory).filePath(kPatientsCsvFile);
    const QString measurementsFile = QDir(directory).filePath(kMeasurementsCsvFile);
    // Only the --analysis wording adds the count of analysed measurements, as the fifth argument.
    out() << (options.analysis ? Tool::tr("Wrote %1 patients to %2 and %3 measurements to %4, %5 of them analysed.")
                                     .arg(patients, patientsFile, measurements, measurementsFile, QString::number(outcome.analysed))
                               : Tool::tr("Wrote %1 patients to %2 and %3 measurements to %4.")
                                     .arg(patients, patientsFile, measurements, measurementsFile))
          << Qt::endl;
    return 0;
}

// Choices of a FHIR export, filled in by runExport. patient and since stay empty when their
// options are absent, and they are copied into FhirExportOptions as they are.
struct FhirChoices {
    QString path;
    std::optional<QString> patient;
    std::optional<QDate> since;
    bool withReport = false;
    QString identifierSystem;   // empty: the folder's
};

// Settings are loaded first, because both checkedCompensationFactors and the PDF report generator
// take the loaded state. Any preparation step that fails returns 1 before the database is opened.
int exportFhirBundle(const ProgramFolder& folder, const FhirChoices& choices)
{
    ProgramState state(folder);
    if (!loadFolderSettings(state)) return 1;
    FhirExportOptions options;
    // A nullopt from patientIdentifierSystem ends the export with status 1. The choice is passed
    // through even when it is empty.
    const std::optional<QString> system = patientIdentifierSystem(folder, choices.identifierSystem);
    if (!system) return 1;
    options.identifierSystem = *system;
    options.patientNumber = choices.patient;
    options.since = choices.since;
    const auto factors = checkedCompensationFactors(state);
    if (!factors) return 1;
    options.compensationFactors = *factors;

    Database database;
    if (!openMainDatabase(folder, database, OpenMode::ReadOnly)) return 1;
    QSqlDatabase db = database.db();

    // The report generator is built only with --with-report, and after the database is open,
    // because it takes db. It stays in scope across exportFhir, which the lambda's capture by
    // reference relies on.
    std::optional<AnalysisReportPdf> reports;
    if (choices.withReport) {
        reports.emplace(state, db, state.settings.text(SettingLine::PrintOptions));
        // For each record, the exporter calls this hook with the record, its result and an
        // address, and gets the PDF of the printed analysis report back.
        options.report = [&](const AnalysisRecord& record, const AnalysisResult& result, const QString& address) {
            return reports->pdf(record, result, address);
        };
    }

    FhirExportOutcome outcome;
    {
        TerminalProgress progress(Tool::tr("Writing FHIR"));
        outcome = exportFhir(db, choices.path, options, [&](qint64 done, qint64 total) { progress.show(done, total); });
    }
    if (!outcome.error.isEmpty()) {
        err() << "tork-tool: " << outcome.error << Qt::endl;
        return 1;
    }
    const QString patients = QString::number(outcome.patients);
    const QString measurements = QString::number(outcome.observations);
    const QString reportCount = QString::number(outcome.reports);
    const QString leftOut = QString::number(outcome.leftOut);
    QString wrote;
    // Four wordings: with or without report counts, and with or without the left-out clause. For
    // example, leftOut 3 with --with-report adds "; 3 unfinished measurements left out." while
    // leftOut 0 drops that clause.
    if (choices.withReport)
        wrote = outcome.leftOut > 0
                    ? Tool::tr("Wrote %1 patients and %2 measurements with %3 reports to %4; %5 unfinished measurements left out.")
                          .arg(patients, measurements, reportCount, choices.path, leftOut)
                    : Tool::tr("Wrote %1 patients and %2 measurements with %3 reports to %4.").arg(patients, measurements, reportCount, choices.path);
    else
        wrote = outcome.leftOut > 0 ? Tool::tr("Wrote %1 patients and %2 measurements to %3; %4 unfinished measurements left out.")
                                          .arg(patients, measurements, choices.path, leftOut)
                                    : Tool::tr("Wrote %1 patients and %2 measurements to %3.").arg(patients, measurements, choices.path);
    out() << wrote << Qt::endl;
    return 0;
}

int runExport(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("export (--csv DIR [--analysis] | --fhir OUT.json [--patient NO] [--since YYYY-MM-DD] "
                                     "[--with-report] [--identifier-system URI]) [--program-folder DIR]"),
                      Tool::tr("With --csv: writes the patients and their measurements of the main database as "
                                     "DIR/patients.csv and DIR/measurements.csv (RFC 4180, UTF-8, a header line in words with units; "
                                     "dates in ISO 8601; sex as male or female). Both are written beside their names and take "
                                     "them together at the end: a failure keeps the previous pair. DIR/csv-export.sha256 lists the SHA-256 of both and takes "
                                     "its name first: a pair that an interruption left half new fails sha256sum -c csv-export.sha256. With --analysis each finished measurement also gets its energy average, Integrated "
                                     "Index, Meridians Index, quality average and five states, computed with the compensation "
                                     "factors of the settings.\n"
                                     "With --fhir: writes one HL7 FHIR R4 Bundle (type collection) for a clinic records system: "
                                     "the program's CodeSystem, a Patient per patient and an Observation per finished "
                                     "measurement (the 24 point values, the derived figures and the five states); with "
                                     "--with-report also a DiagnosticReport per measurement holding its printed analysis report "
                                     "as a PDF. Patient numbers are identifiers of the practice's system: the one named in "
                                     "fhir-identifier-system.url of the program folder, or --identifier-system."));
    const QCommandLineOption csvOption(QStringLiteral("csv"), Tool::tr("Folder to write the CSV files into (made when missing)."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption analysisOption(QStringLiteral("analysis"), Tool::tr("Add the derived figures of each finished measurement."));
    const QCommandLineOption fhirOption(QStringLiteral("fhir"), Tool::tr("FHIR bundle to write."), QStringLiteral("OUT.json"));
    const QCommandLineOption patientOption(QStringLiteral("patient"), Tool::tr("Only the patient with this number."),
                                           QStringLiteral("NO"));
    const QCommandLineOption sinceOption(QStringLiteral("since"),
                                         Tool::tr("Only the measurements of this day or later, and their patients."),
                                         QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption reportOption(QStringLiteral("with-report"),
                                          Tool::tr("Add the printed analysis report of each measurement (slow: a PDF each)."));
    const QCommandLineOption systemOption(QStringLiteral("identifier-system"),
                                          Tool::tr("The practice's identifier system of patient numbers, for this export."),
                                          QStringLiteral("URI"));
    cmd.parser().addOptions({csvOption, analysisOption, fhirOption, patientOption, sinceOption, reportOption, systemOption});
    int code = 0;
    if (!cmd.parse(words, &code)) return code;
    const bool csv = cmd.parser().isSet(csvOption);
    const bool fhir = cmd.parser().isSet(fhirOption);
    // csv == fhir catches both a missing format and two formats given at once. Positional words
    // are refused as well.
    if (csv == fhir || !cmd.positional().isEmpty()) {
        cmd.printUsageError(Tool::tr("say either --csv DIR or --fhir OUT.json"));
        return 2;
    }
    const ProgramFolder folder = cmd.programFolder();
    if (csv) {
        // Options that only FHIR uses are refused with --csv, naming the first one found in this
        // list's order. For example, --csv out --patient 7 reports "--patient belongs to --fhir".
        for (const QCommandLineOption& o : {patientOption, sinceOption, reportOption, systemOption})
            if (cmd.parser().isSet(o)) {
                cmd.printUsageError(Tool::tr("--%1 belongs to --fhir").arg(o.names().constFirst()));
                return 2;
            }
        return exportCsvFiles(folder, cmd.parser().value(csvOption), cmd.parser().isSet(analysisOption));
    }
    // --analysis is refused with --fhir.
    if (cmd.parser().isSet(analysisOption)) {
        cmd.printUsageError(Tool::tr("--analysis belongs to --csv (a FHIR bundle always has the derived figures)"));
        return 2;
    }
    FhirChoices choices;
    choices.path = cmd.parser().value(fhirOption);
    if (cmd.parser().isSet(patientOption)) choices.patient = cmd.parser().value(patientOption);
    if (cmd.parser().isSet(sinceOption)) {
        // The date must both be a valid date and be exactly ten characters long, as in YYYY-MM-DD.
        // Otherwise the status is 2.
        const QDate since = QDate::fromString(cmd.parser().value(sinceOption), Qt::ISODate);
        if (!since.isValid() || cmd.parser().value(sinceOption).size() != 10) {
            cmd.printUsageError(Tool::tr("--since takes a day as YYYY-MM-DD"));
            return 2;
        }
        choices.since = since;
    }
    choices.withReport = cmd.parser().isSet(reportOption);
    // Empty when --identifier-system is absent, which FhirChoices takes as the folder's system.
    choices.identifierSystem = cmd.parser().value(systemOption);
    return exportFhirBundle(folder, choices);
}

// Registers runExport under the name "export", with a summary marked for translation in the
// tork::cli::Tool context.
const RegisterCommand registration{{QStringLiteral("export"),
                                    QT_TRANSLATE_NOOP("tork::cli::Tool", "write the patients and measurements as CSV files or as a FHIR bundle"), runExport}};

}  // namespace
}  // namespace tork::cli
