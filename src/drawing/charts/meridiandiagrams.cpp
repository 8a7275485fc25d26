/*
 * Draws the meridian bar and slope diagrams over one DeviationScale and returns the diagram's
 * title. The drawing starts with axes and guide lines. For each meridian slot it then plots its
 * two points' deviations, either as two bars or as two markers joined by a coloured line.
 * Side-imbalance arrows, threshold lines, scale ticks, axis labels and a legend follow. Both
 * public entry points call drawMeridianDiagram with a Form, which chooses the divider top, the
 * guide-line extents, the mark shape, the arrow colours, the legend style and the title.
 */
#include "drawing/charts/meridiandiagrams.h"

#include "drawing/charts/charttext.h"
namespace tork::charts {
namespace {

enum class Form { Bar, Slope };

void drawGuideLines(ChartCanvas& canvas, const DeviationScale& s, Form form)
{
    canvas.setNoBrush();
    for (int k = 1; k <= 12; ++k) {
        if (k != 6) {
            canvas.setPen(colour::navy, 1, Qt::DotLine);
            const int x = s.x0 + rnd(s.W / 12.0 * k);
            // Navy slot boundaries, except the one after slot 6, start at H/6 for bars and H/12
            // for slopes. The pen is set on each pass because it alternates with the grey line
            // below.
            canvas.line(x, form == Form::Bar ? s.H / 6 : s.H / 12, x, s.H);
        }
        canvas.setPen(colour::grey, 1, Qt::DotLine);
        const int x = s.x0 + rnd(s.W / 24.0) + rnd(s.W / 12.0 * (k - 1));
        // Each slot's middle gets a grey line, starting at the base line for bars or at H/10 for
        // slopes, and ending H/10 above the bottom.
        canvas.line(x, form == Form::Bar ? s.base : s.H / 10, x, s.H - rnd(s.H / 10.0));
    }
}

// The three label rows: on screen 46, 30 and 15 pixels above the bottom; on paper the
// abbreviation 7 mm and the element 3 mm above the box's bottom, the side captions 2 mm below it.
void drawAxisLabels(ChartCanvas& canvas, const DeviationScale& s, const MeridianTables& tables)
{
    const bool paper = canvas.onPaper();
    const ColumnLabelRows rows{paper ? s.H - canvas.mm(7) : s.H - 46.0, paper ? s.H - canvas.mm(3) : s.H - 30.0,
                               paper ? s.H + canvas.mm(2) : s.H - 15.0};
    drawMeridianColumnLabels(canvas, s.x0, s.W, rows, tables, sideCaption(canvas));
}

QString drawMeridianDiagram(ChartCanvas& canvas, const ChartData& data, Form form)
{
    const AnalysisResult& r = data.result;
    const DeviationScale s(canvas, r.energyAverage);
    const bool paper = canvas.onPaper();

    const int barDividerTop = paper ? s.H - 9 * (s.H / 10) : s.H / 8;
    drawDeviationAxes(canvas, s, form == Form::Bar ? barDividerTop : s.H / 14);
    drawGuideLines(canvas, s, form);

    for (int k = 1; k <= 12; ++k) {
        // orderedPointPair gives the two 1-based point numbers of slot k, drawn in columns 2k - 1
        // and 2k.
        const auto [a, b] = data.tables.orderedPointPair(k);
        const double da = r.deviation[a - 1];
        const double db = r.deviation[b - 1];
        if (form == Form::Bar) {
            canvas.setPen(colour::black, 1);
            for (const auto& [column, point] : {std::pair{2 * k - 1, a}, std::pair{2 * k, b}}) {
                canvas.setBrush(levelQColor(r.pointLevel[point - 1]));
                canvas.rectangle(s.columnLeft(column), s.base, s.columnRight(column), s.y(r.deviation[point - 1]));
            }
        } else {
            const int ya = s.y(da);
            const int yb = s.y(db);
            canvas.setNoBrush();
            canvas.setPen(slopeLineColour(da, db), 2, Qt::DotLine);
            // The line runs from the centre of column 2k - 1 to the centre of column 2k; with W =
            // 480 that is from 10 to 30 pixels past x0 in slot 1. The markers are drawn
            // afterwards, so they cover its ends.
            canvas.line(s.x0 + rnd(s.W / 24.0 * (2 * k - 2) + s.W / 48.0), ya,
                        s.x0 + rnd(s.W / 24.0 * (2 * k - 1) + s.W / 48.0), yb);
            canvas.setPen(colour::black, 1);
            for (const auto& [column, point, y] : {std::tuple{2 * k - 1, a, ya}, std::tuple{2 * k, b, yb}}) {
                canvas.setBrush(levelQColor(r.pointLevel[point - 1]));
                const QRect box = slopeMarker(s, column, y);
                canvas.rectangle(box.left(), box.top(), box.right(), box.bottom());
            }
        }
    }

    // The printed bar diagram marks side imbalances in gold and red.
    const bool goldArrows = paper && form == Form::Bar;
    // Arrows read the side level of the meridian shown in slot k, found through the tables'
    // meridian order.
    for (int k = 1; k <= 12; ++k)
        drawSideArrow(canvas, s.slotCentre(k), r.sideLevel[data.tables.meridianOrder(k) - 1],
                      goldArrows ? colour::gold : toColor(ChartColours::tolerable),
                      goldArrows ? colour::red : toColor(ChartColours::poor));

    drawThresholdLines(canvas, s, r.thresholds);
    drawScaleTicks(canvas, s);
    drawAxisLabels(canvas, s, data.tables);
    drawLevelLegend(canvas, s, form == Form::Bar ? LegendStyle::Bar : LegendStyle::Slope);

    return form == Form::Bar ? ChartText::tr("Meridian Excess-Deficiency Analysis \u2013 Bar Diagram")
                             : ChartText::tr("Meridian Excess-Deficiency Analysis \u2013 Slope Diagram");
}

}  // namespace

QString sideCaption(const ChartCanvas& canvas)
{
    return canvas.onPaper() ? QStringLiteral("L   R") : QStringLiteral("L    R");
}

QRect slopeMarker(const DeviationScale& s, int column, int y)
{
    // Each column 1..24 is W/24 wide. The box starts 2 pixels inside the column's left edge, ends
    // 1 pixel before its right edge, and spans y - 5 to y + 5. With W = 480, column 3 runs from x0
    // + 42 to x0 + 59.
    return QRect(QPoint(s.x0 + rnd(s.W / 24.0 * (column - 1) + 2), y - 5),
                 QPoint(s.x0 + rnd(s.W / 24.0 * (column - 1) + s.W / 24.0 - 1), y + 5));
}

QColor slopeLineColour(double deviationLeft, double deviationRight)
{
    // Equal deviations count as not rising and get red.
    return deviationRight > deviationLeft ? colour::blue : colour::red;
}

QString drawBarDiagram(ChartCanvas& canvas, const ChartData& data) { return drawMeridianDiagram(canvas, data, Form::Bar); }
QString drawSlopeDiagram(ChartCanvas& canvas, const ChartData& data) { return drawMeridianDiagram(canvas, data, Form::Slope); }

}  // namespace tork::charts
