#pragma once
// The settings record: the 78 scrambled lines of "KaDefE6c.ini" in the program folder.

#include <QLockFile>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace tork {

constexpr int kSettingsLineCount = 78;
// The program's own line after the 78: the language chosen in the user setup, written only
// when one is chosen, so that the file of a program that never chose one stays as it was.
// Readers that know 78 lines pass over it.
constexpr int kLanguageSettingLine = 79;
inline const QString kSettingsFileName = QStringLiteral("KaDefE6c.ini");

// Line numbers of the settings file.
namespace SettingLine {
enum : int {
    FullScaleNormal = 1, FullScaleHigh = 2, FullScaleNormal2 = 3, FullScaleHigh2 = 4,
    PrintOptions = 5, Sensitivity = 6, CalibrationDate = 7, UserName1 = 8,
    ReportTitle = 9, ReportLine2 = 10, ReportLine3 = 11,
    OptionChars = 12, OptionSwitch13 = 13, OptionSwitch14 = 14, OptionNumber15 = 15,
    OptionNumber16 = 16, OptionSwitch17 = 17,
    PictureStyle = 18, MeasureSound = 19, CalibrationSound = 20, OptionNumber21 = 21,
    MeasuringMethod = 22, MeasuringChannel = 23, CustomTiming = 24,
    CustomSettlingMs = 25, CustomAveragingMs = 26, FnVisibility = 27,
    FnCaption1 = 28, FnHint1 = 34, FnProgram1 = 40, FnParameters1 = 46,
    OrderMode = 52, CustomOrder1 = 53, FactorMode = 65, CustomFactor1 = 66,
    IndexSelector = 78,
};
}

enum class SettingType { Int, Real, IntAsReal, Flag, Text };

struct SettingDescription {
    int line;
    QString name;
    SettingType type;
};

// Name and type of a line 1..78.
SettingDescription settingDescription(int line);

struct SettingsLoadResult {
    bool ok = true;
    int failedLine = 0;  // first line that could not be read, 0 when none
    QString message;     // plain text for the operator when not ok
};

class Settings {
public:
    // Every line at its "new" value (the values written when no settings file exists).
    Settings();
    static Settings defaults();

    // Reads the file. A line that is not valid scrambled text stops the load: the lines
    // before it keep what was read, the rest keep their earlier values.
    SettingsLoadResult load(const QString& filePath);
    // Writes all 78 lines to a temporary file and renames it over the old one,
    // so a failed save leaves the earlier file whole. Returns an error text or empty.
    [[nodiscard]] QString save(const QString& filePath) const;

    int intValue(int line) const;
    double realValue(int line) const;
    bool flag(int line) const;
    QString text(int line) const;

    void setInt(int line, int value);
    void setReal(int line, double value);
    void setFlag(int line, bool value);
    void setText(int line, const QString& value);
    // Sets a line from text as an operator would type it, checked against the line's type.
    // Returns an error text, or empty when the value was taken.
    [[nodiscard]] QString setFromText(int line, const QString& value);
    // The value as it is written to the file (before scrambling).
    QString fileText(int line) const;

    // The chosen language's code ("de", "zh_TW", "en"), or empty to follow the desktop.
    QString language() const { return language_; }
    void setLanguage(const QString& code);

    // Named access for the settings most windows read.
    std::array<int, 12> customOrder() const;
    std::array<double, 12> customFactors() const;

    bool operator==(const Settings& other) const { return values_ == other.values_ && language_ == other.language_; }

private:
    void assignFromFile(int line, const QString& plain);
    std::array<QString, kSettingsLineCount> values_;  // canonical text of each line
    QString language_;
};

// The settings file held by one writer at a time, from reading it to writing it back: two
// writers at once (two "tork-tool settings set", the program's windows, the calibration) never
// lose each other's change. A lock left by a process that ended is taken over.
class SettingsFileLock {
public:
    // Waits up to TIMEOUT_MS for a writer that holds it.
    explicit SettingsFileLock(const QString& settingsPath, int timeoutMs = 10000);
    // Why the lock could not be taken; empty while it is held.
    QString error() const { return error_; }

private:
    std::unique_ptr<QLockFile> lock_;
    QString error_;
};

// Reads the settings file PATH (the values of a first start when there is none), lets CHANGE
// alter them and writes them back, holding the file's lock throughout. CHANGE returns an error
// text to stop without writing. RESULT, when given, receives the settings as written.
[[nodiscard]] QString updateSettingsFile(const QString& path, const std::function<QString(Settings&)>& change,
                                         Settings* result = nullptr);

// Reals are written with '.' whatever the locale; reading also accepts a ',' decimal
// separator as written by programs that followed a local format.
QString formatSettingReal(double value);
std::optional<double> parseSettingReal(const QString& text);

}  // namespace tork
