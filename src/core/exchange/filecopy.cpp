#include "core/exchange/filecopy.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tork {
namespace {

constexpr size_t kBufferSize = 1 << 20;

// Closes the descriptor when the copy is left, however it is left.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; the result of close matters for a written file (a late write error shows there).
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

std::optional<FileFailure> copyData(int in, int out, const QString& source, const QString& target)
{
    std::vector<char> buffer(kBufferSize);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return FileFailure{errno, source};
        }
        if (got == 0) return std::nullopt;
        for (ssize_t written = 0; written < got;) {
            const ssize_t n = ::write(out, buffer.data() + written, size_t(got - written));
            if (n < 0) {
                if (errno == EINTR) continue;
                return FileFailure{errno, target};
            }
            written += n;
        }
    }
}

}  // namespace

std::optional<FileFailure> copyFileReplacing(const QString& source, const QString& target)
{
    Descriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return FileFailure{errno, source};
    const QByteArray targetName = QFile::encodeName(target);
    Descriptor out(::open(targetName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (out.get() < 0) return FileFailure{errno, target};
    std::optional<FileFailure> failure = copyData(in.get(), out.get(), source, target);
    if (!failure && ::fsync(out.get()) != 0) failure = FileFailure{errno, target};
    if (out.close() != 0 && !failure) failure = FileFailure{errno, target};
    if (failure) ::unlink(targetName.constData());
    return failure;
}

std::optional<FileFailure> removeFileForcing(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return FileFailure{errno, path};
    }
    if (S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR)) ::chmod(name.constData(), info.st_mode | S_IWUSR);
    if (::unlink(name.constData()) != 0 && errno != ENOENT) return FileFailure{errno, path};
    return std::nullopt;
}

}  // namespace tork
