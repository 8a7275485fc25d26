#pragma once
// Snapshots of the main database: a consistent copy made while other connections may be
// writing to it, the daily snapshot of the start-up step with the ones it keeps, and the
// restore of a snapshot in place of the main database.

#include "core/app/programfolder.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace tork {

// Writes a compact copy of the database DB is open on to DESTINATION as one snapshot of one
// moment, self-contained and on the disk before it gets its name (through a temporary file
// beside it, so a failed copy leaves nothing behind). An existing DESTINATION is never
// replaced. A main database on the server becomes a database file of the main layout with
// every row and key of it. Returns an error text or empty.
[[nodiscard]] QString writeSnapshot(QSqlDatabase& db, const QString& destination);
// The same for the database file SOURCE, opened read only for the copy.
[[nodiscard]] QString copyDatabaseSnapshot(const QString& source, const QString& destination);

inline constexpr char kBackupFolderName[] = "Backup";
inline constexpr int kDailyBackupsKept = 14;
inline constexpr int kWeeklyBackupsKept = 8;

// "tork6_yyyyMMdd.mdb": the snapshot of that day in the Backup folder.
QString dailyBackupFileName(const QDate& day);
// Of the days that have a snapshot, those whose snapshot is kept: the 14 newest, and the
// newest of each of the 8 newest weeks (Monday to Sunday). Newest first.
QList<QDate> backupDaysKept(QList<QDate> present);

struct DailyBackupOutcome {
    QString written;        // the snapshot made now; empty when the day had one already
    QStringList removed;    // older snapshots no longer kept
    QString error;          // why no snapshot could be made
};

// Writes the snapshot of TODAY of the main database DB into FOLDER's Backup folder unless
// that day has one, then removes the snapshots no longer kept.
DailyBackupOutcome makeDailyBackup(QSqlDatabase& db, const ProgramFolder& folder, const QDate& today);

struct RestoreOutcome {
    QString error;          // why nothing was restored; the main database is then unchanged
    QString replacedPath;   // where the replaced main database was kept
};

// Checks FILE (every page and index, the tables and columns of a main database) and puts a
// snapshot of it in place of FOLDER's main database in one step; the replaced database is
// kept beside it as "tork6_yyyyMMdd-HHmmss_replaced.mdb". Refused while another process has
// the main database open. Where the folder's main database is on the server, the rows of
// FILE replace the server's in one transaction (the replaced rows kept in that file of the
// folder), refused while the program on another desk is connected to it.
RestoreOutcome restoreMainDatabase(const ProgramFolder& folder, const QString& file,
                                   const QDateTime& now = QDateTime::currentDateTime());

// Removes the ".restoring" and ".partial" files of FOLDER and its Backup folder that a restore,
// a backup or a copy of a delivered database left when its process ended half-way; those of a
// live process stay. Returns the files removed.
QStringList tidyCopyLeftovers(const ProgramFolder& folder);

}  // namespace tork
