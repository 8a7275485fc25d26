/*
 * Starts the application: it makes new files private, parses the command line, then picks and
 * installs the interface language. Next it prepares the program folder and its delivered files,
 * chooses the HID transport or the simulated instrument, and shows the Program window until the
 * event loop ends. Command line mistakes end the process with 2 and an unusable folder with 1.
 * Other problems only raise a caution, and startup goes on.
 */
#include "core/app/clock.h"
#include "core/app/diagnostics.h"
#include "core/app/language.h"
#include "core/app/privatefiles.h"
#include "core/app/messages.h"
#include "core/app/settings.h"
#include "core/delivered/deliveredfiles.h"
#include "core/device/hidtransport.h"
#include "core/device/simulatedinstrument.h"
#include "ui/app/fonts.h"
#include "ui/app/program.h"
#include "ui/widgets/messagewindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <memory>

int main(int argc, char* argv[])
{
    // Patient records: whatever the umask, what this process writes is its owner's alone.
    tork::makeNewFilesPrivate();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sorvan Ka-240"));
    QApplication::setApplicationVersion(QStringLiteral(TORK_VERSION));
    tork::installProgramFonts();

    // The message service is installed before any showMessage below, including the ones for
    // command line errors.
    tork::WindowMessageService messages;
    tork::installMessageService(&messages);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("T.O.R.K. meridian energy analysis"));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption folderOption(QStringLiteral("program-folder"),
                                    QStringLiteral("Folder of the settings, pictures and databases."),
                                    QStringLiteral("DIR"));
    QCommandLineOption simulateOption(QStringLiteral("simulate"),
                                      QStringLiteral("Work with the simulated instrument and show its panel."));
    QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                     QStringLiteral("Log every instrument exchange and database step (debug level)."));
    QCommandLineOption languageOption(QStringLiteral("language"),
                                      QStringLiteral("Speak LANGUAGE (en, de, zh_TW) instead of the language chosen in the "
                                                     "user setup or the desktop's."),
                                      QStringLiteral("LANGUAGE"));
    parser.addOption(folderOption);
    parser.addOption(simulateOption);
    parser.addOption(verboseOption);
    parser.addOption(languageOption);
    // QCommandLineParser::process answers --help and --version itself and stops the process on
    // unknown options.
    parser.process(app);
    tork::setVerboseLogging(parser.isSet(verboseOption));

    if (parser.isSet(folderOption) && parser.value(folderOption).trimmed().isEmpty()) {
        // An empty folder is a mistake, never a request for the default folder.
        tork::showMessage(tork::MessageKind::ImportantNotice, QStringLiteral("--program-folder needs a folder."));
        return 2;
    }
    const QString commandLineLanguage = parser.value(languageOption);
    // An empty result from spokenLanguage marks the given name as unknown.
    if (parser.isSet(languageOption) && tork::spokenLanguage(commandLineLanguage).isEmpty()) {
        tork::showMessage(tork::MessageKind::ImportantNotice, tork::unknownLanguageMessage(commandLineLanguage));
        return 2;
    }
    tork::ProgramFolder folder(parser.value(folderOption));
    {
        // Only the language line matters here; the program reads and reports the rest itself.
        tork::Settings settings;
        const QString settingsPath = folder.settingsFilePath();
        // The stored language counts only when the settings file exists and loads; otherwise it is
        // empty and the choice rests on the command line value.
        const QString stored = QFileInfo::exists(settingsPath) && settings.load(settingsPath).ok ? settings.language() : QString();
        // A failure here is only a caution: startup continues in whatever language is in effect.
        const QString languageError = tork::installLanguage(tork::chosenLanguage(commandLineLanguage, stored));
        if (!languageError.isEmpty()) tork::showMessage(tork::MessageKind::CautionNotice, languageError);
    }
    // The folder is created only after the language is installed.
    const QString folderError = folder.ensureExists();
    if (!folderError.isEmpty()) {
        tork::showMessage(tork::MessageKind::ImportantNotice, folderError);
        return 1;
    }
    // Warnings are sent to the folder only once ensureExists has succeeded.
    tork::logWarningsToFolder(folder.path());
    if (const QString open = tork::folderOpenToOthersCaution(folder.path()); !open.isEmpty())
        tork::showMessage(tork::MessageKind::CautionNotice, open);

    // What the installation delivers (templates, reference texts, pictures) and the folder lacks.
    const tork::DeliveredCopyResult delivered = tork::refreshDeliveredFiles(folder);
    // All copy failures come in one caution, one per line, and startup still goes on.
    if (!delivered.ok()) tork::showMessage(tork::MessageKind::CautionNotice, delivered.failures.join(QLatin1Char('\n')));

    tork::SystemClock clock;
    // transport owns the instrument in both cases; simulated is a second, non-owning pointer to
    // the same object and stays null for the HID link.
    std::unique_ptr<tork::Transport> transport;
    tork::SimulatedInstrument* simulated = nullptr;
    if (parser.isSet(simulateOption)) {
        auto instrument = std::make_unique<tork::SimulatedInstrument>(clock);
        simulated = instrument.get();
        transport = std::move(instrument);
    } else {
        transport = std::make_unique<tork::HidTransport>();
    }

    // program is declared after clock and transport, so it is destroyed before them and its
    // references to both stay valid for its whole life.
    tork::Program program(folder, clock, *transport, simulated);
    program.show();
    // The process exit code is the event loop's.
    return app.exec();
}
