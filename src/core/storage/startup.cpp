/*
 * Runs the database start-up in a fixed order: read the server choice, refuse a main database name
 * clash, set aside stray side files, check the template, apply renames, make the main database,
 * open the three connections, transfer an old database, then write the daily backup. One Startup
 * object serves one run and holds references to the caller's state, display and report, which must
 * outlive it. Each step appends a sentence to report.actions. Fatal failures go through
 * failStartup, which shows the message and takes the program offline, while recoverable ones go
 * through caution. runDatabaseStartup builds one Startup per call.
 */
#include "core/storage/startup.h"
#include "core/storage/storagetext.h"

#include "core/app/leftovers.h"
#include "core/app/privatefiles.h"
#include "core/app/messages.h"
#include "core/storage/backup.h"
#include "core/storage/databasefile.h"
#include "core/storage/maindatabase.h"
#include "core/storage/schema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tork {
namespace {

// Shown when the template is missing; start-up goes on, but offline and with no transfer.
QString notInstalled() { return StorageText::tr("TORK is not installed completely! Please reinstall."); }
QString startupError() { return StorageText::tr("T.O.R.K. start-up error!"); }

class Startup {
public:
    Startup(ProgramState& state, StartupDisplay& display, DatabaseStartupReport& report, const QDate& today)
        : state_(state), folder_(state.folder), display_(display), report_(report), today_(today)
    {
    }

    std::unique_ptr<StandingConnections> run()
    {
        // Lights 2 to 7 are reset so that none stays lit from an earlier state; 3 to 7 belong to
        // the transfer.
        display_.setLight(1, StepLight::Lit);
        for (int n = 2; n <= 7; ++n) display_.setLight(n, StepLight::Dark);

        // A set server or a non-empty error both count as the server path in openConnections; only
        // when neither holds is the folder's own file used.
        choice_ = readDatabaseServerChoice(folder_);
        // Neither of two main databases is touched: the practitioner chooses which one holds the records.
        if (!choice_.server && choice_.error.isEmpty()) {
            // The clash check and the template copy below apply only to the local file.
            if (const QString clash = mainDatabaseNameClash(folder_); !clash.isEmpty()) {
                display_.setLight(1, StepLight::Failed);
                failStartup(clash);
                return nullptr;
            }
        }
        // Runs before any rename, so a side file is never carried along beside a database it does
        // not belong to.
        setAsideStraySideFiles();
        bool transferAllowed = true;
        if (!exists(kTemplateDatabaseFile)) {
            showMessage(MessageKind::ImportantNotice, notInstalled());
            state_.online = false;
            // Without the template, an old database is left untransferred even if present.
            transferAllowed = false;
            report_.actions << StorageText::tr("%1 is missing: the installation is incomplete.").arg(kTemplateDatabaseFile);
        }
        // Runs before the installer renames, so those renames find the main database under its
        // documented name.
        nameMainDatabaseAsDocumented();
        moveInstallerFiles();
        // Placed after the installer renames, so a new-version file that became the main database
        // is never replaced by an empty copy.
        if (!choice_.server && choice_.error.isEmpty() && !exists(kMainDatabaseFile)) makeMainFromTemplate();

        display_.setLight(1, StepLight::Done);
        display_.setLight(2, StepLight::Lit);
        auto connections = openConnections();
        // openConnections has already reported the failure and set the program offline.
        if (!connections) {
            display_.setLight(2, StepLight::Failed);
            return nullptr;
        }
        display_.setLight(2, StepLight::Done);

        QSqlDatabase main = connections->main.db();
        // The transfer also runs on the server path, into the server's main database.
        if (transferAllowed && exists(kOldDatabaseFile)) {
            report_.transferRan = true;
            report_.transfer = transferOldDatabase(main, folder_, display_, today_);
            reportTransfer(report_.transfer);
        }
        // Runs whether or not a transfer ran or succeeded; a backup failure only raises a caution.
        backUpDaily(main);
        return connections;
    }

private:
    bool exists(const char* name) const { return QFileInfo::exists(folder_.filePath(QString::fromLatin1(name))); }

