#pragma once
// Opening the main database of a program folder wherever the folder keeps it: its own file, or
// the practice's database server named in the folder.

#include "core/app/programfolder.h"
#include "core/storage/connection.h"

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

}  // namespace tork
