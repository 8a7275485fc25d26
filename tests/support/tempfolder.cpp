/*
 * Runs the tork-tool test binary as a child process and helps the tests change who may reach a
 * folder. runTool and runToolAsVisitor both go through runProgram, which feeds standard input,
 * waits at most 120 s and returns the exit code, or -1 when the tool did not start, hung or
 * crashed. FolderAccess takes permissions away from a folder and the files directly in it for as
 * long as it lives. leaveLockOfEndedProcess writes a lock file that names a process that has
 * already exited.
 */
#include "support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <gtest/gtest.h>

#include <unistd.h>

namespace tork::test {

namespace {

int runProgram(const QString& program, const QStringList& args, QString* standardOutput, QString* standardError,
               const QByteArray& standardInput)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted()) return -1;
    if (!standardInput.isEmpty()) process.write(standardInput);
    // Closing the write channel gives the tool end of input; a tool that reads standard input
    // would otherwise wait until the timeout.
    process.closeWriteChannel();
    // A tool that hangs is a failure: after the wait Qt would report a normal exit with code 0.
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << "tork-tool " << args.join(u' ').toStdString() << " did not finish within 120 s";
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (standardOutput) *standardOutput = QString::fromUtf8(process.readAllStandardOutput());
    if (standardError) *standardError = QString::fromUtf8(process.readAllStandardError());
    // A crashed tool gives -1, so a crash is never read as exit code 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void setFolderPermissions(const QString& path, QFile::Permissions folder, QFile::Permissions files)
{
    // Files, hidden ones included, are changed before the folder because a folder without
    // permissions can no longer be entered to reach them; subfolders are left as they are.
    for (const QString& name : QDir(path).entryList(QDir::Files | QDir::Hidden)) QFile::setPermissions(QDir(path).filePath(name), files);
    QFile::setPermissions(path, folder);
}

}  // namespace

int runTool(const QStringList& args, QString* standardOutput, QString* standardError, const QByteArray& standardInput)
{
    return runProgram(QStringLiteral(TORK_TOOL_PATH), args, standardOutput, standardError, standardInput);
}

int runToolAsVisitor(const QStringList& args, QString* standardOutput, QString* standardError)
{
    // Not root: permissions bind the test's own user too, because FolderAccess also takes away the
    // owner's write and enter bits.
    if (::geteuid() != 0) return runTool(args, standardOutput, standardError);
    // Runs as user and group 65534 with no supplementary groups, and with no standard input.
    return runProgram(QStringLiteral("setpriv"),
                      QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", QStringLiteral(TORK_TOOL_PATH)} + args,
                      standardOutput, standardError, {});
}

FolderAccess::FolderAccess(const QString& path, Access access) : path_(path)
{
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // ReadOnly gives everybody read and enter on the folder and read on its files; None takes
    // every permission from the folder, so its files cannot be reached.
    if (access == ReadOnly)
        setFolderPermissions(path_, readable | enterable, readable);
    else
        setFolderPermissions(path_, {}, readable);
}

FolderAccess::~FolderAccess()
{
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    // The folder comes back first, so its files can be reached again to reset them.
    QFile::setPermissions(path_, owner | QFile::ExeOwner);
    setFolderPermissions(path_, owner | QFile::ExeOwner, owner | QFile::ReadGroup | QFile::ReadOther);
}

void leaveLockOfEndedProcess(const QString& path)
{
    QProcess ended;
    // The sleep is waited for until it ends, so the pid written below names a process that no
    // longer runs.
    ended.start("sleep", {"0.1"});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QFile lock(path);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The lock holds three lines: the pid, the tool name and this machine's host name.
    lock.write(QByteArray::number(pid) + "\ntork-tool\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

}  // namespace tork::test
