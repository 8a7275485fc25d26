#include "core/storage/backup.h"
#include "core/storage/storagetext.h"

#include "core/app/diagnostics.h"
#include "core/app/leftovers.h"
#include "core/app/privatefiles.h"
#include "core/storage/columncopy.h"
#include "core/storage/connection.h"
#include "core/storage/databasefile.h"
#include "core/storage/databaseserver.h"
#include "core/storage/dialect.h"
#include "core/storage/schema.h"
#include "core/storage/serverwatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace tork {
namespace {

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// What keeps FILE from being a main database: damage, or a table or required column the
// start-up step could not add. Empty when it can be one.
QString mainDatabaseProblem(const QString& file)
{
    Database database;
    if (QString e = database.open(file, OpenMode::ReadOnly); !e.isEmpty()) return e;
    QSqlDatabase db = database.db();
    if (const IntegrityCheck check = checkIntegrity(db, IntegrityDepth::Full); !check.sound())
        return StorageText::tr("%1 is damaged: %2").arg(file, check.summary());
    for (const TableSpec& table : mainDatabaseTables()) {
        if (!tableExists(db, table.name)) return StorageText::tr("%1 is not a main database: it has no table %2.").arg(file, table.name);
        for (const QString& name : missingColumns(db, table)) {
            const ColumnSpec* column = table.column(name);
            if (column->type == ColumnType::AutoNumber || column->required)
                return StorageText::tr("%1 is not a main database: its table %2 has no column %3.").arg(file, table.name, name);
        }
    }
    if (const QStringList broken = brokenColumnRules(db, mainDatabaseTables()); !broken.isEmpty())
        return StorageText::tr("%1 holds rows the main database cannot: %2.").arg(file, broken.join(QStringLiteral("; ")));
    return {};
}

// Keeps the file MAIN under the name KEPT while MAIN stays in place (a second name for the
// same file; a copy where the folder cannot give one), with the side files it has.
QString keepBeside(const QString& main, const QString& kept)
{
    if (::link(QFile::encodeName(main).constData(), QFile::encodeName(kept).constData()) != 0 && !QFile::copy(main, kept))
        return StorageText::tr("%1 cannot be kept as %2: %3").arg(main, kept, errnoText());
    for (const QString& side : sideFilesOf(main)) {
        const QString suffix = side.mid(main.size());
        if (std::rename(QFile::encodeName(side).constData(), QFile::encodeName(kept + suffix).constData()) != 0)
            return StorageText::tr("%1 cannot be kept as %2: %3").arg(side, kept + suffix, errnoText());
    }
    return syncToDisk(kept);
}

// Whose transaction a snapshot reads its moment in.
enum class ReadMoment { OwnTransaction, CallersTransaction };

// Writes the rows of DB into the new file PATH; WATCH times the steps on the server.
QString copyToFile(QSqlDatabase& db, const QString& path, ReadMoment moment, ServerWatch& watch)
{
    // One read transaction: the copy shows the database as it was at one moment.
    if (SqlDialect::of(db).attachesFiles()) return execute(db, QStringLiteral("VACUUM INTO ?"), {path});
    // A database on the server becomes a file of the main layout with every row and key of it.
    Database file;
    if (QString e = file.open(path, OpenMode::Create); !e.isEmpty()) return e;
    QSqlDatabase target = file.db();
    if (QString e = createTables(target, mainDatabaseTables()); !e.isEmpty()) return e;
    if (moment == ReadMoment::OwnTransaction) {
        watch.step(QStringLiteral("beginning to read on the server"));
        if (QString e = execute(db, SqlDialect::of(db).beginReading()); !e.isEmpty()) return e;
    }
    QString error = execute(target, QStringLiteral("BEGIN"));
    if (error.isEmpty())
        error = copyMainDatabase({db, QStringLiteral("main"), databaseFilePath(db)}, {target, QStringLiteral("main"), path}, {}, &watch).error;
    if (error.isEmpty()) error = execute(target, QStringLiteral("COMMIT"));
    if (!error.isEmpty()) (void)execute(target, QStringLiteral("ROLLBACK"));  // logged; the file is removed
    if (moment == ReadMoment::OwnTransaction) (void)execute(db, QStringLiteral("COMMIT"));  // it only read
    return error;
}

// Writes the snapshot of DB to DESTINATION through a temporary file beside it.
QString snapshotOf(QSqlDatabase& db, const QString& destination, ReadMoment moment, ServerWatch& watch)
{
    if (QFileInfo::exists(destination)) return StorageText::tr("%1 exists already; choose another name.").arg(destination);
    if (QString refusal = symbolicLinkRefusal(destination); !refusal.isEmpty()) return refusal;
    const QString partial = destination + QStringLiteral(".partial");
    const WorkingFileLock writing(partial);
    if (!writing.isHeld())
        return writing.heldElsewhere() ? StorageText::tr("%1 is being written by another backup.").arg(destination)
                                       : StorageText::tr("%1 cannot be written.").arg(destination);
    QFile::remove(partial);
    // What a backup into this folder left when it was stopped goes now: the start-up step tidies
    // only the program's own folders. Files of other programs, which carry no lock of ours, stay.
    for (const QString& removed :
         tidyWorkingFiles({QFileInfo(destination).absolutePath()}, {QStringLiteral(".partial")}, Unlocked::Keep))
        qCWarning(lcRecords).noquote() << "removed" << removed << ", left by a backup that was stopped";
    QString error = copyToFile(db, partial, moment, watch);
    if (!error.isEmpty()) error = StorageText::tr("%1 cannot be copied to %2: %3").arg(databaseFilePath(db), destination, watch.explain(error));
    if (error.isEmpty()) error = syncToDisk(partial);
    if (error.isEmpty() && !QFile::rename(partial, destination)) error = StorageText::tr("%1 cannot be written.").arg(destination);
    if (error.isEmpty()) error = syncToDisk(destination);
    if (!error.isEmpty()) QFile::remove(partial);
    return error;
}

// The name under which a replaced main database is kept in FOLDER: a second restore within the
// same second gets a number after the time.
QString replacedName(const QString& folder, const QDateTime& now)
{
    const QString time = now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1;; ++n) {
        const QString name = QDir(folder).filePath(
            QStringLiteral("tork6_%1%2_replaced.mdb").arg(time, n == 1 ? QString() : QStringLiteral("-%1").arg(n)));
        if (!QFileInfo::exists(name)) return name;
    }
}