    // Side files that would be paired with a database they do not belong to are set aside
    // before any file is opened or renamed.
    void setAsideStraySideFiles()
    {
        const SideFileReport stray = tork::setAsideStraySideFiles(folder_.path(), QDateTime::currentDateTime());
        // Nothing set aside and no problems: no message and no caution flag.
        if (stray.setAside.isEmpty() && stray.problems.isEmpty()) return;
        QStringList names;
        for (const QString& path : stray.setAside) names << QFileInfo(path).fileName();
        QString text;
        if (!names.isEmpty())
            text = StorageText::tr("These files did not belong to the database beside them and were set aside unread:\n%1\n\n"
                           "Keep them until the practice's data has been checked.").arg(names.join(u'\n'));
        // Problems follow the list after a blank line, or stand alone when nothing was set aside.
        if (!stray.problems.isEmpty()) text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + stray.problems.join(u'\n');
        caution(text);
    }

    // A rename whose target exists (in any letter case) does nothing. The file is brought to
    // one self-contained file first, so rows committed only to its log move with it.
    void renameIfFree(const char* from, const char* to)
    {
        const QString source = folder_.filePath(QString::fromLatin1(from));
        if (exists(to)) {
            report_.actions << StorageText::tr("Left %1 in place: %2 exists.").arg(QFileInfo(source).fileName(), to);
            return;
        }
        const QString target = QDir(folder_.path()).filePath(QString::fromLatin1(to));
        // moveDatabase returns an empty string on success and an error text otherwise; either
        // result is logged.
        if (const QString error = moveDatabase(source, target); error.isEmpty())
            report_.actions << StorageText::tr("Renamed %1 to %2.").arg(QFileInfo(source).fileName(), to);
        else
            report_.actions << StorageText::tr("Could not rename %1 to %2: %3").arg(QFileInfo(source).fileName(), to, error);
    }

    // A main database stored under another letter case ("Tork6.mdb") takes the name every
    // message and tool uses, so that no tool opening the exact name makes a second, empty one.
    void nameMainDatabaseAsDocumented()
    {
        const QString exact = QDir(folder_.path()).filePath(QString::fromLatin1(kMainDatabaseFile));
        const QString stored = folder_.filePath(QString::fromLatin1(kMainDatabaseFile));
        // Nothing to do when the file already has the exact name or no main database exists.
        if (stored == exact || !QFileInfo::exists(stored)) return;
        if (const QString error = moveDatabase(stored, exact); error.isEmpty())
            report_.actions << StorageText::tr("Renamed %1 to %2.").arg(QFileInfo(stored).fileName(), kMainDatabaseFile);
        else
            report_.actions << StorageText::tr("Could not rename %1 to %2: %3").arg(QFileInfo(stored).fileName(), kMainDatabaseFile, error);
    }

    void moveInstallerFiles()
    {
        // With a new-version file and a main database, the main database becomes the old one and
        // the new file takes its name. If the main rename is refused because an old file exists,
        // the main file stays and renameIfFree leaves the new file in place too. Without a main
        // database, an older-generation file becomes the old one instead.
        if (exists(kNewVersionDatabaseFile)) {
            if (exists(kMainDatabaseFile))
                renameIfFree(kMainDatabaseFile, kOldDatabaseFile);
            else if (exists(kOlderGenerationDatabaseFile))
                renameIfFree(kOlderGenerationDatabaseFile, kOldDatabaseFile);
            renameIfFree(kNewVersionDatabaseFile, kMainDatabaseFile);
        } else if (exists(kOlderGenerationDatabaseFile)) {
            renameIfFree(kOlderGenerationDatabaseFile, kOldDatabaseFile);
        }
    }

