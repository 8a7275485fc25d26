#pragma once
// File operations of the exchange that say which system error stopped them and on which file,
// so that the operator is told "Insufficient disk space!!" or "Drive is write-protected!!"
// about the right file.

#include <QString>
#include <optional>

namespace tork {

struct FileFailure {
    int code = 0;   // errno of the failed call
    QString path;   // the file it failed on
};

// Copies SOURCE over TARGET and flushes it to the disk. A target left half-written is removed.
std::optional<FileFailure> copyFileReplacing(const QString& source, const QString& target);
// Removes PATH when it exists, making a read-only file writable first.
std::optional<FileFailure> removeFileForcing(const QString& path);

}  // namespace tork
