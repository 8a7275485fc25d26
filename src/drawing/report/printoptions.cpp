/*
 * Packs print options into a string of '0' and '1'. Position 35 holds the margin unit and
 * positions 36 to 38 hold the top margin as text. Every other position is a flag, except those
 * listed as unused. fromString and toString convert both ways, and isValidPrintOptions checks a
 * string's shape and margin limit. The stepper helpers convert between the margin in millimetres
 * and the Print tab's stepper position.
 */
#include "drawing/report/printoptions.h"

#include "core/app/formats.h"

#include <QRegularExpression>

#include <cmath>

namespace tork {
namespace {

constexpr int kUnitPosition = 35;
constexpr int kMarginPosition = 36;  // three characters
// setFlag ignores these positions, so they stay unset.
constexpr std::array<int, 6> kUnusedPositions{12, 13, 20, 21, 22, 27};

bool isFlagPosition(int position)
{
    if (position < 1 || position > kPrintOptionsLength) return false;
    // Excludes the unit position and the three margin characters, positions 35 to 38.
    if (position >= kUnitPosition && position < kMarginPosition + 3) return false;
    return std::find(kUnusedPositions.begin(), kUnusedPositions.end(), position) == kUnusedPositions.end();
}

}  // namespace

void PrintOptions::setFlag(int position, bool on)
{
    // Positions that are not flags are ignored without error.
    if (isFlagPosition(position)) flags[position] = on;
}

PrintOptions PrintOptions::fromString(const QString& text)
{
    PrintOptions options;
    // A short string is padded with '0', so missing flags read as off; a longer string keeps its
    // length and only the leading positions are read.
    const QString padded = text.leftJustified(kPrintOptionsLength, QLatin1Char('0'));
    for (int position = 1; position <= kPrintOptionsLength; ++position)
        options.setFlag(position, padded[position - 1] == QLatin1Char('1'));
    options.unit = padded[kUnitPosition - 1] == QLatin1Char('1') ? MarginUnit::Inch : MarginUnit::Cm;
    bool ok = false;
    const int margin = padded.mid(kMarginPosition - 1, 3).trimmed().toInt(&ok);
    // A blank or non-numeric margin fails toInt, and like a negative value it gives 20 mm.
    options.topMarginMm = ok && margin >= 0 ? margin : 20;
    return options;
}

QString PrintOptions::toString() const
{
    QString text(kPrintOptionsLength, QLatin1Char('0'));
    for (int position = 1; position <= kPrintOptionsLength; ++position)
        if (flags[position]) text[position - 1] = QLatin1Char('1');
    text[kUnitPosition - 1] = unit == MarginUnit::Inch ? QLatin1Char('1') : QLatin1Char('0');
    // Always the C locale: the margin is whole millimetres and the string is stored.
    const QString margin = QString::number(double(roundHalfEven(topMarginMm)), 'f', 0).rightJustified(3, QLatin1Char(' '), true);
    text.replace(kMarginPosition - 1, 3, margin);
    return text;
}

double PrintOptions::pageTopExtraMm() const
{
    // The extra top space applies only with FormFeed ticked and FirstPageOnly unticked.
    return flag(PrintOption::FormFeed) && !flag(PrintOption::FirstPageOnly) ? topMarginMm : 0;
}

bool isValidPrintOptions(const QString& text)
{
    // 34 flags, the unit, three margin characters and four more flags: 42 characters in all.
    static const QRegularExpression shape(QStringLiteral("^[01]{34}[01][ 0-9]{3}[01]{4}$"));
    if (!shape.match(text).hasMatch()) return false;
    bool ok = false;
    const int margin = text.mid(kMarginPosition - 1, 3).trimmed().toInt(&ok);
    // No more than the Print tab's margin control reaches in the string's unit.
    const MarginUnit unit = text[kUnitPosition - 1] == u'1' ? MarginUnit::Inch : MarginUnit::Cm;
    // The limit is 102 mm in cm mode, while in inch mode 40 × 2.54 = 101.6 rounds to 102 mm. A
    // blank margin fails toInt and makes the string invalid.
    return ok && margin <= std::round(marginFromStepper(marginStepperFor(0, unit).maximum, unit));
}

MarginStepper marginStepperFor(double topMarginMm, MarginUnit unit)
{
    // In cm mode each stepper position is one whole millimetre, up to 102. In inch mode each
    // position is 2.54 mm, up to 40.
    if (unit == MarginUnit::Cm) return {102, int(roundHalfEven(topMarginMm))};
    return {40, int(roundHalfEven(topMarginMm / 2.54))};
}

double marginFromStepper(int position, MarginUnit unit) { return unit == MarginUnit::Cm ? position : position * 2.54; }

QString marginDisplayText(double topMarginMm, MarginUnit unit)
{
    // 20 mm shows as 20 / 10 = 2 in cm mode and as 20 / 25.4, about 0.79, in inch mode before
    // formatting.
    return formatFixed(unit == MarginUnit::Cm ? topMarginMm / 10 : topMarginMm / 25.4, 3, 1);
}

}  // namespace tork