    // The template is copied under a temporary name and renamed, so that a copy cut short
    // never stands as the main database.
    void makeMainFromTemplate()
    {
        const QString source = folder_.filePath(QString::fromLatin1(kTemplateDatabaseFile));
        const QString target = QDir(folder_.path()).filePath(QString::fromLatin1(kMainDatabaseFile));
        if (!QFileInfo::exists(source)) return;
        const QString partial = target + QStringLiteral(".partial");
        // The lock keeps another process from writing the same partial file at the same time.
        const WorkingFileLock writing(partial);
        if (writing.isHeld()) {
            // Removes a partial file left by an earlier copy that was cut short, because
            // QFile::copy does not overwrite.
            QFile::remove(partial);
            if (QFile::copy(source, partial)) {
                // Made private before the rename, so the main database never appears with wider
                // permissions.
                makeFilePrivate(partial);
                if (const QString error = moveDatabase(partial, target); error.isEmpty()) {
                    report_.actions << StorageText::tr("Made a new, empty %1 from %2.").arg(kMainDatabaseFile, kTemplateDatabaseFile);
                    return;
                }
            }
            // Cleans up after a failed copy or rename; the failure is logged below.
            QFile::remove(partial);
        }
        // Reached both when the lock is not held and when the copy or the rename failed.
        report_.actions << StorageText::tr("Could not copy %1 to %2.").arg(kTemplateDatabaseFile, kMainDatabaseFile);
    }

    void reportTransfer(const TransferOutcome& t)
    {
        // A failed transfer is an important notice but not a start-up failure: the connections
        // stay open.
        if (!t.ok) {
            // Nothing of the old file has reached the main database; it stays for the next start.
            const QString text = StorageText::tr("The old database %1 could not be transferred:\n%2\n\n"
                                         "The main database is unchanged and %1 is kept.")
                                     .arg(kOldDatabaseFile, t.error);
            showMessage(MessageKind::ImportantNotice, text);
            report_.actions << text;
            return;
        }
        // A transfer already recorded copies nothing, so no counts are reported.
        if (t.finishedEarlier) {
            report_.actions << StorageText::tr("The rows of %1 had been transferred at an earlier start.").arg(kOldDatabaseFile);
        } else {
            report_.actions << StorageText::tr("Transferred %1 patients, %2 measurements, %3 protocols and %4 conditions from %5.")
                                   .arg(t.patients).arg(t.measurements).arg(t.protocols).arg(t.conditions).arg(kOldDatabaseFile);
            if (!t.skippedColumns.isEmpty())
                report_.actions << StorageText::tr("The old layout lacked %1; those columns stay empty.").arg(t.skippedColumns.join(", "));
            report_.actions << StorageText::tr("Rebuilt the latest measurement date of every patient.");
        }
        // The backup move is reported for both a new transfer and an earlier one.
        if (t.backupError.isEmpty()) {
            report_.actions << StorageText::tr("Moved %1 to %2.").arg(kOldDatabaseFile, QFileInfo(t.backupPath).fileName());
            return;
        }
        const QString text = StorageText::tr("The rows of %1 are in the main database, but the file could not be moved to its backup:\n%2\n\n"
                                     "The next start moves it; its rows are not transferred twice.")
                                 .arg(kOldDatabaseFile, t.backupError);
        // A caution rather than a failure, because the rows are already safe in the main database.
        caution(text);
    }

    // Something left undone that the program goes on without.
    void caution(const QString& text)
    {
        showMessage(MessageKind::CautionNotice, text);
        report_.actions << text;
        // The flag lets the caller show the report as a caution.
        report_.caution = true;
    }

    // The day's snapshot of the main database; only a failure is shown, and the program goes on.
    void backUpDaily(QSqlDatabase& main)
    {
        const DailyBackupOutcome backup = makeDailyBackup(main, folder_, today_);
        // A failure stops here, so nothing written or removed is reported with it.
        if (!backup.error.isEmpty()) {
            const QString text = StorageText::tr("The daily backup of the main database could not be written:\n%1").arg(backup.error);
            caution(text);
            return;
        }
        if (!backup.written.isEmpty())
            report_.actions << StorageText::tr("Wrote the daily backup %1.").arg(QDir(folder_.path()).relativeFilePath(backup.written));
        for (const QString& removed : backup.removed)
            report_.actions << StorageText::tr("Removed the older backup %1.").arg(QDir(folder_.path()).relativeFilePath(removed));
    }

