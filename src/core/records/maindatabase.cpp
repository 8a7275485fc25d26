/*
 * Finds the main database of a program folder: a server connection when the folder's server choice
 * names one, otherwise the main database file inside the folder.
 */
#include "core/records/maindatabase.h"

#include "core/records/schema.h"

#include <QFileInfo>

namespace tork {

bool hasMainDatabase(const ProgramFolder& folder)
{
    const DatabaseServerChoice choice = readDatabaseServerChoice(folder);
    // An unreadable server choice still counts as present, so that opening it reports the error.
    return choice.server || !choice.error.isEmpty() || QFileInfo::exists(folder.filePath(QString::fromLatin1(kMainDatabaseFile)));
}

QString openMainDatabaseOf(const ProgramFolder& folder, Database& database, OpenMode mode)
{
    const DatabaseServerChoice choice = readDatabaseServerChoice(folder);
    if (!choice.error.isEmpty()) return choice.error;
    if (choice.server) return database.connect(*choice.server, mode);
    return database.open(folder.filePath(QString::fromLatin1(kMainDatabaseFile)), mode);
}

}  // namespace tork
