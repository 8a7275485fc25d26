// tork-tool exchange export FOLDER | exchange import FOLDER (--add | --replace), optionally --groups

#include "commands.h"

#include "core/exchange/exchange.h"

namespace tork::cli {
namespace {

// Implements the exchange command, which exports chosen data groups of the main database to an
// exchange folder or imports them from one. runExchange checks the command line in a fixed order:
// the positional words, then the --groups list through parseGroups, then the --add/--replace rule,
// which depends on the direction. It then opens the main database in shared mode and runs
// exportExchange or importExchange under a terminal progress display. The outcome decides the
// output: a failure message with status 1, or a note for each skipped group, the counts from
// printCopied for the groups actually copied, and a success line.
std::optional<ExchangeGroups> parseGroups(const QString& text)
{
    ExchangeGroups groups;
    // Empty items are dropped, so a doubled or trailing comma is accepted. Each word is trimmed,
    // so "patients, protocols" works, and a word that is neither group name rejects the whole
    // list.
    for (const QString& word : text.split(u',', Qt::SkipEmptyParts)) {
        if (word.trimmed() == QLatin1String("patients"))
            groups.patients = true;
        else if (word.trimmed() == QLatin1String("protocols"))
            groups.protocols = true;
        else
            return std::nullopt;
    }
    // A list that sets no group, such as "," alone, is refused rather than exchanging nothing.
    if (!groups.any()) return std::nullopt;
    return groups;
}

// Prints a count line only for each group flagged in groups. The caller clears the flag of every
// skipped group, so a skipped group gets no zero-count line. The note about missing columns is
// printed whatever the groups.
void printCopied(const ExchangeOutcome& outcome, ExchangeGroups groups)
{
    if (groups.protocols)
        out() << Tool::tr("Copied %1 protocols and %2 conditions.").arg(outcome.protocols).arg(outcome.conditions) << Qt::endl;
    if (groups.patients)
        out() << Tool::tr("Copied %1 patients and %2 measurements.").arg(outcome.patients).arg(outcome.measurements) << Qt::endl;
    if (!outcome.skippedColumns.isEmpty())
        out() << Tool::tr("The file lacks the optional columns %1; they stay empty.").arg(outcome.skippedColumns.join(QStringLiteral(", ")))
              << Qt::endl;
}

int runExchange(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("exchange export FOLDER | exchange import FOLDER (--add | --replace) [--groups LIST] "
                                     "[--program-folder DIR]"),
                      Tool::tr("export: writes FOLDER/KaTran.mdb afresh with the chosen groups of the main database: "
                                     "the user's therapy protocols with their conditions, and the patients with their "
                                     "measurements.\nimport: reads FOLDER's KaTran.mdb (in any letter case) into the main "
                                     "database, adding its rows or replacing the main tables with them; a group the file "
                                     "holds nothing of is skipped. On any failure the main database stays as it was.\n"
                                     "--groups names what is exchanged (default: both)."));
    const QCommandLineOption groupsOption(QStringLiteral("groups"), Tool::tr("patients, protocols or both, with a comma."),
                                          QStringLiteral("LIST"), QStringLiteral("patients,protocols"));
    const QCommandLineOption addOption(QStringLiteral("add"), Tool::tr("Import: add the file's rows to the main database."));
    const QCommandLineOption replaceOption(QStringLiteral("replace"), Tool::tr("Import: replace the main tables with the file's rows."));
    cmd.parser().addOption(groupsOption);
    cmd.parser().addOption(addOption);
    cmd.parser().addOption(replaceOption);
    int code = 0;
    // When parse returns false, code holds the exit status to hand back.
    if (!cmd.parse(words, &code)) return code;
    const QStringList pos = cmd.positional();
    const QString action = pos.value(0);
    // Exactly two positional words are needed: the action and the folder.
    if (pos.size() != 2 || (action != QLatin1String("export") && action != QLatin1String("import"))) {
        cmd.printUsageError(Tool::tr("say export FOLDER or import FOLDER"));
        return 2;
    }
    // Without --groups the value is the default "patients,protocols", so both groups are
    // exchanged.
    const std::optional<ExchangeGroups> groups = parseGroups(cmd.parser().value(groupsOption));
    if (!groups) {
        cmd.printUsageError(Tool::tr("--groups takes patients, protocols or both, with a comma"));
        return 2;
    }
    const bool exporting = action == QLatin1String("export");
    const bool add = cmd.parser().isSet(addOption);
    const bool replace = cmd.parser().isSet(replaceOption);
    // An export takes neither flag. An import needs exactly one, so add == replace catches both
    // the case of neither flag and the case of both.
    if (exporting ? (add || replace) : (add == replace)) {
        cmd.printUsageError(exporting ? Tool::tr("--add and --replace belong to an import")
                                      : Tool::tr("an import takes --add or --replace"));
        return 2;
    }

    const ProgramFolder folder = cmd.programFolder();
    Database database;
    // If the database does not open, nothing is exchanged and the status is 1.
    if (!openMainDatabase(folder, database, OpenMode::Shared)) return 1;
    QSqlDatabase db = database.db();
    const QString exchangeFolder = pos[1];
    // Only an import uses mode. For an export both flags are false, so it falls to Replace, and no
    // export call receives it.
    const ImportMode mode = add ? ImportMode::Add : ImportMode::Replace;
    const ExchangeDirection direction = exporting ? ExchangeDirection::Export : ExchangeDirection::Import;
    ExchangeOutcome outcome;
    {
        // The inner scope ends the progress display's lifetime before any result line is written.
        TerminalProgress progress(exporting ? Tool::tr("Exporting") : Tool::tr("Importing"));
        // The exchange reports a raw value, which is shown against the fixed end
        // kExchangeProgressEnd.
        const ExchangeProgress show = [&](int value) { progress.show(value, kExchangeProgressEnd); };
        outcome = exporting ? exportExchange(db, folder, exchangeFolder, *groups, show)
                            : importExchange(db, folder, exchangeFolder, *groups, mode, show);
    }
    if (!outcome.ok) {
        err() << "tork-tool: " << failureMessage(direction, outcome) << Qt::endl;
        return 1;
    }
    if (outcome.protocolsSkipped) out() << groupSkipped(DataGroup::Protocols) << Qt::endl;
    if (outcome.patientsSkipped) out() << groupSkipped(DataGroup::Patients) << Qt::endl;
    // Skipped groups are masked out. For example, with both groups chosen and protocolsSkipped
    // set, only the patient counts are printed.
    printCopied(outcome, {groups->protocols && !outcome.protocolsSkipped, groups->patients && !outcome.patientsSkipped});
    out() << (exporting ? exportSucceeded() : importSucceeded(mode)) << Qt::endl;
    return 0;
}

// Registers runExchange under the name "exchange". QT_TRANSLATE_NOOP only marks the summary for
// the tork::cli::Tool context; it is translated where it is printed.
const RegisterCommand registration{
    {QStringLiteral("exchange"), QT_TRANSLATE_NOOP("tork::cli::Tool", "export or import patients and protocols through KaTran.mdb"), runExchange}};

}  // namespace
}  // namespace tork::cli
