/*
 * Keeps the engine's side files from being lost or paired with the wrong database, and brings a
 * database to one self-contained file before it is moved. setAsideStraySideFiles walks a folder: a
 * side file whose database is missing goes to setAside at once, and each database with a log goes
 * to checkLogOf. checkLogOf compares a quick integrity check read with the log against one of the
 * file alone. settleDatabase runs that check, then opens the file in Maintain mode to merge its
 * log and leave write-ahead-log mode. moveDatabase settles the source, sets aside side files under
 * the target's name, renames, then syncs. The integrity and data-version helpers read through an
 * open connection.
 */
#include "core/storage/databasefile.h"
#include "core/storage/storagetext.h"

#include "core/app/diagnostics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tork {
namespace {

const QStringList& sideFileSuffixes()
{
    // The order here is the order in which sideFilesOf lists a database's side files; the folder
    // scan uses the same list, so both agree on what counts as a side file.
    static const QStringList suffixes{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
    return suffixes;
}

// The engine's write-ahead log starts with a 32-byte header; frames (pages) follow it.
constexpr qint64 kLogHeaderBytes = 32;
// The shared-memory index: every connection holds a read lock on this byte while it is open.
constexpr off_t kConnectionLockByte = 128;

// Reads errno when called, so it must run straight after the failing call, before anything else
// can change errno.
QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Renames FILE out of the way under a name nobody pairs with a database.
QString setAside(const QString& file, const QDateTime& now, SideFileReport& report)
{
    const QString stem = file + QStringLiteral(".stray-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = stem;
    // The name gets a second-resolution stamp; if that name is taken, "-2", "-3" and so on are
    // tried until one is free, so an earlier stray from the same second is never overwritten.
    for (int n = 2; QFileInfo::exists(target); ++n) target = stem + QStringLiteral("-%1").arg(n);
    // On failure the file keeps its old name and the problem goes into the report; the empty
    // return lets moveDatabase stop before renaming onto a name a side file still carries.
    if (!QFile::rename(file, target)) {
        report.problems << StorageText::tr("The side file %1 cannot be set aside.").arg(file);
        qCWarning(lcRecords).noquote() << "cannot set aside" << file;
        return {};
    }
    qCWarning(lcRecords).noquote() << "set aside the side file" << file << "as" << target;
    report.setAside << target;
    return target;
}

// The mode picks what is read: ReadOnly reads the file together with its log, FileOnly the file
// alone. A failure to open becomes the check's error, which makes sound() false.
IntegrityCheck checkIntegrityOf(const QString& path, IntegrityDepth depth, OpenMode mode)
{
    Database database;
    if (QString e = database.open(path, mode); !e.isEmpty()) return {e, {}};
    QSqlDatabase db = database.db();
    return checkIntegrity(db, depth);
}

// The write-ahead log of the existing database PATH: kept when it fits, set aside when the
// database reads soundly without it and not with it.
void checkLogOf(const QString& path, const QDateTime& now, SideFileReport& report)
{
    const QString log = path + QStringLiteral("-wal");
    // A log no bigger than its header holds no frames and cannot change what is read; a database
    // another process has open keeps its log, which is in use there.
    if (QFileInfo(log).size() <= kLogHeaderBytes || openElsewhere(path)) return;
    // Sound with the log means the log fits and stays. Only when the file is unsound with the log
    // but sound alone are "-wal" and "-shm" set aside; "-journal" is not touched here.
    const IntegrityCheck together = checkIntegrityOf(path, IntegrityDepth::Quick, OpenMode::ReadOnly);
    if (together.sound()) return;
    const IntegrityCheck alone = checkIntegrityOf(path, IntegrityDepth::Quick, OpenMode::FileOnly);
    if (!alone.sound()) {
        // Damaged with or without it: nothing here can tell whose the log is, so it stays.
        report.problems << StorageText::tr("%1 is damaged: %2").arg(path, together.summary());
        return;
    }
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(path + suffix)) setAside(path + suffix, now, report);
}

}  // namespace

QStringList sideFilesOf(const QString& path)
{
    QStringList files;
    for (const QString& suffix : sideFileSuffixes())
        if (QFileInfo::exists(path + suffix)) files << path + suffix;
    return files;
}

// F_GETLK takes no lock, it only reports one that would conflict with a write lock on the
// connection byte. The process's own locks never conflict, so only other processes' read locks
// show. A missing index, or a failing fcntl, reads as not held.
bool openElsewhere(const QString& path)
{
    // Opening and closing the index here would drop this process's own locks on it: callers
    // ask only about databases this process does not have open.
    const int fd = ::open(QFile::encodeName(path + QStringLiteral("-shm")).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kConnectionLockByte;
    lock.l_len = 1;
    const bool held = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

SideFileReport setAsideStraySideFiles(const QString& folder, const QDateTime& now)
{
    SideFileReport report;
    const QDir dir(folder);
    QSet<QString> databasesWithLog;
    // Hidden and System are included so that side files of a database whose name begins with a dot
    // are seen too.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        for (const QString& suffix : sideFileSuffixes()) {
            if (!entry.endsWith(suffix)) continue;
            const QString database = dir.filePath(entry.chopped(suffix.size()));
            // For "a.db-wal" the database is "a.db". Without that file the side file is set aside
            // at once; beside an existing file only the log is remembered for checking, and "-shm"
            // and "-journal" stay.
            if (!QFileInfo(database).isFile())
                setAside(dir.filePath(entry), now, report);
            else if (suffix == QLatin1String("-wal"))
                databasesWithLog.insert(database);
        }
    }
    for (const QString& database : databasesWithLog) checkLogOf(database, now, report);
    return report;
}

QString settleDatabase(const QString& path, bool* inUse)
{
    // Cleared first, so every early return leaves it false.
    if (inUse) *inUse = false;
    if (!QFileInfo(path).isFile()) return StorageText::tr("The database %1 does not exist.").arg(path);
    SideFileReport stray;
    // This report is not returned: its use is that a log which does not fit is set aside before
    // the file is opened below, so the merge never applies it.
    checkLogOf(path, QDateTime::currentDateTime(), stray);
    QString error;
    bool openedInWalMode = false;
    {
        // The block ends the Database and its queries before the log file is looked at again
        // below.
        Database database;
        if (QString e = database.open(path, OpenMode::Maintain); !e.isEmpty()) return e;
        QSqlDatabase db = database.db();
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next()) return queryFailure(db, query);
        openedInWalMode = query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
        // wal_checkpoint(TRUNCATE) answers with a first column of 0 unless it was blocked. A
        // blocked checkpoint, or a switch to DELETE that answers with another mode, is read as
        // another connection holding the file.
        if (openedInWalMode) {
            // Merging the log and leaving its mode needs the file to itself.
            if (!query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) || !query.next() || query.value(0).toInt() != 0 ||
                !query.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) || !query.next() ||
                query.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
                error = StorageText::tr("%1 is in use by another program or desk; close it there first.").arg(path);
        } else if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            // Reading rolls back a journal left by an interrupted change.
            error = queryFailure(db, query);
        }
    }
    // A log still present after the switch means another connection keeps it.
    if (error.isEmpty() && QFileInfo::exists(path + QStringLiteral("-wal")))
        error = StorageText::tr("%1 is in use by another program or desk; close it there first.").arg(path);
    if (!error.isEmpty()) qCWarning(lcRecords).noquote() << "cannot settle" << path << ":" << error;
    // Only a failure met after the file was found in write-ahead-log mode counts as in use; a
    // failed read of a rollback-journal file does not.
    if (inUse) *inUse = !error.isEmpty() && openedInWalMode;
    return error;
}

