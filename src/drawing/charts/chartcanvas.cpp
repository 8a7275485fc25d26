/*
 * Implements the shared chart surface and a picture loader. The canvas constructor saves the
 * painter, clips it on screen, and maps logical chart pixels onto the target by translating and
 * scaling; the destructor restores the painter, so all state set through the canvas is undone when
 * it goes out of scope. Pens, brushes and text colours pass through ink, which applies the print
 * colour rule on paper. On paper, pen widths are chosen in millimetres, converted to dots, and
 * divided by the scale so they keep their physical thickness. LabelRoom keeps a list of occupied
 * rectangles and writes a label only where it meets none. loadChartPicture makes the key colour of
 * a bitmap transparent.
 */
#include "drawing/charts/chartcanvas.h"

#include "core/app/formats.h"
#include "core/app/programfolder.h"
#include "drawing/common/paper.h"
#include "drawing/common/programfaces.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPolygonF>
#include <cmath>

namespace tork::charts {

// Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int rnd(double value) { return int(roundHalfEven(value)); }

QColor toColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QColor levelQColor(int level) { return toColor(levelColour(level)); }

QFont chartFont(double points, bool bold, const QString& family)
{
    loadProgramFaces();
    QFont font(family);
    // Points become pixels at 96/72, so 8 pt is 10.67 and rounds to 11 px. The pixel size is at
    // least 1, so very small sizes stay valid.
    font.setPixelSize(std::max(1, rnd(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

Qt::BrushStyle classHatch(int levelClass)
{
    // The default case covers class 2 and any other value.
    switch (levelClass) {
    case 0: return Qt::DiagCrossPattern;
    case 1: return Qt::BDiagPattern;
    default: return Qt::FDiagPattern;
    }
}

ChartCanvas::ChartCanvas(QPainter& painter, const QRectF& target, QSize logicalSize, const PaperStyle* paper)
    : painter_(painter), size_(logicalSize), textColour_(colour::black), paper_(paper)
{
    // Paired with the restore in the destructor, which undoes the clip, transform, hints, pen,
    // brush and font set below.
    painter_.save();
    // IntersectClip narrows any clip the painter already has instead of replacing it.
    if (!paper_) painter_.setClipRect(target, Qt::IntersectClip);
    painter_.translate(target.topLeft());
    // Only this horizontal factor is kept; setPaperPen and mm use it for both directions. The
    // max(1, ...) guards the division, although logicalSizeFor already returns at least 1.
    dotsPerPixel_ = target.width() / std::max(1, size_.width());
    painter_.scale(dotsPerPixel_, target.height() / std::max(1, size_.height()));
    // Hatches scale with the chart, so they stay visible at a printer's resolution.
    if (paper_) painter_.setRenderHint(QPainter::NonCosmeticBrushPatterns, true);
    // Lines and rectangles are drawn without antialiasing. ellipse, polygon and pie switch it on
    // only for their own call.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(QPen(colour::black, 1));
    painter_.setBrush(Qt::NoBrush);
    painter_.setFont(chartFont(8));
}

ChartCanvas::~ChartCanvas() { painter_.restore(); }

QSize ChartCanvas::logicalSizeFor(const QRectF& target, double devicePixelsPerChartPixel)
{
    // A zero or negative scale is treated as 1.
    const double scale = devicePixelsPerChartPixel > 0 ? devicePixelsPerChartPixel : 1.0;
    // Example: 965.4 x 0.3 at scale 1 gives 965 x 1; each side is clamped to at least one pixel.
    return QSize(std::max(1, rnd(target.width() / scale)), std::max(1, rnd(target.height() / scale)));
}

void ChartCanvas::setPen(const QColor& colour, double width, Qt::PenStyle style)
{
    if (paper_ && width > 0) {
        const int dpi = paper_->dotsPerInch;
        // On paper the width only selects one of three thicknesses. Any width of 2 or more gives
        // 0.3 mm. Below 2, a solid pen gets a fifth of a millimetre and any other style 0.1 mm, so
        // a fractional width behaves like 1.
        const int dots = width >= 2 ? mmToDots(dpi, 0.3) : style == Qt::SolidLine ? mmToDots(dpi, 1) / 5 : mmToDots(dpi, 0.1);
        setPaperPen(colour, dots, style);
        return;
    }
    // Width 0 is the thinnest line the device draws, as on the original canvas.
    QPen pen(ink(colour), width, style, Qt::FlatCap, Qt::MiterJoin);
    painter_.setPen(pen);
}

void ChartCanvas::setReferencePen(const QColor& colour, double width)
{
    if (paper_)
        setPaperPen(colour, mmToDots(paper_->dotsPerInch, 1) / 7, Qt::DotLine);
    else
        setPen(colour, width, Qt::DotLine);
}

void ChartCanvas::setPaperPen(const QColor& colour, int dots, Qt::PenStyle style)
{
    // Dividing the dot count by the painter's scale makes the line exactly that many device dots
    // wide, at least one.
    painter_.setPen(QPen(ink(colour), std::max(1, dots) / dotsPerPixel_, style, Qt::FlatCap, Qt::MiterJoin));
}

void ChartCanvas::setNoPen() { painter_.setPen(Qt::NoPen); }

void ChartCanvas::setBrush(const QColor& colour, Qt::BrushStyle monochromeHatch)
{
    // The default hatch is SolidPattern, so a caller that passes none gets a solid fill in
    // monochrome as well.
    painter_.setBrush(QBrush(ink(colour), monochrome() ? monochromeHatch : Qt::SolidPattern));
}

double ChartCanvas::mm(double millimetres) const
{
    const double dpi = paper_ ? paper_->dotsPerInch : 96.0;
    // On screen, 1 mm is 96/25.4 ≈ 3.78 chart pixels. On paper at 600 dpi with 6.25 dots per
    // pixel, 23.62 dots / 6.25 gives the same 3.78.
    return millimetres * dpi / 25.4 / (paper_ ? dotsPerPixel_ : 1.0);
}

QColor ChartCanvas::ink(const QColor& colour) const { return paper_ ? printColour(colour, paper_->colourPrint) : colour; }
void ChartCanvas::setNoBrush() { painter_.setBrush(Qt::NoBrush); }

void ChartCanvas::setFont(double points, bool bold, const QString& family)
{
    painter_.setFont(chartFont(points, bold, family));
}

void ChartCanvas::line(double x1, double y1, double x2, double y2)
{
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void ChartCanvas::rectangle(double x1, double y1, double x2, double y2)
{
    painter_.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void ChartCanvas::ellipse(double x1, double y1, double x2, double y2)
{
    ellipse(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void ChartCanvas::ellipse(const QRectF& box)
{
    // Antialiasing is switched on only for the curve, then back off to match the constructor's
    // default.
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.drawEllipse(box);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void ChartCanvas::polygon(const QPolygonF& points)
{
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.drawPolygon(points);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void ChartCanvas::polyline(const QPolygonF& points) { painter_.drawPolyline(points); }

void ChartCanvas::pie(const QRectF& box, double fromAngle, double toAngle)
{
    // A direction t points towards (-cos t, -sin t) on screen, which is angle 180 - t in the
    // counter-clockwise degrees the painter counts from three o'clock.
    // Counter-clockwise on screen is towards smaller t.
    double span = std::fmod(fromAngle - toAngle, 360.0);
    if (span <= 0) span += 360.0;
    const double start = 180.0 - fromAngle;
    painter_.setRenderHint(QPainter::Antialiasing, true);
    // The painter counts angles in sixteenths of a degree.
    painter_.drawPie(box.normalized(), rnd(start * 16), rnd(span * 16));
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void ChartCanvas::text(double x, double y, const QString& text)
{
    // The line pen is saved and restored because text has its own colour, set by setTextColour.
    const QPen pen = painter_.pen();
    painter_.setPen(ink(textColour_));
    // drawText places the baseline, so adding the ascent puts the top of the text at y.
    painter_.drawText(QPointF(x, y + QFontMetricsF(painter_.font()).ascent()), text);
    painter_.setPen(pen);
}

int ChartCanvas::textWidth(const QString& text) const { return QFontMetrics(painter_.font()).horizontalAdvance(text); }

int ChartCanvas::textHeight() const { return QFontMetrics(painter_.font()).height(); }

void ChartCanvas::centredText(double x, double y, const QString& text)
{
    // textWidth is an int, so the halving truncates. Example: width 25 and x = 100 give a left
    // edge of rnd(100 - 12) = 88.
    this->text(rnd(x - textWidth(text) / 2), y, text);
}

void ChartCanvas::rightAlignedText(double x, double y, const QString& text) { this->text(x - textWidth(text), y, text); }

QRect LabelRoom::textBox(double x, double y, const QString& text) const
{
    // The box uses the rounded corner and the current font, so texts drawn in another font need a
    // box measured in that font.
    return QRect(rnd(x), rnd(y), canvas_.textWidth(text), canvas_.textHeight());
}

void LabelRoom::value(double x, double y, const QString& text)
{
    canvas_.text(x, y, text);
    take(textBox(x, y, text));
}

bool LabelRoom::label(double x, double y, const QString& text)
{
    const QRect box = textBox(x, y, text);
    // Labels are checked against everything taken so far, including earlier labels. value never
    // checks, so values and marks must be taken before the labels that should avoid them.
    for (const QRect& area : taken_)
        if (area.intersects(box)) return false;
    canvas_.text(x, y, text);
    take(box);
    return true;
}

QImage loadChartPicture(const QString& folder, const QString& name)
{
    // An empty folder means no pictures; this is what the paper path passes.
    if (folder.isEmpty()) return {};
    QImageReader reader(findFileIgnoringCase(folder, name));
    // Content decides the format, so the file's extension does not matter.
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull()) return {};
    // ARGB32 lets each scan line be read as QRgb values and gives the pixels an alpha channel to
    // clear.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // Only pixels equal to the bottom-left pixel in all four channels become fully transparent.
    const QRgb key = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (row[x] == key) row[x] = qRgba(0, 0, 0, 0);
    }
    return picture;
}

}  // namespace tork::charts
