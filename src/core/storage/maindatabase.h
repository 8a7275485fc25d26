#pragma once
// Opening the main database of a program folder wherever the folder keeps it: its own file, or
// the practice's database server named in the folder.

#include "core/app/programfolder.h"
#include "core/storage/connection.h"

#include <QStringList>
#include <functional>

namespace tork {

// Whether FOLDER has a main database to open: a server is chosen, or the file exists.
bool hasMainDatabase(const ProgramFolder& folder);
// The main database file is found whatever the letter case of its name. Two files whose names
// differ only in letter case cannot be told apart by the practitioner, and either may hold the
// records: the text naming both with their sizes (the folder is then refused without opening
// either), or empty.
[[nodiscard]] QString mainDatabaseNameClash(const ProgramFolder& folder);
// Opens FOLDER's main database in MODE (a server connection in ReadOnly mode refuses writes).
// Returns an error text or empty.
[[nodiscard]] QString openMainDatabaseOf(const ProgramFolder& folder, Database& database, OpenMode mode);

// ---- rules of the stored records ----
// What holds of the main database's rows whoever writes them: the start-up transfer, the move
// to a server and `db check` keep to them as the record edits do.

// The patient numbers that several patients have in letter cases of their own, one text per
// number with its spellings as stored ("A1 = a1"), in number order: a database server keeps
// every number once in any letter case.
[[nodiscard]] Lookup<QStringList> numbersRepeatedInAnotherCase(QSqlDatabase& db);
// The SQL expression of the newest MeDate of KACUST's row's own measurements, never below 0.
QString latestOwnMeasurementExpression(const QSqlDatabase& db);
// Recomputes every patient's latest measurement date from the measurements whose number is
// exactly his ("12" never takes the dates of "123"); never below 0. `progress` is called with
// patients done and the patient count between batches. Runs inside the caller's transaction
// when there is one.
[[nodiscard]] QString rebuildLatestMeasurements(QSqlDatabase& db, const std::function<void(int done, int total)>& progress = {});

}  // namespace tork
