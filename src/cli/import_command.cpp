// tork-tool import --fhir FILE.json [--dry-run] [--identifier-system URI]

#include "commands.h"

#include "core/exchange/fhirimport.h"

namespace tork::cli {
namespace {

// Implements the import command, which reads patient data from a FHIR file, or from standard
// input, into the main database through importFhirPatients and prints the resulting lines. The
// steps run in order, and each failure returns before the next step: the option check, the
// identifier-system lookup, reading the input, opening the database, then the import itself. With
// --dry-run the database is opened read-only; otherwise it is opened shared. A rejected import
// lists every collected error on standard error and returns 1. Usage errors return 2.
int runImport(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("import --fhir FILE.json [--dry-run] [--identifier-system URI] [--program-folder DIR]"),
                      Tool::tr("Reads the Patient resources of an HL7 FHIR R4 Bundle (or a single Patient resource) "
                                     "into the main database, in one transaction. A patient whose identifier of the "
                                     "practice's system matches a stored patient number (letter case aside) is updated in "
                                     "the name, gender, birth date, address, telephone, mobile, fax and e-mail columns his "
                                     "resource has; the others are added. A file that does not read or check changes "
                                     "nothing and names each resource and field that is wrong. With --dry-run nothing is "
                                     "written: the changes are listed."));
    const QCommandLineOption fhirOption(QStringLiteral("fhir"), Tool::tr("FHIR file to read (\"-\": standard input)."),
                                        QStringLiteral("FILE.json"));
    const QCommandLineOption dryRunOption(QStringLiteral("dry-run"), Tool::tr("List what would change; write nothing."));
    const QCommandLineOption systemOption(QStringLiteral("identifier-system"),
                                          Tool::tr("The practice's identifier system of patient numbers, for this import."),
                                          QStringLiteral("URI"));
    cmd.parser().addOptions({fhirOption, dryRunOption, systemOption});
    int code = 0;
    if (!cmd.parse(words, &code)) return code;
    // --fhir is required, and no positional words are accepted.
    if (!cmd.parser().isSet(fhirOption) || !cmd.positional().isEmpty()) {
        cmd.printUsageError(Tool::tr("say --fhir FILE.json"));
        return 2;
    }
    const ProgramFolder folder = cmd.programFolder();
    // An empty --identifier-system value is passed on as it is. A nullopt ends with status 1
    // before the input is read or the database opened.
    const std::optional<QString> system = patientIdentifierSystem(folder, cmd.parser().value(systemOption));
    if (!system) return 1;
    const std::optional<QByteArray> text = readInputFile(cmd.parser().value(fhirOption));
    if (!text) return 1;
    const bool dryRun = cmd.parser().isSet(dryRunOption);
    Database database;
    if (!openMainDatabase(folder, database, dryRun ? OpenMode::ReadOnly : OpenMode::Shared)) return 1;
    QSqlDatabase db = database.db();
    const FhirImportOutcome outcome = importFhirPatients(db, *text, *system, dryRun);
    // On failure the heading names the input as given, then each error follows on its own indented
    // line.
    if (!outcome.ok()) {
        err() << "tork-tool: " << Tool::tr("%1 was not imported; nothing changed:").arg(cmd.parser().value(fhirOption)) << Qt::endl;
        for (const QString& error : outcome.errors) err() << "  " << error << Qt::endl;
        return 1;
    }
    // On success the lines come from describeFhirImport, which is also told whether this was a dry
    // run.
    for (const QString& line : describeFhirImport(outcome, dryRun)) out() << line << Qt::endl;
    return 0;
}

// Registers runImport under the name "import", with a summary marked for translation in the
// tork::cli::Tool context.
const RegisterCommand registration{{QStringLiteral("import"), QT_TRANSLATE_NOOP("tork::cli::Tool", "read patients from a FHIR bundle"), runImport}};

}  // namespace
}  // namespace tork::cli
