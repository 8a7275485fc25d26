#pragma once
// The program's diagnostics log. Every part logs through its category: the instrument link
// each command and reply at debug level and every refusal, silence and failed write as a
// warning; the records every database failure with its file and cause; the measuring run and
// the start-up what they decide. Debug output is off unless asked for (--verbose, or
// QT_LOGGING_RULES as usual); warnings also go to a rotating log file in the program folder,
// which a practitioner can send with a fault report.

#include <QLoggingCategory>
#include <QString>

namespace tork {

Q_DECLARE_LOGGING_CATEGORY(lcDevice)    // tork.device
Q_DECLARE_LOGGING_CATEGORY(lcRecords)   // tork.records
Q_DECLARE_LOGGING_CATEGORY(lcMeasure)   // tork.measure
Q_DECLARE_LOGGING_CATEGORY(lcProgram)   // tork.program

// The log file's name in the program folder; older files carry ".1", ".2" behind it.
inline constexpr char kLogFileName[] = "tork.log";
inline constexpr qint64 kLogFileLimit = 512 * 1024;   // bytes before the file is rotated
inline constexpr int kLogFilesKept = 3;               // tork.log and two older ones

// Switches debug output of the program's categories on or off; QT_LOGGING_RULES still
// applies on top.
void setVerboseLogging(bool verbose);

// Writes warnings and worse to the log file in FOLDER (as well as to standard error), rotating
// it when it grows past the limit. An empty folder writes to standard error only.
void logWarningsToFolder(const QString& folder);

// Rotates PATH when it is larger than LIMIT: PATH becomes PATH.1, PATH.1 becomes PATH.2, and
// so on; the oldest of KEPT files is dropped.
void rotateLogFile(const QString& path, qint64 limit, int kept);

}  // namespace tork
