#pragma once
// The comparison chart: two excess/deficiency panels one above the other, panel 1 for the
// source measurement and panel 2 for the comparison data, each scaled to its own energy with
// its threshold lines, 24 bars (or markers joined by a line) in the meridians' display order,
// and the meridian labels under it. The same drawing serves the window, where a unit is a
// pixel, and the printed report, where the panels are laid out in millimetres.

#include "core/analysis/comparison.h"
#include "core/app/meridians.h"

#include <QPainter>
#include <QRectF>
#include <array>

namespace tork::charts {

enum class ComparisonStyle { Bar = 1, Line = 2 };

struct ComparisonChartData {
    const ComparisonData& source;
    // The comparison data; null until one is loaded, when panel 2 shows only its frame, ticks,
    // grid and labels.
    const ComparisonData* comparison;
    const MeridianTables& tables;
    ComparisonStyle style = ComparisonStyle::Bar;
};

// Where the chart's parts go and how wide its lines are, in the painter's device units.
struct ComparisonGeometry {
    struct Panel {
        double top;
        double bottom;
    };
    double x0 = 0;  // the left axis
    double W = 0;   // width of the panels right of the axis
    std::array<Panel, 2> panels{};
    double separatorY = 0;  // the silver line between the panels, from separatorLeft to separatorRight
    double separatorLeft = 0;
    double separatorRight = 0;
    double titleAbove = 0;       // a panel title's top above the panel's top
    double valueLabelX = 0;      // the energy and threshold values: left edge, and their top above their line
    double valueLabelAbove = 0;
    double markerHalf = 0;       // half the side of a line-diagram marker
    // Label rows relative to a panel's bottom: abbreviations and elements above it, captions below.
    double abbreviationAbove = 0;
    double elementAbove = 0;
    double captionBelow = 0;
    int fontPixels = 11;
    // Line widths.
    double axisWidth = 2;
    double dividerWidth = 2;  // hand/foot divider and zero line
    double separatorWidth = 2;
    double thresholdWidth = 1;
    double tickWidth = 1;
    double gridWidth = 1;
    double outlineWidth = 1;  // bars, markers and the line joining the markers

    // The window's diagram area of SIZE pixels: W is its width - 30, H its height; panel 1
    // from 5 to H/2 - 25, panel 2 from H/2 + 10 to H - 30.
    static ComparisonGeometry onScreen(const QSizeF& size);
    // The printed chart at DOTS_PER_INCH under the base line BASE (dots): x0 30 mm, W 150 mm,
    // panel 1 from 2 to 68 mm and panel 2 from 90 to 160 mm below the base line.
    static ComparisonGeometry onPaper(int dotsPerInch, double base);
};

// The energy a panel is scaled to: its energy, or 1.0 for an energy of 0 or below.
double comparisonScaleEnergy(double energy);

// Draws the chart into AREA of the painter, one unit a device pixel (the window and images).
void drawComparisonChart(QPainter& painter, const QRectF& area, const ComparisonChartData& data);
// Draws the chart with GEOMETRY in the painter's device units (paper).
void drawComparisonChart(QPainter& painter, const ComparisonGeometry& geometry, const ComparisonChartData& data);

}  // namespace tork::charts
