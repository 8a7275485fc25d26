/*
 * Maps deviations from an energy average, 24 columns and 12 slots onto a canvas, and draws the
 * parts the deviation charts share. DeviationScale holds the mapping: x0 50, width W, and a
 * baseline at half the height. Every drawing function here takes the canvas and, where it draws,
 * asks canvas.onPaper() to swap pixel offsets for millimetre ones. thresholdLines supplies the
 * deviations and colours used both by drawThresholdLines and by the comparison chart.
 */
#include "drawing/charts/deviationframe.h"

#include "core/app/meridiannames.h"
#include "drawing/charts/charttext.h"
#include "core/app/formats.h"

#include <array>
#include <cstdlib>

namespace tork::charts {

// Example: a 650 x 400 canvas gives W 600, H 400 and base 200.
DeviationScale::DeviationScale(int canvasWidth, int canvasHeight, double average)
    : W(canvasWidth - 50), H(canvasHeight), base(canvasHeight / 2), energyAverage(average)
{
}

DeviationScale::DeviationScale(const ChartCanvas& canvas, double average)
    : DeviationScale(canvas.width(), canvas.height(), average)
{
    if (!canvas.onPaper()) return;
    // 25.4 * 5 / dotsPerInch is the length of 5 dots in millimetres; topLimit is that length
    // through canvas.mm, and never less than 1.
    topLimit = std::max(1, rnd(canvas.mm(25.4 * 5 / canvas.paper()->dotsPerInch)));
    bottomCut = rnd(canvas.mm(1));
}

// Each edge is rounded on its own from x0, so neighbouring columns share an edge exactly. Example:
// with W = 600, column 3 spans 100 to 125 and slot 2's centre is at 125.
int DeviationScale::columnLeft(int column) const { return x0 + rnd(W / 24.0 * (column - 1)); }
int DeviationScale::columnRight(int column) const { return x0 + rnd(W / 24.0 * column); }
int DeviationScale::slotLeft(int slot) const { return x0 + rnd(W / 12.0 * (slot - 1)); }
int DeviationScale::slotRight(int slot) const { return x0 + rnd(W / 12.0 * slot); }
int DeviationScale::slotCentre(int slot) const { return x0 + rnd(W / 12.0 * (slot - 1) + W / 24.0); }

int DeviationScale::y(double deviation) const
{
    // base / energyAverage pixels per unit of deviation. Example: base 200, average 40, d = 50
    // gives -50, which is raised to topLimit.
    if (deviation >= 0) return std::max(topLimit, rnd(base - base / energyAverage * deviation));
    const int y = rnd(base + base / energyAverage * -deviation);
    // Only a y strictly beyond H is pulled back to H - bottomCut; y = H itself is kept.
    return y > H ? H - bottomCut : y;
}

// This uses the same mapping as y with no clipping; drawThresholdLines decides what to skip.
int DeviationScale::thresholdY(double deviation) const { return rnd(base - base / energyAverage * deviation); }

namespace {

// A value beside the axis: at x = 10, 8 pixels above its line on screen; on paper ending
// 3 mm left of the axis with its top 2 mm above the line.
void axisValue(ChartCanvas& canvas, const DeviationScale& s, int lineY, const QString& text)
{
    if (canvas.onPaper())
        canvas.rightAlignedText(s.x0 - canvas.mm(3), lineY - canvas.mm(2), text);
    else
        canvas.text(10, lineY - 8, text);
}

}  // namespace

void drawDeviationAxes(ChartCanvas& canvas, const DeviationScale& s, int dividerTop)
{
    canvas.setPen(colour::black, 3);
    canvas.line(s.x0, 0, s.x0, s.H);
    // On paper the baseline reaches 2 mm past the box; on screen it stops at x0 + W.
    canvas.line(s.x0, s.base, s.x0 + s.W + (canvas.onPaper() ? canvas.mm(2) : 0), s.base);
    canvas.setTextColour(colour::navy);
    axisValue(canvas, s, s.base, formatFixed(s.energyAverage, 5, 1));
    canvas.setPen(colour::black, 2);
    canvas.line(s.x0 + s.W / 2, s.H, s.x0 + s.W / 2, dividerTop);
}

std::array<ThresholdLine, 4> thresholdLines(const Thresholds& t)
{
    // The deficiency thresholds are negated, so those lines fall below the baseline.
    return {{{t.highExcess, colour::red}, {-t.highDeficiency, colour::red}, {t.excess, colour::olive}, {-t.deficiency, colour::olive}}};
}

void drawThresholdLines(ChartCanvas& canvas, const DeviationScale& s, const Thresholds& t)
{
    canvas.setNoBrush();
    for (const ThresholdLine& line : thresholdLines(t)) {
        const int y = s.thresholdY(line.deviation);
        // On paper the box has a legend above and captions below: a line beyond it is left out.
        if (canvas.onPaper() && (y < 0 || y > s.H)) continue;
        canvas.setReferencePen(line.colour);
        canvas.line(s.x0, y, s.x0 + s.W, y);
        canvas.setTextColour(line.colour);
        axisValue(canvas, s, y, formatFixed(s.energyAverage + line.deviation, 5, 1));
    }
}

void drawScaleTicks(ChartCanvas& canvas, const DeviationScale& s)
{
    canvas.setPen(colour::black, 1);
    // The tick count differs by target: 17 ticks on screen and 18 on paper, j = 10 being the
    // baseline.
    const int last = canvas.onPaper() ? 19 : 18;
    const double length = canvas.onPaper() ? canvas.mm(2) : s.W / 80;
    for (int j = 1; j <= last; ++j) {
        if (j == 10) continue;
        const int y = rnd(s.H / 20.0 * j);
        canvas.line(s.x0, y, s.x0 + length, y);
    }
}

// The on-screen tip lies 13 pixels left of xk for a negative level and 13 pixels right otherwise,
// at y 30.
QPoint sideArrowTip(int xk, int level) { return level < 0 ? QPoint(xk - 13, 30) : QPoint(xk + 13, 30); }

void drawSideArrow(ChartCanvas& canvas, int xk, int level, const QColor& mild, const QColor& strong)
{
    // Level 0 draws nothing; level 1 or -1 uses mild, and any larger magnitude uses strong.
    if (level == 0) return;
    canvas.setNoPen();
    canvas.setBrush(std::abs(level) == 1 ? mild : strong);
    if (canvas.onPaper()) {
        // The stem beside the slot centre and the head pointing away from it.
        const double d = level < 0 ? -1 : 1;
        const double mm = canvas.mm(1);
        canvas.rectangle(xk - d * mm, mm, xk - d * 0.5 * mm, 4 * mm);
        canvas.polygon({QPointF(xk + d * 2.5 * mm, 2.5 * mm), QPointF(xk, mm), QPointF(xk, 4 * mm)});
        return;
    }
    const QPoint tip = sideArrowTip(xk, level);
    if (level < 0) {
        canvas.rectangle(xk + 1, 22, xk + 5, 40);
        canvas.polygon({tip, QPointF(xk - 1, 22), QPointF(xk - 1, 38)});
    } else {
        canvas.rectangle(xk - 1, 22, xk - 5, 40);
        canvas.polygon({tip, QPointF(xk + 1, 22), QPointF(xk + 1, 38)});
    }
}

void drawMeridianColumnLabels(ChartCanvas& canvas, double x0, double W, const ColumnLabelRows& rows,
                              const MeridianTables& tables, const QString& sideCaption)
{
    canvas.setNoBrush();
    // Example: x0 50 and W 600 put slot 1's centre at 75 and slot 7's at 375.
    auto centre = [&](int k) { return x0 + W / 12.0 * (k - 1) + W / 24.0; };
    for (int k = 1; k <= 12; ++k) {
        // Both label lines come from the meridian in display slot k, so they follow tables'
        // ordering, not meridian numbering.
        const MeridianInfo& info = meridianInfo(tables.meridianOrder(k));
        canvas.setTextColour(colour::green);
        canvas.centredText(centre(k), rows.abbreviationY, info.abbreviation);
        canvas.setTextColour(colour::blue);
        canvas.centredText(centre(k), rows.elementY, elementDisplayName(tables.meridianOrder(k)));
    }
    canvas.setTextColour(colour::red);
    canvas.centredText(centre(1), rows.captionY, sideCaption);
    canvas.centredText(centre(7), rows.captionY, sideCaption);
    canvas.centredText(centre(4), rows.captionY, ChartText::tr("Hand"));
    canvas.centredText(centre(10), rows.captionY, ChartText::tr("Foot"));
}

QRect legendSwatch(const DeviationScale& s, LegendStyle style, int entry)
{
    // Entries 0 to 2 sit at columns 15, 18 and 21; the Bar swatch spans y 0 to 20, the Slope
    // swatch 5 to 17, and the word starts 32 pixels past the column.
    const int n = 15 + 3 * entry;
    if (style == LegendStyle::Bar)
        return QRect(QPoint(s.x0 + rnd(s.W / 24.0 * n) + 2, 0), QPoint(s.x0 + rnd(s.W / 24.0 * n + 25), 20));
    return QRect(QPoint(s.x0 + rnd(s.W / 24.0 * n) + 10, 5), QPoint(s.x0 + rnd(s.W / 24.0 * n + 23), 17));
}

void drawLevelLegend(ChartCanvas& canvas, const DeviationScale& s, LegendStyle style)
{
    if (canvas.onPaper()) return;
    // QT_TRANSLATE_NOOP only marks the words for extraction; ChartText::tr translates them when
    // drawn, in the same tork::Charts context.
    static const std::array<const char*, 3> words{QT_TRANSLATE_NOOP("tork::Charts", "Normal"), QT_TRANSLATE_NOOP("tork::Charts", "Tolerable"), QT_TRANSLATE_NOOP("tork::Charts", "Poor")};
    canvas.setPen(colour::black, 1);
    for (int entry = 0; entry < 3; ++entry) {
        canvas.setBrush(levelQColor(entry));
        const QRect swatch = legendSwatch(s, style, entry);
        canvas.rectangle(swatch.left(), swatch.top(), swatch.right(), swatch.bottom());
    }
    canvas.setNoBrush();
    canvas.setTextColour(colour::blue);
    for (int entry = 0; entry < 3; ++entry)
        canvas.text(s.x0 + rnd(s.W / 24.0 * (15 + 3 * entry) + 32), 4, ChartText::tr(words[entry]));
}

}  // namespace tork::charts
