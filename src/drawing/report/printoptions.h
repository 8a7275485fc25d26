#pragma once
// The options of the printed analysis report and their 42-character options string (a line of
// the settings file), and the top-margin stepper that shows the margin in cm or inch.

#include <QString>
#include <array>

namespace tork {

// Positions (1-based) of the options string, named after what they switch. Positions 12, 13,
// 20, 21, 22 and 27 are always '0'; 35 is the margin unit and 36 to 38 the margin in mm.
namespace PrintOption {
enum : int {
    DetailedFormat = 1, ValuesTable = 2, BarDiagram = 3, IndexSummary = 4, MeridianAnalysis = 5,
    Dietary = 6, Applications = 7, SlopeDiagram = 8, BalanceYinYang = 9, BalanceQiBlood = 10,
    Notes = 11, ProtocolsPoints = 14, RyodorakuTexts = 15, Herbs = 16, RyodorakuDiagram = 17,
    Autonomic = 18, BodyEnergy = 19, TimeCycle = 23, ExcDefQiBlood = 24, ExcDefYinYang = 25,
    EciPie = 26, FiveIntegrated = 28, FiveYinZang = 29, FiveYangFu = 30, ColourPrint = 31,
    SmallFont = 32, FormFeed = 33, FirstPageOnly = 34,
    ReportHeader = 39, PatientData = 40, CompensatedValues = 41, DetailedPatient = 42,
};
}

enum class MarginUnit { Cm = 0, Inch = 1 };

inline constexpr int kPrintOptionsLength = 42;
inline const QString kDefaultPrintOptions = QStringLiteral("011100000000000000000000000000100010201111");

struct PrintOptions {
    std::array<bool, kPrintOptionsLength + 1> flags{};  // by position; unused positions stay false
    MarginUnit unit = MarginUnit::Inch;
    double topMarginMm = 20;

    bool flag(int position) const { return flags[position]; }
    void setFlag(int position, bool on);

    // Reads a stored string: '1' ticks a position; an unreadable margin reads as 20 mm and an
    // unreadable unit digit as cm. A short string reads as if padded with '0'.
    static PrintOptions fromString(const QString& text);
    static PrintOptions defaults() { return fromString(kDefaultPrintOptions); }
    // The 42 characters: flags, the unit digit, the margin "%3.0f", the last four flags.
    QString toString() const;

    int reportFontSize() const { return flag(PrintOption::SmallFont) ? 8 : 10; }
    bool colourPrint() const { return flag(PrintOption::ColourPrint); }
    // The extra top space of the pages after the first.
    double pageTopExtraMm() const;
};

// Whether a text is a valid options string: 42 characters, '0' or '1' at the flag positions,
// a unit digit 0 or 1 and a margin of up to three digits (blank-padded) that the Print tab's
// margin control reaches in that unit (102 mm).
bool isValidPrintOptions(const QString& text);

// The margin stepper: in cm its position is whole millimetres up to 102, in inch tenths of an
// inch up to 40.
struct MarginStepper {
    int maximum = 0;
    int position = 0;
};
MarginStepper marginStepperFor(double topMarginMm, MarginUnit unit);
double marginFromStepper(int position, MarginUnit unit);
// The margin in the unit, "%3.1f".
QString marginDisplayText(double topMarginMm, MarginUnit unit);

}  // namespace tork
