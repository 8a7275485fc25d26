/*
 * Locates the program folder and the files in it. A ProgramFolder fixes an absolute, cleaned path
 * at construction, using the per-user data location plus /tork when no path is given. Each file
 * path is then looked up with findFileIgnoringCase, so an existing name matches whatever its case
 * on a case-sensitive file system. ensureExists makes the folder and its Data folder private,
 * accessProblem reports a folder that cannot be used, and deliveredDataPath finds the installed
 * shared data.
 */
#include "core/app/programfolder.h"

#include "core/app/privatefiles.h"
#include "core/app/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tork {

ProgramFolder::ProgramFolder(const QString& path)
    : path_(QDir::cleanPath(QDir(path.isEmpty() ? defaultPath() : path).absolutePath()))
{
}

QString ProgramFolder::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tork");
}

QString ProgramFolder::ensureExists() const
{
    if (!makePrivatePath(path_)) return QCoreApplication::translate("tork::App", "The program folder %1 cannot be created.").arg(path_);
    // dataPath looks up Data only after the program folder exists; when no entry matches it gives
    // PATH/Data, which is then made.
    if (!QFileInfo(dataPath()).isDir() && !makePrivatePath(dataPath()))
        return QCoreApplication::translate("tork::App", "The picture folder %1 cannot be created.").arg(dataPath());
    return {};
}

QString ProgramFolder::accessProblem() const
{
    const QFileInfo info(path_);
    // A folder that does not exist yet is no problem here, since ensureExists makes it.
    if (!info.exists()) return {};
    if (!info.isDir()) return QCoreApplication::translate("tork::App", "%1 is a file, not a program folder.").arg(path_);
    // Listing a folder needs read permission and entering it needs execute permission.
    if (!info.isReadable() || !info.isExecutable()) return QCoreApplication::translate("tork::App", "The program folder %1 cannot be read (no access).").arg(path_);
    return {};
}

QString ProgramFolder::dataPath() const { return findFileIgnoringCase(path_, QStringLiteral("Data")); }

QString ProgramFolder::filePath(const QString& name) const { return findFileIgnoringCase(path_, name); }

QString ProgramFolder::dataFilePath(const QString& name) const { return findFileIgnoringCase(dataPath(), name); }

QString ProgramFolder::settingsFilePath() const { return filePath(kSettingsFileName); }

QString findFileIgnoringCase(const QString& dir, const QString& name)
{
    const QString exact = QDir(dir).filePath(name);
    // The exact name is tried first, which saves a folder listing in the common case. When several
    // entries differ only by case, the first one listed wins.
    if (QFileInfo::exists(exact)) return exact;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return QDir(dir).filePath(entry);
    // When nothing matches, the exact path is returned so that a caller can create the file under
    // that name.
    return exact;
}

QString deliveredDataPath()
{
    // Tries a share/tork folder beside an installed bin folder first, then the build tree's
    // folder. Last comes the configured install folder, which is returned even when it does not
    // exist.
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tork");
    if (QFileInfo(besideProgram).isDir()) return QDir::cleanPath(besideProgram);
    if (QFileInfo(QStringLiteral(TORK_BUILD_SHARE_DIR)).isDir()) return QStringLiteral(TORK_BUILD_SHARE_DIR);
    return QStringLiteral(TORK_SHARE_DIR);
}

}  // namespace tork