    QString openChecked(Database& database, const QString& name, OpenMode mode, const std::vector<TableSpec>& tables)
    {
        const QString path = folder_.filePath(name);
        // Open errors are returned unchanged; later errors carry the path.
        if (QString e = database.open(path, mode); !e.isEmpty()) return e;
        QSqlDatabase db = database.db();
        // Shared mode is the main database, whose schema is upgraded instead of checked, so TABLES
        // is not used. Read-only files must hold every listed table.
        if (mode == OpenMode::Shared) {
            if (QString e = upgradeMainSchema(db); !e.isEmpty()) return QString("%1: %2").arg(path, e);
            return {};
        }
        for (const TableSpec& table : tables)
            if (!tableExists(db, table.name)) return StorageText::tr("%1 has no table %2.").arg(path, table.name);
        return {};
    }

    // A delivered database in the program's language where the folder holds it translated; a
    // translated file that does not open gives way to the English one, which the texts fall back on.
    QString openDelivered(Database& database, const char* name, const std::vector<TableSpec>& tables)
    {
        const QString path = deliveredDatabaseIn(folder_.path(), name);
        const QString file = QFileInfo(path).fileName();
        // When the folder holds only the English file, the names match in any case and one attempt
        // is made.
        if (file.compare(QLatin1String(name), Qt::CaseInsensitive) != 0) {
            const QString error = openChecked(database, file, OpenMode::ReadOnly, tables);
            if (error.isEmpty()) return {};
            // Closed before the second attempt, so the same Database can open the English file.
            database.close();
            report_.actions << StorageText::tr("%1 cannot be read, its texts are shown in English: %2").arg(file, error);
        }
        // The only attempt, or the fallback after a translated file failed.
        return openChecked(database, QString::fromLatin1(name), OpenMode::ReadOnly, tables);
    }

    // The main database on the practice's server: made there on the first connection, brought
    // up to date on every later one. Nothing is written into a local file instead.
    QString connectToServer(Database& main)
    {
        // An error from reading the server choice is reported as a failed connection, and the
        // server advice follows it.
        if (!choice_.error.isEmpty()) return choice_.error;
        // openConnections calls this only when a server is set or the error is non-empty, so an
        // empty error means server is set.
        const ServerAddress& server = *choice_.server;
        display_.setStatusText(StorageText::tr("Connecting to the database server %1 ...").arg(server.url()));
        // Lets the status text appear before a connection attempt that may block.
        display_.processEvents();
        if (QString e = main.connect(server); !e.isEmpty()) return e;
        QSqlDatabase db = main.db();
        bool created = false;
        if (QString e = createOrUpgradeMainSchema(db, &created); !e.isEmpty()) return QString("%1: %2").arg(server.url(), e);
        if (created) report_.actions << StorageText::tr("Made the main database's tables on the database server %1.").arg(server.url());
        display_.setStatusText(StorageText::tr("Database server: %1").arg(server.url()));
        return {};
    }

    std::unique_ptr<StandingConnections> openConnections()
    {
        auto connections = std::make_unique<StandingConnections>();
        const bool onServer = choice_.server || !choice_.error.isEmpty();
        // Records which file was being opened, so the advice names the one that failed.
        const char* failed = kMainDatabaseFile;
        QString error = onServer ? connectToServer(connections->main)
                                 : openChecked(connections->main, QString::fromLatin1(kMainDatabaseFile), OpenMode::Shared, mainDatabaseTables());
        if (error.isEmpty()) {
            failed = kReferenceDatabaseFile;
            error = openDelivered(connections->reference, kReferenceDatabaseFile, referenceDatabaseTables());
        }
        if (error.isEmpty()) {
            failed = kSystemProtocolDatabaseFile;
            error = openDelivered(connections->systemProtocols, kSystemProtocolDatabaseFile, systemProtocolDatabaseTables());
        }
        if (error.isEmpty()) {
            // Only reached on the server path when a server is set, because a choice error fails
            // at the main database.
            report_.actions << (choice_.server ? StorageText::tr("Connected to the main database on %1 and opened the reference and system "
                                                         "protocol databases.").arg(choice_.server->url())
                                               : StorageText::tr("Opened the main, reference and system protocol databases."));
            return connections;
        }
        // Closes the connections opened so far before giving up.
        connections->close();
        // The server advice fits only the main database on the server; the delivered files are
        // always local.
        const bool serverFailed = onServer && failed == kMainDatabaseFile;
        failStartup(error + QStringLiteral("\n\n") + (serverFailed ? serverAdvice() : fileAdvice(failed)));
        return nullptr;
    }

