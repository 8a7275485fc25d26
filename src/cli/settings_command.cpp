// tork-tool settings show | set LINE VALUE

#include "commands.h"

#include "core/app/settings.h"
#include "drawing/report/printoptions.h"

#include <QFileInfo>

namespace tork::cli {
namespace {

QString lineText(const Settings& settings, int line)
{
    return QString("%1 %2: %3").arg(line, 2, 10, QChar(u'0')).arg(settingDescription(line).name, settings.text(line));
}

int showSettings(const Settings& settings)
{
    // Every line from 1 to kSettingsLineCount is printed in order, and the stream is flushed once
    // at the end.
    for (int line = 1; line <= kSettingsLineCount; ++line) out() << lineText(settings, line) << "\n";
    out().flush();
    return 0;
}

// The word after "set LINE" is the value whatever it looks like ("-5" is a number, not an
// option); it is taken out before the options are read. A value that starts with "--" is given
// after "--".
std::optional<QString> takeSetValue(QStringList& words)
{
    const qsizetype at = words.indexOf(QStringLiteral("set"));
    // "set" needs two words after it; otherwise nothing is taken out and the parser sees the words
    // unchanged.
    if (at < 0 || at + 2 >= words.size()) return std::nullopt;
    bool isLine = false;
    // Only a numeric line number counts, so in "set abc -5" the "-5" is left for the parser as it
    // stands.
    words[at + 1].toInt(&isLine);
    const QString& value = words[at + 2];
    if (!isLine || value.startsWith(QLatin1String("--"))) return std::nullopt;
    // takeAt removes the value so the parser never sees it. runSettings appends it back, so "set
    // 16 -5" parses as "set 16" and pos ends up as set, 16, -5.
    return words.takeAt(at + 2);
}

int runSettings(const QStringList& arguments)
{
    CommandParser cmd(QStringLiteral("settings show | settings set LINE VALUE [--program-folder DIR]"),
                      Tool::tr("Shows the 78 decoded settings, or changes one line and saves the file. A value may "
                                     "be negative (\"settings set 16 -5\"); one that starts with \"--\" comes after \"--\"."));
    QStringList words = arguments;
    // This must run before cmd.parse; otherwise a negative value such as "-5" would be read as an
    // option.
    const std::optional<QString> setValue = takeSetValue(words);
    int code = 0;
    if (!cmd.parse(words, &code)) return code;
    QStringList pos = cmd.positional();
    if (setValue) pos << *setValue;
    if (pos.isEmpty() || (pos[0] != "show" && pos[0] != "set")) {
        cmd.printUsageError(Tool::tr("say show or set"));
        return 2;
    }
    const ProgramFolder folder = cmd.programFolder();
    // An access problem with the folder stops both show and set with 1, before the settings path
    // is used.
    if (const QString problem = folder.accessProblem(); !problem.isEmpty()) {
        err() << "tork-tool: " << problem << Qt::endl;
        return 1;
    }
    const QString path = folder.settingsFilePath();

    if (pos[0] == "show") {
        if (pos.size() != 1) {
            cmd.printUsageError(Tool::tr("show takes no further words"));
            return 2;
        }
        Settings settings;
        // A missing file is not an error: the default-constructed Settings are shown, with a note
        // on err(), and the exit code is still 0.
        if (!QFileInfo::exists(path)) {
            err() << "tork-tool: "
                  << Tool::tr("there is no settings file %1; these are the values the program writes at its first start.").arg(path)
                  << Qt::endl;
        } else if (const SettingsLoadResult loaded = settings.load(path); !loaded.ok) {
            err() << "tork-tool: " << loaded.message << Qt::endl;
            return 1;
        }
        return showSettings(settings);
    }

    // set needs exactly three words: set, the line and the value (the value may have come back
    // from takeSetValue).
    if (pos.size() != 3) {
        cmd.printUsageError(Tool::tr("set takes a line number and a value"));
        return 2;
    }
    bool ok = false;
    const int line = pos[1].toInt(&ok);
    if (!ok || line < 1 || line > kSettingsLineCount) {
        err() << "tork-tool: " << Tool::tr("\"%1\" is not a settings line (lines run from 1 to %2).").arg(pos[1]).arg(kSettingsLineCount)
              << Qt::endl;
        return 2;
    }
    // The value is checked before the file is touched.
    if (const QString error = Settings().setFromText(line, pos[2]); !error.isEmpty()) {
        err() << "tork-tool: " << error << Qt::endl;
        return 2;
    }
    // The report reads line 5 as the Print tab stores it.
    if (line == SettingLine::PrintOptions && !isValidPrintOptions(pos[2])) {
        err() << "tork-tool: "
              << Tool::tr("line 5 takes the print options string the Print tab stores: 42 characters, '0' or '1' at positions 1 to "
                          "35 and 39 to 42, and the top margin in millimetres at 36 to 38, up to 102 (for example %1).")
                     .arg(kDefaultPrintOptions)
              << Qt::endl;
        return 2;
    }
    // The folder is created only after both value checks pass, so a rejected value leaves the disk
    // untouched.
    if (const QString folderError = folder.ensureExists(); !folderError.isEmpty()) {
        err() << "tork-tool: " << folderError << Qt::endl;
        return 1;
    }
    Settings written;
    // The lambda repeats the same setFromText on the Settings that updateSettingsFile hands it and
    // returns its error text; written receives the settings as saved.
    const QString error = updateSettingsFile(path, [&](Settings& settings) { return settings.setFromText(line, pos[2]); }, &written);
    if (!error.isEmpty()) {
        err() << "tork-tool: " << error << Qt::endl;
        return 1;
    }
    // Echoes the saved line in the same format as show.
    out() << lineText(written, line) << Qt::endl;
    return 0;
}

const RegisterCommand registration{
    {QStringLiteral("settings"), QT_TRANSLATE_NOOP("tork::cli::Tool", "show or change the settings file"), runSettings}};

}  // namespace
}  // namespace tork::cli
