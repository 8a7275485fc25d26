/*
 * Keeps the program's files to the owner's account by POSIX means: the process umask, mkdir with
 * mode 0700, owner-only file permissions and stat checks on folders. The caution and refusal
 * functions only return texts and change nothing on disk.
 */
#include "core/app/privatefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <cerrno>

namespace tork {

// umask 077 clears the group and other bits from every later create, so a file asked for as 0666
// comes out 0600 and a folder asked for as 0777 comes out 0700.
void makeNewFilesPrivate() { ::umask(S_IRWXG | S_IRWXO); }

bool makePrivatePath(const QString& path)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(absolute).isDir()) return true;
    const QString parent = QFileInfo(absolute).path();
    // Recurses up to the root, whose parent path is itself, so missing folders are made from the
    // top down.
    if (parent != absolute && !makePrivatePath(parent)) return false;
    // EEXIST with a folder in place counts as success, which covers another process making it
    // between the isDir check and mkdir.
    return ::mkdir(QFile::encodeName(absolute).constData(), S_IRWXU) == 0 || (errno == EEXIST && QFileInfo(absolute).isDir());
}

bool makeFilePrivate(const QString& path) { return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); }

QString folderOpenToOthersCaution(const QString& folder)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) == 0) return {};
    return QCoreApplication::translate("tork::App", "The program folder %1 can be read by other accounts of this computer (mode %2): the patient records in it "
                   "are not private. \"chmod 700 %1\" makes it so.")
        .arg(folder, QString::number(info.st_mode & 07777, 8).rightJustified(4, u'0'));
}

QString symbolicLinkRefusal(const QString& path)
{
    if (!QFileInfo(path).isSymLink()) return {};
    return QCoreApplication::translate("tork::App", "%1 is a symbolic link; the program writes no file through a link. Remove the link or choose another name.").arg(path);
}

}  // namespace tork