    // The start-up error with its cause and what to do; the program ends after the status window.
    void failStartup(const QString& cause)
    {
        showMessage(MessageKind::ImportantNotice, startupError() + QStringLiteral("\n\n") + cause);
        // Each fatal failure takes the program offline.
        state_.online = false;
        report_.actions << cause;
    }

    // What the practitioner can do about the database file NAME of the folder that did not open.
    QString fileAdvice(const char* name) const
    {
        const QString folder = QDir::toNativeSeparators(folder_.path());
        const QFileInfo folderInfo(folder_.path());
        const QFileInfo file(folder_.filePath(QString::fromLatin1(name)));
        const bool main = QLatin1String(name) == QLatin1String(kMainDatabaseFile);
        // The main database needs write access to its folder; the delivered files need only read
        // and execute, that is, entry. Folder problems are reported before the file's own.
        if (!folderInfo.isReadable() || !folderInfo.isExecutable() || (main && !folderInfo.isWritable()))
            return (main ? StorageText::tr("This user may not write into the program folder\n%1\nGive the folder back to this user "
                                           "(for example with \"chmod u+rwx\" on it) and start again.")
                         : StorageText::tr("This user may not read the program folder\n%1\nGive the folder back to this user "
                                           "(for example with \"chmod u+rwx\" on it) and start again."))
                .arg(folder);
        if (!file.exists())
            return StorageText::tr("%1 is missing from the program folder\n%2\nRun \"tork-tool db upgrade\" to copy the delivered "
                           "databases again, or reinstall the program.").arg(QLatin1String(name), folder);
        // Checks run from folder to file: a missing file is named before its permissions, and
        // permissions before damage.
        if (!file.isReadable() || (main && !file.isWritable()))
            return (main ? StorageText::tr("This user may not read and write\n%1\nGive the file back to this user (for example "
                                           "with \"chmod u+rw\" on it) and start again.")
                         : StorageText::tr("This user may not read\n%1\nGive the file back to this user (for example with "
                                           "\"chmod u+rw\" on it) and start again."))
                .arg(QDir::toNativeSeparators(file.filePath()));
        // Anything left, with the file present and accessible, is taken as damage.
        if (main)
            return StorageText::tr("%1 is damaged or is not a database of this program. Run \"tork-tool db check\" to see what it "
                           "holds, and put the latest backup in its place with \"tork-tool db restore\".").arg(file.fileName());
        return StorageText::tr("%1 is damaged or is not the delivered database. Run \"tork-tool db upgrade\" to copy the delivered "
                       "file again, or reinstall the program.").arg(file.fileName());
    }

    static QString serverAdvice()
    {
        return StorageText::tr("Check that the database server is running and that this desk may connect to it, or let this desk "
                              "use the program folder's own file again with \"tork-tool db connect --local\".");
    }

    ProgramState& state_;
    const ProgramFolder& folder_;
    StartupDisplay& display_;
    DatabaseStartupReport& report_;
    QDate today_;
    DatabaseServerChoice choice_;
};

}  // namespace

// The caller must close the windows' queries first.
void StandingConnections::close()
{
    main.close();
    reference.close();
    systemProtocols.close();
}

std::unique_ptr<StandingConnections> runDatabaseStartup(ProgramState& state, StartupDisplay& display,
                                                        DatabaseStartupReport* report, const QDate& today)
{
    // Without a caller's report, a local one collects the sentences and is discarded.
    DatabaseStartupReport local;
    return Startup(state, display, report ? *report : local, today).run();
}

}  // namespace tork
