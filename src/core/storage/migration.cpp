/*
 * Copies a desk's main database file into the main tables on a server within one server
 * transaction. Migration::run first checks the file: a quick integrity check, every main table
 * present, and no patient numbers repeated in another letter case. It then makes or upgrades the
 * server tables, begins writing, locks the tables, refuses when they hold any row, copies with
 * copyMainDatabase, and commits. Every failure passes through failed, where ServerWatch explains
 * the error; failures after the server transaction began pass through rolledBack first.
 */
#include "core/storage/migration.h"
#include "core/storage/storagetext.h"

#include "core/storage/columncopy.h"
#include "core/storage/connection.h"
#include "core/storage/databasefile.h"
#include "core/storage/dialect.h"
#include "core/storage/maindatabase.h"
#include "core/storage/schema.h"
#include "core/storage/serverwatch.h"

namespace tork {
namespace {

// outcome_ accumulates over run, so each instance serves one migration; migrateMainDatabase builds
// a fresh one per call.
class Migration {
public:
    // The server connection and progress callback are held by reference and must outlive the
    // object; watch_ observes the same server connection.
    Migration(const QString& file, QSqlDatabase& server, const MigrationProgress& progress)
        : file_(file), server_(server), progress_(progress), watch_(server)
    {
    }

    MigrationOutcome run()
    {
        // A page that a cut-off write left half written still reads, with rows that are wrong.
        if (QString e = integrityProblemOf(file_, IntegrityDepth::Quick); !e.isEmpty()) return failed(e);
        if (QString e = source_.open(file_, OpenMode::ReadOnly); !e.isEmpty()) return failed(e);
        QSqlDatabase source = source_.db();
        // A file lacking any main table is refused before anything is done on the server.
        for (const TableSpec& table : mainDatabaseTables())
            if (!tableExists(source, table.name))
                return failed(StorageText::tr("%1 is not a main database: it has no table %2.").arg(file_, table.name));
        // The server keeps every number once in any letter case, so such a file is refused up
        // front, with each clashing group listed and the groups joined by "; ".
        const Lookup<QStringList> repeated = numbersRepeatedInAnotherCase(source);
        if (repeated.failed()) return failed(repeated.error());
        if (!repeated->isEmpty())
            return failed(StorageText::tr("Patient numbers of %1 differ only in letter case: %2. The server keeps every number once in "
                                  "any letter case: renumber one patient of each in the patient editor (Data Recall), then "
                                  "move the database again.")
                              .arg(file_, repeated->join(QStringLiteral("; "))));
        // Empty tables, as "db connect" makes them, are the place the rows go to.
        watch_.step(QStringLiteral("making the main tables on the server"));
        // Creates all the tables when none exist; otherwise adds the missing columns and indexes.
        if (QString e = createOrUpgradeMainSchema(server_); !e.isEmpty())
            return failed(StorageText::tr("The tables on %1 cannot be made or brought up to date: %2").arg(where(), e));

        const SqlDialect& dialect = SqlDialect::of(server_);
        watch_.step(QStringLiteral("locking the main tables on the server"));
        // beginWriting opens the server transaction; if it fails there is nothing to undo, hence
        // failed rather than rolledBack.
        if (QString e = execute(server_, dialect.beginWriting()); !e.isEmpty()) return failed(e);
        // One moment of the file, should the program be writing to it meanwhile.
        if (QString e = execute(source, QStringLiteral("BEGIN")); !e.isEmpty()) return rolledBack(e);
        QStringList tables;
        for (const TableSpec& table : mainDatabaseTables()) tables << table.name;
        // Where the dialect gives no lock statement, no explicit lock is taken.
        if (const QString lock = dialect.lockForReplacing(tables); !lock.isEmpty())
            if (QString e = execute(server_, lock); !e.isEmpty()) return rolledBack(e);
        watch_.step(QStringLiteral("counting the rows on the server"));
        // The count follows the lock, so where the dialect locks, it stays true while the copy
        // runs.
        if (QString e = refuseRowsPresent(); !e.isEmpty()) return rolledBack(e);

        // Both ends are the schema "main"; file_ and where() label the two ends in messages.
        const MainDatabaseCopy copy =
            copyMainDatabase({source, QStringLiteral("main"), file_}, {server_, QStringLiteral("main"), where()}, progress_, &watch_);
        if (!copy.error.isEmpty()) return rolledBack(copy.error);
        watch_.step(QStringLiteral("storing the copied rows on the server"));
        // Only this commit stores the copied rows; if it fails, the rollback leaves the server
        // tables as they were.
        if (QString e = execute(server_, QStringLiteral("COMMIT")); !e.isEmpty())
            return rolledBack(StorageText::tr("The copied rows cannot be stored on %1: %2").arg(where(), e));
        (void)execute(source, QStringLiteral("COMMIT"));  // it only read
        outcome_.rows = copy.rows;
        outcome_.skippedColumns = copy.skippedColumns;
        return outcome_;
    }

private:
    // Names the server database in messages.
    QString where() const { return databaseFilePath(server_); }

    MigrationOutcome failed(const QString& error)
    {
        // explain may add which step the watch was on when the error came.
        outcome_.error = watch_.explain(error);
        return outcome_;
    }

    MigrationOutcome rolledBack(const QString& error)
    {
        (void)execute(server_, QStringLiteral("ROLLBACK"));  // logged; the connection's end undoes it as well
        return failed(error);
    }

    // A database that holds rows already belongs to a practice: its rows are never mixed with
    // a desk's own.
    QString refuseRowsPresent()
    {
        // counts follows the order of mainDatabaseTables: patients, measurements, protocols,
        // conditions, matching %2 to %5 of the message.
        QList<qint64> counts;
        qint64 all = 0;
        for (const TableSpec& table : mainDatabaseTables()) {
            const Lookup<qint64> rows = readCount(server_, QStringLiteral("SELECT COUNT(*) FROM ") + quotedName(table.name));
            // An unreadable count refuses the migration as well.
            if (rows.failed()) return rows.error();
            counts << *rows;
            all += *rows;
        }
        // Only zero rows in every table passes; counts of 0, 0, 1, 0 still refuse.
        if (all == 0) return {};
        return StorageText::tr("The database %1 holds %2 patients, %3 measurements, %4 protocols and %5 conditions already; only an "
                       "empty database is filled.")
            .arg(where())
            .arg(counts[0])
            .arg(counts[1])
            .arg(counts[2])
            .arg(counts[3]);
    }

    QString file_;
    QSqlDatabase& server_;
    const MigrationProgress& progress_;
    Database source_;
    ServerWatch watch_;
    MigrationOutcome outcome_;
};

}  // namespace

MigrationOutcome migrateMainDatabase(const QString& file, QSqlDatabase& server, const MigrationProgress& progress)
{
    return Migration(file, server, progress).run();
}

}  // namespace tork
