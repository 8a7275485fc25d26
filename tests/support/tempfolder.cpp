#include "support/tempfolder.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace tork::test {

int runTool(const QStringList& args, QString* standardOutput, QString* standardError, const QByteArray& standardInput)
{
    QProcess process;
    process.start(QStringLiteral(TORK_TOOL_PATH), args);
    if (!process.waitForStarted()) return -1;
    if (!standardInput.isEmpty()) process.write(standardInput);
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
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace tork::test
