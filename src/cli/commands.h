#pragma once
// Subcommands of tork-tool register themselves here, one file each.

#include "core/app/meridians.h"
#include "core/app/programfolder.h"
#include "core/app/programstate.h"
#include "core/storage/connection.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSize>
#include <QStringList>
#include <QTextStream>
#include <array>
#include <functional>
#include <optional>

namespace tork {
class DeviceLink;
}

namespace tork::cli {

// Exit statuses: 0 done, 1 failed, 2 a wrong command line, and this for done, but with a
// caution (something left undone that the program goes on without, said in the output).
inline constexpr int kExitDoneWithCaution = 3;

// The tool's texts to a person, in the language chosen at its start: Tool::tr("...").
struct Tool {
    Q_DECLARE_TR_FUNCTIONS(tork::cli::Tool)
};

struct Command {
    QString name;
    const char* summary;   // English, marked with QT_TRANSLATE_NOOP("tork::cli::Tool", ...); shown through Tool::tr
    // Runs with the words after the subcommand's name; returns the exit status.
    std::function<int(const QStringList& args)> run;
};

void registerCommand(Command command);
const std::vector<Command>& commands();

struct RegisterCommand {
    explicit RegisterCommand(Command command) { registerCommand(std::move(command)); }
};

QTextStream& out();
QTextStream& err();

// Reads the settings file of the state's folder when there is one and rebuilds the meridian
// tables from it; false (after saying why) when the file cannot be read.
bool loadFolderSettings(ProgramState& state);

// A parser with --program-folder DIR and --help already added; `usage` is the synopsis line.
class CommandParser {
public:
    // USAGE is the command's syntax and stays as written; DESCRIPTION is already translated.
    CommandParser(const QString& usage, const QString& description);
    QCommandLineParser& parser() { return parser_; }
    // Parses "tork-tool <words>"; on --help prints the help and returns 0 in *exitCode,
    // on a bad option prints the error and returns 2. Returns true when the command should go on.
    bool parse(const QStringList& words, int* exitCode);
    ProgramFolder programFolder() const;
    QStringList positional() const { return parser_.positionalArguments(); }
    void printUsageError(const QString& message) const;

private:
    QString usage_;
    QCommandLineParser parser_;
    QCommandLineOption folder_;
};

// The compensation factors the program would use now: those chosen by the settings file of the
// folder, or those of a first start when there is none. A settings file that cannot be read, and
// factors that make no sense to the analysis, are reported and give nothing.
std::optional<std::array<double, kMeridianCount>> settingsCompensationFactors(const ProgramFolder& folder);
// The same for settings already loaded into STATE.
std::optional<std::array<double, kMeridianCount>> checkedCompensationFactors(const ProgramState& state);

// Opens the main database of FOLDER; a folder without one, or a file that cannot be opened, is
// reported on the error stream.
bool openMainDatabase(const ProgramFolder& folder, Database& database, OpenMode mode);

// A canvas size "WIDTHxHEIGHT" in pixels, each from 100 to 10000; nothing (after saying why) otherwise.
std::optional<QSize> canvasSize(const QString& text);

// The whole of FILE, or of standard input for an empty name or "-"; nothing (after saying why)
// when it cannot be read.
std::optional<QByteArray> readInputFile(const QString& path);

// Claims the connected instrument for LINK, without the start-up notices of the program; false,
// after saying what to check, when no instrument is on-line.
bool claimConnectedInstrument(DeviceLink& link);

// The practice's identifier system of patient numbers: GIVEN when not empty, else the one
// named in the folder, else the default; nothing (after saying why) when that is no URI.
std::optional<QString> patientIdentifierSystem(const ProgramFolder& folder, const QString& given);

// A line that shows how far a long piece of work has gone, rewritten in place on a terminal and
// left out when the output goes elsewhere.
class TerminalProgress {
public:
    explicit TerminalProgress(QString label);
    ~TerminalProgress();
    void show(qint64 done, qint64 total);
    void finish();   // ends the line

private:
    QString label_;
    bool terminal_;
    int shown_ = -1;
};

}  // namespace tork::cli
