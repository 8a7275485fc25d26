/*
 * Draws a patient's trend chart. Three stacked panels share one time axis: the energy average with
 * its normal band, the integrated and meridians indices on two scales, and one lane per state as a
 * step line. Dated ticks and an optional marked measurement follow. TrendLayout splits the canvas
 * and maps time and state values to pixels. drawTrendChart builds it from the points and calls the
 * drawers in order, with the mark last so it lies on top. The points are read in the given order,
 * and the first and last are taken as the time span.
 */
#include "drawing/charts/trendchart.h"

#include "drawing/charts/charttext.h"
#include "core/app/formats.h"

#include <algorithm>
#include <cmath>

namespace tork::charts {
namespace {

constexpr double kLeftMargin = 112;   // lane names and the left scales
constexpr double kRightMargin = 44;   // the Meridians Index scale
constexpr double kTopMargin = 24;     // the first panel's title
constexpr double kBottomMargin = 36;  // the dates
constexpr double kPanelGap = 26;      // a panel's title above it
constexpr double kTimePad = 14;       // the first and last measurement this far inside the plot
constexpr double kMarker = 3;         // half the side of a marker
constexpr double kMarkerSpacing = 8;  // series show their markers when measurements lie this far apart

const QColor kBand{200, 250, 185};     // the normal band of the energy average
const QColor kIntegrated = colour::maroon;
const QColor kMeridians = colour::green;
const QColor kMark = colour::labelOrange;

// A linear value scale over a panel, with its grid step.
struct ValueScale {
    double low;
    double high;
    double step;
    // Maps low to the panel's bottom and high to its top; values outside that range land outside
    // the panel.
    double y(const QRectF& panel, double value) const { return panel.bottom() - (value - low) / (high - low) * panel.height(); }
};

ValueScale energyScale(const std::vector<TrendPoint>& points, const EnergyRange& band)
{
    double low = band.low;
    double high = band.high;
    for (const TrendPoint& p : points) {
        low = std::min(low, p.energyAverage);
        high = std::max(high, p.energyAverage);
    }
    // The scale covers the normal band and every energy average, widened to whole steps and never
    // below 0. Example: a band of 40..60 with averages of 35 and 130 spans 95, so the step is 10,
    // low 30 and high 130. A span over 100 switches to a step of 20.
    const double step = high - low > 100 ? 20 : 10;
    low = std::max(0.0, std::floor(low / step) * step);
    // high stays at least one step above low, so the scale never collapses.
    high = std::max(low + step, std::ceil(high / step) * step);
    return {low, high, step};
}

void frame(ChartCanvas& canvas, const QRectF& panel)
{
    canvas.setNoBrush();
    canvas.setPen(colour::black, 1);
    canvas.rectangle(panel.left(), panel.top(), panel.right(), panel.bottom());
}

// Grid lines across the panel with their values left (or right) of it.
void grid(ChartCanvas& canvas, const QRectF& panel, const ValueScale& scale, const QColor& labelColour, int decimals, bool rightSide)
{
    canvas.setTextColour(labelColour);
    // The step/1000 slack keeps the top value despite rounding in the repeated additions, so 0..10
    // in steps of 2.5 yields all five values.
    for (double v = scale.low; v <= scale.high + scale.step / 1000; v += scale.step) {
        const double y = rnd(scale.y(panel, v));
        // Only inner values get dotted lines, leaving the ends to the frame; every value gets a
        // label.
        if (v > scale.low && v < scale.high) {
            canvas.setPen(colour::silver, 1, Qt::DotLine);
            canvas.line(panel.left(), y, panel.right(), y);
        }
        const QString text = formatFixed(v, 1, decimals);
        if (rightSide)
            canvas.text(panel.right() + 5, y - 7, text);
        else
            canvas.rightAlignedText(panel.left() - 5, y - 7, text);
    }
}

void marker(ChartCanvas& canvas, double x, double y, const QColor& fill, double half = kMarker)
{
    canvas.setPen(colour::black, 1);
    canvas.setBrush(fill);
    // A square of side 2 * half around (x, y) with a black edge.
    canvas.rectangle(rnd(x - half), rnd(y - half), rnd(x + half), rnd(y + half));
}

// One series as a line through its measurements, with markers where they lie far enough apart.
template <typename Value>
void series(ChartCanvas& canvas, const TrendLayout& layout, const TrendChartData& data, const QColor& colour, bool markers,
            Value value)
{
    QPolygonF line;
    line.reserve(int(data.points.size()));
    // x comes from the measurement time through the layout, and y from the caller's function,
    // which already returns pixels.
    for (const TrendPoint& p : data.points) line << QPointF(rnd(layout.x(p.measuredAt)), rnd(value(p)));
    canvas.setNoBrush();
    canvas.setPen(colour, 2);
    canvas.polyline(line);
    if (!markers) return;
    // Markers are drawn after the line, so they cover it.
    for (const QPointF& at : line) marker(canvas, at.x(), at.y(), colour);
}

void drawEnergy(ChartCanvas& canvas, const TrendLayout& layout, const TrendChartData& data, bool markers)
{
    const QRectF& panel = layout.energyPanel;
    const EnergyRange band = normalEnergyRange(data.isMale);
    const ValueScale scale = energyScale(data.points, band);
    canvas.setNoPen();
    canvas.setBrush(kBand);
    // The band is painted first, so the grid, frame and series lie over it.
    canvas.rectangle(panel.left(), rnd(scale.y(panel, band.high)), panel.right(), rnd(scale.y(panel, band.low)));
    grid(canvas, panel, scale, colour::navy, 0, false);
    frame(canvas, panel);
    canvas.setTextColour(colour::navy);
    canvas.text(panel.left(), panel.top() - 18, ChartText::tr("Energy Average (uA), its normal band shaded"));
    series(canvas, layout, data, colour::blue, markers, [&](const TrendPoint& p) { return scale.y(panel, p.energyAverage); });
}

void drawIndices(ChartCanvas& canvas, const TrendLayout& layout, const TrendChartData& data, bool markers)
{
    const QRectF& panel = layout.indexPanel;
    const ValueScale integrated{0, 100, 25};
    // Both index scales have four steps, so their grid lines fall at the same heights and the left
    // and right labels line up.
    const ValueScale meridians{0, 10, 2.5};
    grid(canvas, panel, integrated, kIntegrated, 0, false);
    grid(canvas, panel, meridians, kMeridians, 1, true);
    frame(canvas, panel);
    const QString integratedTitle = ChartText::tr("Integrated Index (left scale)");
    canvas.setTextColour(kIntegrated);
    canvas.text(panel.left(), panel.top() - 18, integratedTitle);
    canvas.setTextColour(kMeridians);
    // The second title starts 24 pixels after the end of the first.
    canvas.text(panel.left() + canvas.textWidth(integratedTitle) + 24, panel.top() - 18,
                ChartText::tr("Meridians Index (right scale)"));
    series(canvas, layout, data, kIntegrated, markers, [&](const TrendPoint& p) { return integrated.y(panel, p.integratedIndex); });
    series(canvas, layout, data, kMeridians, markers, [&](const TrendPoint& p) { return meridians.y(panel, p.meridiansIndex); });
}

void drawStates(ChartCanvas& canvas, const TrendLayout& layout, const TrendChartData& data)
{
    canvas.setTextColour(colour::navy);
    canvas.text(layout.statePanel.left(), layout.statePanel.top() - 18, ChartText::tr("States (-3 to 3)"));
    for (int lane = 0; lane < int(kTrendStates.size()); ++lane) {
        const QRectF box = layout.stateLane(lane);
        canvas.setNoBrush();
        canvas.setPen(colour::grey, 1, Qt::DotLine);
        canvas.line(box.left(), rnd(layout.stateY(lane, 0)), box.right(), rnd(layout.stateY(lane, 0)));
        canvas.setPen(colour::silver, 1);
        // Lanes after the first get a separating line along their top; the frame drawn at the end
        // outlines the whole panel.
        if (lane > 0) canvas.line(box.left(), rnd(box.top()), box.right(), rnd(box.top()));
        canvas.setTextColour(colour::navy);
        canvas.rightAlignedText(box.left() - 5, rnd(box.center().y() - 7), trendStateName(lane));

        // Each state holds until the next measurement.
        QPolygonF steps;
        steps.reserve(2 * int(data.points.size()));
        for (const TrendPoint& p : data.points) {
            const double x = rnd(layout.x(p.measuredAt));
            const double y = rnd(layout.stateY(lane, p.states[lane]));
            // Before each new point, a horizontal segment at the previous y is added: points at
            // (10, 50) and (40, 30) give (10, 50), (40, 50), (40, 30).
            if (!steps.isEmpty()) steps << QPointF(x, steps.constLast().y());
            steps << QPointF(x, y);
        }
        canvas.setPen(colour::navy, 1);
        canvas.polyline(steps);
        for (const TrendPoint& p : data.points)
            marker(canvas, layout.x(p.measuredAt), layout.stateY(lane, p.states[lane]), levelQColor(p.states[lane]));
    }
    frame(canvas, layout.statePanel);
}

// A tick for every measurement under the plot, and its date wherever the dates do not overlap.
void drawTimeAxis(ChartCanvas& canvas, const TrendLayout& layout, const TrendChartData& data)
{
    const double bottom = layout.statePanel.bottom();
    canvas.setPen(colour::black, 1);
    for (const TrendPoint& p : data.points) {
        const double x = rnd(layout.x(p.measuredAt));
        canvas.line(x, bottom, x, bottom + 4);
    }
    canvas.setTextColour(colour::black);
    // Measurements of one day are told apart by their time.
    const auto sharesItsDay = [&](const TrendPoint& p) {
        return std::count_if(data.points.begin(), data.points.end(), [&](const TrendPoint& other) {
                   // The whole part of measuredAt is the day, so points with the same integer part
                   // share a day; each date costs a count over all points.
                   return std::floor(other.measuredAt) == std::floor(p.measuredAt);
               }) > 1;
    };
    double freeFrom = -1e9;
    for (const TrendPoint& p : data.points) {
        // A date centred left of where the next may start cannot fit; it is not even written out.
        if (layout.x(p.measuredAt) < freeFrom) continue;
        const QString date = sharesItsDay(p) ? shortDateTime(p.measuredAt) : shortDate(p.measuredAt);
        const double width = canvas.textWidth(date);
        const double left = rnd(layout.x(p.measuredAt) - width / 2);
        // A date is written only if its left edge is at or right of freeFrom, which then moves to
        // 10 pixels past the date's end. After a date ending at 200, one centred at x = 230 with
        // width 60 would start at 200 and is skipped.
        if (left < freeFrom) continue;
        canvas.text(left, bottom + 7, date);
        freeFrom = left + width + 10;
    }
}

void drawMark(ChartCanvas& canvas, const TrendLayout& layout, const TrendChartData& data)
{
    const auto marked = std::find_if(data.points.begin(), data.points.end(),
                                     [&](const TrendPoint& p) { return p.measurementKey == data.markedKey; });
    // A markedKey of 0 marks nothing, and so does a key not found among the points.
    if (data.markedKey == 0 || marked == data.points.end()) return;
    const double x = rnd(layout.x(marked->measuredAt));
    canvas.setNoBrush();
    canvas.setPen(kMark, 2, Qt::DashLine);
    canvas.line(x, layout.energyPanel.top(), x, layout.statePanel.bottom());
    // The mark's state markers are one pixel larger than the normal ones and are drawn over them
    // in orange.
    for (int lane = 0; lane < int(kTrendStates.size()); ++lane)
        marker(canvas, x, layout.stateY(lane, marked->states[lane]), kMark, kMarker + 1);
}

}  // namespace

TrendLayout::TrendLayout(QSize canvas, const std::vector<TrendPoint>& points)
{
    const double left = kLeftMargin;
    // Width and available height are held at no less than 1 and 30. On an 800 x 600 canvas, width
    // is 644 and available is 488, split into 176 for energy, 137 for indices and the remaining
    // 175 for states, which end at 564, just above the bottom margin.
    const double width = std::max(1.0, canvas.width() - kRightMargin - left);
    const double available = std::max(30.0, canvas.height() - kBottomMargin - kTopMargin - 2 * kPanelGap);
    const double energyHeight = rnd(available * 0.36);
    const double indexHeight = rnd(available * 0.28);
    energyPanel = QRectF(left, kTopMargin, width, energyHeight);
    indexPanel = QRectF(left, energyPanel.bottom() + kPanelGap, width, indexHeight);
    statePanel = QRectF(left, indexPanel.bottom() + kPanelGap, width, available - energyHeight - indexHeight);
    plotLeft_ = left + kTimePad;
    // The time plot is inset kTimePad from both sides of the panels.
    plotWidth_ = std::max(1.0, width - 2 * kTimePad);
    if (!points.empty()) {
        first_ = points.front().measuredAt;
        last_ = points.back().measuredAt;
    }
    // A single day (or measurement) stands in the middle of a span of two days.
    if (last_ - first_ <= 0) {
        first_ -= 1;
        last_ += 1;
    }
}

// Linear in time between first_ and last_, which the widening above keeps apart. In the 800-pixel
// layout (plotLeft 126, width 616), a point halfway in time lands at 434.
double TrendLayout::x(double measuredAt) const { return plotLeft_ + (measuredAt - first_) / (last_ - first_) * plotWidth_; }

QRectF TrendLayout::stateLane(int lane) const
{
    // The state panel is split into equal lanes, one per entry of kTrendStates.
    const double height = statePanel.height() / double(kTrendStates.size());
    return QRectF(statePanel.left(), statePanel.top() + lane * height, statePanel.width(), height);
}

double TrendLayout::stateY(int lane, int state) const
{
    const QRectF box = stateLane(lane);
    // States -3..3 run from near the lane's bottom to near its top, and state 3 keeps a marker one
    // pixel inside the lane. A 40-pixel lane puts state 3 at 16 above the centre, so its marker
    // reaches 19 of the 20 pixels.
    return box.center().y() - state * (box.height() / 2 - kMarker - 1) / 3;
}

QString trendStateName(int lane)
{
    static const char* names[] = {QT_TRANSLATE_NOOP("tork::Charts", "Body energy"), QT_TRANSLATE_NOOP("tork::Charts", "Mental"), QT_TRANSLATE_NOOP("tork::Charts", "Musculoskeletal"), QT_TRANSLATE_NOOP("tork::Charts", "Metabolism"), QT_TRANSLATE_NOOP("tork::Charts", "Autonomic")};
    // lane must be 0..4, matching the five names.
    return ChartText::tr(names[lane]);
}

void drawTrendChart(QPainter& painter, const QRectF& area, const TrendChartData& data, const PaperStyle* paper)
{
    // On paper the logical size is scaled by the dots per inch over 96; the screen uses a factor
    // of 1.
    const QSize size = ChartCanvas::logicalSizeFor(area, paper ? paper->dotsPerInch / 96.0 : 1.0);
    ChartCanvas canvas(painter, area, size, paper);
    canvas.setFont(8);
    // With no points only the message is drawn, and no layout is built.
    if (data.points.empty()) {
        canvas.setTextColour(colour::navy);
        canvas.centredText(size.width() / 2.0, size.height() / 2.0 - 8, ChartText::tr("No finished measurements of this patient."));
        return;
    }
    const TrendLayout layout(size, data.points);
    // Markers appear for a single point, or when the average gap between the first and last point
    // is at least 8 pixels. For example, 11 points over 60 pixels average 6 pixels apart and get
    // no markers.
    const bool markers = data.points.size() < 2 || layout.x(data.points.back().measuredAt) - layout.x(data.points.front().measuredAt) >=
                                                       kMarkerSpacing * double(data.points.size() - 1);
    // The panels are drawn top to bottom, then the time axis, and the mark last so it lies over
    // the state markers.
    drawEnergy(canvas, layout, data, markers);
    drawIndices(canvas, layout, data, markers);
    drawStates(canvas, layout, data);
    drawTimeAxis(canvas, layout, data);
    drawMark(canvas, layout, data);
}

}  // namespace tork::charts