// Puts the rows of FILE in place of those of the main database on SERVER, in one transaction
// that no other desk writes in meanwhile; the replaced rows are kept in a file of FOLDER.
RestoreOutcome restoreOnServer(const ServerAddress& server, const ProgramFolder& folder, const QString& file, const QDateTime& now)
{
    RestoreOutcome outcome;
    Database main;
    if (QString e = main.connect(server); !e.isEmpty()) {
        outcome.error = e;
        return outcome;
    }
    QSqlDatabase db = main.db();
    const SqlDialect& dialect = SqlDialect::of(db);
    ServerWatch watch(db);
    watch.step(QStringLiteral("looking for other desks on the server"));
    const Lookup<qint64> desks = dialect.otherProgramConnections(db);
    if (desks.failed()) {
        outcome.error = desks.error();
        return outcome;
    }
    if (*desks > 0) {
        outcome.error = StorageText::tr("The main database on %1 is in use by %2 other connection(s) of the program (is it running on "
                                "another desk?); close it there first.").arg(server.url()).arg(*desks);
        return outcome;
    }
    Database source;
    if (QString e = source.open(file, OpenMode::ReadOnly); !e.isEmpty()) {
        outcome.error = e;
        return outcome;
    }
    QSqlDatabase sourceDb = source.db();
    QStringList tables;
    for (const TableSpec& table : mainDatabaseTables()) tables << table.name;
    const QString kept = replacedName(folder.path(), now);
    watch.step(QStringLiteral("locking the main tables on the server"));
    QString error = execute(db, dialect.beginWriting());
    if (const QString lock = dialect.lockForReplacing(tables); error.isEmpty() && !lock.isEmpty()) error = execute(db, lock);
    bool keptWritten = false;
    if (error.isEmpty()) {
        error = snapshotOf(db, kept, ReadMoment::CallersTransaction, watch);
        keptWritten = error.isEmpty();
    }
    if (error.isEmpty()) watch.step(QStringLiteral("emptying the main tables on the server"));
    for (const QString& table : tables)
        if (error.isEmpty()) error = execute(db, QStringLiteral("DELETE FROM ") + quotedName(table));
    if (error.isEmpty())
        error = copyMainDatabase({sourceDb, QStringLiteral("main"), file}, {db, QStringLiteral("main"), server.url()}, {}, &watch).error;
    if (error.isEmpty()) watch.step(QStringLiteral("storing the restored rows on the server"));
    if (error.isEmpty()) error = execute(db, QStringLiteral("COMMIT"));
    if (!error.isEmpty()) {
        (void)execute(db, QStringLiteral("ROLLBACK"));  // logged; the connection's end undoes it as well
        if (keptWritten) QFile::remove(kept);
        outcome.error = StorageText::tr("The main database on %1 cannot be replaced: %2").arg(server.url(), watch.explain(error));
        return outcome;
    }
    outcome.replacedPath = kept;
    return outcome;
}

}  // namespace

QString writeSnapshot(QSqlDatabase& db, const QString& destination)
{
    ServerWatch watch(db);
    return snapshotOf(db, destination, ReadMoment::OwnTransaction, watch);
}

QString copyDatabaseSnapshot(const QString& source, const QString& destination)
{
    Database database;
    if (QString e = database.open(source, OpenMode::ReadOnly); !e.isEmpty()) return e;
    QSqlDatabase db = database.db();
    return writeSnapshot(db, destination);
}

QString dailyBackupFileName(const QDate& day) { return QStringLiteral("tork6_%1.mdb").arg(day.toString(QStringLiteral("yyyyMMdd"))); }

