#pragma once
// A program folder of its own for each test, removed afterwards.

#include "core/app/programfolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tork::test {

class TempProgramFolder {
public:
    TempProgramFolder() : folder_(dir_.path())
    {
        if (const QString error = folder_.ensureExists(); !error.isEmpty()) ADD_FAILURE() << error.toStdString();
    }
    const ProgramFolder& folder() const { return folder_; }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    ProgramFolder folder_;
};

// Runs tork-tool with the arguments; returns its exit status and fills stdout/stderr.
int runTool(const QStringList& args, QString* standardOutput = nullptr, QString* standardError = nullptr,
            const QByteArray& standardInput = {});

// Runs tork-tool as a user the folders' permissions hold back: the unprivileged "nobody" when
// the tests run as root (who may write anywhere), the test's own user otherwise.
int runToolAsVisitor(const QStringList& args, QString* standardOutput = nullptr, QString* standardError = nullptr);

// While it lives, the folder PATH (and every file in it) may be read but not written (READ_ONLY)
// or not even entered (otherwise) by runToolAsVisitor; afterwards it is as before.
class FolderAccess {
public:
    enum Access { ReadOnly, None };
    FolderAccess(const QString& path, Access access);
    ~FolderAccess();
    FolderAccess(const FolderAccess&) = delete;
    FolderAccess& operator=(const FolderAccess&) = delete;

private:
    QString path_;
};

// Writes the lock file PATH as a process that has ended would have left it.
void leaveLockOfEndedProcess(const QString& path);

}  // namespace tork::test
