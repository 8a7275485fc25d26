#include "core/exchange/filecopy.h"
#include "core/exchange/exchangetext.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace tork {
namespace {

constexpr size_t kBufferSize = 1 << 20;

// The folder and room of a simulated full disk, while one lives.
struct FullDisk {
    QString folder;
    qint64 room = 0;
};
std::optional<FullDisk>& simulatedFullDisk()
{
    static std::optional<FullDisk> disk;
    return disk;
}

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

private:
    int fd_;
};

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// Flushes the folder's entries, so that a rename in it outlives a loss of power.
void syncFolder(const QString& folder)
{
    Descriptor fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());  // a folder that cannot be flushed keeps the rename all the same
}

// Opens SOURCE for reading when it is an ordinary file of at most the free space of TARGET's
// folder. A pipe is opened without waiting for a writer, and a link is not followed.
std::optional<FileFailure> openSource(const QString& source, const QString& target, int* fd)
{
    *fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (*fd < 0 && errno == ELOOP)
        return FileFailure{ELOOP, source, ExchangeText::tr("The file is a link; only an ordinary file is read.")};
    if (*fd < 0) return FileFailure{errno, source};
    struct stat info {};
    if (::fstat(*fd, &info) != 0) return FileFailure{errno, source};
    if (!S_ISREG(info.st_mode))
        return FileFailure{EINVAL, source, ExchangeText::tr("The file is not an ordinary file (a folder, a device or a pipe); only an ordinary file is read.")};
    ::fcntl(*fd, F_SETFL, ::fcntl(*fd, F_GETFL) & ~O_NONBLOCK);
    struct statvfs space {};
    if (::statvfs(QFile::encodeName(folderOf(target)).constData(), &space) == 0 &&
        quint64(info.st_size) > quint64(space.f_bavail) * space.f_frsize)
        return FileFailure{ENOSPC, target};
    return std::nullopt;
}

}  // namespace

FileBeside::FileBeside(QString target) : target_(std::move(target)) {}

FileBeside::~FileBeside()
{
    if (fd_ >= 0) ::close(fd_);
    // Before commit the new file, after a commit that kept it the replaced one.
    if (!path_.isEmpty() && !committed_) ::unlink(path_.constData());
}

std::optional<FileFailure> FileBeside::open()
{
    QByteArray name = QFile::encodeName(target_) + ".partial-XXXXXX";
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) return FileFailure{errno, target_};
    path_ = name;
    return std::nullopt;
}

std::optional<FileFailure> FileBeside::write(const char* data, qint64 size)
{
    auto& disk = simulatedFullDisk();
    const bool onFullDisk = disk && target_.startsWith(disk->folder + u'/');
    for (qint64 written = 0; written < size;) {
        size_t chunk = size_t(size - written);
        if (onFullDisk) {
            if (disk->room <= 0) return FileFailure{ENOSPC, target_};
            chunk = size_t(std::min<qint64>(qint64(chunk), disk->room));
        }
        const ssize_t n = ::write(fd_, data + written, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return FileFailure{errno, target_};
        }
        if (onFullDisk) disk->room -= n;
        written += n;
    }
    return std::nullopt;
}

std::optional<FileFailure> FileBeside::finish()
{
    if (::fsync(fd_) != 0) return FileFailure{errno, target_};
    // A late write error shows at close.
    const int result = ::close(fd_);
    fd_ = -1;
    if (result != 0) return FileFailure{errno, target_};
    return std::nullopt;
}

std::optional<FileFailure> FileBeside::commit()
{
    if (::rename(path_.constData(), QFile::encodeName(target_).constData()) != 0) return FileFailure{errno, target_};
    committed_ = true;
    syncFolder(folderOf(target_));
    return std::nullopt;
}

std::optional<FileFailure> copyFileReplacing(const QString& source, const QString& target)
{
    int inFd = -1;
    const std::optional<FileFailure> refused = openSource(source, target, &inFd);
    Descriptor in(inFd);
    if (refused) return refused;
    FileBeside out(target);
    if (auto failure = out.open()) return failure;
    std::vector<char> buffer(kBufferSize);
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return FileFailure{errno, source};
        }
        if (got == 0) break;
        if (auto failure = out.write(buffer.data(), got)) return failure;
    }
    if (auto failure = out.finish()) return failure;
    return out.commit();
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

SimulatedFullDisk::SimulatedFullDisk(const QString& folder, qint64 room)
{
    simulatedFullDisk() = FullDisk{QFileInfo(folder).absoluteFilePath(), room};
}

SimulatedFullDisk::~SimulatedFullDisk() { simulatedFullDisk().reset(); }

}  // namespace tork
