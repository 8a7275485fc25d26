/*
 * Moves the rows of an older database file in the program folder into the main database at
 * startup, driving the startup display's lights and progress bar. run attaches the old file read
 * only, then copies the four planned tables, renames the old file to a backup named from today's
 * date, rebuilds the latest measurement dates and commits, all inside one transaction begun in
 * copyAll. A failure rolls back, renames the files back and detaches, and the outcome carries the
 * error text of the failing step. The lit step, the moved paths and the counts live in the
 * Transfer object for one run.
 */
#include "core/records/transfer.h"

#include "core/app/formats.h"
#include "core/records/columncopy.h"
#include "core/records/connection.h"
#include "core/records/patients.h"
#include "core/records/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace tork {
namespace {

// The alias the old file is attached under; its tables are qualified with it.
constexpr char kOldSchema[] = "tork_old";

class Transfer {
public:
    Transfer(QSqlDatabase& main, const ProgramFolder& folder, StartupDisplay& display, const QDate& today)
        : main_(main), folder_(folder), display_(display), today_(today)
    {
    }

    TransferOutcome run()
    {
        // Light 3 is the first table's copy; light_ follows the current step so a failure marks
        // the right light.
        display_.setLight(3, StepLight::Lit);
        display_.setCaption(QStringLiteral("DBT Prog:"));
        display_.setStatusText(QStringLiteral("T.O.R.K. database is being transferred. Please wait.."));
        display_.setProgress(0);
        oldPath_ = folder_.filePath(QString::fromLatin1(kOldDatabaseFile));

        // An attach failure marks light 3 failed with no rollback, since no transaction has begun
        // yet.
        if (!attach()) return failed(3);
        // Stops at the first failing step, whose fail() has already stored the error text.
        const bool ok = copyAll() && moveToBackup() && rebuildDates() && commit();
        if (!ok) {
            (void)execute(main_, QStringLiteral("ROLLBACK"));  // failures are logged; the work is undone either way
            // File renames are outside the SQL transaction, so they are undone separately.
            undoFileMoves();
        }
        (void)execute(main_, QString("DETACH DATABASE %1").arg(kOldSchema));
        if (!ok) return failed(light_);
        // The set-aside earlier backup is removed only once the commit has succeeded.
        if (!previousBackup_.isEmpty()) QFile::remove(previousBackup_);
        display_.setProgress(100);
        display_.setLight(7, StepLight::Done);
        outcome_.ok = true;
        return outcome_;
    }

private:
    TransferOutcome failed(int light)
    {
        display_.setLight(light, StepLight::Failed);
        outcome_.ok = false;
        return outcome_;
    }

    // Stores ERROR and returns false, so each step can fail and feed the && chain in run.
    bool fail(const QString& error)
    {
        outcome_.error = error;
        return false;
    }

    bool attach()
    {
        if (!QFileInfo(oldPath_).isFile()) return fail(QString("%1 does not exist.").arg(oldPath_));
        // The mode=ro query asks SQLite to open the old file read only; the path is fully encoded
        // for the file URI.
        QString uri = QUrl::fromLocalFile(oldPath_).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro");
        if (QString e = execute(main_, QString("ATTACH DATABASE ? AS %1").arg(kOldSchema), {uri}); !e.isEmpty())
            return fail(QString("%1 cannot be opened: %2").arg(oldPath_, e));
        // Reading the schema is where a file that is not a database shows.
        QSqlQuery probe(main_);
        if (!probe.exec(QString("SELECT count(*) FROM %1.sqlite_master").arg(kOldSchema))) {
            const QString e = probe.lastError().text();
            // The probe is finished before detaching so no statement on the attached schema is
            // left open.
            probe.finish();
            (void)execute(main_, QString("DETACH DATABASE %1").arg(kOldSchema));
            return fail(QString("%1 is not a readable database: %2").arg(oldPath_, e));
        }
        return true;
    }

    bool copyAll()
    {
        // Every planned table is checked before the transaction begins, so a missing table fails
        // with nothing written.
        for (const TablePlan& plan : copyPlans(CopyPurpose::Transfer))
            if (!tableExists(main_, plan.table, kOldSchema))
                return fail(QString("%1 has no table %2.").arg(oldPath_, plan.table));
        // BEGIN IMMEDIATE takes the write lock up front, so a busy main database fails here rather
        // than partway through a copy.
        if (QString e = execute(main_, QStringLiteral("BEGIN IMMEDIATE")); !e.isEmpty())
            return fail(QString("The main database cannot be written: %1").arg(e));
        // The counters follow plan order, patients, measurements, protocols, conditions, so
        // copyPlans must list the tables in that order.
        int* counters[] = {&outcome_.patients, &outcome_.measurements, &outcome_.protocols, &outcome_.conditions};
        for (int i = 0; i < 4; ++i) {
            // Example: at i = 2 light 4 is marked done, light 5 is lit and light_ becomes 5, so a
            // failure in this table marks light 5 failed.
            if (i > 0) {
                display_.setLight(2 + i, StepLight::Done);
                display_.setLight(3 + i, StepLight::Lit);
                light_ = 3 + i;
            }
            if (!copyTable(copyPlans(CopyPurpose::Transfer)[i], counters[i])) return false;
        }
        display_.setProgress(display_.progress() + 1);  // the old database is done with
        return true;
    }

