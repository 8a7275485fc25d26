/*
 * Draws a bar of equal segments and keeps three linked values: the spoken percent, the lit
 * position counted in segments, and the segment count. Each setter recomputes the others from what
 * it is given, then speak announces the percent and update schedules a repaint. Painting lights
 * the segments that litSegments counts.
 */
#include "ui/widgets/segmentedbar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tork {

namespace {
const QColor kFace(32, 32, 32);
const QColor kDark(70, 70, 70);
}  // namespace

SegmentedBar::SegmentedBar(QWidget* parent) : Readout(QAccessible::ProgressBar, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    speak();
}

void SegmentedBar::speak() { setReading(QStringLiteral("%1 %").arg(percent_)); }

void SegmentedBar::setPercent(int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (percent_ == percent) return;
    percent_ = percent;
    // Example: 40 % of 20 segments puts the position at 8.0.
    lit_ = percent_ / 100.0 * segments_;
    speak();
    update();
}

void SegmentedBar::setLevel(int filled, int parts)
{
    segments_ = std::max(1, parts);
    lit_ = std::clamp(filled, 0, segments_);
    // lit_ is a double, so the division keeps its fraction: 1 of 3 segments gives 33.33, rounded
    // to 33 %.
    percent_ = int(std::lround(lit_ * 100 / segments_));
    speak();
    update();
}

int SegmentedBar::litSegments() const
{
    // A segment lights when the position reaches its middle.
    int lit = 0;
    while (lit < segments_ && lit + 0.5 <= lit_) ++lit;
    return lit;
}

void SegmentedBar::setColour(const QColor& colour)
{
    if (colour_ == colour) return;
    colour_ = colour;
    update();
}

void SegmentedBar::setSegments(int segments)
{
    segments_ = std::max(1, segments);
    lit_ = percent_ / 100.0 * segments_;
    update();
}

void SegmentedBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kFace);
    const QRectF inner(1, 2, width() - 2, height() - 4);
    // Example: a 160-pixel bar with 20 segments gives 158 / 20 = 7.9 pixels a segment, wide enough
    // for a 1-pixel gap on each side.
    const double step = inner.width() / segments_;
    const int lit = litSegments();
    if (step < 4) {
        // Too narrow for gaps: one run of light, as long as the lit segments are.
        painter.fillRect(inner, kDark);
        painter.fillRect(QRectF(inner.left(), inner.top(), step * lit, inner.height()), colour_);
        return;
    }
    for (int i = 0; i < segments_; ++i) {
        const QRectF segment(inner.left() + i * step + 1, inner.top(), step - 2, inner.height());
        painter.fillRect(segment, i < lit ? colour_ : kDark);
    }
}

}  // namespace tork
