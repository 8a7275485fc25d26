/*
 * Draws the ryodoraku diagram on a fixed 0..150 value scale and returns its title.
 * RyodorakuGeometry keeps a 50-pixel margin left of and below the plot, and maps values, columns
 * and slots to pixels. drawRyodorakuDiagram draws the axis, the energy-average line and its value,
 * column dividers, scale ticks, and meridian and side labels. It adds an on-screen legend, four
 * threshold lines around the average, one marker per point at its compensated value, and
 * side-imbalance arrows.
 */
#include "drawing/charts/ryodoraku.h"

#include "core/app/meridiannames.h"
#include "drawing/charts/charttext.h"
#include "core/app/formats.h"
#include "drawing/charts/deviationframe.h"
#include "drawing/charts/meridiandiagrams.h"

#include <algorithm>

namespace tork::charts {

// W and Hp are the plot's width and height after the 50-pixel left and bottom margins.
RyodorakuGeometry::RyodorakuGeometry(int canvasWidth, int canvasHeight) : W(canvasWidth - 50), Hp(canvasHeight - 50) {}

// Value 0 sits at the plot bottom Hp and 150 at the top: with Hp = 300, a value of 50 lands at
// 200.
double RyodorakuGeometry::y(double v) const { return Hp - Hp / 150.0 * v; }
// Clamped to 5 so that a 10-pixel marker never starts above the canvas: with Hp = 300, a value of
// 160 would give -20 and becomes 5.
int RyodorakuGeometry::markerY(double v) const { return std::max(5, Hp - rnd(Hp / 150.0 * v)); }

QRect RyodorakuGeometry::marker(int column, double v) const
{
    const int y = markerY(v);
    // The same box as the slope-diagram marker, with the plot's left edge fixed at 50.
    return QRect(QPoint(50 + rnd(W / 24.0 * (column - 1) + 2), y - 5),
                 QPoint(50 + rnd(W / 24.0 * (column - 1) + W / 24.0 - 1), y + 5));
}

// Centre of slot 1..12; each slot is two columns wide.
int RyodorakuGeometry::slotCentre(int slot) const { return 50 + rnd(W / 12.0 * (slot - 1) + W / 24.0); }

QString drawRyodorakuDiagram(ChartCanvas& canvas, const ChartData& data)
{
    const AnalysisResult& r = data.result;
    const RyodorakuGeometry g(canvas.width(), canvas.height());
    const int W = g.W;
    const int Hp = g.Hp;

    canvas.setNoBrush();
    canvas.setPen(colour::black, 3);
    // The axis runs the full height, down through the bottom margin.
    canvas.line(50, 0, 50, Hp + 50);

    const int averageY = rnd(g.y(r.energyAverage));
    canvas.setReferencePen(colour::blue, 2);
    canvas.line(50, averageY, 50 + W, averageY);
    // The scale values keep off the energy average's value and off each other.
    LabelRoom room(canvas);
    canvas.setFont(8, true);
    canvas.setTextColour(colour::red);
    room.value(8, averageY - 6, formatFixed(r.energyAverage, 3, 1));
    canvas.setFont(8);

    for (int i = 1; i <= 24; ++i) {
        const int x = 50 + rnd(W / 24.0 * i);
        // Odd boundaries split a slot's two columns. Even ones separate slots and reach into the
        // label area; boundary 12, between slots 6 and 7, is drawn solid and thicker.
        if (i % 2 == 1) {
            canvas.setPen(colour::grey, 1, Qt::DotLine);
            canvas.line(x, Hp / 12, x, Hp);
        } else if (i == 12) {
            canvas.setPen(colour::grey, 2);
            canvas.line(x, Hp / 16, x, Hp + 50);
        } else {
            canvas.setPen(colour::blue, 1, Qt::DotLine);
            canvas.line(x, Hp / 16, x, Hp + 50);
        }
    }

    canvas.setPen(colour::black, 1);
    canvas.setTextColour(colour::navy);
    for (int i = 0; i <= 15; ++i) {
        // A tick every 10 units: i runs 0..15 for values 0..150, at the same height g.y gives for
        // 10i, up to rounding.
        const int y = Hp - rnd(Hp / 15.0 * i);
        canvas.line(50, y, 50 + W / 80, y);
        // The top label ("150") would stand half above the canvas: it starts at its top edge.
        room.label(12, std::max(0, y - 6), formatInteger(10 * i, 3));
    }

    for (int k = 1; k <= 12; ++k) {
        const MeridianInfo& info = meridianInfo(data.tables.meridianOrder(k));
        canvas.setTextColour(colour::green);
        canvas.centredText(g.slotCentre(k), Hp + 4, info.abbreviation);
        canvas.setTextColour(colour::blue);
        canvas.centredText(g.slotCentre(k), Hp + 20, elementDisplayName(data.tables.meridianOrder(k)));
    }
    canvas.setTextColour(colour::red);
    // The side captions go under slots 1 and 7, with Hand and Foot under slots 4 and 10.
    canvas.centredText(g.slotCentre(1), Hp + 35, sideCaption(canvas));
    canvas.centredText(g.slotCentre(7), Hp + 35, sideCaption(canvas));
    canvas.centredText(g.slotCentre(4), Hp + 35, ChartText::tr("Hand"));
    canvas.centredText(g.slotCentre(10), Hp + 35, ChartText::tr("Foot"));

    if (!canvas.onPaper()) {  // paper has its own legend above the box
        static const char* const words[] = {QT_TRANSLATE_NOOP("tork::Charts", "Normal"), QT_TRANSLATE_NOOP("tork::Charts", "Tolerable"), QT_TRANSLATE_NOOP("tork::Charts", "Poor")};
        canvas.setPen(colour::black, 1);
        for (int entry = 0; entry < 3; ++entry) {
            // Legend entries stand at columns 15, 18 and 21: a box from 7 to 25 pixels past the
            // column's left edge, then its word from 32 pixels past it, for levels 0, 1 and 2.
            const int n = 15 + 3 * entry;
            canvas.setBrush(levelQColor(entry));
            canvas.rectangle(50 + rnd(W / 24.0 * n) + 7, 7, 50 + rnd(W / 24.0 * n + 25), 15);
        }
        canvas.setNoBrush();
        canvas.setTextColour(colour::blue);
        for (int entry = 0; entry < 3; ++entry)
            canvas.text(50 + rnd(W / 24.0 * (15 + 3 * entry) + 32), 4, ChartText::tr(words[entry]));
    }

    const Thresholds& t = r.thresholds;
    struct Line {
        double value;
        QColor colour;
    };
    for (const Line& line : {Line{r.energyAverage + t.highExcess, colour::red}, Line{r.energyAverage - t.highDeficiency, colour::red},
                             Line{r.energyAverage + t.excess, colour::olive}, Line{r.energyAverage - t.deficiency, colour::olive}}) {
        // Uses the same mapping as g.y: with Hp = 300, an average of 50 and a high excess of 20,
        // the line lies at 300 - 70 * 2 = 160.
        const int y = rnd(Hp - line.value * Hp / 150.0);
        // On paper the captions stand under the box: a line beyond it is left out.
        if (canvas.onPaper() && (y < 0 || y > Hp)) continue;
        canvas.setReferencePen(line.colour);
        canvas.line(50, y, 50 + W, y);
    }

    canvas.setPen(colour::black, 1);
    for (int k = 1; k <= 12; ++k) {
        const auto [a, b] = data.tables.orderedPointPair(k);
        for (const auto& [column, point] : {std::pair{2 * k - 1, a}, std::pair{2 * k, b}}) {
            canvas.setBrush(levelQColor(r.pointLevel[point - 1]));
            // Markers are placed at the compensated values rather than the deviations, and take
            // their colour from the point level.
            const QRect box = g.marker(column, r.compensated[point - 1]);
            canvas.rectangle(box.left(), box.top(), box.right(), box.bottom());
        }
    }

    // Arrows use the side level of the meridian in slot k, in the tables' meridian order, drawn
    // after the markers.
    for (int k = 1; k <= 12; ++k)
        drawSideArrow(canvas, g.slotCentre(k), r.sideLevel[data.tables.meridianOrder(k) - 1], colour::gold, colour::red);

    return ChartText::tr("Ryodoraku Analysis Diagram");
}

}  // namespace tork::charts
