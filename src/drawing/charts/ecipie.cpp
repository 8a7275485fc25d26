/*
 * Draws the E.C.I. pie and its score table, and returns the chart's title. Each of the 12 sectors
 * is a wedge whose radius grows with the mean score of its slot's left and right points, filled by
 * score class. The wedge is outlined at full radius and labelled with the meridian abbreviation
 * and its mean. The integrated index sits in a light-blue centre disc. A table beside the pie
 * lists each point's score with left, right and overall averages. scoreClass drives both the fill
 * and the text colours, so a score falls in the same class in the pie and in the table.
 */
#include "drawing/charts/ecipie.h"

#include "drawing/charts/charttext.h"
#include "core/app/formats.h"

#include <cmath>
#include <numbers>

namespace tork::charts {
namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

ScoreClass scoreClass(double score)
{
    // Example: 8.0 is Good, 7.9 is Fair, and 6.99 is Poor.
    if (score >= 8.0) return ScoreClass::Good;
    if (score >= 7.0) return ScoreClass::Fair;
    return ScoreClass::Poor;
}

QColor scoreFillColour(double score)
{
    switch (scoreClass(score)) {
    case ScoreClass::Good: return toColor(ChartColours::normal);
    case ScoreClass::Fair: return toColor(ChartColours::tolerable);
    case ScoreClass::Poor: break;
    }
    return toColor(ChartColours::poor);
}

QColor scoreTextColour(double score)
{
    switch (scoreClass(score)) {
    case ScoreClass::Good: return colour::scoreGreen;
    case ScoreClass::Fair: return colour::olive;
    case ScoreClass::Poor: break;
    }
    return colour::red;
}

namespace {

// The sector fill: the chart colour set on screen, the fixed colours of the printed pie on
// paper, hatched by class in monochrome.
void setSectorFill(ChartCanvas& canvas, double score)
{
    const ScoreClass c = scoreClass(score);
    QColor fill = scoreFillColour(score);
    if (canvas.onPaper()) {
        static const QColor printed[3] = {QColor(145, 255, 113), QColor(254, 249, 141), QColor(255, 111, 114)};
        // On paper the printed colour replaces the screen fill, indexed by the class's integer
        // value.
        fill = printed[int(c)];
    }
    canvas.setPen(fill, 0);
    canvas.setBrush(fill, classHatch(int(c)));
}

}  // namespace

double sectorScore(const AnalysisResult& r, const MeridianTables& tables, int sector)
{
    const auto [left, right] = tables.orderedPointPair(sector);
    // Pair numbers are 1-based, hence the - 1.
    return (r.pointScore[left - 1] + r.pointScore[right - 1]) / 2;
}

// Scores from -4 to 10 map to 0 to 1 of the full radius, e.g. 3 maps to 0.5; the centre disc at
// 3/14 corresponds to a score of -1.
double eciSectorFraction(double meanScore) { return (meanScore + 4) / 14; }
// Sector 1's label angle, 105, lies midway between the 90 and 120 passed to its pie; each later
// sector adds 30.
double eciSectorMidAngle(int sector) { return 105 + 30 * (sector - 1); }

QString drawEciPie(ChartCanvas& canvas, const ChartData& data)
{
    const AnalysisResult& r = data.result;
    const Wheel w = Wheel::eciPie(canvas.width(), canvas.height());

    for (int k = 1; k <= 12; ++k) {
        const double a = sectorScore(r, data.tables, k);
        setSectorFill(canvas, a);
        // Each sector is drawn twice: a filled wedge sized by its score, then an unfilled
        // full-radius wedge in the light line colour.
        canvas.pie(w.box(eciSectorFraction(a)), 120 + 30 * (k - 1), 90 + 30 * (k - 1));
        canvas.setPen(canvas.lightLine(), 2);
        canvas.setNoBrush();
        canvas.pie(w.fullBox(), 120 + 30 * (k - 1), 90 + 30 * (k - 1));
    }

    canvas.setTextColour(colour::black);
    for (int k = 1; k <= 12; ++k) {
        const double t = radians(eciSectorMidAngle(k));
        const QString name = meridianInfo(data.tables.meridianOrder(k)).abbreviation;
        const int w1 = canvas.textWidth(name);
        // Names sit at 1.1 times the radius, shifted by half their width in a direction that
        // depends on whether k is in the first or the second six; values are centred at half the
        // radius.
        const double x = k <= 6 ? w.cx - (1.1 * w.rx - w1 / 2.0) * std::cos(t) : w.cx - (w1 / 2.0 + 1.1 * w.rx) * std::cos(t);
        canvas.text(rnd(x), rnd(w.cy - 1.1 * w.ry * std::sin(t)) - 5, name);
        const QString value = formatFixed(sectorScore(r, data.tables, k), 3, 1);
        const int w2 = canvas.textWidth(value);
        canvas.text(rnd(w.cx - (std::cos(t) * w.rx / 2 + w2 / 2.0)), rnd(w.cy - std::sin(t) * w.ry / 2) - 5, value);
    }

    canvas.setPen(colour::grey, 3);
    canvas.setNoBrush();
    canvas.ellipse(w.fullBox());
    canvas.setPen(canvas.lightLine(), 1);
    canvas.setBrush(colour::lightBlue);
    canvas.ellipse(w.box(3.0 / 14));

    canvas.setNoBrush();
    canvas.setFont(23, true, QStringLiteral("Times New Roman"));
    canvas.setTextColour(colour::blue);
    canvas.centredText(w.cx, w.cy, formatFixed(r.integratedIndex, 3, 1));
    canvas.setFont(10);
    canvas.setTextColour(colour::black);
    canvas.centredText(w.cx, w.cy - 20, canvas.onPaper() ? ChartText::tr("Int.Index") : ChartText::tr("Integrated Index"));

    // The score table beside the pie.
    canvas.setFont(8);
    // The table starts about two thirds across and down the canvas, leaves 80 units on the right,
    // and column(c) divides its width into sevenths.
    const int tx = rnd(canvas.width() - canvas.width() / 3.0 - 50);
    const int ty = rnd(canvas.height() - canvas.height() / 3.0);
    const int tw = canvas.width() - tx - 80;
    auto column = [&](double c) { return tx + tw / 7.0 * c; };
    const int left = rnd(tw / 7.0 + tx - 5);

    canvas.setTextColour(colour::blue);
    canvas.centredText(column(4.5), ty - 40, ChartText::tr("Energetic Composite Index"));
    canvas.setPen(colour::black, 2);
    canvas.line(left, ty - 20, rnd(tx + tw + 15.0), ty - 20);
    canvas.line(left, ty + 130, rnd(tx + tw + 15.0), ty + 130);
    canvas.setPen(colour::black, 1);
    canvas.line(left, ty + 50, rnd(tx + tw + 15.0), ty + 50);
    canvas.setTextColour(colour::maroon);
    canvas.text(left, ty + 10, ChartText::tr("Left"));
    canvas.text(left, ty + 30, ChartText::tr("Right"));
    canvas.text(left, ty + 80, ChartText::tr("Left"));
    canvas.text(left, ty + 100, ChartText::tr("Right"));

    auto score = [&](double c, int y, double value, double points = 8) {
        canvas.setFont(points, true);
        canvas.setTextColour(scoreTextColour(value));
        canvas.centredText(column(c), y, formatFixed(value, 2, 1));
    };
    double leftSum = 0;
    double rightSum = 0;
    for (int k = 1; k <= 12; ++k) {
        const auto [lp, rp] = data.tables.orderedPointPair(k);
        leftSum += r.pointScore[lp - 1];
        rightSum += r.pointScore[rp - 1];
        const bool hand = k <= 6;
        // Slots 1 to 6 fill columns 2 to 7 of the upper block and slots 7 to 12 the same columns
        // 70 units lower; each block has a name row, then a left row and a right row.
        const int c = hand ? k + 1 : k - 5;
        const int y = hand ? ty - 10 : ty + 60;
        canvas.setFont(8);
        canvas.setTextColour(colour::navy);
        canvas.centredText(column(c), y, meridianInfo(data.tables.meridianOrder(k)).abbreviation);
        score(c, y + 20, r.pointScore[lp - 1]);
        score(c, y + 40, r.pointScore[rp - 1]);
    }
    canvas.setFont(8);
    canvas.setTextColour(colour::blue);
    canvas.centredText(column(4), ty + 140, ChartText::tr("Left"));
    canvas.centredText(column(5), ty + 140, ChartText::tr("Right"));
    canvas.centredText(column(7), ty + 140, ChartText::tr("AVG."));
    canvas.setFont(8, true);
    canvas.setTextColour(colour::navy);
    canvas.text(left, ty + 160, ChartText::tr("Average"));
    // The left and right averages are the sums over 12; the AVG. value is meridiansIndex from the
    // result, drawn at 14 points.
    score(4, ty + 160, leftSum / 12);
    score(5, ty + 160, rightSum / 12);
    score(7, ty + 160, r.meridiansIndex, 14);
    canvas.setFont(8);

    return ChartText::tr("E.C.I. Pie Diagram");
}

}  // namespace tork::charts
