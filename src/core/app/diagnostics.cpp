/*
 * Defines the program's logging categories and a message handler that appends warnings and worse
 * to a rotating file, then passes every message on to the handler that was installed before it.
 * logWarningsToFolder sets the file path and installs the handler once. writeToFile, guarded by
 * the mutex that also guards the path, rotates and reopens the file for each line, so a file
 * removed between messages is created again.
 */
#include "core/app/diagnostics.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <fcntl.h>
#include <unistd.h>

namespace tork {

Q_LOGGING_CATEGORY(lcDevice, "tork.device", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRecords, "tork.records", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMeasure, "tork.measure", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProgram, "tork.program", QtInfoMsg)

namespace {

QtMessageHandler previousHandler = nullptr;
QString logFilePath;
QMutex logMutex;

const char* levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    // Reached only for a message type outside the listed enumerators.
    return "?";
}

void writeToFile(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QMutexLocker lock(&logMutex);
    if (logFilePath.isEmpty()) return;
    rotateLogFile(logFilePath, kLogFileLimit, kLogFilesKept);
    // Owner-only, and never through a link planted in the log's place.
    const int fd = ::open(QFile::encodeName(logFilePath).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    QFile file;
    // If QFile cannot take over the descriptor, it is closed here; once QFile has taken it,
    // AutoCloseHandle closes it with the file.
    if (!file.open(fd, QIODevice::Append | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return;
    }
    const QString line = QStringLiteral("%1 %2 %3: %4\n")
                             .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), QLatin1String(levelName(type)),
                                  QLatin1String(context.category ? context.category : "default"), text);
    file.write(line.toUtf8());
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Debug and info lines never reach the file, only the chained handler.
    if (type != QtDebugMsg && type != QtInfoMsg) writeToFile(type, context, text);
    if (previousHandler) previousHandler(type, context, text);
}

}  // namespace

void setVerboseLogging(bool verbose)
{
    // The categories log from info upwards by default; QT_LOGGING_RULES is applied after these rules.
    QLoggingCategory::setFilterRules(verbose ? QStringLiteral("tork.*.debug=true") : QString());
}

void logWarningsToFolder(const QString& folder)
{
    {
        const QMutexLocker lock(&logMutex);
        logFilePath = folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(kLogFileName));
    }
    static bool installed = false;
    // Later calls only change the path: installing again would make previousHandler point at
    // handleMessage itself.
    if (!installed) {
        installed = true;
        previousHandler = qInstallMessageHandler(handleMessage);
    }
}

void rotateLogFile(const QString& path, qint64 limit, int kept)
{
    // A missing file reads as size 0 and is left alone. With KEPT 3: PATH.2 is removed, PATH.1
    // becomes PATH.2, then PATH becomes PATH.1, and the next write creates PATH anew.
    if (QFileInfo(path).size() <= limit) return;
    QFile::remove(path + QStringLiteral(".%1").arg(kept - 1));
    for (int n = kept - 2; n >= 1; --n)
        QFile::rename(path + QStringLiteral(".%1").arg(n), path + QStringLiteral(".%1").arg(n + 1));
    QFile::rename(path, path + QStringLiteral(".1"));
}

}  // namespace tork
