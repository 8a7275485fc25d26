// tork-tool export --csv DIR [--analysis]
// tork-tool export --fhir OUT.json [--patient NO] [--since YYYY-MM-DD] [--with-report] [--identifier-system URI]

#include "commands.h"

#include "core/exchange/csvexport.h"
#include "core/exchange/fhirexport.h"
#include "drawing/report/reportpdf.h"

#include <QDir>

namespace tork::cli {
namespace {

int exportCsvFiles(const ProgramFolder& folder, const QString& directory, bool analysis)
{
    CsvExportOptions options;
    options.analysis = analysis;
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
        TerminalProgress progress(QStringLiteral("Writing CSV"));
        outcome = exportCsv(db, directory, options, [&](qint64 done, qint64 total) { progress.show(done, total); });
    }
    if (!outcome.error.isEmpty()) {
        err() << "tork-tool: " << outcome.error << Qt::endl;
        return 1;
    }
    out() << "Wrote " << outcome.patients << " patients to " << QDir(directory).filePath(kPatientsCsvFile) << " and "
          << outcome.measurements << " measurements to " << QDir(directory).filePath(kMeasurementsCsvFile);
    if (options.analysis) out() << ", " << outcome.analysed << " of them analysed";
    out() << "." << Qt::endl;
    return 0;
}

struct FhirChoices {
    QString path;
    std::optional<QString> patient;
    std::optional<QDate> since;
    bool withReport = false;
    QString identifierSystem;   // empty: the folder's
};

int exportFhirBundle(const ProgramFolder& folder, const FhirChoices& choices)
{
    ProgramState state(folder);
    if (!loadFolderSettings(state)) return 1;
    FhirExportOptions options;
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

    std::optional<AnalysisReportPdf> reports;
    if (choices.withReport) {
        reports.emplace(state, db, state.settings.text(SettingLine::PrintOptions));
        options.report = [&](const AnalysisRecord& record, const AnalysisResult& result, const QString& address) {
            return reports->pdf(record, result, address);
        };
    }

    FhirExportOutcome outcome;
    {
        TerminalProgress progress(QStringLiteral("Writing FHIR"));
        outcome = exportFhir(db, choices.path, options, [&](qint64 done, qint64 total) { progress.show(done, total); });
    }
    if (!outcome.error.isEmpty()) {
        err() << "tork-tool: " << outcome.error << Qt::endl;
        return 1;
    }
    out() << "Wrote " << outcome.patients << " patients and " << outcome.observations << " measurements";
    if (choices.withReport) out() << " with " << outcome.reports << " reports";
    out() << " to " << choices.path;
    if (outcome.leftOut > 0) out() << "; " << outcome.leftOut << " unfinished measurements left out";
    out() << "." << Qt::endl;
    return 0;
}

int runExport(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("export (--csv DIR [--analysis] | --fhir OUT.json [--patient NO] [--since YYYY-MM-DD] "
                                     "[--with-report] [--identifier-system URI]) [--program-folder DIR]"),
                      QStringLiteral("With --csv: writes the patients and their measurements of the main database as "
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
    const QCommandLineOption csvOption(QStringLiteral("csv"), QStringLiteral("Folder to write the CSV files into (made when missing)."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption analysisOption(QStringLiteral("analysis"), QStringLiteral("Add the derived figures of each finished measurement."));
    const QCommandLineOption fhirOption(QStringLiteral("fhir"), QStringLiteral("FHIR bundle to write."), QStringLiteral("OUT.json"));
    const QCommandLineOption patientOption(QStringLiteral("patient"), QStringLiteral("Only the patient with this number."),
                                           QStringLiteral("NO"));
    const QCommandLineOption sinceOption(QStringLiteral("since"),
                                         QStringLiteral("Only the measurements of this day or later, and their patients."),
                                         QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption reportOption(QStringLiteral("with-report"),
                                          QStringLiteral("Add the printed analysis report of each measurement (slow: a PDF each)."));
    const QCommandLineOption systemOption(QStringLiteral("identifier-system"),
                                          QStringLiteral("The practice's identifier system of patient numbers, for this export."),
                                          QStringLiteral("URI"));
    cmd.parser().addOptions({csvOption, analysisOption, fhirOption, patientOption, sinceOption, reportOption, systemOption});
    int code = 0;
    if (!cmd.parse(words, &code)) return code;
    const bool csv = cmd.parser().isSet(csvOption);
    const bool fhir = cmd.parser().isSet(fhirOption);
    if (csv == fhir || !cmd.positional().isEmpty()) {
        cmd.printUsageError(QStringLiteral("say either --csv DIR or --fhir OUT.json"));
        return 2;
    }
    const ProgramFolder folder = cmd.programFolder();
    if (csv) {
        for (const QCommandLineOption& o : {patientOption, sinceOption, reportOption, systemOption})
            if (cmd.parser().isSet(o)) {
                cmd.printUsageError(QStringLiteral("--%1 belongs to --fhir").arg(o.names().constFirst()));
                return 2;
            }
        return exportCsvFiles(folder, cmd.parser().value(csvOption), cmd.parser().isSet(analysisOption));
    }
    if (cmd.parser().isSet(analysisOption)) {
        cmd.printUsageError(QStringLiteral("--analysis belongs to --csv (a FHIR bundle always has the derived figures)"));
        return 2;
    }
    FhirChoices choices;
    choices.path = cmd.parser().value(fhirOption);
    if (cmd.parser().isSet(patientOption)) choices.patient = cmd.parser().value(patientOption);
    if (cmd.parser().isSet(sinceOption)) {
        const QDate since = QDate::fromString(cmd.parser().value(sinceOption), Qt::ISODate);
        if (!since.isValid() || cmd.parser().value(sinceOption).size() != 10) {
            cmd.printUsageError(QStringLiteral("--since takes a day as YYYY-MM-DD"));
            return 2;
        }
        choices.since = since;
    }
    choices.withReport = cmd.parser().isSet(reportOption);
    choices.identifierSystem = cmd.parser().value(systemOption);
    return exportFhirBundle(folder, choices);
}

const RegisterCommand registration{{QStringLiteral("export"),
                                    QStringLiteral("write the patients and measurements as CSV files or as a FHIR bundle"), runExport}};

}  // namespace
}  // namespace tork::cli
