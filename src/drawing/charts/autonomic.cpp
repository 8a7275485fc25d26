/*
 * Draws the autonomic nervous system chart: a wheel of eight sectors, one per triple, each pie's
 * radius scaled from that triple's mean by autonomicFraction. The sector order comes from
 * kSectorTriples, which both the pie loop and the label loop read through autonomicSectorTriple,
 * so a sector's slice and its name stay matched. The highest and lowest triples are coloured and
 * hatched apart and named in the side text. The max-to-min ratio is printed large in the centre,
 * coloured by the autonomic state. The chart's caption is returned.
 */
#include "drawing/charts/autonomic.h"

#include "drawing/charts/charttext.h"
#include "core/app/formats.h"

#include <cmath>
#include <numbers>

namespace tork::charts {
namespace {

// Sector i (1 to 8, in drawing order) shows triple kSectorTriples[i - 1]; each triple 1 to 8
// appears once, so all eight are drawn.
constexpr std::array<int, 8> kSectorTriples{3, 4, 7, 8, 6, 5, 2, 1};

}  // namespace

// Valid only for sectors 1 to 8; the table is indexed with sector - 1.
int autonomicSectorTriple(int sector) { return kSectorTriples[sector - 1]; }

QString tripleName(int triple)
{
    // QT_TRANSLATE_NOOP only marks the names for extraction under the tork::Charts context; they
    // are translated at run time by ChartText::tr below. triple must be 1 to 8.
    static const std::array<const char*, 8> names{QT_TRANSLATE_NOOP("tork::Charts", "Tri.Yin-LH"), QT_TRANSLATE_NOOP("tork::Charts", "Tri.Yang-LH"), QT_TRANSLATE_NOOP("tork::Charts", "Tri.Yin-RH"), QT_TRANSLATE_NOOP("tork::Charts", "Tri.Yang-RH"),
                                                  QT_TRANSLATE_NOOP("tork::Charts", "Tri.Yin-LF"), QT_TRANSLATE_NOOP("tork::Charts", "Tri.Yang-LF"), QT_TRANSLATE_NOOP("tork::Charts", "Tri.Yin-RF"), QT_TRANSLATE_NOOP("tork::Charts", "Tri.Yang-RF")};
    return ChartText::tr(names[triple - 1]);
}

// Radius fraction of the wheel, linear in the value: the top triple gets (14 + 3) / 17 = 1, a zero
// value still gets 3/17, and for max 50 a value of 25 gives (350 + 150) / 850 ≈ 0.59.
double autonomicFraction(double value, double tripleMax) { return (14 * value + 3 * tripleMax) / (17 * tripleMax); }

// Compares exactly with the stored extremes, so any triple whose mean equals the maximum is
// coloured as the maximum; when max equals min every sector takes the fourth colour.
QColor autonomicSectorColour(double triple, const AnalysisResult& r)
{
    if (triple == r.tripleMax) return toColor(ChartColours::fourth);
    if (triple == r.tripleMin) return toColor(ChartColours::fifth);
    return toColor(ChartColours::normal);
}

// State 0 is green, 3 is red, and every other value, negative ones included, is amber.
QColor autonomicRatioColour(int autonomicState)
{
    if (autonomicState == 0) return colour::green;
    if (autonomicState == 3) return colour::red;
    return colour::amber;
}

QString drawAutonomicAnalysis(ChartCanvas& canvas, const ChartData& data)
{
    const AnalysisResult& r = data.result;
    const Wheel w = Wheel::centred(canvas.width(), canvas.height());
    canvas.setFont(8);

    QString highest;
    QString lowest;
    // Each sector gets a filled pie sized by its mean, then the same pie at full size in the light
    // line, so every sector boundary shows even when the fill is small. If several triples tie for
    // highest or lowest, the last one in drawing order is the one named.
    for (int i = 1; i <= 8; ++i) {
        const int triple = autonomicSectorTriple(i);
        const double value = r.tripleMean[triple - 1];
        if (value == r.tripleMax) highest = tripleName(triple);
        if (value == r.tripleMin) lowest = tripleName(triple);
        const QColor fill = autonomicSectorColour(value, r);
        // Monochrome paper: crossed diagonals for the highest, rising for the lowest.
        const Qt::BrushStyle hatch = value == r.tripleMax   ? Qt::DiagCrossPattern
                                     : value == r.tripleMin ? Qt::BDiagPattern
                                                            : Qt::FDiagPattern;
        canvas.setPen(fill, 0);
        canvas.setBrush(fill, hatch);
        // Both angles shift by 45 degrees per sector, so the eight sectors go once round the
        // circle.
        canvas.pie(w.box(autonomicFraction(value, r.tripleMax)), 135 + 45 * (i - 1), 90 + 45 * (i - 1));
        canvas.setPen(canvas.lightLine(), 2);
        canvas.setNoBrush();
        canvas.pie(w.fullBox(), 135 + 45 * (i - 1), 90 + 45 * (i - 1));
    }

    for (int i = 1; i <= 8; ++i) {
        const int triple = autonomicSectorTriple(i);
        // Label angle is 112 degrees plus 45 per sector, near the middle of the pie's two angles
        // (90 and 135 for sector 1).
        const double t = (112 + 45 * (i - 1)) * std::numbers::pi / 180.0;
        const QString name = tripleName(triple);
        const int w1 = canvas.textWidth(name);
        // For sectors 1 to 4, cos t is negative, so the name starts right of centre, 1.1 radii
        // out. For sectors 5 to 8, the name's width scaled by cos t is also taken off, which moves
        // it further left.
        const double x = i <= 4 ? w.cx - 1.1 * w.rx * std::cos(t) : w.cx - (w1 + 1.1 * w.rx) * std::cos(t);
        canvas.setTextColour(colour::navy);
        canvas.text(rnd(x), rnd(w.cy - 1.1 * w.ry * std::sin(t)) - 5, name);
        // The mean is printed half a radius out along the same angle, centred on that point.
        const QString value = formatFixed(r.tripleMean[triple - 1], 3, 1);
        canvas.setTextColour(colour::black);
        canvas.text(rnd(w.cx - (std::cos(t) * w.rx / 2 + canvas.textWidth(value) / 2.0)), rnd(w.cy - std::sin(t) * w.ry / 2),
                    value);
    }

    canvas.setNoBrush();
    canvas.setReferencePen(colour::red);
    // The red ring marks the average energy on the same radius scale as the sectors.
    canvas.ellipse(w.box(autonomicFraction(r.energyAverage, r.tripleMax)));
    canvas.setPen(colour::grey, 3);
    canvas.ellipse(w.fullBox());
    canvas.setPen(canvas.lightLine(), 1);
    canvas.setBrush(colour::lightBlue);
    canvas.ellipse(w.box(3.0 / 14));
    canvas.setNoBrush();

    // The ratio is at least 1 when both extremes are positive; the side text gives 1 to 1.5 as its
    // range.
    const double ratio = r.tripleMax / r.tripleMin;
    canvas.setFont(23, true, QStringLiteral("Times New Roman"));
    canvas.setTextColour(autonomicRatioColour(r.autonomicState));
    canvas.centredText(w.cx, w.cy - 20, formatFixed(ratio, 1, 2));
    canvas.setFont(8);
    canvas.setTextColour(colour::black);
    canvas.centredText(w.cx, w.cy + 25, ChartText::tr("Avg: %1").arg(formatFixed(r.energyAverage, 3, 1)));

    // The side block sits 1/8 of the width in from the right and 1/5 of the height up from the
    // bottom, with rows 20 pixels apart.
    const int x = rnd(canvas.width() - canvas.width() / 8.0);
    const int y0 = rnd(canvas.height() - canvas.height() / 5.0);
    canvas.setTextColour(colour::blue);
    canvas.text(x, y0, ChartText::tr("Average: %1").arg(formatFixed(r.energyAverage, 3, 1)));
    const bool paper = canvas.onPaper();
    // Paper and screen use different prefixes, each a separate translatable string.
    canvas.text(x, y0 + 20, (paper ? ChartText::tr("Max: ") : ChartText::tr("Hi: ")) + highest + " " + formatFixed(r.tripleMax, 3, 1));
    canvas.text(x, y0 + 40, (paper ? ChartText::tr("Min: ") : ChartText::tr("Low: ")) + lowest + " " + formatFixed(r.tripleMin, 3, 1));
    canvas.text(x, y0 + 60,
                ChartText::tr("Value: %1").arg(formatFixed(ratio, 1, 2)) + (paper ? QStringLiteral(" (1~1.5)") : QStringLiteral("  (1~1.5)")));

    return ChartText::tr("Autonomic Nervous System Analysis");
}

}  // namespace tork::charts
