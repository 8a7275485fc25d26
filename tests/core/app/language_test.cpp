// The language a start speaks: the names a desktop or an operator gives it, the order of the
// command line, the settings and the desktop, the settings line of its own after the 78, and the
// translations that switch the texts and the date formats.

#include "core/app/language.h"
#include "core/app/messages.h"
#include "core/app/scramble.h"
#include "core/app/settings.h"
#include "support/localeguard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTranslator>

namespace tork {
namespace {

// Sets environment variables for a scope and restores them.
class EnvironmentGuard {
public:
    // On destruction each variable touched is put back: a null saved value stands for a variable
    // that was unset and is unset again, and any other saved value is written back.
    ~EnvironmentGuard()
    {
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
            if (it.value().isNull()) qunsetenv(it.key().constData());
            else qputenv(it.key().constData(), it.value());
        }
    }
    void set(const char* name, const char* value)
    {
        // Only the first set of a name records a value, so a name set several times in one scope
        // gets back what it held before the scope and not a value set in between; QByteArray()
        // records that it was unset.
        if (!saved_.contains(name)) saved_.insert(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        // A null value unsets the variable, which is how the tests clear LC_ALL, LC_MESSAGES and
        // LANG.
        if (value) qputenv(name, value);
        else qunsetenv(name);
    }

private:
    // The value each variable held before its first set in this scope, keyed by name.
    QMap<QByteArray, QByteArray> saved_;
};

// An empty expectation means the program does not speak that language. German of any region,
// encoding, modifier or letter case gives "de"; the Traditional Chinese forms (TW, HK, Hant) give
// "zh_TW"; zh_CN and bare "zh" give nothing.
TEST(SpokenLanguage, NamesOfTheDesktopAndTheOperatorMapToTheLanguagesSpoken)
{
    const struct {
        const char* given;
        const char* spoken;
    } cases[] = {
        {"de", "de"},          {"de_DE.UTF-8", "de"},  {"de_AT@euro", "de"}, {"DE-ch", "de"},
        {"en_US.UTF-8", "en"}, {"en", "en"},           {"zh_TW.UTF-8", "zh_TW"}, {"zh-TW", "zh_TW"},
        {"zh_HK", "zh_TW"},    {"zh_Hant_TW", "zh_TW"}, {"zh_CN.UTF-8", ""},  {"zh", ""},
        {"fr_FR.UTF-8", ""},   {"C", ""},              {"POSIX", ""},        {"", ""},
    };
    // The given name is streamed so a failing case shows which input it was.
    for (const auto& c : cases) EXPECT_EQ(spokenLanguage(QString::fromLatin1(c.given)), QString::fromLatin1(c.spoken)) << c.given;
}

// All three variables are cleared first so the environment the tests run in cannot decide the
// result; they are then set from the weakest, LANG, to the strongest, LC_ALL, each overriding what
// came before.
TEST(DesktopLanguage, TheFirstVariableSetDecidesAsForEveryProgramAndAnUnspokenOneGivesEnglish)
{
    EnvironmentGuard environment;
    environment.set("LC_ALL", nullptr);
    environment.set("LC_MESSAGES", nullptr);
    environment.set("LANG", nullptr);
    EXPECT_EQ(desktopLanguage(), "en");
    environment.set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(desktopLanguage(), "de");
    environment.set("LC_MESSAGES", "zh_TW.UTF-8");
    EXPECT_EQ(desktopLanguage(), "zh_TW");
    // LC_ALL above all, even when it names a language the program does not speak.
    environment.set("LC_ALL", "fr_FR.UTF-8");
    // fr_FR is not spoken, so the result is English and not LC_MESSAGES' zh_TW.
    EXPECT_EQ(desktopLanguage(), "en");
}

// With the desktop giving German: empty command line and settings give "de"; the settings' "zh_TW"
// overrides the desktop; the command line's "en" overrides the settings.
TEST(ChosenLanguage, CommandLineBeforeSettingsBeforeDesktop)
{
    EnvironmentGuard environment;
    environment.set("LC_ALL", nullptr);
    environment.set("LC_MESSAGES", nullptr);
    environment.set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(chosenLanguage({}, {}), "de");
    EXPECT_EQ(chosenLanguage({}, "zh_TW"), "zh_TW");
    EXPECT_EQ(chosenLanguage("en", "zh_TW"), "en");
    EXPECT_EQ(chosenLanguage("zh_TW", {}), "zh_TW");
}

// An unopenable file reads as an empty array, so a missing file counts zero lines.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets its own temporary folder, removed with the fixture, and the file name
// ProgramState looks for.
class LanguageLine : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("KaDefE6c.ini");
};

TEST_F(LanguageLine, WithoutAChoiceTheFileKeepsItsSeventyEightLines)
{
    Settings settings;
    ASSERT_EQ(settings.save(path), QString());
    // A file without a language choice ends exactly 78 lines with CR LF.
    EXPECT_EQ(readAll(path).count("\r\n"), 78);
    Settings read;
    ASSERT_TRUE(read.load(path).ok);
    EXPECT_EQ(read.language(), QString());
}

TEST_F(LanguageLine, AChosenLanguageIsTheSeventyNinthLineAndTheFixedLinesStayAsTheyWere)
{
    Settings plain;
    Settings chosen;
    chosen.setLanguage("zh_TW");
    ASSERT_EQ(chosen.save(path), QString());
    const QList<QByteArray> lines = readAll(path).split('\n');
    ASSERT_EQ(lines.size(), 80);  // 79 lines ending in CR LF
    // A reader that knows 78 lines reads the values a file without the choice holds.
    for (int line = 1; line <= kSettingsLineCount; ++line)
        EXPECT_EQ(unscramble(QString::fromLatin1(lines[line - 1].trimmed()), 5), plain.fileText(line)) << line;
    // Index 78 is the 79th line; it holds the language, scrambled with the same key 5 as the fixed
    // lines.
    EXPECT_EQ(unscramble(QString::fromLatin1(lines[78].trimmed()), 5), "zh_TW");
    Settings read;
    ASSERT_TRUE(read.load(path).ok);
    EXPECT_EQ(read.language(), "zh_TW");
    // The language takes part in equality: the file read back equals the settings that chose it
    // and not the plain ones.
    EXPECT_TRUE(read == chosen);
    EXPECT_FALSE(read == plain);
}

TEST_F(LanguageLine, ADamagedOrUnknownLanguageLineIsNoChoiceAndTheSettingsStillLoad)
{
    Settings plain;
    // A value that is not the default shows that the 78 fixed lines are still read when the 79th
    // is damaged.
    plain.setInt(SettingLine::IndexSelector, 2);
    ASSERT_EQ(plain.save(path), QString());
    // Each line is appended in turn as a 79th line: the first is not hex, the second is hex
    // digits, standing for the unknown case.
    for (const QByteArray& line : {QByteArray("not hex at all"), QByteArray("41")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(line + "\r\n");
        file.close();
        Settings read;
        const SettingsLoadResult result = read.load(path);
        EXPECT_TRUE(result.ok) << result.message.toStdString();
        EXPECT_EQ(read.language(), QString()) << line.constData();
        EXPECT_EQ(read.intValue(SettingLine::IndexSelector), 2);
        // Saving again gives a clean 78-line file before the next case is appended, so each case
        // adds exactly one extra line.
        ASSERT_EQ(plain.save(path), QString());
    }
}

// Removes the translations a test installed, so the next test reads English again.
class InstalledLanguage : public ::testing::Test {
protected:
    // The translators installLanguage made are found as children of the application; removing and
    // deleting each one means the next test starts with no translation.
    void TearDown() override
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    // Each test starts from the C locale, so the month names checked come only from the language
    // installed.
    test::LocaleGuard locale{QLocale::c()};
};

TEST_F(InstalledLanguage, GermanAndChineseTextsAndMonthNamesAfterTheTranslationIsLoaded)
{
    ASSERT_EQ(messageTitle(MessageKind::CautionNotice), "Caution");
    ASSERT_EQ(installLanguage("de"), QString());
    EXPECT_EQ(messageTitle(MessageKind::CautionNotice), "Achtung");
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 13), "d MMM yyyy"), "13 Dez. 2026");
    // Called by hand to drop the German translation before Chinese is installed; gtest calls
    // TearDown again after the test and then finds the Chinese translator.
    TearDown();
    ASSERT_EQ(installLanguage("zh_TW"), QString());
    EXPECT_EQ(messageTitle(MessageKind::ImportantNotice), "重要");
    // The first 11 characters are the year, month and day, so only the date part of the long
    // format is compared.
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 13), QLocale::LongFormat).left(11), "2026年12月13日");
}

TEST_F(InstalledLanguage, EnglishLoadsNoTranslation)
{
    ASSERT_EQ(installLanguage("en"), QString());
    // English needs no translator object at all.
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
    EXPECT_EQ(messageTitle(MessageKind::InformationNotice), "Information");
}

}  // namespace
}  // namespace tork
