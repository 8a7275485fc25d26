/*
 * Draws the body energy balance diagram. A field places a point from the left/right and
 * upper/lower mean ratios, a strip below it shows the yin/yang ratio, and two vertical scales to
 * the right show the energy average and the max-to-min triple ratio. BodyEnergyGeometry holds the
 * layout and maps values to clamped pixel positions, and marker colours come from the result's
 * state values. Labels go through LabelRoom after the marker areas are taken, and each marker is
 * drawn after the labels around it. The caption is returned.
 */
#include "drawing/charts/bodyenergy.h"

#include "drawing/charts/charttext.h"
#include "core/app/formats.h"

#include <algorithm>
#include <cstdlib>

namespace tork::charts {
namespace {

// std::clamp needs lower <= upper, so the upper bound is raised to 5 when PW - 5 or PH - 5 falls
// below it; every value then becomes 5.
int clampMarker(int value, int upper) { return std::clamp(value, 5, std::max(5, upper)); }

// A filled scale bar from `top` to `bottom` in the poor colour with the tolerable and normal
// bands over it, framed in orange and black.
struct Band {
    double from;
    double to;
};
void drawScaleBar(ChartCanvas& canvas, int left, int right, int top, int bottom, Band tolerable, Band normal)
{
    // Level 2 fills the whole bar first, and levels 1 and 0 are painted over it, so the narrower
    // bands stay visible; the hatch depends only on the level's magnitude.
    auto fill = [&](int level, double from, double to) {
        canvas.setPen(levelQColor(level), 1);
        canvas.setBrush(levelQColor(level), classHatch(std::abs(level)));
        canvas.rectangle(left, rnd(from), right, rnd(to));
    };
    fill(2, top, bottom);
    fill(1, tolerable.from, tolerable.to);
    fill(0, normal.from, normal.to);
    canvas.setNoBrush();
    // The 3-pixel orange frame goes first and the 1-pixel black one on top, leaving an orange edge
    // on each side.
    canvas.setPen(colour::frameOrange, 3);
    canvas.rectangle(left, top, right, bottom);
    canvas.setPen(colour::black, 1);
    canvas.rectangle(left, top, right, bottom);
}

// A box marker with its orange surround and two side strokes, for the vertical scales; the
// left stroke reaches PW + leftReach.
void drawScaleMarker(ChartCanvas& canvas, double PW, int left, int leftReach, int position, const QColor& fill)
{
    // The box is 22 by 12 from PW + left - 1, with the orange surround 4 to 5 pixels further out.
    // The left stroke runs from the box edge to PW + leftReach, and the right stroke 7 pixels out.
    canvas.setPen(colour::black, 2);
    canvas.setBrush(fill);
    canvas.rectangle(rnd(PW + left - 1), position - 6, rnd(PW + left + 21), position + 6);
    canvas.setNoBrush();
    canvas.setPen(colour::frameOrange, 2);
    canvas.rectangle(rnd(PW + left - 5), position - 10, rnd(PW + left + 26), position + 11);
    canvas.setPen(colour::black, 1);
    canvas.line(PW + left - 1, position, PW + leftReach, position);
    canvas.line(PW + left + 21, position, PW + left + 28, position);
}

}  // namespace

// The field is PW by PH, 4/5 of the width and 7/8 of the height; fx and fy leave a 30-pixel margin
// on each side. The scales use the fifth to the right and the strip the eighth below.
BodyEnergyGeometry::BodyEnergyGeometry(int canvasWidth, int canvasHeight)
    : PW(canvasWidth / 5.0 * 4), PH(canvasHeight / 8.0 * 7), fx(PW - 60), fy(PH - 60)
{
}

// Ratios 0.3 to 1.7 run from right to left: 0.3 maps to 30 + fx, 1.7 to 30 and 1.0 to the centre.
// With fx = 700, 1.0 gives 380.
double BodyEnergyGeometry::ratioX(double q) const { return 30 + fx - fx * (q - 0.3) / 1.4; }
// The same mapping vertically: higher ratios sit higher.
double BodyEnergyGeometry::ratioY(double q) const { return 30 + fy - fy * (q - 0.3) / 1.4; }
// 0 is at the bottom (30 + fy) and 140 at the top (30).
double BodyEnergyGeometry::energyY(double v) const { return 30 + fy - fy * v / 140; }
// 0 is at the bottom and 5 at the top; 1.5 sits 0.3 of fy up.
double BodyEnergyGeometry::autonomicY(double r) const { return 30 + fy - fy * r / 5; }

QPoint BodyEnergyGeometry::fieldMarker(const AnalysisResult& r) const
{
    // A ratio outside 0.3 to 1.7 is clamped to within 5 pixels of the field's edge, so it still
    // shows.
    return QPoint(clampMarker(rnd(ratioX(r.leftMean / r.rightMean)), rnd(PW - 5)),
                  clampMarker(rnd(ratioY(r.upperMean / r.lowerMean)), rnd(PH - 5)));
}

int BodyEnergyGeometry::stripMarker(const AnalysisResult& r) const
{
    return clampMarker(rnd(ratioX(r.yinMean / r.yangMean)), rnd(PW - 5));
}

int BodyEnergyGeometry::energyMarker(const AnalysisResult& r) const
{
    return clampMarker(rnd(energyY(r.energyAverage)), rnd(PH - 5));
}

int BodyEnergyGeometry::autonomicMarker(const AnalysisResult& r) const
{
    // The ratio is the largest triple mean divided by the smallest.
    return clampMarker(rnd(autonomicY(r.tripleMax / r.tripleMin)), rnd(PH - 5));
}

// These are the centres of the bars that drawScaleBar draws from PW + 10 to PW + 30 and from PW +
// 110 to PW + 130.
int BodyEnergyGeometry::energyBarCentre() const { return rnd(PW + 20); }
int BodyEnergyGeometry::autonomicBarCentre() const { return rnd(PW + 120); }

// A negative and a positive state of the same size share a colour.
QColor stateMarkerColour(int state)
{
    if (state == 0) return colour::brightGreen;
    if (std::abs(state) >= 3) return colour::red;
    return colour::gold;
}

// Green only when both states are 0; red when either has magnitude exactly 3; gold otherwise.
QColor fieldMarkerColour(const AnalysisResult& r)
{
    if (r.mentalState == 0 && r.musculoskeletalState == 0) return colour::brightGreen;
    if (std::abs(r.mentalState) == 3 || std::abs(r.musculoskeletalState) == 3) return colour::red;
    return colour::gold;
}

QString drawBodyEnergyDiagram(ChartCanvas& canvas, const ChartData& data)
{
    const AnalysisResult& r = data.result;
    const bool male = data.record.isMale;
    const BodyEnergyGeometry g(canvas.width(), canvas.height());
    const double PW = g.PW, PH = g.PH, fx = g.fx, fy = g.fy;
    const int centreX = rnd(30 + fx / 2);
    const int centreY = rnd(30 + fy / 2);

    const QImage picture = loadChartPicture(data.pictureFolder, kBodyEnergyPicture);
    // When the picture fails to load, the diagram is drawn without it; otherwise it is centred on
    // the field, 10 pixels lower.
    if (!picture.isNull())
        canvas.painter().drawImage(QPointF(rnd(30 + fx / 2 - picture.width() / 2.0), rnd(30 + fy / 2 - picture.height() / 2.0 + 10)),
                                   picture);

    canvas.setNoBrush();
    canvas.setPen(colour::frameOrange, 3);
    canvas.rectangle(1, 1, rnd(PW - 1), rnd(PH - 1));
    canvas.setPen(colour::black, 2);
    canvas.rectangle(1, 1, rnd(PW - 1), rnd(PH - 1));
    canvas.line(centreX, 30, centreX, rnd(PH - 30));
    canvas.line(30, centreY, rnd(PW - 30), centreY);

    // X and Y lack ratioX's 0.3 offset, so X(c) lies at ratio c + 0.3. The olive box spans 1.15 to
    // 0.87 across and the red box 1.35 to 0.67; vertically the olive box spans 1.2 to 0.87 for men
    // and 1.1 to 0.77 for women.
    auto X = [&](double c) { return rnd(30 + fx - fx * c / 1.4); };
    auto Y = [&](double c) { return rnd(30 + fy - fy * c / 1.4); };
    canvas.setPen(colour::olive, 1, Qt::DotLine);
    canvas.rectangle(X(0.85), male ? Y(0.9) : Y(0.8), X(0.57), male ? Y(0.57) : Y(0.47));
    canvas.setPen(colour::red, 1, Qt::DotLine);
    canvas.rectangle(X(1.05), male ? Y(1.1) : Y(0.95), X(0.37), male ? Y(0.43) : Y(0.34));

    // The captions and scale values keep off the markers, which are drawn over them, and off
    // each other where the two scales cross.
    const QPoint field = g.fieldMarker(r);
    const int C = field.x();
    const int D = field.y();
    const int G = g.stripMarker(r);
    LabelRoom room(canvas);
    // Reserves the field marker's 46-pixel square and the strip marker's box.
    room.take(QRect(QPoint(C - 23, D - 23), QPoint(C + 23, D + 23)));
    room.take(QRect(QPoint(G - 10, rnd(PH + 2)), QPoint(G + 11, rnd(PH + 38))));

    canvas.setFont(8);
    canvas.setTextColour(colour::blue);
    room.label(rnd(30 + fx / 2 - 9), rnd(PH - 20), ChartText::tr("-Down-"));
    room.label(rnd(30 + fx / 2 - 9), 10, ChartText::tr("-Up-"));
    const bool paper = canvas.onPaper();
    room.label(5, rnd(30 + fy / 2 - 9), paper ? QStringLiteral("L") : ChartText::tr("-L-"));
    room.label(rnd(PW) - 25, rnd(30 + fy / 2 - 9), paper ? QStringLiteral("R") : ChartText::tr("-R-"));
    canvas.setFont(18);
    canvas.setTextColour(colour::green);
    canvas.text(rnd(PW) - 36, 30, QStringLiteral("I"));
    canvas.text(30, 30, QStringLiteral("II"));
    canvas.text(30, rnd(PH - 60), QStringLiteral("III"));
    canvas.text(rnd(PW) - 50, rnd(PH - 60), QStringLiteral("IV"));
    canvas.setFont(8);
    canvas.setTextColour(colour::maroon);

    // Ticks run from 0.3 to 1.7 in steps of 0.1. i = 7 (1.0) is the axis crossing and gets no
    // major tick or label. A step of fy/28 is 0.05, so each grey tick sits half a step higher,
    // with none past 1.7.
    for (int i = 0; i <= 14; ++i) {
        const double q = 0.3 + i / 10.0;
        const double y = g.ratioY(q);
        const double x = g.ratioX(q);
        if (i != 7) {
            canvas.setPen(colour::black, 1);
            canvas.line(centreX - 6, rnd(y), centreX + 6, rnd(y));
            canvas.line(rnd(x), centreY - 6, rnd(x), centreY + 6);
        }
        if (i != 14) {
            canvas.setPen(colour::grey, 1);
            canvas.line(centreX - 4, rnd(y - fy / 28), centreX + 4, rnd(y - fy / 28));
            canvas.line(rnd(x - fx / 28), centreY - 4, rnd(x - fx / 28), centreY + 4);
        }
        if (i != 7) {
            room.label(rnd(x) - 6, rnd(30 + fy / 2 + 8), formatFixed(q, 1, 1));
            room.label(rnd(30 + fx / 2 + 8), rnd(y) - 6, formatFixed(q, 1, 1));
        }
    }

    canvas.setPen(colour::black, 2);
    canvas.setBrush(fieldMarkerColour(r));
    // A radius-12 disc with four 20-pixel strokes stopping 3 pixels from the centre, and an orange
    // ring of radius 19, all inside the reserved square.
    canvas.ellipse(C - 12, D - 12, C + 12, D + 12);
    canvas.setPen(colour::black, 1);
    canvas.line(C - 23, D, C - 3, D);
    canvas.line(C, D - 23, C, D - 3);
    canvas.line(C + 23, D, C + 3, D);
    canvas.line(C, D + 23, C, D + 3);
    canvas.setNoBrush();
    canvas.setPen(colour::frameOrange, 2);
    canvas.ellipse(C - 19, D - 19, C + 19, D + 19);

    // The yin/yang strip and its scale.
    const int stripTop = rnd(PH + 10);
    const int stripBottom = rnd(PH + 30);
    canvas.setPen(colour::frameOrange, 3);
    canvas.rectangle(30, stripTop, rnd(PW - 30), stripBottom);
    canvas.setPen(colour::black, 1);
    canvas.setBrush(colour::silver, Qt::DiagCrossPattern);
    canvas.rectangle(30, stripTop, rnd(PW / 2), stripBottom);
    // The yin half, left of PW/2, is hatched silver; the yang half is white on colour output.
    if (canvas.monochrome())
        canvas.setNoBrush();  // white prints as the grey of the rule; the white zone stays unfilled
    else
        canvas.setBrush(colour::white);
    canvas.rectangle(rnd(PW / 2), stripTop, rnd(PW - 30), stripBottom);
    canvas.setNoBrush();
    canvas.setPen(colour::black, 3);
    // The divider extends 4 pixels past the strip's top and bottom.
    canvas.line(rnd(PW / 2) - 1, rnd(PH + 6), rnd(PW / 2) - 1, rnd(PH + 34));
    // Through X(c) these are ratios 1.25 and 0.81 in olive and 1.45 and 0.61 in red.
    for (const auto& [c, markColour] : {std::pair{0.95, colour::olive}, std::pair{0.51, colour::olive},
                                        std::pair{1.15, colour::red}, std::pair{0.31, colour::red}}) {
        canvas.setPen(markColour, 1, Qt::DotLine);
        canvas.line(X(c), stripTop, X(c), stripBottom);
    }
    canvas.setTextColour(colour::blue);
    room.label(7, rnd(PH + 15), ChartText::tr("Yin"));
    room.label(rnd(PW) - 18, rnd(PH + 15), ChartText::tr("Yang"));

    canvas.setPen(colour::black, 2);
    canvas.line(30, rnd(PH + 45), rnd(PW - 30), rnd(PH + 45));
    // The same ratioX ticks as the field, with each grey tick 0.05 toward the higher ratio.
    for (int i = 0; i <= 14; ++i) {
        const double q = 0.3 + i / 10.0;
        const double x = g.ratioX(q);
        canvas.setPen(colour::black, 1);
        canvas.line(rnd(x), rnd(PH + 45), rnd(x), rnd(PH + 55));
        if (i < 14) {
            canvas.setPen(colour::grey, 1);
            canvas.line(rnd(x - fx / 28), rnd(PH + 45), rnd(x - fx / 28), rnd(PH + 52));
        }
        room.label(rnd(x) - 6, rnd(PH + 57), formatFixed(q, 1, 1));
    }

    canvas.setPen(colour::black, 2);
    canvas.setBrush(stateMarkerColour(r.metabolismState));
    // The 12 by 22 box is coloured by the metabolism state; its strokes reach PH + 2 and PH + 38,
    // inside the reserved rectangle.
    canvas.rectangle(G - 6, rnd(PH + 9), G + 6, rnd(PH + 31));
    canvas.setNoBrush();
    canvas.setPen(colour::frameOrange, 2);
    canvas.rectangle(G - 10, rnd(PH + 5), G + 11, rnd(PH + 36));
    canvas.setPen(colour::black, 1);
    canvas.line(G, PH + 9, G, PH + 2);
    canvas.line(G, PH + 31, G, PH + 38);

    // Energy scale.
    const int top = 30;
    const int bottom = rnd(PH - 30);
    // On the 0 to 140 scale, men get a tolerable band of 19 to 75 and a normal band of 30 to 65;
    // women get 18 to 72 and 28 to 62.
    drawScaleBar(canvas, rnd(PW + 10), rnd(PW + 30), top, bottom,
                 {g.energyY(male ? 75 : 72), g.energyY(male ? 19 : 18)}, {g.energyY(male ? 65 : 62), g.energyY(male ? 30 : 28)});
    canvas.setPen(colour::black, 2);
    canvas.line(rnd(PW + 45), top, rnd(PW + 45), bottom);
    canvas.setTextColour(colour::blue);
    // Ticks every 10 from 0 to 140 with half ticks between, and values padded to width 3.
    for (int i = 0; i <= 14; ++i) {
        const int y = rnd(g.energyY(10 * i));
        canvas.setPen(colour::black, 1);
        canvas.line(rnd(PW + 45), y, rnd(PW + 55), y);
        if (i < 14) {
            const int half = rnd(g.energyY(10 * i + 5));
            canvas.setPen(colour::grey, 1);
            canvas.line(rnd(PW + 45), half, rnd(PW + 51), half);
        }
        canvas.text(rnd(PW + 60), y - 6, formatInteger(10 * i, 3));
    }
    canvas.text(rnd(PW + 10), rnd(PH - 20), ChartText::tr("Body Energy"));
    drawScaleMarker(canvas, PW, 10, 1, g.energyMarker(r), stateMarkerColour(r.bodyEnergyState));

    // Autonomic scale.
    drawScaleBar(canvas, rnd(PW + 110), rnd(PW + 130), top, bottom, {g.autonomicY(2.0), g.autonomicY(0)},
                 {g.autonomicY(1.5), g.autonomicY(0)});
    canvas.setPen(colour::black, 2);
    canvas.line(rnd(PW + 145), top, rnd(PW + 145), bottom);
    canvas.setTextColour(colour::blue);
    // Ticks from 1.0 to 5.0 in 0.5 steps with quarter ticks between; nothing is ticked below 1.0.
    for (int i = 2; i <= 10; ++i) {
        const int y = rnd(g.autonomicY(i / 2.0));
        canvas.setPen(colour::black, 1);
        canvas.line(rnd(PW + 145), y, rnd(PW + 155), y);
        if (i < 10) {
            const int half = rnd(g.autonomicY(i / 2.0 + 0.25));
            canvas.setPen(colour::grey, 1);
            canvas.line(rnd(PW + 145), half, rnd(PW + 151), half);
        }
        canvas.text(rnd(PW + 160), y - 6, formatFixed(i / 2.0, 1, 1));
    }
    canvas.setPen(colour::grey, 1);
    canvas.setBrush(colour::grey);
    // A grey bar beside the axis covers the unticked part, from 1.0 down to the bottom.
    canvas.rectangle(rnd(PW + 145), rnd(g.autonomicY(1.0)), rnd(PW + 150), rnd(PH - 30 + 1));
    canvas.setNoBrush();
    canvas.text(rnd(PW + 110), rnd(PH - 20), ChartText::tr("Auto.Nervous"));
    // Its left stroke runs from PW + 109 back to PW + 102.
    drawScaleMarker(canvas, PW, 110, 102, g.autonomicMarker(r), stateMarkerColour(r.autonomicState));

    canvas.setFont(8);
    canvas.setTextColour(colour::navy);
    // Ratios are printed with two decimals and energy with one; paper and screen use separate
    // translatable prefixes.
    canvas.text(rnd(PW + 20), rnd(PH + 15), (paper ? ChartText::tr("Up/Dn: ") : ChartText::tr("Up/Dn : ")) + formatFixed(r.upperMean / r.lowerMean, 1, 2));
    canvas.text(rnd(PW + 20), rnd(PH + 32), (paper ? ChartText::tr("L/R: ") : ChartText::tr("L/R : ")) + formatFixed(r.leftMean / r.rightMean, 1, 2));
    canvas.text(rnd(PW + 20), rnd(PH + 49), (paper ? ChartText::tr("Yi/Ya: ") : ChartText::tr("Yin/Yang : ")) + formatFixed(r.yinMean / r.yangMean, 1, 2));
    canvas.text(rnd(PW + 100), rnd(PH + 15), (paper ? ChartText::tr("Energy: ") : ChartText::tr("Energy : ")) + formatFixed(r.energyAverage, 3, 1));
    canvas.text(rnd(PW + 100), rnd(PH + 32), (paper ? ChartText::tr("A.Nerv: ") : ChartText::tr("A.Nervous : ")) + formatFixed(r.tripleMax / r.tripleMin, 1, 2));

    return ChartText::tr("Diagram of Body Energy Balance");
}

}  // namespace tork::charts
