#pragma once
// File operations of the exchange that say which system error stopped them and on which file,
// so that the operator is told "Insufficient disk space!!" or "Drive is write-protected!!"
// about the right file.

#include <QString>
#include <optional>

namespace tork {

struct FileFailure {
    int code = 0;     // errno of the failed call
    QString path;     // the file it failed on
    QString reason = {};  // a cause that no system error tells, said instead of the code's text
};

// Copies SOURCE over TARGET: the copy is written beside TARGET, flushed to the disk and then
// renamed to TARGET, so that TARGET is at every moment the old file or the whole new one. Only
// an ordinary file is read (not a link, a device or a pipe), and none larger than the free space
// of TARGET's folder.
std::optional<FileFailure> copyFileReplacing(const QString& source, const QString& target);
// Removes PATH when it exists, making a read-only file writable first.
std::optional<FileFailure> removeFileForcing(const QString& path);

// A new file beside TARGET, named after it, open for writing; renamed to TARGET by commit().
// Removed when it is destroyed uncommitted.
class FileBeside {
public:
    explicit FileBeside(QString target);
    ~FileBeside();
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    std::optional<FileFailure> open();
    // Writes every byte or tells why not.
    std::optional<FileFailure> write(const char* data, qint64 size);
    // Flushes and closes the file; still under its own name.
    std::optional<FileFailure> finish();
    // Renames the finished file to the target.
    std::optional<FileFailure> commit();
    const QString& target() const { return target_; }

private:
    QString target_;
    QByteArray path_;   // the file's own name while it is written
    int fd_ = -1;
    bool committed_ = false;
};

// Makes the exchange's own writes into FOLDER fail as on a full disk once ROOM more bytes were
// written there, while the object lives: the way to show, without filling a disk, what a full
// disk leaves behind.
class SimulatedFullDisk {
public:
    SimulatedFullDisk(const QString& folder, qint64 room);
    ~SimulatedFullDisk();
    SimulatedFullDisk(const SimulatedFullDisk&) = delete;
    SimulatedFullDisk& operator=(const SimulatedFullDisk&) = delete;
};

}  // namespace tork
