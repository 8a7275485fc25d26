// tork-tool db upgrade | check | backup DEST | restore FILE | connect URL|--local | migrate-to URL

#include "commands.h"

#include "core/app/language.h"
#include "core/app/privatefiles.h"
#include "core/app/programstate.h"
#include "core/delivered/deliveredfiles.h"
#include "core/exchange/exchange.h"
#include "core/records/patients.h"
#include "core/storage/backup.h"
#include "core/storage/connection.h"
#include "core/storage/databasefile.h"
#include "core/storage/databaseserver.h"
#include "core/storage/maindatabase.h"
#include "core/storage/migration.h"
#include "core/storage/schema.h"
#include "core/storage/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace tork::cli {
namespace {

// The start-up step's lights and progress as lines of text.
class ConsoleDisplay final : public StartupDisplay {
public:
    // Lights and captions have no place on a console, so these two calls are dropped; only status
    // text and progress reach the output.
    void setLight(int, StepLight) override {}
    void setCaption(const QString&) override {}
    void setStatusText(const QString& text) override { out() << text << Qt::endl; }
    // Prints when the tenth changes or at 100. With shown_ starting at 0, the calls 5, 9, 12, 19,
    // 20, 100 print only 12, 20 and 100: 5 and 9 share tenth 0 with the start, and 19 shares tenth
    // 1 with 12.
    void setProgress(int percent) override
    {
        percent_ = percent;
        // A line per tenth, so that a long transfer shows it is moving without flooding the console.
        if (percent / 10 != shown_ / 10 || percent == 100) {
            shown_ = percent;
            out() << "  " << percent << "%" << Qt::endl;
        }
    }
    // Returns the last percent passed in, whether or not it was printed.
    int progress() const override { return percent_; }
    // Does nothing: this display has no events of its own to handle.
    void processEvents() override {}

private:
    // The last percent reported by the start-up step.
    int percent_ = 0;
    // The last percent printed. Starting at 0 keeps the first tenth (0 to 9) silent.
    int shown_ = 0;
};

// Refreshes the delivered files first, then runs the database start-up step, then removes
// leftovers of stopped exports, imports, restores and backups. Each stage runs even when an
// earlier one failed; the exit status sums them up at the end.
int upgrade(const ProgramFolder& folder)
{
    // A copy failure or a failed start-up sets this to 1. A caution can only turn a clean 0 into
    // 3, never override a failure.
    int status = 0;
    const DeliveredCopyResult copied = refreshDeliveredFiles(folder);
    int pictures = 0;
    for (const QString& name : copied.copied) {
        // Copies into Data/ are counted into a single line instead of one line each; all other
        // copied files are named one by one.
        if (name.startsWith(QStringLiteral("Data/")))
            ++pictures;
        else
            out() << Tool::tr("Copied the delivered %1.").arg(name) << Qt::endl;
    }
    if (pictures > 0) out() << Tool::tr("Copied %1 delivered pictures into Data.").arg(pictures) << Qt::endl;
    for (const QString& replaced : copied.replaced) out() << Tool::tr("Replaced the delivered %1.").arg(replaced) << Qt::endl;
    // Failed copies are reported and mark the run as failed, but the database start-up still runs
    // below.
    for (const QString& failure : copied.failures) {
        err() << "tork-tool: " << failure << Qt::endl;
        status = 1;
    }
    ProgramState state(folder);
    // Set before the start-up step and read again afterwards: a start-up that leaves it false
    // counts as a failure.
    state.online = true;
    ConsoleDisplay display;
    DatabaseStartupReport report;
    // The connections may come back empty. The report collects the actions taken, the transfer
    // result and any caution.
    auto connections = runDatabaseStartup(state, display, &report);
    for (const QString& action : report.actions) out() << action << Qt::endl;
    // Tidying runs whatever the start-up step did, including when it failed.
    for (const QString& removed : tidyExchangeLeftovers(folder))
        out() << Tool::tr("Removed %1, left by an export or import that was stopped.").arg(removed) << Qt::endl;
    for (const QString& removed : tidyCopyLeftovers(folder))
        out() << Tool::tr("Removed %1, left by a restore or backup that was stopped.").arg(removed) << Qt::endl;
    // Fails when no connections were opened, when the state went off-line, or when a transfer was
    // attempted and did not succeed. A transfer that did not run is not a failure.
    if (!connections || !state.online || (report.transferRan && !report.transfer.ok)) status = 1;
    // A caution only shows when nothing failed; a failure keeps status 1.
    if (status == 0 && report.caution) status = kExitDoneWithCaution;
    // Closed only when the start-up step opened them.
    if (connections) connections->close();
    return status;
}

// Describes one file for the check: its name inside the folder, the tables its kind must hold,
// whether it must exist and be complete (required), and whether its data version is shown.
struct CheckedFile {
    const char* name;
    const std::vector<TableSpec>* tables;
    bool required;
    bool delivered;   // carries a data version
};

// Reports the tables of FILE's kind in DB: rows and missing columns; false when one is missing or incomplete.
bool checkTables(QSqlDatabase& db, const CheckedFile& file)
{
    // Stays true only if every table exists, can be counted and lacks no column. The loop reports
    // every table instead of stopping at the first fault.
    bool sound = true;
    for (const TableSpec& table : *file.tables) {
        if (!tableExists(db, table.name)) {
            out() << "  " << table.name << ": missing" << Qt::endl;
            sound = false;
            continue;
        }
        // The table name is quoted before it goes into the query text.
        const Lookup<qint64> rows = readCount(db, QStringLiteral("SELECT COUNT(*) FROM ") + quotedName(table.name));
        // A table that exists but cannot be counted is treated like a missing one: reported,
        // marked unsound, and skipped.
        if (rows.failed()) {
            out() << "  " << table.name << ": cannot be read: " << rows.error() << Qt::endl;
            sound = false;
            continue;
        }
        out() << "  " << table.name << ": " << *rows << " rows";
        // Missing columns go on the same line as the row count; the line is ended below in either
        // case.
        if (const QStringList missing = missingColumns(db, table); !missing.isEmpty()) {
            out() << ", missing columns: " << missing.join(QStringLiteral(", "));
            sound = false;
        }
        out() << Qt::endl;
    }
    return sound;
}

// Reports one file; returns false when a required file is missing or faulty, or any file is damaged.
bool checkFile(const ProgramFolder& folder, const CheckedFile& file)
{
    const QString path = folder.filePath(QString::fromLatin1(file.name));
    // An absent optional file passes silently. An absent required file is reported as missing and
    // fails the check.
    if (!QFileInfo::exists(path)) {
        if (file.required) out() << file.name << ": missing" << Qt::endl;
        return !file.required;
    }
    out() << file.name << ": " << path << Qt::endl;
    Database database;
    // A file that exists but cannot be opened fails, even when it is optional.
    if (QString e = database.open(path, OpenMode::ReadOnly); !e.isEmpty()) {
        out() << "  " << e << Qt::endl;
        return false;
    }
    QSqlDatabase db = database.db();
    // Damage is reported for every file, also for those the next start-up only takes over.
    const IntegrityCheck integrity = checkIntegrity(db, IntegrityDepth::Quick);
    out() << "  integrity: " << (integrity.sound() ? QStringLiteral("ok") : QStringLiteral("DAMAGED: ") + integrity.summary()) << Qt::endl;
    // Delivered files show the version stored in the file and, when known, the version of the copy
    // the program delivers, so an outdated file can be spotted.
    if (file.delivered) {
        const Lookup<int> version = dataVersion(db);
        // Empty when the delivered copy gives no version; the "(delivered: ...)" part is then left
        // out.
        const std::optional<int> shipped = dataVersionOf(QDir(deliveredDataPath()).filePath(QString::fromLatin1(file.name)));
        out() << "  data version: " << (version.found() ? QString::number(*version) : version.error());
        if (shipped) out() << " (delivered: " << *shipped << ")";
        out() << Qt::endl;
    }
    const bool sound = checkTables(db, file);
    // The comparison is by address, so this applies to every file checked against the main tables,
    // including the template and leftover copies. It only runs when the patient table KACUST
    // exists, and it never changes the result.
    if (file.tables == &mainDatabaseTables() && tableExists(db, QStringLiteral("KACUST"))) {
        // Allowed in a file, refused by a server: the move there names them too.
        const Lookup<QStringList> repeated = numbersRepeatedInAnotherCase(db);
        // Printed both when the lookup fails and when it finds numbers.
        if (repeated.failed() || !repeated->isEmpty())
            out() << "  patient numbers differing only in letter case: "
                  << (repeated.failed() ? repeated.error() : repeated->join(QStringLiteral("; "))) << Qt::endl;
    }
    // Rows that break a column's rule are listed for every file, required or not.
    const QStringList broken = brokenColumnRules(db, *file.tables);
    out() << "  rules: " << (broken.isEmpty() ? QStringLiteral("ok") : QStringLiteral("BROKEN: ") + broken.join(QStringLiteral("; ")))
          << Qt::endl;
    // Damage or broken rules fail any file. Incomplete tables fail only a required file; an
    // optional leftover may be incomplete.
    return integrity.sound() && broken.isEmpty() && (sound || !file.required);
}

// Reports the main database on SERVER; the server looks after its pages itself. REACHED tells
// whether it could be looked at at all.
bool checkServer(const ServerAddress& server, bool* reached)
{
    // The server is checked for its tables and row counts only. There is no integrity check, data
    // version or rule check here.
    out() << "main database: " << server.url() << Qt::endl;
    Database database;
    *reached = false;
    // A connection failure returns false with *reached still false, so the caller can tell
    // "unreachable" apart from "damaged".
    if (QString e = database.connect(server); !e.isEmpty()) {
        out() << "  " << e << Qt::endl;
        return false;
    }
    *reached = true;
    QSqlDatabase db = database.db();
    // Checked as required and not delivered, the same as the folder's own main file.
    return checkTables(db, {kMainDatabaseFile, &mainDatabaseTables(), true, false});
}

int check(const ProgramFolder& folder)
{
    // Four files must be present; the other three are optional. The template is checked against
    // the main database's tables.
    const CheckedFile files[] = {
        {kMainDatabaseFile, &mainDatabaseTables(), true, false},
        {kReferenceDatabaseFile, &referenceDatabaseTables(), true, true},
        {kSystemProtocolDatabaseFile, &systemProtocolDatabaseTables(), true, true},
        {kTemplateDatabaseFile, &mainDatabaseTables(), true, true},
        // Left by an installer or an older version; the next start-up takes them over.
        {kNewVersionDatabaseFile, &mainDatabaseTables(), false, false},
        {kOldDatabaseFile, &mainDatabaseTables(), false, false},
        {kOlderGenerationDatabaseFile, &mainDatabaseTables(), false, false},
    };
    // The folder's main database is on the server where it chose one; its own file is then left over.
    const DatabaseServerChoice choice = readDatabaseServerChoice(folder);
    // A choice that cannot be read ends the check with 1 before any file is opened.
    if (!choice.error.isEmpty()) {
        err() << "tork-tool: " << choice.error << Qt::endl;
        return 1;
    }
    // Starts true so that, without a server, the "could not be checked" message below never
    // appears.
    bool reached = true;
    // Without a server there is nothing to check remotely, so this part counts as sound.
    bool sound = !choice.server || checkServer(*choice.server, &reached);
    bool filesSound = true;
    // Two main databases differing in letter case are named and neither is opened.
    const QString clash = choice.server ? QString() : mainDatabaseNameClash(folder);
    if (!clash.isEmpty()) {
        out() << kMainDatabaseFile << ": " << clash << Qt::endl;
        filesSound = false;
    }
    // The main file is skipped when a server holds the main database or when a clash was found;
    // every other file is always checked. checkFile comes first in the && so it still runs and
    // reports after an earlier failure.
    for (const CheckedFile& file : files)
        if ((!choice.server && clash.isEmpty()) || QLatin1String(file.name) != QLatin1String(kMainDatabaseFile))
            filesSound = checkFile(folder, file) && filesSound;
    // The translated texts, where the folder holds them.
    for (const auto& [english, tables] : {std::pair{kReferenceDatabaseFile, &referenceDatabaseTables()},
                                          std::pair{kSystemProtocolDatabaseFile, &systemProtocolDatabaseTables()}})
        for (const ProgramLanguage& language : programLanguages())
            if (const QByteArray name = translatedDatabaseFile(english, language.code).toLatin1(); !name.isEmpty())
                filesSound = checkFile(folder, {name.constData(), tables, false, true}) && filesSound;
    // A server that cannot be reached says nothing about damage.
    if (!reached)
        err() << "tork-tool: "
              << (filesSound ? Tool::tr("the main database's server %1 could not be checked (see above); the files of the folder are sound.")
                             : Tool::tr("the main database's server %1 could not be checked (see above)."))
                     .arg(choice.server->url())
              << Qt::endl;
    // An unreachable server alone is not called damage: the damaged message needs an unsound file,
    // or a server that was reached and found incomplete.
    if (!filesSound || (reached && !sound))
        err() << "tork-tool: " << Tool::tr("the databases of %1 are damaged or incomplete (see above).").arg(folder.path()) << Qt::endl;
    // An unreachable server also ends here with 1, since sound was false.
    if (!(sound && filesSound)) return 1;
    // Sound, but readable by others: a caution, the folder's modes are the operator's to change.
    if (const QString open = folderOpenToOthersCaution(folder.path()); !open.isEmpty()) {
        // Only a fully sound folder reaches this line, so the caution status 3 never hides a
        // failure.
        out() << Tool::tr("Caution: %1").arg(open) << Qt::endl;
        return kExitDoneWithCaution;
    }
    return 0;
}

int backup(const ProgramFolder& folder, const QString& destination)
{
    // A folder as destination gets the snapshot under the day's name.
    const QString target = QFileInfo(destination).isDir() ? QDir(destination).filePath(dailyBackupFileName(QDate::currentDate())) : destination;
    // openMainDatabase reports its own errors. Read-only opening is enough for a snapshot.
    Database database;
    if (!openMainDatabase(folder, database, OpenMode::ReadOnly)) return 1;
    QSqlDatabase db = database.db();
    // Nothing is printed as copied unless the snapshot was written.
    if (QString e = writeSnapshot(db, target); !e.isEmpty()) {
        err() << "tork-tool: " << e << Qt::endl;
        return 1;
    }
    // Names the database file that was actually opened, as opposed to the DEST given on the
    // command line.
    out() << Tool::tr("Copied %1 to %2.").arg(database.path(), target) << Qt::endl;
    return 0;
}

int restore(const ProgramFolder& folder, const QString& file)
{
    // A clash between two main database names is refused before anything is touched.
    if (const QString clash = mainDatabaseNameClash(folder); !clash.isEmpty()) {
        err() << "tork-tool: " << clash << "\ntork-tool: " << Tool::tr("nothing was restored.") << Qt::endl;
        return 1;
    }
    const RestoreOutcome outcome = restoreMainDatabase(folder, file);
    if (!outcome.error.isEmpty()) {
        err() << "tork-tool: " << outcome.error << "\ntork-tool: " << Tool::tr("nothing was restored; the main database is unchanged.")
              << Qt::endl;
        return 1;
    }
    // Printed only when restoreMainDatabase kept a replaced database somewhere.
    if (!outcome.replacedPath.isEmpty()) out() << Tool::tr("Kept the replaced main database as %1.").arg(outcome.replacedPath) << Qt::endl;
    out() << Tool::tr("Restored the main database of %1 from %2.").arg(folder.path(), file) << Qt::endl;
    return 0;
}

// Chooses where the folder's main database lives: on SERVER, made or brought up to date there
// first, or (without one) in the folder's own file again.
int connect(const ProgramFolder& folder, const std::optional<ServerAddress>& server)
{
    // Without a server, only the recorded choice is rewritten. The folder's own file is neither
    // opened nor checked.
    if (!server) {
        if (const QString e = writeDatabaseServerChoice(folder, std::nullopt); !e.isEmpty()) {
            err() << "tork-tool: " << e << Qt::endl;
            return 1;
        }
        out() << Tool::tr("The main database of %1 is its own file %2 again. Rows stored on a server stay there.")
                     .arg(folder.path(), QLatin1String(kMainDatabaseFile))
              << Qt::endl;
        return 0;
    }
    Database database;
    // Connect, build or upgrade the tables, and count rows, all before the choice is recorded. A
    // failure at any of these steps leaves the folder pointing where it did before.
    if (const QString e = database.connect(*server); !e.isEmpty()) {
        err() << "tork-tool: " << e << Qt::endl;
        return 1;
    }
    QSqlDatabase db = database.db();
    bool created = false;
    if (const QString e = createOrUpgradeMainSchema(db, &created); !e.isEmpty()) {
        err() << "tork-tool: " << server->url() << ": " << e << Qt::endl;
        return 1;
    }
    if (created) out() << Tool::tr("Made the main database's tables on %1.").arg(server->url()) << Qt::endl;
    // Counting both tables proves they can be read and gives the numbers for the message below.
    const Lookup<qint64> patients = readCount(db, QStringLiteral("SELECT COUNT(*) FROM KACUST"));
    const Lookup<qint64> measurements = readCount(db, QStringLiteral("SELECT COUNT(*) FROM KADATA"));
    if (patients.failed() || measurements.failed()) {
        err() << "tork-tool: " << (patients.failed() ? patients.error() : measurements.error()) << Qt::endl;
        return 1;
    }
    // Recorded last, once the server has answered with readable tables.
    if (const QString e = writeDatabaseServerChoice(folder, server); !e.isEmpty()) {
        err() << "tork-tool: " << e << Qt::endl;
        return 1;
    }
    out() << Tool::tr("The main database of %1 is now on %2 (%3 patients, %4 measurements).")
                 .arg(folder.path(), server->url(), QString::number(*patients), QString::number(*measurements))
          << Qt::endl;
    // Shows how the connection is protected, as reported for this server.
    out() << connectionProtection(db, *server) << Qt::endl;
    return 0;
}

// Copies the folder's own main database file into the empty database on SERVER.
int migrateTo(const ProgramFolder& folder, const ServerAddress& server)
{
    // Refused on a name clash, just as restore is, so it stays clear which file would be copied.
    if (const QString clash = mainDatabaseNameClash(folder); !clash.isEmpty()) {
        err() << "tork-tool: " << clash << Qt::endl;
        return 1;
    }
    const QString file = folder.filePath(QString::fromLatin1(kMainDatabaseFile));
    // Only the folder's own file can be copied; a folder that has none fails with 1.
    if (!QFileInfo::exists(file)) {
        err() << "tork-tool: " << Tool::tr("%1 holds no main database %2.").arg(folder.path(), QLatin1String(kMainDatabaseFile)) << Qt::endl;
        return 1;
    }
    Database target;
    if (QString e = target.connect(server); !e.isEmpty()) {
        err() << "tork-tool: " << e << Qt::endl;
        return 1;
    }
    QSqlDatabase db = target.db();
    out() << Tool::tr("Copying %1 to %2 in one transaction.").arg(file, server.url()) << Qt::endl;
    const std::vector<TableSpec>& tables = mainDatabaseTables();
    // Holds one progress line per table. It is replaced whenever the callback moves on to another
    // table.
    std::optional<TerminalProgress> progress;
    // -1 matches no table index, so the first callback always prints a header.
    int shownTable = -1;
    // The callback gets a table's index into the main tables, the rows done and the total. On a
    // new table, the old progress line is destroyed first, then the table's name and row total are
    // printed.
    const MigrationOutcome outcome = migrateMainDatabase(file, db, [&](int table, int done, int total) {
        if (table != shownTable) {
            progress.reset();
            out() << "  " << Tool::tr("%1: %2 rows").arg(tables[table].name).arg(total) << Qt::endl;
            progress.emplace(QStringLiteral("  ") + tables[table].name);
            shownTable = table;
        }
        progress->show(done, total);
    });
    // Destroys the last progress line before the result messages are written.
    progress.reset();
    if (!outcome.error.isEmpty()) {
        err() << "tork-tool: " << outcome.error << "\ntork-tool: "
              << Tool::tr("nothing was copied; the database on the server is unchanged.") << Qt::endl;
        return 1;
    }
    // rows[i], copied[i] and tables[i] are matched by position, in the order of the main tables.
    const QString copied[] = {Tool::tr("Copied %1 patients (%2)."), Tool::tr("Copied %1 measurements (%2)."),
                              Tool::tr("Copied %1 protocols (%2)."), Tool::tr("Copied %1 conditions (%2).")};
    for (int i = 0; i < outcome.rows.size(); ++i) out() << copied[i].arg(outcome.rows[i]).arg(tables[i].name) << Qt::endl;
    // Columns the file lacks are not an error; they stay empty on the server.
    if (!outcome.skippedColumns.isEmpty())
        out() << Tool::tr("The file lacks the columns %1; they stay empty.").arg(outcome.skippedColumns.join(QStringLiteral(", ")))
              << Qt::endl;
    // Migration does not change the recorded choice, so the desk keeps its file until connect is
    // run.
    out() << Tool::tr("This desk still uses its own file %1; run \"tork-tool db connect %2\" to have it use the server.")
                 .arg(QLatin1String(kMainDatabaseFile), server.url())
          << Qt::endl;
    return 0;
}

int runDb(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("db upgrade | db check | db backup DEST | db restore FILE | "
                                     "db connect postgresql://USER@HOST[:PORT]/DBNAME | db connect --local | db migrate-to URL "
                                     "[--program-folder DIR]"),
                      Tool::tr("upgrade: copies missing delivered files, replaces older delivered databases and runs the "
                                     "database start-up step (renames, template copy, transfer of tork.mdb, backup, latest "
                                     "dates, the daily snapshot in Backup); exits with 3 when it is done but with a caution "
                                     "(the daily snapshot could not be written, stray side files were set aside).\n"
                                     "check: checks every database file for damage and lists its data version, tables, row "
                                     "counts, missing columns and rows that break a column's rule; exits with 1 when a file is damaged or incomplete.\n"
                                     "backup: writes a consistent snapshot of the main database to DEST (a file, or a folder "
                                     "for the day's name), also while the program runs.\n"
                                     "restore: checks FILE and puts it in place of the main database, keeping the replaced "
                                     "one beside it as tork6_DATE-TIME_replaced.mdb; refused while the program runs. With the "
                                     "main database on a server, FILE's rows replace the server's in one transaction, the "
                                     "replaced rows kept in that file; refused while a desk is connected to it.\n"
                                     "connect: puts the main database on a database server shared by the desks of a practice: "
                                     "checks the connection, makes or brings up to date the tables there and records the "
                                     "server in the folder's database-server.url. The password comes from ~/.pgpass or "
                                     "PGPASSWORD and is never written. --local returns to the folder's own file.\n"
                                     "migrate-to: copies the folder's main database file with every row and key into the empty "
                                     "database URL (postgresql://USER@HOST[:PORT]/DBNAME) on a server in one transaction; "
                                     "refused when that database holds rows. The folder keeps using its file until "
                                     "\"tork-tool db connect URL\"."));
    // Accepted for every action, but only connect without a URL allows it; any other use is a
    // usage error below.
    const QCommandLineOption localOption(QStringLiteral("local"), Tool::tr("with connect: the folder's own file again"));
    cmd.parser().addOption(localOption);
    int code = 0;
    // Returns on --help with 0 or on a bad option with 2; the parser prints the message itself.
    if (!cmd.parse(words, &code)) return code;
    const QStringList pos = cmd.positional();
    // value(0) gives an empty string when no word follows, which matches no action and falls
    // through to the usage error.
    const QString action = pos.value(0);
    const ProgramFolder folder = cmd.programFolder();
    // Each action needs exactly its own count of words. For example, "check extra" is a usage
    // error.
    if (action == "upgrade" && pos.size() == 1) return upgrade(folder);
    if (action == "check" && pos.size() == 1) return check(folder);
    if (action == "backup" && pos.size() == 2) return backup(folder, pos[1]);
    if (action == "restore" && pos.size() == 2) return restore(folder, pos[1]);
    if (action == "connect" && pos.size() == 1 && cmd.parser().isSet(localOption)) return connect(folder, std::nullopt);
    // A URL and --local together, such as "connect URL --local", match neither branch and get the
    // usage error.
    if ((action == "connect" || action == "migrate-to") && pos.size() == 2 && !cmd.parser().isSet(localOption)) {
        QString error;
        const std::optional<ServerAddress> server = parseServerAddress(pos[1], &error);
        // An unparsable URL is a wrong command line, so it exits with 2, not 1.
        if (!server) {
            cmd.printUsageError(error);
            return 2;
        }
        return action == "connect" ? connect(folder, server) : migrateTo(folder, *server);
    }
    cmd.printUsageError(Tool::tr("say upgrade, check, backup DEST, restore FILE, connect URL|--local or migrate-to URL"));
    return 2;
}

// Built during static initialisation, so the command is registered before the tool looks it up by
// name.
const RegisterCommand registration{
    {QStringLiteral("db"), QT_TRANSLATE_NOOP("tork::cli::Tool", "upgrade, check, back up, restore, connect to a server or move there the databases"), runDb}};

}  // namespace
}  // namespace tork::cli
