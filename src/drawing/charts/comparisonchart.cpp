/*
 * Draws the two-panel comparison chart. draw sets the font once, then draws panel 1 from the
 * source data, the silver separator, and panel 2 from the comparison data, which may be null.
 * drawPanel draws each panel as a frame, a zero line at mid-height, threshold lines, ticks, a
 * grid, 24 bars or joined markers, and the meridian labels. All positions come from a
 * ComparisonGeometry: onScreen builds it in pixels from the area size, and onPaper builds it from
 * millimetres converted to dots. The two drawComparisonChart overloads choose between these, and
 * threshold lines and column labels come from the deviation-frame helpers.
 */
#include "drawing/charts/comparisonchart.h"

#include "drawing/charts/charttext.h"
#include "core/analysis/analysis.h"
#include "core/app/formats.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/charts/deviationframe.h"
#include "drawing/common/paper.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <optional>

namespace tork::charts {
namespace {

// Caption drawn under columns 1 and 7, the first column of each half, by drawMeridianColumnLabels.
const QString kSideCaption = QStringLiteral("L    R");

// One panel: its data (null when nothing is shown in it) and its title.
struct PanelContent {
    const ComparisonData* data;
    QString title;
};

// A deviation d is drawn d * (h/2) / scale from the zero line m, so a deviation equal to the scale
// energy reaches the panel's edge. Example: top 0, bottom 200, energy 50 gives h 200, m 100, and d
// = +25 maps to 100 - 25 * 2 = 50.
void drawPanel(ChartCanvas& canvas, const ComparisonGeometry& g, const ComparisonGeometry::Panel& panel,
               const PanelContent& content, const ComparisonChartData& chart)
{
    const double top = panel.top;
    const double bottom = panel.bottom;
    const double h = bottom - top;
    const int m = rnd(top + h / 2);
    const double right = g.x0 + g.W;

    canvas.setNoBrush();
    canvas.setPen(colour::black, g.axisWidth);
    canvas.line(rnd(g.x0), rnd(top), rnd(g.x0), rnd(bottom));
    canvas.setPen(colour::black, g.dividerWidth);
    // The divider runs from the bottom up to one twentieth of the height below the top, splitting
    // the twelve slots into halves of six.
    canvas.line(rnd(g.x0 + g.W / 2), rnd(bottom), rnd(g.x0 + g.W / 2), rnd(top + h / 20));
    canvas.setTextColour(colour::blue);
    canvas.centredText(g.x0 + g.W / 2, rnd(top - g.titleAbove), content.title);
    canvas.setPen(colour::black, g.dividerWidth);
    canvas.line(rnd(g.x0), m, rnd(right), m);

    const ComparisonData* data = content.data;
    // With no data, u is 0, so the scale falls back to 1.0; the thresholds are then used only
    // inside the data branches below.
    const double u = data ? data->energy : 0;
    const double scale = comparisonScaleEnergy(u);
    const Thresholds thresholds = Thresholds::forEnergyAverage(u);
    if (data) {
        canvas.setTextColour(colour::navy);
        canvas.text(rnd(g.valueLabelX), rnd(m - g.valueLabelAbove), formatFixed(u, 3, 1));
        for (const ThresholdLine& line : thresholdLines(thresholds)) {
            // Threshold lines use the same mapping as the bars, but a line outside the panel is
            // skipped together with its label rather than clipped.
            const int y = rnd(m - h / scale / 2 * line.deviation);
            if (y < top || y > bottom) continue;
            canvas.setPen(line.colour, g.thresholdWidth, Qt::DotLine);
            canvas.line(rnd(g.x0), y, rnd(right), y);
            canvas.setTextColour(line.colour);
            canvas.text(rnd(g.valueLabelX), rnd(y - g.valueLabelAbove), formatFixed(u + line.deviation, 3, 1));
        }
    }

    canvas.setPen(colour::black, g.tickWidth);
    // There are 18 ticks at twentieths of the height; i = 10 is skipped because it lies on the
    // zero line.
    for (int i = 1; i <= 19; ++i) {
        if (i == 10) continue;
        const int y = rnd(top + h / 20 * i);
        canvas.line(rnd(g.x0), y, rnd(g.x0 + g.W / 80), y);
    }
    canvas.setPen(colour::grey, g.gridWidth, Qt::DotLine);
    // There are 11 grid lines at twelfths of W; i = 6 is skipped because the divider is there, and
    // i = 12 falls on the right edge.
    for (int i = 1; i <= 12; ++i) {
        if (i == 6) continue;
        const int x = rnd(g.x0 + g.W / 12 * i);
        canvas.line(x, rnd(bottom), x, rnd(top + h / 15));
    }

    if (data) {
        // previous carries the last marker across columns and slots, so the Line style joins all
        // 24 markers into one polyline. Bar style never sets it.
        std::optional<QPointF> previous;
        for (int k = 1; k <= 12; ++k) {
            // Slot k puts its left point in column 2k - 1 and its right point in column 2k; point
            // numbers are 1-based indexes into values.
            const auto [leftPoint, rightPoint] = chart.tables.orderedPointPair(k);
            for (const auto& [column, point] : {std::pair{2 * k - 1, leftPoint}, std::pair{2 * k, rightPoint}}) {
                const double d = data->values[point - 1] - u;
                // The bar end is clamped to the panel. Example: m 100, h/2/scale 2, d = -80 gives
                // 260, which is clamped to a bottom of 200.
                const int end = d >= 0 ? std::max(rnd(top), rnd(m - d * (h / 2 / scale)))
                                       : std::min(rnd(bottom), rnd(m + -d * (h / 2 / scale)));
                canvas.setPen(colour::black, g.outlineWidth);
                canvas.setBrush(levelQColor(thresholds.classify5(d)));
                // A bar spans from the zero line to end; continue skips the marker and the joining
                // line.
                if (chart.style == ComparisonStyle::Bar) {
                    canvas.rectangle(rnd(g.x0 + g.W / 24 * (column - 1)), m, rnd(g.x0 + g.W / 24 * column), end);
                    continue;
                }
                const QPointF centre(rnd(g.x0 + g.W / 24 * (column - 1) + g.W / 48), end);
                canvas.rectangle(centre.x() - g.markerHalf, centre.y() - g.markerHalf, centre.x() + g.markerHalf,
                                 centre.y() + g.markerHalf);
                if (previous) {
                    canvas.setNoBrush();
                    canvas.setPen(colour::black, g.outlineWidth, Qt::DotLine);
                    canvas.line(previous->x(), previous->y(), centre.x(), centre.y());
                }
                previous = centre;
            }
        }
    }

    canvas.setNoBrush();
    // The rows are offsets from this panel's bottom: abbreviations and elements above it, captions
    // below.
    const ColumnLabelRows rows{double(rnd(bottom - g.abbreviationAbove)), double(rnd(bottom - g.elementAbove)),
                               double(rnd(bottom + g.captionBelow))};
    drawMeridianColumnLabels(canvas, g.x0, g.W, rows, chart.tables, kSideCaption);
}

void draw(ChartCanvas& canvas, const ComparisonGeometry& g, const ComparisonChartData& chart)
{
    QFont font = chartFont(8);
    font.setPixelSize(g.fontPixels);
    canvas.painter().setFont(font);
    drawPanel(canvas, g, g.panels[0], {&chart.source, ChartText::tr("1. Source data")}, chart);
    canvas.setNoBrush();
    canvas.setPen(colour::silver, g.separatorWidth);
    canvas.line(rnd(g.separatorLeft), rnd(g.separatorY), rnd(g.separatorRight), rnd(g.separatorY));
    drawPanel(canvas, g, g.panels[1], {chart.comparison, ChartText::tr("2. Comparison data")}, chart);
}

}  // namespace

// Line widths keep their defaults of 1 to 2 pixels. Example: H = 400 gives panel 1 from 5 to 175,
// panel 2 from 210 to 370, and the separator at 206.
ComparisonGeometry ComparisonGeometry::onScreen(const QSizeF& size)
{
    ComparisonGeometry g;
    const double H = size.height();
    g.x0 = 30;
    g.W = size.width() - 30;
    g.panels = {{{5, H / 2 + 5 - 30}, {H / 2 + 10, H - 30}}};
    g.separatorY = H / 2 + 6;
    g.separatorLeft = 0;
    g.separatorRight = 30 + g.W;
    g.titleAbove = 3;
    g.valueLabelX = 1;
    g.valueLabelAbove = 8;
    g.markerHalf = 4;
    g.abbreviationAbove = 16;
    g.elementAbove = 0;
    g.captionBelow = 15;
    g.fontPixels = chartFont(8).pixelSize();
    return g;
}

// Every length goes through mmToDots at the given resolution, and the panels are offset by base.
// The font is 8 points converted to dots, e.g. 8 * 300 / 72 = 33.3, which rounds to 33 at 300 dpi.
ComparisonGeometry ComparisonGeometry::onPaper(int dotsPerInch, double base)
{
    const auto mm = [dotsPerInch](double millimetres) { return double(mmToDots(dotsPerInch, millimetres)); };
    ComparisonGeometry g;
    g.x0 = mm(30);
    g.W = mm(150);
    g.panels = {{{base + mm(2), base + mm(68)}, {base + mm(90), base + mm(160)}}};
    g.separatorY = g.panels[0].bottom + mm(12);
    g.separatorLeft = g.x0;
    g.separatorRight = g.x0 + g.W;
    g.titleAbove = mm(7);
    g.valueLabelX = g.x0 - mm(10);
    g.valueLabelAbove = mm(2.5);
    g.markerHalf = mm(1);
    g.abbreviationAbove = mm(7);
    g.elementAbove = mm(3);
    g.captionBelow = mm(2);
    g.fontPixels = int(std::lround(8.0 * dotsPerInch / 72));
    g.axisWidth = mm(0.4);
    g.dividerWidth = mm(0.3);
    g.separatorWidth = mm(0.4);
    g.thresholdWidth = mm(0.1);
    g.tickWidth = mm(0.1);
    g.gridWidth = mm(0.2);
    g.outlineWidth = mm(0.1);
    return g;
}

// This keeps the scale positive, since drawPanel divides by it.
double comparisonScaleEnergy(double energy) { return energy > 0 ? energy : 1.0; }

void drawComparisonChart(QPainter& painter, const QRectF& area, const ComparisonChartData& data)
{
    // Both sides are at least 1 pixel, so an empty area still yields a valid canvas at the area's
    // top-left.
    const QSize size(std::max(1, rnd(area.width())), std::max(1, rnd(area.height())));
    ChartCanvas canvas(painter, QRectF(area.topLeft(), QSizeF(size)), size);
    draw(canvas, ComparisonGeometry::onScreen(size), data);
}

void drawComparisonChart(QPainter& painter, const ComparisonGeometry& geometry, const ComparisonChartData& data)
{
    // The whole device is the canvas with origin (0, 0), so the geometry's values are absolute
    // device coordinates.
    const QPaintDevice* device = painter.device();
    const QSize size(device->width(), device->height());
    ChartCanvas canvas(painter, QRectF(QPointF(0, 0), QSizeF(size)), size);
    draw(canvas, geometry, data);
}

}  // namespace tork::charts
