/*
 * Holds the 78 settings lines as canonical text and moves them between memory and the scrambled
 * settings file. Each line has a type in one static table. Reading a file and setting a value by
 * hand both pass through valueFromText, which turns accepted text into its kept form. Text it
 * rejects is replaced by the line's blank value on load, or is reported as an error by
 * setFromText. Saving goes through QSaveFile, and updateSettingsFile wraps load, change and save
 * in one SettingsFileLock so that writers follow one another.
 */
#include "core/app/settings.h"

#include "core/app/displaystrings.h"
#include "core/app/formats.h"
#include "core/app/language.h"
#include "core/app/meridians.h"
#include "core/app/scramble.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <cmath>

namespace tork {
namespace {

// Name and type of one settings line; the name is what setFromText's messages show.
struct LineRule {
    const char* name;
    SettingType type;
};

// Names as shown by the companion tool, in file order.
const LineRule& rule(int line)
{
    // Built once on first call; the set lambda takes 1-based line numbers and stores at index line
    // - 1.
    static const std::array<LineRule, kSettingsLineCount> rules = [] {
        std::array<LineRule, kSettingsLineCount> r{};
        auto set = [&](int line, const char* name, SettingType type) { r[line - 1] = {name, type}; };
        set(1, "full-scale count normal", SettingType::Int);
        set(2, "full-scale count high", SettingType::Int);
        set(3, "full-scale count normal (second set)", SettingType::Int);
        set(4, "full-scale count high (second set)", SettingType::Int);
        set(5, "print options", SettingType::Text);
        set(6, "measurement sensitivity", SettingType::Real);
        set(7, "last calibration date", SettingType::Text);
        set(8, "User Name 1", SettingType::Text);
        set(9, "User Name 2 (report title)", SettingType::Text);
        set(10, "User Data 1 (report line 2)", SettingType::Text);
        set(11, "User Data 2 (report line 3)", SettingType::Text);
        set(12, "option characters", SettingType::Text);
        set(13, "option switch 13", SettingType::Flag);
        set(14, "option switch 14", SettingType::Flag);
        set(15, "option number 15", SettingType::Int);
        set(16, "option number 16", SettingType::Real);
        set(17, "option switch 17", SettingType::Flag);
        set(18, "point picture style", SettingType::Int);
        set(19, "measurement sound", SettingType::Int);
        set(20, "calibration sound", SettingType::Int);
        set(21, "option number 21", SettingType::Int);
        set(22, "measuring method", SettingType::Int);
        set(23, "measuring channel", SettingType::Int);
        set(24, "custom timing", SettingType::Int);
        set(25, "custom settling time ms", SettingType::IntAsReal);
        set(26, "custom averaging window ms", SettingType::IntAsReal);
        set(27, "Fn visibility", SettingType::Text);
        static const char* fnNames[4][6] = {
            {"Fn1 caption", "Fn2 caption", "Fn3 caption", "Fn4 caption", "Fn5 caption", "Fn6 caption"},
            {"Fn1 hint", "Fn2 hint", "Fn3 hint", "Fn4 hint", "Fn5 hint", "Fn6 hint"},
            {"Fn1 program", "Fn2 program", "Fn3 program", "Fn4 program", "Fn5 program", "Fn6 program"},
            {"Fn1 parameters", "Fn2 parameters", "Fn3 parameters", "Fn4 parameters", "Fn5 parameters", "Fn6 parameters"}};
        for (int g = 0; g < 4; ++g)
            for (int n = 0; n < 6; ++n) set(28 + g * 6 + n, fnNames[g][n], SettingType::Text);
        set(52, "meridian order mode", SettingType::Int);
        static const char* orderNames[12] = {"custom order 1", "custom order 2", "custom order 3", "custom order 4",
                                             "custom order 5", "custom order 6", "custom order 7", "custom order 8",
                                             "custom order 9", "custom order 10", "custom order 11", "custom order 12"};
        // Order lines run 53 to 64 and the factor lines below run 66 to 77, leaving 65 for the
        // factor mode.
        for (int n = 0; n < 12; ++n) set(53 + n, orderNames[n], SettingType::Int);
        set(65, "compensation factor mode", SettingType::Int);
        static const char* factorNames[12] = {"custom factor LU", "custom factor PC", "custom factor HT", "custom factor SI",
                                              "custom factor TE", "custom factor LI", "custom factor SP", "custom factor LR",
                                              "custom factor KI", "custom factor BL", "custom factor GB", "custom factor ST"};
        for (int n = 0; n < 12; ++n) set(66 + n, factorNames[n], SettingType::Real);
        set(78, "analysis index selector", SettingType::Int);
        return r;
    }();
    // at() throws std::out_of_range for a line outside 1 to 78; setFromText checks the range
    // before it calls here.
    return rules.at(line - 1);
}

bool keepsTextAsRead(int line) { return line >= 28 && line <= 51; }

QString todayShortDate() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }

// The value a line takes when no settings file exists.
QString newValue(int line)
{
    using namespace SettingLine;
    if (line >= 1 && line <= 4) return "4000";
    if (line >= FnCaption1 && line < FnCaption1 + 6) return QString("Fn%1").arg(line - FnCaption1 + 1);
    if (line >= CustomOrder1 && line < CustomOrder1 + 12) return QString::number(line - CustomOrder1 + 1);
    if (line >= CustomFactor1 && line < CustomFactor1 + 12) return "1";
    switch (line) {
    case PrintOptions: return "011100000000000000000000000000100010201111";
    case Sensitivity: return "1";
    case CalibrationDate: return todayShortDate();
    case UserName1: return displayString(DisplayString::LongName);
    case ReportTitle: return "T.O.R.K Analysis Data Report";
    case ReportLine2: return displayString(DisplayString::CompanyName);
    case ReportLine3: return "Medical R&D Center";
    case OptionChars: return "11000";
    case OptionSwitch13: return "1";
    case OptionSwitch14: return "0";
    case OptionNumber15: return "2";
    case OptionNumber16: return "0";
    case OptionSwitch17: return "0";
    case PictureStyle: return "1";
    case MeasureSound: return "1";
    case CalibrationSound: return "1";
    case OptionNumber21: return "1";
    case MeasuringMethod: return "1";
    case MeasuringChannel: return "0";
    case CustomTiming: return "0";
    case CustomSettlingMs: return "2000";
    case CustomAveragingMs: return "500";
    case FnVisibility: return "111000";
    case FnHint1: return "Sorvan Internet Web Site";
    case FnHint1 + 1: return "Start Up MediaPlayer";
    case FnHint1 + 2: return "Word Processor";
    case FnProgram1 + 1: return "vlc";
    case FnProgram1 + 2: return "lowriter";
    case FnParameters1: return displayString(DisplayString::WebAddress);
    case OrderMode: return "0";
    case FactorMode: return "0";
    case IndexSelector: return "1";
    default: return {};
    }
}

// The value a line takes when it is read empty or does not convert.
QString blankValue(int line)
{
    using namespace SettingLine;
    // A blank switch 13 reads as "0" although a new file has "1", and a blank visibility line
    // reads as "000000" instead of "111000"; the other lines, Fn texts aside, fall back to their
    // new value.
    if (line >= 1 && line <= 4) return "4000";
    if (line == OptionSwitch13) return "0";
    if (line == CalibrationDate) return todayShortDate();
    if (line == FnVisibility) return "000000";
    // Blank Fn text stays blank instead of falling back to the new caption or hint.
    if (keepsTextAsRead(line)) return {};
    return newValue(line);
}

std::optional<int> parseInt(const QString& text)
{
    bool ok = false;
    // Surrounding blanks are allowed; anything else, a decimal point included, fails the
    // conversion.
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// An accepted value stays below 2e9 and so inside the range that intValue's toInt reads back.
constexpr double kLongestMilliseconds = 2e9;

// What the text of LINE stands for: its value as kept, or nothing when a read takes the blank
// value instead. The load and "tork-tool settings set" both read through this one rule, so a
// value that is set is a value that is kept.
std::optional<QString> valueFromText(int line, const QString& plain)
{
    switch (rule(line).type) {
    case SettingType::Int: {
        const auto v = parseInt(plain);
        if (!v || (line <= 4 && *v < 2000)) return std::nullopt;
        return QString::number(*v);
    }
    case SettingType::IntAsReal: {
        const auto v = parseSettingReal(plain);
        if (!v || *v < 0 || *v >= kLongestMilliseconds) return std::nullopt;
        // Kept as a whole number; fileText writes it back through formatSettingReal.
        return QString::number(roundHalfEven(*v));
    }
    case SettingType::Real: {
        const auto v = parseSettingReal(plain);
        if (!v) return std::nullopt;
        // Canonical form: "1,5" and " 1.50 " are both kept as "1.5".
        return formatSettingReal(*v);
    }
    case SettingType::Flag:
        // Only an exact "1" counts: "0", " 1" or "yes" all fall to the blank value, which is "0"
        // for every switch line.
        if (plain != QLatin1String("1")) return std::nullopt;
        return QStringLiteral("1");
    case SettingType::Text:
        // Text lines outside the Fn range may not be blank; the kept text is not trimmed.
        if (!keepsTextAsRead(line) && plain.trimmed().isEmpty()) return std::nullopt;
        return plain;
    }
    return std::nullopt;
}

// Bounds that setFromText checks a value against; lowestIncluded false makes the lower bound
// exclusive.
struct SensibleRange {
    double lowest;
    double highest;
    bool lowestIncluded;
    const char* what;
};

// The values that make sense to the windows and the analysis that read a line. A file may
// hold others (the load keeps them); the companion tool refuses to write them.
std::optional<SensibleRange> sensibleRange(int line)
{
    using namespace SettingLine;
    // A factor must lie above 0 and at most the largest compensation factor.
    if (line >= CustomFactor1 && line < CustomFactor1 + 12)
        return SensibleRange{0, kLargestCompensationFactor, false, "a factor above 0 and up to 10"};
    switch (line) {
    case Sensitivity: return SensibleRange{0.1, 5.0, true, "a sensitivity from 0.1 to 5.0 uA"};
    case PictureStyle: return SensibleRange{1, 3, true, "1, 2 or 3"};
    case MeasureSound:
    case CalibrationSound: return SensibleRange{0, 2, true, "0, 1 or 2"};
    case MeasuringMethod: return SensibleRange{0, 1, true, "1 or 0"};
    case MeasuringChannel: return SensibleRange{0, 4, true, "a channel from 0 to 4"};
    case IndexSelector: return SensibleRange{0, 2, true, "0, 1 or 2"};
    default: return std::nullopt;
    }
}

}  // namespace

// Fifteen significant digits in C form, e.g. 0.1 prints as "0.1" and 2000 as "2000".
QString formatSettingReal(double value) { return QString::number(value, 'g', 15); }

std::optional<double> parseSettingReal(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    // With a single comma and no point the text is retried with a decimal point, e.g. "1,5" as
    // "1.5".
    if (!ok && t.count(u',') == 1 && !t.contains(u'.')) v = QLocale::c().toDouble(QString(t).replace(u',', u'.'), &ok);
    // Infinite and NaN results are refused as well as text that does not convert.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

SettingDescription settingDescription(int line)
{
    const LineRule& r = rule(line);
    return {line, QString::fromLatin1(r.name), r.type};
}

Settings::Settings()
{
    for (int line = 1; line <= kSettingsLineCount; ++line) values_[line - 1] = newValue(line);
}

Settings Settings::defaults() { return Settings(); }

// Every stored value is canonical text or the line's blank value, so the getters never see raw
// file text.
void Settings::assignFromFile(int line, const QString& plain) { values_[line - 1] = valueFromText(line, plain).value_or(blankValue(line)); }

SettingsLoadResult Settings::load(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {false, 1, QCoreApplication::translate("tork::App", "The settings file %1 cannot be read: %2").arg(filePath, file.errorString())};
    const QByteArray content = file.readAll();
    QList<QByteArray> lines = content.split('\n');
    for (int line = 1; line <= kSettingsLineCount; ++line) {
        // Lines past the end of a short file read as empty, which counts as valid and so takes the
        // blank value; trimmed() also drops the '\r' of a CRLF line end.
        QString raw = line <= lines.size() ? QString::fromLatin1(lines[line - 1]).trimmed() : QString();
        if (!isScrambledText(raw))
            return {false, line,
                    QCoreApplication::translate("tork::App", "Line %1 of the settings file %2 is not valid; the settings from line %1 on were not loaded.")
                        .arg(line)
                        .arg(filePath)};
        // Key index 5 is the settings key; save uses the same.
        assignFromFile(line, unscramble(raw, 5));
    }
    // A language line that is damaged or names no spoken language is no choice: the desktop's
    // language serves, and the settings themselves were read whole.
    const QString raw = lines.size() >= kLanguageSettingLine ? QString::fromLatin1(lines[kLanguageSettingLine - 1]).trimmed() : QString();
    language_ = !raw.isEmpty() && isScrambledText(raw) ? spokenLanguage(unscramble(raw, 5)) : QString();
    return {};
}

void Settings::setLanguage(const QString& code) { language_ = spokenLanguage(code); }

QString Settings::save(const QString& filePath) const
{
    QSaveFile file(filePath);
    // Unbuffered, so a short write (full disk, size limit) is seen here and the old file stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QCoreApplication::translate("tork::App", "The settings file %1 cannot be written: %2").arg(filePath, file.errorString());
    QByteArray out;
    for (int line = 1; line <= kSettingsLineCount; ++line) {
        // Each line is its fileText scrambled with a fresh seed, so saving unchanged settings
        // still changes the file's bytes; the hex text is pure ASCII, so toLatin1 loses nothing.
        out += scramble(fileText(line), 5).toLatin1();
        out += "\r\n";
    }
    if (!language_.isEmpty()) out += scramble(language_, 5).toLatin1() + "\r\n";
    // Without commit() the temporary file is discarded and the old file stays as it was.
    if (file.write(out) != out.size())
        return QCoreApplication::translate("tork::App", "The settings file %1 cannot be written (is the disk full?): %2").arg(filePath, file.errorString());
    if (!file.commit())
        return QCoreApplication::translate("tork::App", "The settings file %1 cannot be written: %2").arg(filePath, file.errorString());
    return {};
}

// Text that is no number gives 0 here, as toInt fails.
int Settings::intValue(int line) const { return values_.at(line - 1).toInt(); }

double Settings::realValue(int line) const { return parseSettingReal(values_.at(line - 1)).value_or(0.0); }

bool Settings::flag(int line) const { return values_.at(line - 1) == QLatin1String("1"); }

QString Settings::text(int line) const { return values_.at(line - 1); }

// The setters skip the type check and range check of setFromText, and at() throws for a line
// outside 1 to 78.
void Settings::setInt(int line, int value) { values_.at(line - 1) = QString::number(value); }

void Settings::setReal(int line, double value) { values_.at(line - 1) = formatSettingReal(value); }

void Settings::setFlag(int line, bool value) { values_.at(line - 1) = value ? "1" : "0"; }

void Settings::setText(int line, const QString& value) { values_.at(line - 1) = value; }

QString Settings::setFromText(int line, const QString& value)
{
    if (line < 1 || line > kSettingsLineCount) return QCoreApplication::translate("tork::App", "There is no settings line %1 (lines run from 1 to 78).").arg(line);
    const QString name = QString::fromLatin1(rule(line).name);
    const SettingType type = rule(line).type;
    // Flags are checked here because valueFromText keeps only "1" and would reject a valid "0".
    if (type == SettingType::Flag && value != QLatin1String("0") && value != QLatin1String("1"))
        return QCoreApplication::translate("tork::App", "Line %1 (%2) takes 1 or 0.").arg(line).arg(name);
    const std::optional<QString> kept = type == SettingType::Flag ? std::optional<QString>(value) : valueFromText(line, value);
    if (!kept) {
        switch (type) {
        case SettingType::Int:
            // A count that parses but is below 2000 gets its own message; other text gets the
            // whole-number one.
            if (line <= 4 && parseInt(value)) return QCoreApplication::translate("tork::App", "Line %1 (%2) takes a count of 2000 or more.").arg(line).arg(name);
            return QCoreApplication::translate("tork::App", "Line %1 (%2) takes a whole number, not \"%3\".").arg(line).arg(name, value);
        case SettingType::IntAsReal:
            return QCoreApplication::translate("tork::App", "Line %1 (%2) takes milliseconds from 0 to %3, not \"%4\".").arg(line).arg(name).arg(qint64(kLongestMilliseconds) - 1).arg(value);
        case SettingType::Real: return QCoreApplication::translate("tork::App", "Line %1 (%2) takes a number, not \"%3\".").arg(line).arg(name, value);
        // Flag never reaches here, so the default case covers Text: a blank line outside the Fn
        // range, reported with the value a load would put in its place.
        default:
            return QCoreApplication::translate("tork::App", "Line %1 (%2) cannot be blank: the program would read \"%3\" instead.").arg(line).arg(name, blankValue(line));
        }
    }
    if (const auto range = sensibleRange(line)) {
        const double v = parseSettingReal(*kept).value_or(0);
        if (v > range->highest || v < range->lowest || (!range->lowestIncluded && v == range->lowest))
            return QCoreApplication::translate("tork::App", "Line %1 (%2) takes %3, not \"%4\".").arg(line).arg(name, QString::fromLatin1(range->what), value);
    }
    // Reached only after both checks pass; on any error the line keeps its old value.
    values_[line - 1] = *kept;
    return {};
}

QString Settings::fileText(int line) const
{
    // IntAsReal lines are written in real form from their integer value.
    if (rule(line).type == SettingType::IntAsReal) return formatSettingReal(intValue(line));
    return values_.at(line - 1);
}

SettingsFileLock::SettingsFileLock(const QString& settingsPath, int timeoutMs)
    : lock_(std::make_unique<QLockFile>(settingsPath + QStringLiteral(".lock")))
{
    // tryLock(timeoutMs) keeps trying until the timeout; on success error_ stays empty and the
    // lock is held until the object is destroyed.
    if (lock_->tryLock(timeoutMs)) return;
    switch (lock_->error()) {
    case QLockFile::LockFailedError:
        error_ = QCoreApplication::translate("tork::App", "The settings file %1 is being changed by another program; try again.").arg(settingsPath);
        break;
    case QLockFile::PermissionError:
        error_ = QCoreApplication::translate("tork::App", "The settings file %1 cannot be changed: its folder cannot be written.").arg(settingsPath);
        break;
    default: error_ = QCoreApplication::translate("tork::App", "The settings file %1 cannot be locked for a change.").arg(settingsPath); break;
    }
}

QString updateSettingsFile(const QString& path, const std::function<QString(Settings&)>& change, Settings* result)
{
    // The lock is taken before reading and kept through the save, so no other writer's change
    // lands between the two.
    const SettingsFileLock lock(path);
    if (!lock.error().isEmpty()) return lock.error();
    // Without a file, the fresh record holds the new values, which change then alters.
    Settings settings;
    if (QFile::exists(path))
        if (const SettingsLoadResult loaded = settings.load(path); !loaded.ok) return loaded.message;
    if (QString e = change(settings); !e.isEmpty()) return e;
    if (QString e = settings.save(path); !e.isEmpty()) return e;
    // result is written only after a successful save.
    if (result) *result = settings;
    return {};
}

std::array<int, 12> Settings::customOrder() const
{
    std::array<int, 12> order{};
    for (int i = 0; i < 12; ++i) order[i] = intValue(SettingLine::CustomOrder1 + i);
    return order;
}

std::array<double, 12> Settings::customFactors() const
{
    std::array<double, 12> factors{};
    for (int i = 0; i < 12; ++i) factors[i] = realValue(SettingLine::CustomFactor1 + i);
    return factors;
}

}  // namespace tork
