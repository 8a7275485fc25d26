/*
 * Holds the plumbing that every tork-tool command shares. Each command file registers itself at
 * static initialisation through a RegisterCommand object, and commands() lists what was
 * registered. out() and err() are the streams for results and messages. CommandParser adds
 * --program-folder and --help to each command's own options and sets the exit code convention: 0
 * after help, 2 for a usage error. The remaining helpers load the folder's settings, check the
 * compensation factors, read FILE or standard input, open the main database, claim the connected
 * instrument, show progress on a terminal and choose the patient identifier system, printing a
 * "tork-tool:" message for each failure.
 */
#include "commands.h"

#include "core/app/settings.h"
#include "core/device/link.h"
#include "core/exchange/fhirsystems.h"
#include "core/storage/maindatabase.h"
#include "core/storage/schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace tork::cli {

namespace {
// A function-local static, so RegisterCommand objects in other files, built during static
// initialisation in any order, find the list already constructed.
std::vector<Command>& registry()
{
    static std::vector<Command> list;
    return list;
}
}  // namespace

void registerCommand(Command command) { registry().push_back(std::move(command)); }

const std::vector<Command>& commands() { return registry(); }

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Returns false after printing why, so the caller only has to return 1.
bool loadFolderSettings(ProgramState& state)
{
    // Settings that cannot be read are never taken for a folder without settings.
    if (const QString problem = state.folder.accessProblem(); !problem.isEmpty()) {
        err() << "tork-tool: " << problem << Qt::endl;
        return false;
    }
    // A missing settings file is not an error: the settings keep the values they already hold, and
    // only a file that exists but fails to load stops the command.
    const QString path = state.folder.settingsFilePath();
    if (QFileInfo::exists(path)) {
        const SettingsLoadResult loaded = state.settings.load(path);
        if (!loaded.ok) {
            err() << "tork-tool: " << loaded.message << Qt::endl;
            return false;
        }
    }
    // Runs after the load so that the tables, including the compensation factors, are derived from
    // the settings just read.
    state.rebuildTables();
    return true;
}

CommandParser::CommandParser(const QString& usage, const QString& description)
    : usage_(usage),
      folder_(QStringLiteral("program-folder"),
              Tool::tr("Program folder of the settings, pictures and databases (default: %1).")
                  .arg(ProgramFolder::defaultPath()),
              QStringLiteral("DIR"))
{
    parser_.setApplicationDescription(description);
    parser_.addOption(folder_);
    // Added after --program-folder, so the help lists the folder option before help.
    parser_.addHelpOption();
}

bool CommandParser::parse(const QStringList& words, int* exitCode)
{
    // QCommandLineParser treats the first word as the program name, so the command's words are
    // preceded by one.
    QStringList argv{QStringLiteral("tork-tool")};
    argv << words;
    if (!parser_.parse(argv)) {
        printUsageError(parser_.errorText());
        *exitCode = 2;
        return false;
    }
    if (parser_.isSet(QStringLiteral("help"))) {
        // The first line of Qt's help text is its own usage line; section(u'\n', 1) drops it and
        // the command's usage string is printed in its place.
        out() << Tool::tr("Usage: %1").arg(QStringLiteral("tork-tool ") + usage_) << "\n\n" << parser_.helpText().section(u'\n', 1)
              << Qt::endl;
        *exitCode = 0;
        return false;
    }
    // An empty folder is a mistake in a script, never a request for the default folder.
    if (parser_.isSet(folder_) && parser_.value(folder_).trimmed().isEmpty()) {
        printUsageError(Tool::tr("--program-folder needs a folder"));
        *exitCode = 2;
        return false;
    }
    return true;
}

ProgramFolder CommandParser::programFolder() const { return ProgramFolder(parser_.value(folder_)); }

void CommandParser::printUsageError(const QString& message) const
{
    err() << "tork-tool: " << message << "\n" << Tool::tr("Usage: %1").arg(QStringLiteral("tork-tool ") + usage_) << Qt::endl;
}

std::optional<std::array<double, kMeridianCount>> settingsCompensationFactors(const ProgramFolder& folder)
{
    ProgramState state(folder);
    if (!loadFolderSettings(state)) return std::nullopt;
    // Goes through loadFolderSettings first, so a folder whose settings cannot be read gives
    // nullopt rather than factors built from nothing.
    return checkedCompensationFactors(state);
}

std::optional<std::array<double, kMeridianCount>> checkedCompensationFactors(const ProgramState& state)
{
    const std::array<double, kMeridianCount>& factors = state.tables.compensationFactors();
    // On success the twelve factors are copied out; on a problem the message names the folder and
    // the settings lines of the factors.
    if (const QString problem = compensationFactorsProblem(factors); !problem.isEmpty()) {
        err() << "tork-tool: "
              << Tool::tr("the settings of %1 cannot be used for an analysis: %2 (settings lines 65 to 77).").arg(state.folder.path(), problem)
              << Qt::endl;
        return std::nullopt;
    }
    return factors;
}

