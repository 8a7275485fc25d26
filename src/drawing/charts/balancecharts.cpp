/*
 * Draws the two-series balance chart used for both the Yin-Yang and the Qi-Blood set.
 * balanceSeries picks each series' six values from the analysis result, and BalanceGeometry turns
 * slot numbers and values into pixels. drawBalanceChart then draws the axes, the slot guides, both
 * series as markers joined by polylines, the warning signs chosen by warningSignColour, the
 * threshold lines, the scale and the legend. Every long line is drawn through around, which clips
 * out the legend's rectangle. The caption for the chosen set is returned.
 */
#include "drawing/charts/balancecharts.h"

#include "core/app/formats.h"
#include "core/app/meridiannames.h"
#include "drawing/charts/charttext.h"

#include <QPolygonF>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace tork::charts {
namespace {

// Slots in element order: yin and yang meridian; slot k uses the pairs k and k + 6.
struct Slot {
    int yin;
    int yang;
};
// The yin meridian of each entry also supplies the element name printed under the slot.
constexpr std::array<Slot, 6> kSlots{{{LR, GB}, {HT, SI}, {PC, TE}, {SP, ST}, {LU, LI}, {KI, BL}}};

// Half the side of a series marker; markY keeps a marker centre at least this far from the top and
// bottom edges.
constexpr int kHalfSquare = 6;

double meanDeviation(const AnalysisResult& r, int meridian)
{
    // leftPoint and rightPoint give 1-based point numbers, hence the - 1 when indexing the
    // deviations.
    return (r.deviation[leftPoint(meridian) - 1] + r.deviation[rightPoint(meridian) - 1]) / 2;
}

// Runs `draw` with `box` cut out of the canvas: the lines it draws pass under the legend
// instead of through its texts.
template <typename Draw>
void around(ChartCanvas& canvas, const QRect& box, Draw draw)
{
    QPainter& painter = canvas.painter();
    painter.save();
    // A rectangle three canvases wide and high, starting one canvas left of and above the origin,
    // so after subtracting the box it covers all paintable area except the legend.
    const QRegion everywhere(QRect(-canvas.width(), -canvas.height(), 3 * canvas.width(), 3 * canvas.height()));
    // IntersectClip keeps any clip already set; save and restore put the earlier clip back, so
    // later drawing is not cut by the legend box.
    painter.setClipRegion(everywhere.subtracted(QRegion(box)), Qt::IntersectClip);
    draw();
    painter.restore();
}

}  // namespace

// W is the plot width right of the 50-pixel margin x0; base, the zero line, is half the canvas
// height by integer division.
BalanceGeometry::BalanceGeometry(int canvasWidth, int canvasHeight)
    : W(canvasWidth - 50), H(canvasHeight), base(canvasHeight / 2)
{
}

// With W = 600 this gives 50 + 100k - 50, so 100 for slot 1 and 600 for slot 6.
int BalanceGeometry::slotCentre(int slot) const { return x0 + rnd(W / 6.0 * slot) - rnd(W / 12.0); }
// The slot width is rounded before multiplying, so this can drift from slotCentre: with W = 605,
// slot 6 lies at 606 here and at 605 in slotCentre.
int BalanceGeometry::signCentre(int slot) const { return x0 + rnd(W / 6.0) * slot - rnd(W / 12.0); }
// Positive values rise above base: with H = 400 and base 200, a value of 25 gives 200 - 100 = 100.
int BalanceGeometry::y(double value) const { return rnd(base - H / 100.0 * value); }

int BalanceGeometry::markY(double value) const
{
    const int at = y(value);
    // Beyond ±50 the raw position is kept, even off the canvas. Within that range the centre is
    // clamped to [6, H - 6]: with H = 400, a value of 50 maps to 0 and is drawn at 6.
    if (std::abs(value) > 50) return at;
    return std::clamp(at, kHalfSquare, H - kHalfSquare);
}

BalanceSeries balanceSeries(const AnalysisResult& r, BalanceSet set)
{
    BalanceSeries series;
    for (int k = 0; k < 6; ++k) {
        if (set == BalanceSet::YinYang) {
            series.first[k] = meanDeviation(r, kSlots[k].yin);
            series.second[k] = meanDeviation(r, kSlots[k].yang);
        } else {
            // Qi-Blood values are pair means measured from the energy average, so the zero line is
            // the average in this set.
            series.first[k] = r.pairMean[k] - r.energyAverage;
            series.second[k] = r.pairMean[k + 6] - r.energyAverage;
        }
    }
    return series;
}

