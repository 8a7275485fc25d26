#pragma once
// Moving a desk's main database file into an empty main database on the server, in one
// transaction with every row's key, so that the desks of a practice can share it.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

namespace tork {

struct MigrationOutcome {
    QString error;              // why nothing was copied; the server is then as it was
    QList<int> rows;            // copied, per table of mainDatabaseTables()
    QStringList skippedColumns; // columns of the current layout the file lacks; they stay empty
};

// Called as each table goes on: the table (index into mainDatabaseTables()), its rows done and its rows.
using MigrationProgress = std::function<void(int table, int done, int total)>;

// Copies every row of the main database file FILE into the main tables of SERVER (made there
// when missing), keys and all, in one transaction. Refused when those tables hold any row.
MigrationOutcome migrateMainDatabase(const QString& file, QSqlDatabase& server, const MigrationProgress& progress = {});

}  // namespace tork