QString moveDatabase(const QString& from, const QString& to, const QDateTime& now)
{
    // Settling first leaves no side file of FROM behind under its old name.
    if (QString e = settleDatabase(from); !e.isEmpty()) return e;
    SideFileReport stray;
    // The first side file under TO's name that cannot be set aside stops the move before anything
    // is renamed.
    for (const QString& file : sideFilesOf(to))
        if (setAside(file, now, stray).isEmpty()) return stray.problems.join(u' ');
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return StorageText::tr("%1 cannot be renamed to %2: %3").arg(from, to, errnoText());
    qCDebug(lcRecords).noquote() << "moved" << from << "to" << to;
    // A sync failure is reported although the rename has already happened.
    return syncToDisk(to);
}

QString syncToDisk(const QString& path)
{
    // The file is opened only to fsync it; for the folder, O_DIRECTORY is passed so the entry the
    // rename changed is flushed too.
    const auto syncPath = [](const QString& target, int flags) -> QString {
        const int fd = ::open(QFile::encodeName(target).constData(), flags | O_CLOEXEC);
        if (fd < 0) return StorageText::tr("%1 cannot be opened: %2").arg(target, errnoText());
        const bool ok = ::fsync(fd) == 0;
        const QString error = ok ? QString() : StorageText::tr("%1 cannot be written to the disk: %2").arg(target, errnoText());
        ::close(fd);
        return error;
    };
    if (QString e = syncPath(path, O_RDONLY); !e.isEmpty()) return e;
    return syncPath(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
}

QString IntegrityCheck::summary() const
{
    if (!error.isEmpty()) return error;
    if (problems.isEmpty()) return QStringLiteral("ok");
    // For five problems: the first three joined by "; ", then "; ...".
    return problems.mid(0, 3).join(QStringLiteral("; ")) + (problems.size() > 3 ? QStringLiteral("; ...") : QString());
}

IntegrityCheck checkIntegrity(QSqlDatabase& db, IntegrityDepth depth)
{
    IntegrityCheck check;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString pragma = depth == IntegrityDepth::Quick ? QStringLiteral("quick_check") : QStringLiteral("integrity_check");
    // The argument 20 caps how many problem rows the engine reports, so a badly damaged file
    // yields at most 20 lines.
    if (!query.exec(QStringLiteral("PRAGMA %1(20)").arg(pragma))) {
        check.error = queryFailure(db, query);
        return check;
    }
    while (query.next()) {
        const QString line = query.value(0).toString();
        // A sound database answers with a single "ok" row; any other row is a problem.
        if (line != QLatin1String("ok")) check.problems << line;
    }
    // An error met while stepping through the rows also counts as a failed check, not as a sound
    // one.
    if (query.lastError().isValid()) check.error = queryFailure(db, query);
    return check;
}

QString integrityProblemOf(const QString& path, IntegrityDepth depth)
{
    const IntegrityCheck check = checkIntegrityOf(path, depth, OpenMode::ReadOnly);
    if (!check.error.isEmpty()) return StorageText::tr("%1 is not a readable database: %2").arg(path, check.error);
    if (!check.sound()) return StorageText::tr("%1 is damaged: %2").arg(path, check.summary());
    return {};
}

Lookup<int> dataVersion(QSqlDatabase& db)
{
    QSqlQuery query(db);
    // A failed exec and a missing row both become a failure, never a version of 0.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return Lookup<int>::failure(queryFailure(db, query));
    return query.value(0).toInt();
}

QString setDataVersion(QSqlDatabase& db, int version)
{
    return execute(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
}

}  // namespace tork