std::optional<QColor> warningSignColour(double gap, const Thresholds& t)
{
    // The bands are half-open: a gap equal to difference1 already shows yellow, and one equal to
    // difference2 shows red.
    if (gap < t.difference1) return std::nullopt;
    return gap >= t.difference2 ? colour::red : colour::yellow;
}

namespace {

// A series marker of 12 by 12 pixels: a square, or on monochrome paper a circle for the
// series in the poor colour, whose grey would otherwise match the other series.
void drawMarker(ChartCanvas& canvas, double x1, double y1, double x2, double y2, bool firstSeries)
{
    // Only the first series turns into circles, and only on monochrome output; the legend's first
    // marker also goes through here, so it matches the plot.
    if (firstSeries && canvas.monochrome())
        canvas.ellipse(x1, y1, x2, y2);
    else
        canvas.rectangle(x1, y1, x2, y2);
}

}  // namespace

QString drawBalanceChart(ChartCanvas& canvas, const ChartData& data, BalanceSet set)
{
    const AnalysisResult& r = data.result;
    const BalanceGeometry g(canvas.width(), canvas.height());
    const BalanceSeries series = balanceSeries(r, set);
    const QString firstName = set == BalanceSet::YinYang ? ChartText::tr("Yin-Zang") : ChartText::tr("Left Side");
    const QString secondName = set == BalanceSet::YinYang ? ChartText::tr("Yang-Fu") : ChartText::tr("Right Side");
    // R lies 50 pixels in from the right edge; the legend clip box extends from R - 140 to 4
    // pixels past the longer series name.
    const int R = canvas.width() - 50;
    const QRect legend(QPoint(R - 140, 33),
                       QPoint(R - 80 + std::max(canvas.textWidth(firstName), canvas.textWidth(secondName)) + 4, 92));

    canvas.setPen(colour::black, 3);
    canvas.line(g.x0, 0, g.x0, g.H);
    canvas.line(g.x0, g.base, g.x0 + g.W, g.base);
    canvas.setNoBrush();
    canvas.setTextColour(colour::red);
    // The zero line is labelled with the energy average.
    canvas.text(10, g.base - 8, formatFixed(r.energyAverage, 3, 1));

    canvas.setPen(colour::grey, 1, Qt::DotLine);
    around(canvas, legend, [&] {
        // One dotted guide per slot, from 1/20 to 9/10 of the height.
        for (int k = 1; k <= 6; ++k) canvas.line(g.slotCentre(k), g.H / 20, g.slotCentre(k), g.H - g.H / 10);
    });

    // The 12-pixel marker box has its two edges rounded separately from slotCentre, so it can sit
    // a pixel off the polyline point.
    auto square = [&](int k, int y, bool first) {
        drawMarker(canvas, g.x0 + rnd(g.W / 6.0 * k - 6) - rnd(g.W / 12.0), y - kHalfSquare,
                   g.x0 + rnd(g.W / 6.0 * k + 6) - rnd(g.W / 12.0), y + kHalfSquare, first);
    };
    // Pass 0 draws the first series in the poor colour with a dotted black line; pass 1 draws the
    // second in the normal colour with a blue line. Each polyline is drawn after its markers, so
    // it runs over them.
    for (int pass = 0; pass < 2; ++pass) {
        const bool first = pass == 0;
        const auto& values = first ? series.first : series.second;
        QPolygonF line;
        for (int k = 1; k <= 6; ++k) {
            const int y = g.markY(values[k - 1]);
            canvas.setPen(colour::black, 1);
            canvas.setBrush(first ? toColor(ChartColours::poor) : toColor(ChartColours::normal));
            square(k, y, first);
            line << QPointF(g.slotCentre(k), y);
            if (!first) continue;
            // Signs are drawn only in pass 0, once per slot, but compare both series;
            // series.second is already complete from balanceSeries.
            const double gap = std::abs(series.first[k - 1] - series.second[k - 1]);
            if (const auto signColour = warningSignColour(gap, r.thresholds)) {
                const int c = g.signCentre(k);
                canvas.setNoPen();
                // Paper prints the yellow sign in gold.
                canvas.setBrush(canvas.onPaper() && *signColour == colour::yellow ? colour::gold : *signColour);
                // The sign is a bar from y 19 to 23 under a triangle with its apex at y 3, centred
                // on signCentre.
                canvas.rectangle(c - 8, 19, c + 9, 23);
                canvas.polygon({QPointF(c + 8, 17), QPointF(c, 3), QPointF(c - 8, 17)});
            }
        }
        canvas.setNoBrush();
        if (first)
            canvas.setPen(colour::black, 1, Qt::DotLine);
        else
            canvas.setPen(colour::blue, 1);
        around(canvas, legend, [&] { canvas.polyline(line); });
    }

    struct Line {
        double y;
        QColor colour;
    };
    const Thresholds& t = r.thresholds;
    // Excess lines sit above the zero line and deficiency lines below it, red for the high pair
    // and olive for the other, each clipped around the legend.
    for (const Line& line : {Line{g.base - g.H / 100.0 * t.highExcess, colour::red},
                             Line{g.base + g.H / 100.0 * t.highDeficiency, colour::red},
                             Line{g.base - g.H / 100.0 * t.excess, colour::olive},
                             Line{g.base + g.H / 100.0 * t.deficiency, colour::olive}}) {
        canvas.setReferencePen(line.colour);
        around(canvas, legend, [&] { canvas.line(g.x0, rnd(line.y), g.x0 + g.W, rnd(line.y)); });
    }

    canvas.setPen(colour::black, 1);
    canvas.setTextColour(colour::black);
    // Bands are H/10 tall: j = 1 to 4 label +40 to +10 and j = 6 to 9 label -10 to -40, matching
    // y(), where 40 lands at base - 0.4H = H/10. j = 5 is the zero line.
    for (int j = 1; j <= 9; ++j) {
        if (j == 5) continue;
        const int y = rnd(g.H / 10.0 * j);
        canvas.line(g.x0, y, g.x0 + g.W / 80, y);
        const QString label = j < 5 ? QStringLiteral("+") + formatInteger(50 - 10 * j, 4)
                                    : QStringLiteral("-") + formatInteger(10 * j - 50, 4);
        canvas.text(5, rnd(g.H / 10.0 * j - 8), label);
    }

    for (int k = 1; k <= 6; ++k) {
        const QString yin = meridianInfo(kSlots[k - 1].yin).abbreviation;
        const QString yang = meridianInfo(kSlots[k - 1].yang).abbreviation;
        const int xk = g.slotCentre(k);
        const bool paper = canvas.onPaper();
        // Yin-Yang labels each meridian for both sides; Qi-Blood names the pair and its side, with
        // brackets only on paper.
        const QString top = set == BalanceSet::YinYang ? yin + QStringLiteral("-(LR)") : yin + "+" + yang + (paper ? "-(L)" : "-L");
        const QString middle = set == BalanceSet::YinYang ? yang + QStringLiteral("-(LR)") : yin + "+" + yang + (paper ? "-(R)" : "-R");
        canvas.setTextColour(colour::red);
        canvas.centredText(xk, g.H - 46, top);
        canvas.setTextColour(colour::green);
        canvas.centredText(xk, g.H - 30, middle);
        canvas.setTextColour(colour::blue);
        canvas.centredText(xk, g.H - 15, "- " + elementDisplayName(kSlots[k - 1].yin) + " -");
    }

    // The legend repeats each series' line and marker, at y 45 and y 80; the names take the red
    // and green of the slot labels above.
    canvas.setPen(colour::black, 1, Qt::DotLine);
    canvas.line(R - 135, 45, R - 95, 45);
    canvas.setPen(colour::black, 1);
    canvas.setBrush(toColor(ChartColours::poor));
    drawMarker(canvas, R - 121, 38, R - 109, 52, true);
    canvas.setPen(colour::blue, 1);
    canvas.line(R - 135, 80, R - 95, 80);
    canvas.setPen(colour::black, 1);
    canvas.setBrush(toColor(ChartColours::normal));
    canvas.rectangle(R - 121, 73, R - 109, 87);
    canvas.setNoBrush();
    canvas.setTextColour(colour::red);
    canvas.text(R - 80, 39, firstName);
    canvas.setTextColour(colour::green);
    canvas.text(R - 80, 74, secondName);

    return set == BalanceSet::YinYang ? ChartText::tr("Yin-Yang Balance Analysis \u2013 Chart A")
                                      : ChartText::tr("Qi-Blood Balance Analysis \u2013 Chart A");
}

}  // namespace tork::charts
