#pragma once
// A database as a file in the program folder. Beside a database the engine keeps side files
// while it is in use or after a crash: the write-ahead log ("-wal", which may hold committed
// rows not yet in the file), its shared-memory index ("-shm") and a rollback journal
// ("-journal"). A side file belongs to the file whose name it carries; renamed or copied
// without it, a database loses rows, and a side file left under a name can later be paired
// with another database and damage it. Everything that renames, copies or backs up a
// database goes through here first.

#include "core/storage/connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tork {

// The side files of the database PATH that exist now.
QStringList sideFilesOf(const QString& path);

// Whether another process has the database PATH open in write-ahead-log mode now: every such
// connection holds a lock on the shared-memory index. (Connections of this process do not count.)
bool openElsewhere(const QString& path);

struct SideFileReport {
    QStringList setAside;   // the new names of the side files set aside
    QStringList problems;   // side files that could not be checked or moved, one sentence each
};

// Looks at every side file in FOLDER. A side file whose database is missing, and a
// write-ahead log that does not fit the database beside it (read together they fail the
// integrity check while the database alone passes), is renamed to
// "<name>.stray-<yyyyMMdd-HHmmss>": never merged, never deleted. The side files of a database
// another process has open are left alone.
SideFileReport setAsideStraySideFiles(const QString& folder, const QDateTime& now = QDateTime::currentDateTime());

// Brings the database PATH to one self-contained file in rollback-journal mode: its own
// write-ahead log merged, its hot journal rolled back, no side file left. Fails without a
// change while another connection has it open (IN_USE, when given, then says so). Returns an
// error text or empty.
[[nodiscard]] QString settleDatabase(const QString& path, bool* inUse = nullptr);

// Renames the database FROM to TO, replacing a file TO (and first setting aside side files
// under TO's name, which would otherwise be paired with it). FROM is settled first, so no
// side file stays behind under its name. Returns an error text or empty.
[[nodiscard]] QString moveDatabase(const QString& from, const QString& to, const QDateTime& now = QDateTime::currentDateTime());

// Makes what was written to the file PATH, and its entry in its folder, survive a power cut.
[[nodiscard]] QString syncToDisk(const QString& path);

enum class IntegrityDepth { Quick, Full };

struct IntegrityCheck {
    QString error;          // the check could not run (the file cannot be read at all)
    QStringList problems;   // what the check found; empty when the database is sound
    bool sound() const { return error.isEmpty() && problems.isEmpty(); }
    QString summary() const;  // the error or the first problems, for the operator
};

// The engine's own check of every page, index and row of DB (quick: without comparing the
// indexes with their tables).
IntegrityCheck checkIntegrity(QSqlDatabase& db, IntegrityDepth depth);
// Why the database file PATH, read on a connection of its own, does not pass that check ("PATH
// is damaged: ..."); empty when it does.
[[nodiscard]] QString integrityProblemOf(const QString& path, IntegrityDepth depth);

// The data version a delivered database carries (0 for a file without one).
[[nodiscard]] Lookup<int> dataVersion(QSqlDatabase& db);
[[nodiscard]] QString setDataVersion(QSqlDatabase& db, int version);

}  // namespace tork
