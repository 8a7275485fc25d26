/*
 * Clears the working files left by writers that have ended. Each working file has a NAME.lock
 * beside it, which a WorkingFileLock holds for as long as its writer runs. tidyWorkingFiles
 * removes a matching file only through removeUnderFreeLock, which first takes that lock itself. A
 * lock that cannot be taken marks a live writer, so its file stays until a later start.
 */
#include "core/app/leftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tork {

namespace {
QString lockPathOf(const QString& path) { return path + QStringLiteral(".lock"); }
}  // namespace

WorkingFileLock::WorkingFileLock(const QString& path) : lock_(lockPathOf(path))
{
    lock_.setStaleLockTime(0);   // only the lock of an ended process is taken over
    held_ = lock_.tryLock(0);
}

QStringList removeUnderFreeLock(const QString& lockPath, const std::function<QStringList()>& remove)
{
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);
    // tryLock(0) does not wait: a lock held by a live process returns an empty list at once, and
    // REMOVE is never run.
    if (!lock.tryLock(0)) return {};
    return remove();
}

QStringList tidyWorkingFiles(const QStringList& folders, const QStringList& suffixes, Unlocked unlocked)
{
    QStringList patterns;
    for (const QString& suffix : suffixes) patterns << QStringLiteral("*") + suffix;
    QStringList removed;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System)) {
            const QString path = dir.filePath(name);
            // With Unlocked::Keep a file that has no NAME.lock is skipped. With Remove it still
            // goes through removeUnderFreeLock, whose tryLock creates the missing lock, so the
            // file is removed like any other leftover.
            if (unlocked == Unlocked::Keep && !QFileInfo::exists(lockPathOf(path))) continue;
            // What cannot be removed now is tried again at the next start.
            removed << removeUnderFreeLock(lockPathOf(path), [&path]() -> QStringList {
                return QFile::remove(path) ? QStringList{path} : QStringList{};
            });
        }
    }
    return removed;
}

}  // namespace tork
