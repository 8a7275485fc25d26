#pragma once
// The language the program speaks: English (the texts in the code), German or Traditional
// Chinese, chosen by the command line, the settings or the desktop, loaded at start.

#include <QString>
#include <QStringList>
#include <vector>

class QCoreApplication;

namespace tork {

struct ProgramLanguage {
    QString code;  // "en", "de", "zh_TW": the name of the translation file and of --language
    QString name;  // in its own language, as the language choice shows it
};

// The languages the program speaks, English first.
const std::vector<ProgramLanguage>& programLanguages();

// The code of a spoken language that CODE names ("de", "de_AT.UTF-8", "zh-TW", "zh_Hant"),
// or empty when the program does not speak it.
QString spokenLanguage(const QString& code);

// The desktop's language from the environment, in the order the C library reads it
// (LC_ALL, LC_MESSAGES, LANG); English when none of them names a spoken language.
QString desktopLanguage();

// The language a start uses: the command line's, else the settings', else the desktop's.
// An empty choice is no choice. The command line's must be spoken (see spokenLanguage).
QString chosenLanguage(const QString& commandLine, const QString& setting);

// The folder the translation files are read from: beside the program's delivered data.
QString translationsPath();

// Loads the program's translation and Qt's own for CODE into the application and sets the
// date and number formats shown to a person to the language's. English loads nothing.
// Returns an error text for the operator (a translation that cannot be read), or empty.
QString installLanguage(const QString& code);

// The language installLanguage put in place ("en" until then): the delivered texts are read
// in it where they are translated.
QString programLanguage();

// The message for a --language value the program does not speak.
QString unknownLanguageMessage(const QString& code);

}  // namespace tork
