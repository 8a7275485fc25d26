// tork-tool: the companion command-line tool for support and scripting.

#include "commands.h"

#include "core/app/diagnostics.h"
#include "core/app/language.h"
#include "core/app/privatefiles.h"

#include <QGuiApplication>

using namespace tork::cli;

int main(int argc, char* argv[])
{
    // Patient records: whatever the umask, what this process writes is its owner's alone.
    tork::makeNewFilesPrivate();
    // Charts are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tork-tool"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TORK_VERSION));

    QStringList args = QGuiApplication::arguments().mid(1);
    // Debug output of every instrument exchange and database step, on standard error.
    if (args.removeAll(QStringLiteral("--verbose")) > 0) tork::setVerboseLogging(true);
    // The language of the messages to a person: --language CODE (or --language=CODE) anywhere,
    // else the desktop's. What scripts read (values, field names, file contents) stays as it is.
    QString language;
    for (int i = 0; i < args.size();) {
        if (args[i] == QLatin1String("--language") || args[i].startsWith(QLatin1String("--language="))) {
            const bool joined = args[i].contains(u'=');
            if (!joined && i + 1 >= args.size()) {
                err() << "tork-tool: " << Tool::tr("--language needs a language (en, de, zh_TW)") << Qt::endl;
                return 2;
            }
            language = joined ? args[i].section(u'=', 1) : args[i + 1];
            args.remove(i, joined ? 1 : 2);
            if (tork::spokenLanguage(language).isEmpty()) {
                err() << "tork-tool: " << tork::unknownLanguageMessage(language) << Qt::endl;
                return 2;
            }
        } else {
            ++i;
        }
    }
    if (const QString error = tork::installLanguage(tork::chosenLanguage(language, {})); !error.isEmpty())
        err() << "tork-tool: " << error << Qt::endl;
    if (args.isEmpty() || args.first() == "--help" || args.first() == "-h" || args.first() == "help") {
        out() << Tool::tr("Usage: %1\n   or: %2").arg(QStringLiteral("tork-tool COMMAND [options]"), QStringLiteral("tork-tool --version"))
              << "\n\n" << Tool::tr("Commands:") << "\n";
        for (const Command& command : commands())
            out() << "  " << command.name.leftJustified(10) << Tool::tr(command.summary) << "\n";
        out() << "\n"
              << Tool::tr("Every command takes --program-folder DIR, --help, --verbose (debug output on standard error)\n"
                          "and --language CODE (en, de, zh_TW: the language of the messages; default the desktop's).")
              << "\n\n"
              << Tool::tr("Exit status: 0 done; 1 failed (the reason on standard error); 2 a wrong command line; %1 done, but with "
                          "a caution (something left undone that the program goes on without, said in the output).")
                     .arg(kExitDoneWithCaution)
              << Qt::endl;
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == "--version" || args.first() == "-v") {
        out() << "tork-tool " << QGuiApplication::applicationVersion() << Qt::endl;
        return 0;
    }
    const QString name = args.takeFirst();
    for (const Command& command : commands())
        if (command.name == name) return command.run(args);
    err() << "tork-tool: " << Tool::tr("unknown command \"%1\"; see tork-tool --help").arg(name) << Qt::endl;
    return 2;
}