    bool copyTable(const TablePlan& plan, int* copied)
    {
        TableCopy how;
        how.fromSchema = QString::fromLatin1(kOldSchema);
        how.toSchema = QStringLiteral("main");
        how.sourceName = oldPath_;
        how.targetName = QStringLiteral("the main database");
        how.progress = [this](int done, int total) {
            // total + 1 keeps the bar short of 100 at the last row and avoids dividing by zero on
            // an empty table; 50 of 99 rows shows 50.
            display_.setProgress(int(roundHalfEven(100.0 * done / (total + 1))));
            // Lets the startup display repaint during a long copy.
            display_.processEvents();
        };
        const CopyOutcome copy = copyTableRows(main_, plan, how);
        outcome_.skippedColumns << copy.skippedColumns;
        *copied = copy.rows;
        // True when the copy reported no error, otherwise the copy's error is stored and false
        // returned.
        return copy.error.isEmpty() || fail(copy.error);
    }

    bool moveToBackup()
    {
        backupPath_ = QFileInfo(oldPath_).dir().filePath(backupFileName(today_));
        const QString earlier = folder_.filePath(backupFileName(today_));
        if (QFileInfo::exists(earlier)) {
            // Kept aside until the transfer is committed, then removed.
            previousBackup_ = earlier + QStringLiteral(".previous");
            // Clears a leftover .previous file so the rename below does not meet an existing
            // target.
            QFile::remove(previousBackup_);
            if (!QFile::rename(earlier, previousBackup_)) {
                // Cleared so undoFileMoves does not try to restore a file that was never moved.
                previousBackup_.clear();
                return fail(QString("The earlier backup %1 cannot be replaced.").arg(earlier));
            }
            earlierBackup_ = earlier;
        }
        if (!QFile::rename(oldPath_, backupPath_)) return fail(QString("%1 cannot be renamed to %2.").arg(oldPath_, backupPath_));
        // Tells undoFileMoves to rename the backup back to the old path.
        moved_ = true;
        outcome_.backupPath = backupPath_;
        display_.setProgress(display_.progress() + 4);
        return true;
    }

    bool rebuildDates()
    {
        // Light 6, the last table, is done, and the date rebuild takes light 7.
        display_.setLight(6, StepLight::Done);
        display_.setLight(7, StepLight::Lit);
        light_ = 7;
        const QString e = rebuildLatestMeasurements(main_, [this](int done, int total) {
            display_.setProgress(int(roundHalfEven(100.0 * done / (total + 1))));
            display_.processEvents();
        });
        return e.isEmpty() || fail(QString("The latest measurement dates cannot be rebuilt: %1").arg(e));
    }

    bool commit()
    {
        // A failed COMMIT leaves ok false, so run rolls back and restores the files.
        if (QString e = execute(main_, QStringLiteral("COMMIT")); !e.isEmpty())
            return fail(QString("The transferred rows cannot be stored in the main database: %1").arg(e));
        return true;
    }

    void undoFileMoves()
    {
        if (moved_) QFile::rename(backupPath_, oldPath_);
        // Runs after the backup is renamed back, so if the new backup took the earlier backup's
        // name, that name is free again.
        if (!previousBackup_.isEmpty()) QFile::rename(previousBackup_, earlierBackup_);
        // After an undo the outcome reports no backup.
        outcome_.backupPath.clear();
        previousBackup_.clear();
    }

    QSqlDatabase& main_;
    const ProgramFolder& folder_;
    StartupDisplay& display_;
    QDate today_;
    QString oldPath_;
    QString backupPath_;
    QString earlierBackup_;
    // Where the earlier same-day backup was set aside; empty when there was none or setting it
    // aside failed.
    QString previousBackup_;
    bool moved_ = false;
    // The display light of the current step, marked failed when the run fails.
    int light_ = 3;
    TransferOutcome outcome_;
};

}  // namespace

// Each call builds a fresh Transfer, so no state carries over between calls.
TransferOutcome transferOldDatabase(QSqlDatabase& main, const ProgramFolder& folder, StartupDisplay& display, const QDate& today)
{
    return Transfer(main, folder, display, today).run();
}

}  // namespace tork
