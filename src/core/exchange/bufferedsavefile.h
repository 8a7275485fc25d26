#pragma once
// A file of the practice's records written through a memory buffer of about a mebibyte, so
// that its size never shows in the memory needed, into a file that takes the place of an
// older one of its name only when complete. It is readable by its owner only.

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace tork {

class BufferedSaveFile {
public:
    explicit BufferedSaveFile(const QString& path);

    bool open();
    // "path: reason" of the last failure.
    QString errorString() const;
    // Where the text goes; see spill().
    QByteArray& buffer() { return buffer_; }
    // Writes the buffer to the file once it is full; false when the file refuses it.
    bool spill() { return buffer_.size() < kSpillSize || flush(); }
    // Writes the rest and puts the file in place.
    bool commit() { return flush() && file_.commit(); }

private:
    static constexpr qsizetype kSpillSize = 1 << 20;
    bool flush();

    QSaveFile file_;
    QByteArray buffer_;
};

}  // namespace tork
