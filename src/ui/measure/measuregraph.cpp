/*
 * Draws the live measurement graph from two cached layers: a background pixmap with the grid,
 * frame and time labels, and a transparent image the trace is drawn onto. addSample only stores a
 * reading. flush draws the readings past drawn_ onto the image in order, carrying the pen position
 * from one reading to the next in pen_. clear and resizeEvent rebuild both layers and replay every
 * stored reading. paintEvent only lays the trace image over the background.
 */
#include "ui/measure/measuregraph.h"

#include "ui/measure/graphframe.h"
#include "ui/measure/measurecolours.h"

#include <QPainter>
#include <algorithm>

namespace tork {

using namespace MeasureTiming;

QPointF GraphGeometry::fanPoint(int elapsedMs) const
{
    // Both coordinates follow elapsed time. x moves right across the window span, and y climbs
    // from the bottom as elapsed time grows. At plotHeight 600, 100 ms gives y = 500 and 300 ms
    // gives 300, the middle line.
    return {32 + elapsedMs * plotWidth() / kWindowMs, (600 - elapsedMs) * plotHeight() / 600};
}

QPointF GraphGeometry::tracePoint(int timePercent, double reading, double baseline, double gain) const
{
    // The time bar's percent is mapped to milliseconds as 25 per percent plus 50, so 0% falls at
    // 50 ms and 100% at 2550 ms, then scaled across the plot's width by kWindowMs.
    const double x = 32 + (25.0 * timePercent + 50) * plotWidth() / kWindowMs;
    // The deviation is divided by gain and then drawn at 10 px per unit at H' = 600. For example,
    // reading 105, baseline 100, gain 1 and H' 600 give y = 300 - 50 = 250. The clamp uses the
    // paint box's height rather than the plot's, so off-scale readings run along the widget's top
    // or bottom edge.
    const double y = plotHeight() / 600 * (300 - 10 * (reading - baseline) / gain);
    return {x, std::clamp(y, 0.0, double(height))};
}

MeasureGraph::MeasureGraph(QWidget* parent) : DescribedChart(parent)
{
    setCaption(tr("Measurement graph"));
    describe();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 120);
}

void MeasureGraph::clear(bool running)
{
    running_ = running;
    samples_.clear();
    // The background comes first because it depends on running_, which was just set. The trace
    // image is then rebuilt from the now empty list, which also resets pen_ and drawn_.
    drawBackground();
    redrawTrace();
    describe();
    update();
}

void MeasureGraph::describe()
{
    const SampleView* last = samples_.empty() ? nullptr : &samples_.back();
    // When gain is not positive the deviation is reported as 0 rather than divided by it.
    const double deviation = last && last->gain > 0 ? (last->reading - last->baseline) / last->gain : 0;
    setDescription(traceDescription(tr("Deviation from the baseline over 2.5 s"), samples_.size(), deviation));
}

void MeasureGraph::flush()
{
    if (drawn_ == samples_.size()) return;
    // With no trace image, for example before the first resize, the readings are only counted as
    // drawn. redrawTrace replays them all once the widget has a size.
    if (!trace_.isNull()) {
        QPainter painter(&trace_);
        for (; drawn_ < samples_.size(); ++drawn_) drawSample(painter, samples_[drawn_]);
    }
    drawn_ = samples_.size();
    describe();
    update();
}

void MeasureGraph::drawSample(QPainter& painter, const SampleView& sample)
{
    // Readings without a positive gain are skipped entirely and leave pen_ where it was, so the
    // next segment joins the last drawn reading.
    if (sample.gain <= 0) return;
    const GraphGeometry geometry{width(), height()};
    QPen trace(measureColour(0x0051FF), 2, Qt::DotLine);
    painter.setPen(trace);
    // Each reading during the baseline period draws a fan line from the origin and moves the pen
    // to its end. The trace segment that follows therefore starts at the fan line's tip.
    if (sample.elapsedMs < kBaselineMs) {
        pen_ = geometry.fanPoint(sample.elapsedMs);
        painter.drawLine(geometry.origin(), pen_);
    }
    const QPointF next = geometry.tracePoint(sample.timePercent, sample.reading, sample.baseline, sample.gain);
    painter.drawLine(pen_, next);
    pen_ = next;
}

