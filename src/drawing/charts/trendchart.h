#pragma once
// A patient's trend over time: his finished measurements on a time axis with their real
// spacing. Three panels share the axis: the energy average over its normal band, the
// Integrated Index (left scale 0 - 100) with the Meridians Index (right scale 0 - 10), and the
// five states as step plots in lanes of -3 to 3. The date of every measurement is a tick on
// the axis, labelled where the labels do not overlap; one measurement can be marked.

#include "core/analysis/trend.h"
#include "drawing/charts/chartcanvas.h"

#include <QPainter>
#include <QRectF>
#include <vector>

namespace tork::charts {

struct TrendChartData {
    const std::vector<TrendPoint>& points;  // oldest first
    bool isMale = true;                     // chooses the normal band of the energy average
    qint64 markedKey = 0;                   // the measurement marked on the chart; 0 for none
};

// Where the parts of the chart lie on a canvas of logical pixels.
class TrendLayout {
public:
    TrendLayout(QSize canvas, const std::vector<TrendPoint>& points);

    // x of a time; the first measurement and the last lie a little inside the plot's edges.
    double x(double measuredAt) const;
    // Lane 0..4 of the states, in the order of kTrendStates.
    QRectF stateLane(int lane) const;
    // y of a state value -3..3 in its lane.
    double stateY(int lane, int state) const;

    QRectF energyPanel;
    QRectF indexPanel;
    QRectF statePanel;

private:
    double first_ = 0;
    double last_ = 1;
    double plotLeft_ = 0;
    double plotWidth_ = 1;
};

// The texts of the five lanes.
QString trendStateName(int lane);

// Draws the chart into AREA: on screen one logical pixel is one device pixel; with PAPER the
// chart is laid out in pixels of a 96-dpi inch stretched onto the printer's dots, in colour.
void drawTrendChart(QPainter& painter, const QRectF& area, const TrendChartData& data, const PaperStyle* paper = nullptr);

}  // namespace tork::charts
