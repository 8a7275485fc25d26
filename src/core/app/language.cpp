#include "core/app/language.h"

#include "core/app/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tork {

const std::vector<ProgramLanguage>& programLanguages()
{
    static const std::vector<ProgramLanguage> languages = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("zh_TW"), QStringLiteral("中文(台灣)")},
    };
    return languages;
}

QString spokenLanguage(const QString& code)
{
    // "de_DE.UTF-8@euro" -> "de_de"; "zh-TW" -> "zh_tw".
    QString name = code.trimmed().section(u'.', 0, 0).section(u'@', 0, 0).toLower();
    name.replace(u'-', u'_');
    if (name.isEmpty()) return {};
    const QString language = name.section(u'_', 0, 0);
    if (language == QLatin1String("en")) return QStringLiteral("en");
    if (language == QLatin1String("de")) return QStringLiteral("de");
    if (language == QLatin1String("zh")) {
        // Only the traditional script: a reader of simplified characters is better served by
        // English than by a script of the other standard.
        const QString rest = name.section(u'_', 1);
        for (const char* traditional : {"tw", "hk", "mo", "hant"})
            if (rest.split(u'_').contains(QLatin1String(traditional))) return QStringLiteral("zh_TW");
    }
    return {};
}

QString desktopLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty()) continue;
        // The first variable that is set decides, as for every other program of the desktop.
        const QString spoken = spokenLanguage(value);
        return spoken.isEmpty() ? QStringLiteral("en") : spoken;
    }
    return QStringLiteral("en");
}

QString chosenLanguage(const QString& commandLine, const QString& setting)
{
    if (const QString spoken = spokenLanguage(commandLine); !spoken.isEmpty()) return spoken;
    if (const QString spoken = spokenLanguage(setting); !spoken.isEmpty()) return spoken;
    return desktopLanguage();
}

QString translationsPath() { return QDir(deliveredDataPath()).filePath(QStringLiteral("translations")); }

namespace {
QString& installedLanguage()
{
    static QString code = QStringLiteral("en");
    return code;
}
}  // namespace

QString programLanguage() { return installedLanguage(); }

QString installLanguage(const QString& code)
{
    installedLanguage() = code;
    auto* app = QCoreApplication::instance();
    // Dates and numbers in the language's formats. A desktop of the same language keeps its own
    // region's (de_AT, de_CH, en_US); English on a desktop of another language takes the
    // neutral formats ("13 Dec 2026").
    const QLocale::Language desktop = QLocale::system().language();
    if (code == QLatin1String("en")) {
        if (desktop != QLocale::English && desktop != QLocale::C) QLocale::setDefault(QLocale::c());
        return {};
    }
    const QLocale wanted(code);
    if (desktop != wanted.language()) QLocale::setDefault(wanted);
    if (!app) return {};

    auto* program = new QTranslator(app);
    if (!program->load(QStringLiteral("tork_") + code, translationsPath())) {
        delete program;
        installedLanguage() = QStringLiteral("en");
        return QCoreApplication::translate("tork::Language", "The translation %1 cannot be read; the program speaks English.")
            .arg(QDir(translationsPath()).filePath(QStringLiteral("tork_%1.qm").arg(code)));
    }
    QCoreApplication::installTranslator(program);
    // Qt's own texts (standard buttons, file dialogs); without them those stay English.
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return {};
}

QString unknownLanguageMessage(const QString& code)
{
    QStringList codes;
    for (const ProgramLanguage& language : programLanguages()) codes << language.code;
    return QCoreApplication::translate("tork::Language", "The program does not speak \"%1\"; --language takes %2.")
        .arg(code, codes.join(QStringLiteral(", ")));
}

}  // namespace tork