void MeasureGraph::redrawTrace()
{
    // The image is made at the current size and filled transparent, so the background pixmap shows
    // through wherever no trace is drawn.
    trace_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    trace_.fill(Qt::transparent);
    // The pen returns to the origin before the replay, so the rebuilt trace matches one drawn
    // reading by reading.
    pen_ = GraphGeometry{width(), height()}.origin();
    QPainter painter(&trace_);
    for (const SampleView& sample : samples_) drawSample(painter, sample);
    drawn_ = samples_.size();
}

void MeasureGraph::resizeEvent(QResizeEvent*)
{
    drawBackground();
    redrawTrace();
}

void MeasureGraph::drawBackground()
{
    // At zero size no pixmap can be made. The old background stays, and paintEvent tries again
    // when the size no longer matches.
    if (width() <= 0 || height() <= 0) return;
    background_ = QPixmap(size());
    background_.fill(Qt::white);
    QPainter painter(&background_);
    const GraphGeometry g{width(), height()};
    const double w = g.plotWidth(), h = g.plotHeight();
    const QColor grid = measureColour(0x00CC1A);

    for (int i = 1; i <= 24; ++i) {
        const double x = 32 + i * w / 25;
        // Twenty-four lines at 25ths of the width; the 5th and 20th, at one and four fifths, are
        // drawn in 0x008080 instead of the grid green.
        painter.setPen(QPen(i == 5 || i == 20 ? measureColour(0x008080) : grid, 1, Qt::DotLine));
        painter.drawLine(QPointF(x, 0), QPointF(x, h));
    }
    painter.setPen(QPen(grid, 1, Qt::DotLine));
    for (int i = 1; i <= 5; ++i) {
        painter.drawLine(QPointF(32, i * h / 6), QPointF(32 + w, i * h / 6));
    }
    painter.setPen(QPen(grid, 1));
    // The solid centre cross sits at half the width (12.5 of 25) and half the height. It carries
    // 126 ticks every w / 125 along the horizontal axis and 31 ticks every h / 30 along the
    // vertical one.
    const double cx = 32 + 12.5 * w / 25, cy = 3 * h / 6;
    painter.drawLine(QPointF(cx, 0), QPointF(cx, h));
    painter.drawLine(QPointF(32, cy), QPointF(32 + w, cy));
    for (int i = 0; i <= 125; ++i) {
        const double x = 32 + i * w / 125;
        painter.drawLine(QPointF(x, cy - 2), QPointF(x, cy + 2));
    }
    for (int i = 0; i <= 30; ++i) {
        const double y = i * h / 30;
        painter.drawLine(QPointF(cx - 2, y), QPointF(cx + 2, y));
    }
    drawPlotFrame(painter, QRectF(32, 0, w, h), {"  +30", "  +20", "  +10", " 0 uA", "  -10", "  -20", "  -30"}, font());
    const double bottom = height() - 2;
    painter.drawText(QPointF(32, bottom), tr("0 Sec"));
    // Only "0 Sec" is written when idle; the other time labels appear for a running sampling
    // window.
    if (running_) {
        const QStringList times{"0.5", "1.0", "1.5", "2.0"};
        for (int i = 0; i < times.size(); ++i) {
            // The labels stand at fifths of the width, each centred on its line: 0.5 s at w / 5 up
            // to 2.0 s at 4w / 5.
            const double x = 32 + (i + 1) * w / 5;
            painter.drawText(QPointF(x - painter.fontMetrics().horizontalAdvance(times[i]) / 2.0, bottom), times[i]);
        }
        // The last label is right-aligned so that it ends at the plot's right edge.
        painter.drawText(QPointF(32 + w - painter.fontMetrics().horizontalAdvance(QStringLiteral("2.5")), bottom),
                         QStringLiteral("2.5"));
    }
}

void MeasureGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Rebuilds the background when the widget's size no longer matches it, which covers a first
    // paint that no resizeEvent came before.
    if (background_.size() != size()) drawBackground();
    painter.drawPixmap(0, 0, background_);
    // A trace image of a stale size is left out rather than stretched; the next resizeEvent
    // rebuilds it.
    if (trace_.size() == size()) painter.drawImage(0, 0, trace_);
}

}  // namespace tork
