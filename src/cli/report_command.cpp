// tork-tool report --out FILE.pdf [--options STRING] (--stored MKEY | [FILE|-])

#include "commands.h"

#include "core/analysis/analysisjson.h"
#include "core/analysis/storedmeasurement.h"
#include "core/app/programstate.h"
#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "core/storage/maindatabase.h"
#include "core/storage/schema.h"
#include "drawing/report/printoptions.h"
#include "drawing/report/reportpdf.h"

#include <QFileInfo>

namespace tork::cli {
namespace {

// Turns a measurement, taken either from the main database by key or from JSON, into a PDF
// analysis report. storedMeasurement validates the key and the stored record and collects the
// patient's address. runReport checks the arguments and picks the print options string, then opens
// the database when it is needed. It fills in compensation factors when the input has none, runs
// computeAnalysis and hands the record, the result and the address to AnalysisReportPdf. Usage
// errors exit with 2, data and I/O failures with 1, and on success only the PDF's absolute path
// goes to standard output.
struct Measurement {
    // The stored record, or the record parsed from the JSON input; both computeAnalysis and the
    // PDF read it.
    AnalysisRecord record;
    // Factors carried by the JSON input; for a stored measurement this stays empty, and runReport
    // fills it from the folder settings before analysing.
    std::optional<std::array<double, kMeridianCount>> factors;
    // Stays empty for JSON input and for a stored measurement whose patient is not found; the
    // report is then written without an address.
    QString address;
};

// Every failure is printed on err() before nullopt is returned, so the caller only has to exit
// with 1.
std::optional<Measurement> storedMeasurement(QSqlDatabase& db, const QString& keyText)
{
    bool ok = false;
    // The whole text must parse as a 64-bit integer, so "12a" or an empty key fails here before
    // the database is read.
    const qint64 key = keyText.toLongLong(&ok);
    if (!ok) {
        err() << "tork-tool: " << Tool::tr("\"%1\" is not a measurement key (MKEY).").arg(keyText) << Qt::endl;
        return std::nullopt;
    }
    const StoredMeasurement stored = loadStoredMeasurement(db, key);
    if (stored.status == StoredMeasurement::Status::Failed) {
        err() << "tork-tool: " << Tool::tr("the measurement %1 cannot be read: %2").arg(key).arg(stored.error) << Qt::endl;
        return std::nullopt;
    }
    if (stored.status == StoredMeasurement::Status::Missing) {
        err() << "tork-tool: " << Tool::tr("there is no measurement with MKEY %1 in the main database.").arg(key) << Qt::endl;
        return std::nullopt;
    }
    if (stored.status == StoredMeasurement::Status::Unfinished) {
        // firstUnanalysablePoint gives the 1-based number of the offending point, so values[me -
        // 1] is the reading shown in the message.
        const int me = stored.record.firstUnanalysablePoint();
        err() << "tork-tool: "
              << Tool::tr("measurement %1 is unfinished (ME%2 is %3); it has no report.").arg(key).arg(me).arg(stored.record.values[me - 1])
              << Qt::endl;
        return std::nullopt;
    }
    // factors stay empty on purpose: a stored measurement is analysed with the folder's
    // compensation factors later in runReport.
    Measurement m{stored.record, std::nullopt, {}};
    const Lookup<PatientRecord> patient = findPatient(db, stored.record.patientNo);
    if (patient.failed()) {
        err() << "tork-tool: " << Tool::tr("the patient of measurement %1 cannot be read: %2").arg(key).arg(patient.error()) << Qt::endl;
        return std::nullopt;
    }
    // A missing patient is not an error; only a failed lookup is.
    if (patient.found()) m.address = patient->address;
    return m;
}

int runReport(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("report --out FILE.pdf [--options STRING] (--stored MKEY | [FILE|-]) [--program-folder DIR]"),
                      Tool::tr("Writes the printed analysis report of a measurement as a PDF (A4, 600 dpi).\n"
                                     "The measurement is the stored one MKEY of the main database, with its patient, notes and "
                                     "the user protocols recommended for it, or the JSON that analyze reads, from FILE or "
                                     "standard input.\nThe report holds the sections that the 42-character options string ticks, "
                                     "as the Print tab of the analysis window stores it (default: the one stored in the settings "
                                     "of the program folder)."));
    const QCommandLineOption outOption(QStringLiteral("out"), Tool::tr("PDF file to write."), QStringLiteral("FILE"));
    const QCommandLineOption optionsOption(QStringLiteral("options"), Tool::tr("The 42-character print options string."),
                                           QStringLiteral("STRING"));
    const QCommandLineOption storedOption(QStringLiteral("stored"), Tool::tr("Report the stored measurement MKEY."),
                                          QStringLiteral("MKEY"));
    cmd.parser().addOptions({outOption, optionsOption, storedOption});
    int code = 0;
    if (!cmd.parse(words, &code)) return code;