std::optional<QSize> canvasSize(const QString& text)
{
    constexpr int kSmallestSide = 100;
    constexpr int kLargestSide = 10000;
    // Each side has one to five digits, so toInt cannot overflow. A text that does not match gives
    // 0 and fails the range check: "965x554" passes, "50x50" is too small, "20000x600" matches but
    // is too wide.
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(text);
    const int width = size.hasMatch() ? size.captured(1).toInt() : 0;
    const int height = size.hasMatch() ? size.captured(2).toInt() : 0;
    if (width < kSmallestSide || height < kSmallestSide || width > kLargestSide || height > kLargestSide) {
        err() << "tork-tool: "
              << Tool::tr("--size must be WIDTHxHEIGHT in pixels, each from %1 to %2 (for example 965x554).").arg(kSmallestSide).arg(kLargestSide)
              << Qt::endl;
        return std::nullopt;
    }
    return QSize(width, height);
}

std::optional<QByteArray> readInputFile(const QString& path)
{
    QFile input;
    // An empty path (no FILE given) and "-" both mean standard input.
    if (path.isEmpty() || path == "-") {
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            err() << "tork-tool: " << Tool::tr("standard input cannot be read.") << Qt::endl;
            return std::nullopt;
        }
        return input.readAll();
    }
    input.setFileName(path);
    if (!input.open(QIODevice::ReadOnly)) {
        err() << "tork-tool: " << Tool::tr("%1 cannot be read: %2").arg(path, input.errorString()) << Qt::endl;
        return std::nullopt;
    }
    return input.readAll();
}

bool openMainDatabase(const ProgramFolder& folder, Database& database, OpenMode mode)
{
    // A missing database is reported separately, with a hint on how to create it, rather than as
    // an open error.
    if (!hasMainDatabase(folder)) {
        err() << "tork-tool: "
              << Tool::tr("%1 holds no main database %2; start the program once or run \"tork-tool db upgrade\".")
                     .arg(folder.path(), QLatin1String(kMainDatabaseFile))
              << Qt::endl;
        return false;
    }
    if (const QString error = openMainDatabaseOf(folder, database, mode); !error.isEmpty()) {
        err() << "tork-tool: " << error << Qt::endl;
        return false;
    }
    return true;
}

bool claimConnectedInstrument(DeviceLink& link)
{
    link.setStartupCheckPending(false);
    link.install();
    // Online is checked right after install; a link that did not come online counts as no
    // instrument connected.
    if (link.isOnline()) return true;
    err() << "tork-tool: "
          << Tool::tr("no instrument is connected (or it cannot be opened); check the USB cable, "
                      "the power and the permission on its hidraw device.")
          << Qt::endl;
    return false;
}

// Progress is drawn only when standard output is a terminal, so redirected output never gets the
// carriage-return lines.
TerminalProgress::TerminalProgress(QString label) : label_(std::move(label)), terminal_(::isatty(STDOUT_FILENO) == 1) {}

TerminalProgress::~TerminalProgress() { finish(); }

void TerminalProgress::show(qint64 done, qint64 total)
{
    if (!terminal_) return;
    // Integer percent with total 0 counted as finished, e.g. done 1 of 3 gives 33. A percent equal
    // to the one last shown is not redrawn.
    const int percent = total > 0 ? int(100 * done / total) : 100;
    if (percent == shown_) return;
    shown_ = percent;
    out() << "\r" << label_ << " " << percent << "%" << Qt::flush;
}

void TerminalProgress::finish()
{
    // Ends the progress line only if something was drawn. Resetting to -1 means the destructor's
    // call after an explicit finish writes nothing.
    if (terminal_ && shown_ >= 0) out() << Qt::endl;
    shown_ = -1;
}

std::optional<QString> patientIdentifierSystem(const ProgramFolder& folder, const QString& given)
{
    // A system given on the command line replaces the folder's stored choice, but only if it is an
    // absolute identifier system URI.
    if (!given.isEmpty()) {
        if (isIdentifierSystemUri(given)) return given;
        err() << "tork-tool: "
              << Tool::tr("\"%1\" is no identifier system: give an absolute URI such as https://clinic.example/patient-number.").arg(given)
              << Qt::endl;
        return std::nullopt;
    }
    const IdentifierSystemChoice choice = readPatientIdentifierSystem(folder);
    if (!choice.error.isEmpty()) {
        err() << "tork-tool: " << choice.error << Qt::endl;
        return std::nullopt;
    }
    return choice.system;
}

}  // namespace tork::cli
