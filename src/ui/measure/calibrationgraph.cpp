/*
 * Draws the calibration graph: a white background with a dotted grid, the shared frame and scale,
 * and time labels, and on top of it, while a trace runs, a dotted blue path from the plot's
 * bottom-left corner through each stored point. Points are kept in points_ only between startTrace
 * and the next clear. flush compares their count with shown_, so a repaint and a new description
 * are asked for only when points were added. clear and startTrace both empty the points and reset
 * shown_, and differ only in whether later points are kept and drawn.
 */
#include "ui/measure/calibrationgraph.h"

#include "core/app/formats.h"
#include "core/measure/calibrationrun.h"
#include "ui/measure/graphframe.h"
#include "ui/measure/measurecolours.h"

#include <QPainter>
#include <QPainterPath>

namespace tork {

QPointF CalibrationGraphGeometry::point(int elapsedMs, double deviation) const
{
    // x runs from 40 across plotWidth as elapsedMs goes from 0 to kGraphSpanMs. y puts deviation 0
    // at mid-height and scales 10 units per uA by plotHeight / 600. At height 615 (plotHeight
    // 600), +10 uA gives y = 200, 0 gives 300, +30 reaches the top at 0 and -30 the bottom at 600.
    return {40 + elapsedMs * plotWidth() / CalibrationTiming::kGraphSpanMs, (300 - 10 * deviation) * plotHeight() / 600};
}

CalibrationGraph::CalibrationGraph(QWidget* parent) : DescribedChart(parent)
{
    describe();
    // drawBackground fills the whole widget white on every paint, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 120);
}

void CalibrationGraph::clear()
{
    points_.clear();
    shown_ = 0;
    tracing_ = false;
    // The description is redone so the graph reads out as having no readings.
    describe();
    update();
}

void CalibrationGraph::startTrace()
{
    points_.clear();
    shown_ = 0;
    tracing_ = true;
    // The trace starts empty and visible, so paintEvent draws from now on.
    describe();
    update();
}

void CalibrationGraph::addPoint(int elapsedMs, double deviation)
{
    // Points that arrive before startTrace or after clear are dropped, not queued.
    if (tracing_) points_.emplace_back(elapsedMs, deviation);
}

void CalibrationGraph::flush()
{
    // Only the count is compared: a flush with no new points costs nothing.
    if (shown_ == points_.size()) return;
    shown_ = points_.size();
    describe();
    update();
}

void CalibrationGraph::describe()
{
    // The last point's y holds its deviation, so the read-out ends with the newest value; with no
    // points it is 0.
    setDescription(traceDescription(tr("Deviation from 200 uA over 1.5 s"), points_.size(),
                                    points_.empty() ? 0 : points_.back().y()));
}

void CalibrationGraph::drawBackground(QPainter& painter) const
{
    const CalibrationGraphGeometry g{width(), height()};
    const double w = g.plotWidth(), h = g.plotHeight();
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(measureColour(0x00CC1A), 1, Qt::DotLine));
    // The eighteen vertical lines sit at eighteenths of the plot width; the last one (i = 18) lies
    // on its right edge.
    for (int i = 1; i <= 18; ++i) painter.drawLine(QPointF(40 + i * w / 18, 0), QPointF(40 + i * w / 18, h));
    // The five horizontal lines divide the plot's height into sixths, matching the seven scale
    // labels.
    for (int i = 1; i <= 5; ++i) painter.drawLine(QPointF(40, i * h / 6), QPointF(40 + w, i * h / 6));
    drawPlotFrame(painter, QRectF(40, 0, w, h), {"+30", "+20", "+10", " 200 uA", "-10", "-20", "-30"}, font());
    // Read after drawPlotFrame, so the metrics are those of the size-8 label font that call leaves
    // on the painter.
    const QFontMetrics metrics = painter.fontMetrics();
    const double bottom = height() - 2;
    painter.drawText(QPointF(40, bottom), tr("0 Sec"));
    const double spanSeconds = CalibrationTiming::kGraphSpanMs / 1000.0;
    for (int i = 1; i <= 6; ++i) {
        const QString label = formatFixed(i * spanSeconds / 6, 2, 2);
        // The inner labels are centred on their grid line. The last one (i = 6) is moved left by
        // its full width so that it ends at the plot's right edge instead of running past it.
        const double x = 40 + i * w / 6 - (i == 6 ? metrics.horizontalAdvance(label) : metrics.horizontalAdvance(label) / 2.0);
        painter.drawText(QPointF(x, bottom), label);
    }
}

void CalibrationGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawBackground(painter);
    // Outside a trace only the grid and labels are painted.
    if (!tracing_) return;
    const CalibrationGraphGeometry g{width(), height()};
    // The path starts at the bottom-left corner, so its first segment rises from there to the
    // first point.
    QPainterPath trace(g.origin());
    // Each point stores elapsed milliseconds in x, turned back into an int for the geometry.
    for (const QPointF& p : points_) trace.lineTo(g.point(int(p.x()), p.y()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(measureColour(0x0051FF), 2, Qt::DotLine));
    painter.drawPath(trace);
}

}  // namespace tork
