/*
 * Collects text in a memory buffer and writes it to a QSaveFile readable only by its owner,
 * writing the buffer out past a mebibyte and the remainder on commit.
 */
#include "core/exchange/bufferedsavefile.h"

namespace tork {

// The extra 64 KiB leaves room for text appended after the buffer passes kSpillSize but before
// spill() runs.
BufferedSaveFile::BufferedSaveFile(const QString& path) : file_(path) { buffer_.reserve(kSpillSize + (1 << 16)); }

bool BufferedSaveFile::open()
{
    if (!file_.open(QIODevice::WriteOnly)) return false;
    file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

QString BufferedSaveFile::errorString() const { return file_.fileName() + QStringLiteral(": ") + file_.errorString(); }

bool BufferedSaveFile::flush()
{
    const bool written = file_.write(buffer_) == buffer_.size();
    buffer_.resize(0);
    return written;
}

}  // namespace tork
