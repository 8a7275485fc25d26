#pragma once
// The small drawing toolkit every chart shares: a canvas of logical pixels mapped onto any
// target rectangle (a screen canvas, an image, a box on paper), the chart colours as QColor,
// text placed by its top-left corner, pie segments by direction angles, and the background
// pictures with their transparent colour.

#include "core/app/meridians.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>

namespace tork::charts {

// Rounding of every chart coordinate: to the nearest integer, exact halves to the even neighbour.
int rnd(double value);

QColor toColor(Rgb rgb);
// Level 0 normal, +-1 tolerable, anything else poor (the chart colour set).
QColor levelQColor(int level);

namespace colour {
inline const QColor black{0, 0, 0};
inline const QColor white{255, 255, 255};
inline const QColor navy{0, 0, 128};
inline const QColor grey{128, 128, 128};
inline const QColor red{255, 0, 0};
inline const QColor olive{128, 128, 0};
inline const QColor green{0, 128, 0};
inline const QColor blue{0, 0, 255};
inline const QColor maroon{128, 0, 0};
inline const QColor silver{192, 192, 192};
inline const QColor yellow{255, 255, 0};
inline const QColor gold{255, 238, 0};  // the yellow of markers and arrows
inline const QColor brightGreen{0, 255, 0};
inline const QColor amber{251, 214, 4};
inline const QColor labelOrange{233, 122, 22};
inline const QColor frameOrange{255, 128, 0};
inline const QColor lightGrey{238, 238, 238};
inline const QColor lightBlue{221, 222, 255};
inline const QColor scoreGreen{53, 210, 45};
inline const QColor averageOrange{238, 149, 21};  // the caption of the average in the score table
// The window face the charts are drawn over; images of their own are filled with it first.
inline const QColor canvasFace{240, 240, 240};
}  // namespace colour

// How a chart is put on paper: every colour through the colour rule, the hatches of
// monochrome printing, pens measured in millimetres, no background pictures.
struct PaperStyle {
    bool colourPrint = true;
    int dotsPerInch = 600;
    int reportFontPoints = 10;  // the report's font size; some printed captions follow it
};

// The hatch that stands for a level class (0 normal, 1 tolerable, 2 poor) in monochrome
// printing: crossed diagonals, diagonals rising from left to right, falling ones.
Qt::BrushStyle classHatch(int levelClass);

// A chart's drawing surface: `logicalSize` pixels of the chart's own geometry stretched onto
// `target` of the painter. On screen the painter is clipped to the target; on paper the
// captions below the box stay visible. The painter is restored afterwards.
class ChartCanvas {
public:
    ChartCanvas(QPainter& painter, const QRectF& target, QSize logicalSize, const PaperStyle* paper = nullptr);
    ~ChartCanvas();
    ChartCanvas(const ChartCanvas&) = delete;
    ChartCanvas& operator=(const ChartCanvas&) = delete;

    // Logical size for a target drawn at `devicePixelsPerChartPixel` (1 on screen).
    static QSize logicalSizeFor(const QRectF& target, double devicePixelsPerChartPixel = 1.0);

    int width() const { return size_.width(); }
    int height() const { return size_.height(); }

    // On paper the width becomes millimetres: 2 and more 0.3 mm (axes, frames, dividers),
    // 1 solid 0.2 mm (outlines), 1 dotted 0.1 mm (grid and guide lines), 0 the thinnest line.
    void setPen(const QColor& colour, double width = 1, Qt::PenStyle style = Qt::SolidLine);
    // A dotted reference line (a mean or a limit): width 1 on screen, 1 mm div 7 on paper.
    void setReferencePen(const QColor& colour, double width = 1);
    void setNoPen();
    // A solid fill; in monochrome printing `monochromeHatch` replaces the solid pattern.
    void setBrush(const QColor& colour, Qt::BrushStyle monochromeHatch = Qt::SolidPattern);
    void setNoBrush();
    // Tahoma at `points` (96 logical pixels per inch), normal or bold; the colour of text.
    void setFont(double points, bool bold = false, const QString& family = QStringLiteral("Tahoma"));
    void setTextColour(const QColor& colour) { textColour_ = colour; }

    void line(double x1, double y1, double x2, double y2);
    // A rectangle between two corners in any order, outlined with the pen and filled with the brush.
    void rectangle(double x1, double y1, double x2, double y2);
    void ellipse(double x1, double y1, double x2, double y2);
    void ellipse(const QRectF& box);
    void polygon(const QPolygonF& points);
    void polyline(const QPolygonF& points);
    // The pie segment of the ellipse in `box` running counter-clockwise on screen from the
    // direction of angle `fromAngle` to that of `toAngle`. Angles in degrees: 90 points up
    // and angles grow clockwise on screen (a direction t points towards (-cos t, -sin t)).
    void pie(const QRectF& box, double fromAngle, double toAngle);

    // Text with its top-left corner at (x, y).
    void text(double x, double y, const QString& text);
    int textWidth(const QString& text) const;
    // The height of a line of text in the current font, in the canvas's units.
    int textHeight() const;
    // Text centred on x the way every chart centres: left edge round(x - width div 2).
    void centredText(double x, double y, const QString& text);

    // Text whose right end is at x.
    void rightAlignedText(double x, double y, const QString& text);

    QPainter& painter() { return painter_; }

    // Paper: the printing style, nullptr on screen.
    const PaperStyle* paper() const { return paper_; }
    bool onPaper() const { return paper_ != nullptr; }
    bool monochrome() const { return paper_ && !paper_->colourPrint; }
    // Millimetres in chart pixels (on paper; a 96-pixel inch elsewhere).
    double mm(double millimetres) const;
    // The light grey of the pie charts' grid lines; silver on paper.
    QColor lightLine() const { return paper_ ? colour::silver : colour::lightGrey; }
    // The colour as it is drawn: through the colour rule on paper.
    QColor ink(const QColor& colour) const;

private:
    void setPaperPen(const QColor& colour, int dots, Qt::PenStyle style);

    QPainter& painter_;
    QSize size_;
    QColor textColour_;
    const PaperStyle* paper_ = nullptr;
    double dotsPerPixel_ = 1;  // device pixels per chart pixel
};

// Room for the labels of a chart: values and marks that are always drawn take their room
// first; a scale value or caption is then written only where it covers nothing taken, and
// takes its own room, so labels never stand over a value, a marker or each other.
class LabelRoom {
public:
    explicit LabelRoom(ChartCanvas& canvas) : canvas_(canvas) {}
    // A mark drawn whatever the labels do (a marker, a value).
    void take(const QRect& area) { taken_.push_back(area); }
    // The box of `text` in the current font with its top-left corner at (x, y).
    QRect textBox(double x, double y, const QString& text) const;
    // Writes a value that is always shown and keeps the labels off it.
    void value(double x, double y, const QString& text);
    // Writes a label unless it would cover something taken; false when it is left out.
    bool label(double x, double y, const QString& text);

private:
    ChartCanvas& canvas_;
    QList<QRect> taken_;
};

// Font of the charts: the family at `points` of a 96-pixel inch, sized in pixels so the
// chart's proportions do not depend on the device.
QFont chartFont(double points, bool bold = false, const QString& family = QStringLiteral("Tahoma"));

// A background picture (a bitmap under any name) with every pixel of the colour of its
// bottom-left pixel made transparent. A null image when the file is missing or unreadable.
QImage loadChartPicture(const QString& folder, const QString& name);

}  // namespace tork::charts
