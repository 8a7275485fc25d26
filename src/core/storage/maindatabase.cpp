#include "core/storage/maindatabase.h"

#include "core/storage/schema.h"

#include <QDir>
#include <QFileInfo>

namespace tork {

bool hasMainDatabase(const ProgramFolder& folder)
{
    const DatabaseServerChoice choice = readDatabaseServerChoice(folder);
    return choice.server || !choice.error.isEmpty() || QFileInfo::exists(folder.filePath(QString::fromLatin1(kMainDatabaseFile)));
}

QString mainDatabaseNameClash(const ProgramFolder& folder)
{
    QStringList found;
    const QFileInfoList entries = QDir(folder.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (entry.fileName().compare(QLatin1String(kMainDatabaseFile), Qt::CaseInsensitive) == 0)
            found << QString("%1 (%2 bytes)").arg(entry.fileName()).arg(entry.size());
    if (found.size() < 2) return {};
    return QString("The program folder\n%1\nholds more than one main database, their names differing only in letter case: %2. "
                   "Neither is opened, since either may hold the practice's records. Keep the one with the records as %3, "
                   "move the other out of the folder, and start again.")
        .arg(QDir::toNativeSeparators(folder.path()), found.join(QStringLiteral(" and ")), QLatin1String(kMainDatabaseFile));
}

QString openMainDatabaseOf(const ProgramFolder& folder, Database& database, OpenMode mode)
{
    const DatabaseServerChoice choice = readDatabaseServerChoice(folder);
    if (!choice.error.isEmpty()) return choice.error;
    if (choice.server) return database.connect(*choice.server, mode);
    if (QString clash = mainDatabaseNameClash(folder); !clash.isEmpty()) return clash;
    return database.open(folder.filePath(QString::fromLatin1(kMainDatabaseFile)), mode);
}

}  // namespace tork