    const QStringList pos = cmd.positional();
    const QString outPath = cmd.parser().value(outOption);
    if (outPath.isEmpty()) {
        cmd.printUsageError(Tool::tr("--out FILE.pdf is required"));
        return 2;
    }
    const bool stored = cmd.parser().isSet(storedOption);
    // With --stored no positional word is allowed; without it at most one, and when none is given
    // pos.value(0) hands readInputFile an empty path.
    if (pos.size() > (stored ? 0 : 1)) {
        cmd.printUsageError(stored ? Tool::tr("--stored takes no file") : Tool::tr("give at most one file"));
        return 2;
    }

    ProgramState state(cmd.programFolder());
    if (!loadFolderSettings(state)) return 1;

    // The settings line is the default; a --options value replaces it only after passing
    // isValidPrintOptions, and a bad one exits with 2.
    QString optionsText = state.settings.text(SettingLine::PrintOptions);
    if (cmd.parser().isSet(optionsOption)) {
        optionsText = cmd.parser().value(optionsOption);
        if (!isValidPrintOptions(optionsText)) {
            err() << "tork-tool: "
                  << Tool::tr("\"%1\" is not a print options string: it needs 42 characters, '0' or '1' at positions 1 to 35 and "
                              "39 to 42, and the top margin in millimetres at 36 to 38, up to 102 (for example %2).")
                         .arg(optionsText, kDefaultPrintOptions)
                  << Qt::endl;
            return 2;
        }
    }

    Database main;
    // --stored cannot go on without the main database. JSON input opens it only when the folder
    // has one, because db is passed to the report below either way.
    if (stored || hasMainDatabase(state.folder)) {
        if (const QString error = openMainDatabaseOf(state.folder, main, OpenMode::ReadOnly); !error.isEmpty()) {
            err() << "tork-tool: " << error << Qt::endl;
            return 1;
        }
    }
    QSqlDatabase db = main.db();

    std::optional<Measurement> measurement;
    if (stored) {
        measurement = storedMeasurement(db, cmd.parser().value(storedOption));
    } else {
        const std::optional<QByteArray> text = readInputFile(pos.value(0));
        if (!text) return 1;
        const MeasurementInputParse parsed = parseMeasurementJson(*text);
        // A parse failure only prints here; measurement stays empty, and the check below returns
        // 1.
        if (!parsed.input) err() << "tork-tool: " << parsed.error << Qt::endl;
        else measurement = Measurement{parsed.input->record, parsed.input->compensationFactors, {}};
    }
    if (!measurement) return 1;

    // Factors that came with the JSON input are kept. Otherwise the folder's factors are used, and
    // when checkedCompensationFactors gives none the command exits with 1.
    if (!measurement->factors) measurement->factors = checkedCompensationFactors(state);
    if (!measurement->factors) return 1;
    const AnalysisRecord& record = measurement->record;
    const AnalysisResult result = computeAnalysis(record, *measurement->factors);
    AnalysisReportPdf report(state, db, optionsText);
    if (const QString error = report.write(outPath, record, result, measurement->address); !error.isEmpty()) {
        // A multi-line error is printed as one "tork-tool: " line for each of its lines.
        for (const QString& line : error.split(u'\n')) err() << "tork-tool: " << line << Qt::endl;
        return 1;
    }
    out() << QFileInfo(outPath).absoluteFilePath() << Qt::endl;
    return 0;
}

// The summary is marked with QT_TRANSLATE_NOOP in the tork::cli::Tool context, so it is translated
// where it is shown and not here; runReport handles the "report" word.
const RegisterCommand registration{
    {QStringLiteral("report"), QT_TRANSLATE_NOOP("tork::cli::Tool", "write the printed analysis report of a measurement as a PDF"), runReport}};

}  // namespace
}  // namespace tork::cli