QList<QDate> backupDaysKept(QList<QDate> present)
{
    std::sort(present.begin(), present.end(), std::greater<>());
    present.erase(std::unique(present.begin(), present.end()), present.end());
    QList<QDate> kept = present.mid(0, kDailyBackupsKept);
    QSet<int> weeks;
    for (const QDate& day : present) {
        if (weeks.size() == kWeeklyBackupsKept) break;
        int year = 0;
        const int week = day.weekNumber(&year);
        if (weeks.contains(year * 100 + week)) continue;
        weeks.insert(year * 100 + week);
        if (!kept.contains(day)) kept << day;
    }
    std::sort(kept.begin(), kept.end(), std::greater<>());
    return kept;
}

QStringList tidyCopyLeftovers(const ProgramFolder& folder)
{
    return tidyWorkingFiles({folder.path(), findFileIgnoringCase(folder.path(), QString::fromLatin1(kBackupFolderName))},
                            {QStringLiteral(".restoring"), QStringLiteral(".partial")});
}

DailyBackupOutcome makeDailyBackup(QSqlDatabase& db, const ProgramFolder& folder, const QDate& today)
{
    DailyBackupOutcome outcome;
    const QString dir = findFileIgnoringCase(folder.path(), QString::fromLatin1(kBackupFolderName));
    if (!QDir().mkpath(dir)) {
        outcome.error = StorageText::tr("The backup folder %1 cannot be made.").arg(dir);
        return outcome;
    }
    const QString target = QDir(dir).filePath(dailyBackupFileName(today));
    if (!QFileInfo::exists(target)) {
        outcome.error = writeSnapshot(db, target);
        if (!outcome.error.isEmpty()) return outcome;
        outcome.written = target;
        qCDebug(lcRecords).noquote() << "daily backup written to" << target;
    }
    static const QRegularExpression snapshotName(QStringLiteral("^tork6_(\\d{8})\\.mdb$"));
    QMap<QDate, QString> snapshots;
    for (const QString& name : QDir(dir).entryList(QDir::Files)) {
        const QRegularExpressionMatch match = snapshotName.match(name);
        const QDate day = match.hasMatch() ? QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd")) : QDate();
        if (day.isValid()) snapshots.insert(day, QDir(dir).filePath(name));
    }
    const QList<QDate> kept = backupDaysKept(snapshots.keys());
    for (auto it = snapshots.cbegin(); it != snapshots.cend(); ++it) {
        if (kept.contains(it.key())) continue;
        if (QFile::remove(it.value()))
            outcome.removed << it.value();
        else
            qCWarning(lcRecords).noquote() << "an old backup cannot be removed:" << it.value();
    }
    return outcome;
}

RestoreOutcome restoreMainDatabase(const ProgramFolder& folder, const QString& file, const QDateTime& now)
{
    RestoreOutcome outcome;
    if (!QFileInfo(file).isFile()) {
        outcome.error = StorageText::tr("%1 does not exist.").arg(file);
        return outcome;
    }
    if (QString problem = mainDatabaseProblem(file); !problem.isEmpty()) {
        outcome.error = problem;
        return outcome;
    }
    const DatabaseServerChoice choice = readDatabaseServerChoice(folder);
    if (!choice.error.isEmpty()) {
        outcome.error = choice.error;
        return outcome;
    }
    if (choice.server) return restoreOnServer(*choice.server, folder, file, now);
    const QString main = folder.filePath(QString::fromLatin1(kMainDatabaseFile));
    if (openElsewhere(main)) {
        outcome.error = StorageText::tr("The main database %1 is in use (is the program running?); close it first.").arg(main);
        return outcome;
    }
    // The snapshot waits beside the main database, checked again, so that taking its place
    // is one rename on the same disk.
    const QString staging = main + QStringLiteral(".restoring");
    const WorkingFileLock restoring(staging);
    if (!restoring.isHeld()) {
        outcome.error = restoring.heldElsewhere() ? StorageText::tr("Another restore of %1 is running.").arg(main)
                                                  : StorageText::tr("The folder of %1 cannot be written.").arg(main);
        return outcome;
    }
    QFile::remove(staging);
    if (QString e = copyDatabaseSnapshot(file, staging); !e.isEmpty()) {
        outcome.error = e;
        return outcome;
    }
    if (QString problem = mainDatabaseProblem(staging); !problem.isEmpty()) {
        QFile::remove(staging);
        outcome.error = problem;
        return outcome;
    }
    if (QFileInfo::exists(main)) {
        // A damaged main database cannot be settled; it is then kept with its side files as it is.
        bool inUse = false;
        if (const QString e = settleDatabase(main, &inUse); inUse) {
            QFile::remove(staging);
            outcome.error = e;
            return outcome;
        }
        const QString kept = replacedName(QFileInfo(main).path(), now);
        if (QString e = keepBeside(main, kept); !e.isEmpty()) {
            QFile::remove(staging);
            outcome.error = e;
            return outcome;
        }
        outcome.replacedPath = kept;
    }
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(main).constData()) != 0) {
        outcome.error = StorageText::tr("%1 cannot be replaced: %2").arg(main, errnoText());
        QFile::remove(staging);
        return outcome;
    }
    outcome.error = syncToDisk(main);
    return outcome;
}

}  // namespace tork
