// tork-tool export --csv DIR [--analysis]

#include "commands.h"

#include "core/exchange/csvexport.h"

#include <QDir>

namespace tork::cli {
namespace {

int runExport(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("export --csv DIR [--analysis] [--program-folder DIR]"),
                      QStringLiteral("Writes the patients and their measurements of the main database as DIR/patients.csv "
                                     "and DIR/measurements.csv (RFC 4180, UTF-8, a header line in words with units; dates in ISO 8601; "
                                     "sex as male or female). Both are written beside their names and take them together at "
                                     "the end: a failure keeps the previous pair.\n"
                                     "With --analysis each finished measurement also gets its energy average, Integrated "
                                     "Index, Meridians Index, quality average and five states, computed with the "
                                     "compensation factors of the settings."));
    const QCommandLineOption csvOption(QStringLiteral("csv"), QStringLiteral("Folder to write the CSV files into (made when missing)."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption analysisOption(QStringLiteral("analysis"), QStringLiteral("Add the derived figures of each finished measurement."));
    cmd.parser().addOption(csvOption);
    cmd.parser().addOption(analysisOption);
    int code = 0;
    if (!cmd.parse(words, &code)) return code;
    if (!cmd.parser().isSet(csvOption) || !cmd.positional().isEmpty()) {
        cmd.printUsageError(QStringLiteral("say --csv DIR"));
        return 2;
    }
    const ProgramFolder folder = cmd.programFolder();
    CsvExportOptions options;
    options.analysis = cmd.parser().isSet(analysisOption);
    if (options.analysis) {
        const auto factors = settingsCompensationFactors(folder);
        if (!factors) return 1;
        options.compensationFactors = *factors;
    }
    Database database;
    if (!openMainDatabase(folder, database, OpenMode::ReadOnly)) return 1;
    QSqlDatabase db = database.db();
    const QString directory = cmd.parser().value(csvOption);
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

const RegisterCommand registration{
    {QStringLiteral("export"), QStringLiteral("write the patients and measurements as CSV files"), runExport}};

}  // namespace
}  // namespace tork::cli
