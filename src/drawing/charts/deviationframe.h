#pragma once
// What the bar, slope, time-cycle and excess/deficiency charts share: the geometry of
// deviations from the energy average over 24 columns or 12 slots, the axes and divider,
// the threshold lines with their labels, the scale ticks, the side-imbalance arrows and
// the legend of the three level colours.

#include "core/analysis/analysis.h"
#include "drawing/charts/chartcanvas.h"

#include <array>

namespace tork::charts {

struct DeviationScale {
    DeviationScale(int canvasWidth, int canvasHeight, double energyAverage);
    // The scale of the canvas; on paper a bar is cut at 5 dots from the top and 1 mm from
    // the bottom instead of 5 pixels.
    DeviationScale(const ChartCanvas& canvas, double energyAverage);

    int x0 = 50;
    int W = 0;     // canvas width - 50
    int H = 0;     // canvas height
    int base = 0;  // H div 2
    double energyAverage = 0;
    int topLimit = 5;     // highest y of a bar's end
    int bottomCut = 5;    // a bar beyond the bottom ends this far above it

    // Columns 1..24 (two per meridian slot).
    int columnLeft(int column) const;
    int columnRight(int column) const;
    // Slots 1..12: edges and centre xk.
    int slotLeft(int slot) const;
    int slotRight(int slot) const;
    int slotCentre(int slot) const;
    // y of a deviation: up to the top edge (at least topLimit) for d >= 0, down to
    // H - bottomCut below 0.
    int y(double deviation) const;
    // y of a threshold line: d above (positive) or below (negative) the baseline, unclipped.
    int thresholdY(double deviation) const;
};

// Black axis and baseline of width 3, the energy average in navy, and the hand/foot divider
// of width 2 from the bottom up to `dividerTop`. On paper the baseline reaches 2 mm past the
// box and the average ends 3 mm left of the axis, 2 mm above the baseline.
void drawDeviationAxes(ChartCanvas& canvas, const DeviationScale& scale, int dividerTop);

// The four threshold lines of a deviation chart: red at +Th and -Tl, olive at +Te and -Td.
struct ThresholdLine {
    double deviation;
    QColor colour;
};
std::array<ThresholdLine, 4> thresholdLines(const Thresholds& thresholds);

// Red lines at Th and Tl, olive at Te and Td, each labelled with its value at the left (on
// paper ending 3 mm left of the axis, 2 mm above the line).
void drawThresholdLines(ChartCanvas& canvas, const DeviationScale& scale, const Thresholds& thresholds);

// Ticks at H/20 x j on the axis, j = 1..18 except 10, W div 80 long; on paper j = 1..19
// except 10, 2 mm long.
void drawScaleTicks(ChartCanvas& canvas, const DeviationScale& scale);

// The side-imbalance arrow above slot centre xk for a level s (nothing for 0): pointing left
// for s < 0, right for s > 0, in `mild` for |s| = 1 and `strong` otherwise. On paper the
// arrow stands between 1 and 4 mm below the box's top.
void drawSideArrow(ChartCanvas& canvas, int xk, int level, const QColor& mild, const QColor& strong);
// Geometry of that arrow: the tip of its head.
QPoint sideArrowTip(int xk, int level);

// The labels under twelve meridian columns of width W / 12 from x0, centred on each column:
// the abbreviation (green) at abbreviationY and the element (blue) at elementY of the meridians
// in display order, and in red at captionY `sideCaption` under columns 1 and 7, "Hand" under
// column 4 and "Foot" under column 10.
struct ColumnLabelRows {
    double abbreviationY;
    double elementY;
    double captionY;
};
void drawMeridianColumnLabels(ChartCanvas& canvas, double x0, double W, const ColumnLabelRows& rows,
                              const MeridianTables& tables, const QString& sideCaption);

enum class LegendStyle { Bar, Slope };
// Swatches in the normal, tolerable and poor colours at columns 15, 18, 21 with their words.
// Paper has its own legend above the box, so nothing is drawn there.
void drawLevelLegend(ChartCanvas& canvas, const DeviationScale& scale, LegendStyle style);
// Swatch rectangle of legend entry 0..2.
QRect legendSwatch(const DeviationScale& scale, LegendStyle style, int entry);

}  // namespace tork::charts
