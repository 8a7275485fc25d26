#pragma once
// Files written under a temporary name (a restore's ".restoring", a backup's ".partial") and
// the lock beside them that tells a live writer from one that was killed: the writer holds
// NAME.lock while the file exists, and the next start removes the file only when no live
// process holds that lock any more.

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>

namespace tork {

// The lock beside PATH, taken before the file is made and let go after it is gone.
class WorkingFileLock {
public:
    explicit WorkingFileLock(const QString& path);
    WorkingFileLock(const WorkingFileLock&) = delete;
    WorkingFileLock& operator=(const WorkingFileLock&) = delete;

    // False when a live process holds it or the lock cannot be made.
    bool isHeld() const { return held_; }
    // "in use" when another live process holds the lock, otherwise the folder cannot be written.
    bool heldElsewhere() const { return lock_.error() == QLockFile::LockFailedError; }

private:
    QLockFile lock_;
    bool held_ = false;
};

// Runs REMOVE while holding the lock at LOCKPATH, and only when no live process holds it (the
// lock of an ended process is taken over). Returns what REMOVE removed.
QStringList removeUnderFreeLock(const QString& lockPath, const std::function<QStringList()>& remove);

// Whether a file without a lock beside it is a leftover too: in the program's own folders it is
// (an older release wrote none); in a folder of the practitioner's it may be another program's.
enum class Unlocked { Remove, Keep };

// Removes the files in each of FOLDERS whose names end in one of SUFFIXES and whose writer
// (the holder of NAME.lock) has ended, with that lock. Returns the files removed.
QStringList tidyWorkingFiles(const QStringList& folders, const QStringList& suffixes, Unlocked unlocked = Unlocked::Remove);

}  // namespace tork
