/*
 * Records drawing on a test paint device. RecordingPaper hands out its RecordingEngine as its
 * paint engine. The engine keeps the painter's transform, pen, brush and font from updateState,
 * and turns each draw call into a DrawnText or DrawnShape in device dots. It appends these to the
 * page its page callback returns, which the constructor binds to the paper's last page, so output
 * always goes to the page newPage began most recently. findText and textsOf read pages back by
 * their 1-based number.
 */
#include "recordingpaper.h"

#include "drawing/common/paper.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace tork::test {

// Only the parts flagged dirty are copied; the rest keep their earlier values across calls.
void RecordingEngine::updateState(const QPaintEngineState& state)
{
    const DirtyFlags flags = state.state();
    if (flags & DirtyTransform) transform_ = state.transform();
    if (flags & DirtyPen) pen_ = state.pen();
    if (flags & DirtyBrush) brush_ = state.brush();
    if (flags & DirtyFont) font_ = state.font();
}

void RecordingEngine::drawTextItem(const QPointF& p, const QTextItem& item)
{
    // Measured in the painter's units, then scaled as the painter scales them.
    const QFontMetricsF metrics(item.font(), device);
    // The box's top is the baseline minus the scaled ascent, and only the transform's diagonal
    // scale factors size the box.
    const QPointF at = transform_.map(p);
    const double sx = transform_.m11();
    const double sy = transform_.m22();
    page().texts.append({item.text(), QRectF(at.x(), at.y() - metrics.ascent() * sy, item.width() * sx, metrics.height() * sy),
                         pen_.color(), item.font()});
}

void RecordingEngine::shape(const QRectF& bounds)
{
    // A shape is kept only as its mapped bounding rectangle, with the current pen and brush.
    page().shapes.append({transform_.mapRect(bounds), pen_, brush_});
}

void RecordingEngine::drawPath(const QPainterPath& path) { shape(path.boundingRect()); }

void RecordingEngine::drawRects(const QRectF* rects, int count)
{
    for (int i = 0; i < count; ++i) shape(rects[i]);
}

void RecordingEngine::drawLines(const QLineF* lines, int count)
{
    // A line becomes the normalized rectangle between its endpoints with no brush, so a horizontal
    // line has zero height.
    for (int i = 0; i < count; ++i) page().shapes.append({transform_.mapRect(QRectF(lines[i].p1(), lines[i].p2()).normalized()), pen_, Qt::NoBrush});
}

void RecordingEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode)
{
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << points[i];
    shape(polygon.boundingRect());
}

RecordingPaper::RecordingPaper(double widthMm, double heightMm, int dotsPerInch)
    : width_(mmToDots(dotsPerInch, widthMm)), height_(mmToDots(dotsPerInch, heightMm)), dpi_(dotsPerInch)
{
    engine_.device = this;
    // The paper starts with one page, so last() has a page to return before any newPage.
    engine_.page = [this]() -> RecordedPage& { return pages.last(); };
}

bool RecordingPaper::newPage()
{
    pages.append(RecordedPage());
    // The count is taken after appending, so the first newPage reports page 2.
    if (onNewPage) onNewPage(int(pages.size()));
    return true;
}

int RecordingPaper::metric(PaintDeviceMetric m) const
{
    switch (m) {
    case PdmWidth: return width_;
    case PdmHeight: return height_;
    // Millimetre sizes are derived back from dots and truncated by int().
    case PdmWidthMM: return int(width_ * 25.4 / dpi_);
    case PdmHeightMM: return int(height_ * 25.4 / dpi_);
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return dpi_;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    }
    return 0;
}

DrawnText RecordingPaper::findText(int page, const QString& prefix) const
{
    // value() gives an empty page for a number out of range, so findText then returns an empty
    // DrawnText and textsOf an empty list.
    for (const DrawnText& t : pages.value(page - 1).texts)
        if (t.text.startsWith(prefix)) return t;
    return {};
}

QStringList RecordingPaper::textsOf(int page) const
{
    QStringList list;
    for (const DrawnText& t : pages.value(page - 1).texts) list << t.text;
    return list;
}

int RecordingPaper::mm(double millimetres) const { return mmToDots(dpi_, millimetres); }

}  // namespace tork::test
